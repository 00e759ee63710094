#include "CharStateForm.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "FormStyle.h"
#include "ListFindBar.h"
#include "Manage.h"
#include "keyformat/FileError.h"
#include "platform/Busy.h"

TCharStateForm::TCharStateForm(Manage::WindowKind kind, const QString& caption, QSize designSize)
    : TChildForm(kind) {
    setWindowTitle(caption);
    Body = formstyle::MakeBody(this, designSize);
    Body->setFont(formstyle::SystemFont(13));
    auto* layout = new QVBoxLayout(Body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Panel1 = formstyle::MakeButtonBar(Body);
    PresentButton = formstyle::MakeBarButton(Panel1, 0, "&Present",
                                             "Score highlighted character state \"Present\"");
    AbsentButton = formstyle::MakeBarButton(Panel1, 60, "&Absent",
                                            "Score highlighted character state \"Absent\"");
    ClearButton = formstyle::MakeBarButton(Panel1, 120, "&Clear",
                                           "Clear scoring of highlighted character state");
    OrButton = formstyle::MakeBarButton(Panel1, 180, "Begin &Or", QString());
    KivoListBox = new TKivoListBox(Body);
    KivoListBox->setFont(formstyle::SystemFont(13));
    layout->addWidget(Panel1);
    layout->addWidget(KivoListBox);
    FindBar = ListFindBar::Attach(this, layout, KivoListBox);
    Body->setFocusProxy(KivoListBox);
    setFocusProxy(KivoListBox);

    connect(PresentButton, &QPushButton::clicked, this, &TCharStateForm::PresentButtonClick);
    connect(AbsentButton, &QPushButton::clicked, this, &TCharStateForm::AbsentButtonClick);
    connect(ClearButton, &QPushButton::clicked, this, &TCharStateForm::ClearButtonClick);
    connect(OrButton, &QPushButton::clicked, this, &TCharStateForm::OrButtonClick);
    connect(KivoListBox, &TKivoListBox::DblClick, this, &TCharStateForm::KivoListBoxDblClick);
    OrButtonDraw();
}

void TCharStateForm::LoadList() {
    platform::BusyGuard busy;
    ClearList();
    if (!Util::KeyOpen()) return;
    FillList(ListedStates());
}

void TCharStateForm::FillList(const std::vector<int>& states) {
    FillItems(states.size(),
              [&states](std::size_t i) { return MakeIndicator(ikState, states[i]); });
}

void TCharStateForm::FillItems(
    std::size_t count, const std::function<std::unique_ptr<TIndicatorObj>(std::size_t)>& make) {
    std::vector<std::unique_ptr<TIndicatorObj>> items;
    items.reserve(count);
    try {
        for (std::size_t i = 0; i < count; ++i) items.push_back(make(i));
    } catch (const keyformat::FileError& error) {
        KivoListBox->AssignItems(std::move(items));
        formstyle::ShowFileError(error.fileName(), error.description());
        return;
    }
    KivoListBox->AssignItems(std::move(items));
    // Measuring every line costs more than the fill itself: only for the first placement.
    if (AwaitsPlacement()) FitBesideSource(ListContentSize(Panel1, KivoListBox));
}

void TCharStateForm::ClearList() {
    KivoListBox->Clear();
}

void TCharStateForm::RepaintList() {
    KivoListBox->RepaintItems();
}

void TCharStateForm::OrButtonDraw() {
    if (Util::OrMode()) {
        OrButton->setText("End &Or");
        OrButton->setToolTip("End selection of character states to \"Or\" together");
    } else {
        OrButton->setText("Begin &Or");
        OrButton->setToolTip("Begin selection of character states to \"Or\" together");
    }
}

void TCharStateForm::Score(Util::TScoreRequest request) {
    Manage::ScoreAndRefresh(KivoListBox->SelectedIndic(), request);
}

void TCharStateForm::KivoListBoxDblClick() {
    Score(Util::srCycle);
}
void TCharStateForm::PresentButtonClick() {
    Score(Util::srPresent);
}
void TCharStateForm::AbsentButtonClick() {
    Score(Util::srAbsent);
}
void TCharStateForm::ClearButtonClick() {
    Score(Util::srClear);
}
void TCharStateForm::OrButtonClick() {
    Manage::ToggleOr();
}
