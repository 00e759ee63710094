#include "kivowin/ui/CharStateForm.h"

#include <QPushButton>
#include <memory>

#include "kivowin/engine/Manage.h"
#include "kivowin/ui/FormStyle.h"
#include "platform/Busy.h"

TCharStateForm::TCharStateForm(Manage::WindowKind kind, const QString& caption, QSize designSize)
    : TListForm(kind, caption, designSize, 13) {
    PresentButton = formstyle::MakeBarButton(Panel1, 0, tr("&Present"),
                                             tr("Score highlighted character state \"Present\""));
    AbsentButton = formstyle::MakeBarButton(Panel1, 60, tr("&Absent"),
                                            tr("Score highlighted character state \"Absent\""));
    ClearButton = formstyle::MakeBarButton(Panel1, 120, tr("&Clear"),
                                           tr("Clear scoring of highlighted character state"));
    OrButton = formstyle::MakeBarButton(Panel1, 180, tr("Begin &Or"), QString());
    AddList();
    Body->setFocusProxy(KivoListBox);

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
    FillList(ListedStates(), ListedMeasures());
}

void TCharStateForm::FillList(const std::vector<int>& states, const std::vector<int>& measures) {
    // Up to 10,000 states: each row is made when it shows, its state's text checked here.
    struct Listed {
        std::vector<int> states;
        std::vector<int> measures;
    };
    const auto listed = std::make_shared<const Listed>(Listed{states, measures});
    FillItemsOnDemand(
        states.size() + measures.size(),
        [listed](std::size_t i) -> std::unique_ptr<TIndicatorObj> {
            if (!Util::KeyOpen()) return nullptr;
            if (i < listed->states.size()) return MakeIndicator(ikState, listed->states[i]);
            return MakeMeasure(listed->measures[i - listed->states.size()]);
        },
        [listed](std::size_t i) {
            if (i < listed->states.size()) Util::CheckStateText(listed->states[i]);
        });
}

void TCharStateForm::OrButtonDraw() {
    if (Util::OrMode()) {
        OrButton->setText(tr("End &Or"));
        OrButton->setToolTip(tr("End selection of character states to \"Or\" together"));
    } else {
        OrButton->setText(tr("Begin &Or"));
        OrButton->setToolTip(tr("Begin selection of character states to \"Or\" together"));
    }
    formstyle::FitButtonCaptions(Panel1);
}

void TCharStateForm::Score(Util::TScoreRequest request) {
    const TIndicatorObj* item = KivoListBox->SelectedItem();
    if (item != nullptr && item->IsMeasure()) {
        // Clear takes the answer back; the other requests go to its row of Measurements.
        if (request == Util::srClear)
            Manage::UnmeasureAndRefresh(item->Index);
        else
            Manage::ShowMeasurement(item->Index);
        return;
    }
    if (item != nullptr && !item->IsState()) return;  // a character row is no state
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
