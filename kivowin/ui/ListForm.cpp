#include "kivowin/ui/ListForm.h"

#include <QVBoxLayout>
#include <optional>
#include <vector>

#include "keyformat/FileError.h"
#include "kivowin/ui/FormStyle.h"
#include "kivowin/ui/ListFindBar.h"

TListForm::TListForm(Manage::WindowKind kind, const QString& caption, QSize designSize,
                     int fontHeight)
    : TChildForm(kind) {
    setWindowTitle(caption);
    Body = formstyle::MakeBody(this, designSize);
    Body->setFont(formstyle::SystemFont(fontHeight));
    layout_ = new QVBoxLayout(Body);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    Panel1 = formstyle::MakeButtonBar(Body);
    layout_->addWidget(Panel1);
}

void TListForm::AddList() {
    KivoListBox = new TKivoListBox(Body);
    KivoListBox->setFont(Body->font());
    layout_->addWidget(KivoListBox);
    FindBar = ListFindBar::Attach(this, layout_, KivoListBox);
    setFocusProxy(KivoListBox);
}

void TListForm::FillItems(std::size_t count,
                          const std::function<std::unique_ptr<TIndicatorObj>(std::size_t)>& make) {
    std::vector<std::unique_ptr<TIndicatorObj>> items;
    items.reserve(count);
    std::optional<keyformat::FileError> failure;
    try {
        for (std::size_t i = 0; i < count; ++i) items.push_back(make(i));
    } catch (const keyformat::FileError& error) {
        failure = error;
    }
    KivoListBox->AssignItems(std::move(items));
    Filled(failure);
}

void TListForm::FillItemsOnDemand(std::size_t count,
                                  std::function<std::unique_ptr<TIndicatorObj>(std::size_t)> make,
                                  const std::function<void(std::size_t)>& check) {
    std::size_t made = 0;
    std::optional<keyformat::FileError> failure;
    try {
        for (; made < count; ++made) check(made);
    } catch (const keyformat::FileError& error) {
        failure = error;
    }
    KivoListBox->AssignOnDemand(made, std::move(make));
    Filled(failure);
}

void TListForm::Filled(const std::optional<keyformat::FileError>& failure) {
    if (failure) {
        formstyle::ShowFileError(failure->fileName(), failure->description());
        return;
    }
    // Measuring every line costs more than the fill itself: only where the size follows.
    const bool placing = AwaitsPlacement();
    if (placing) FitBesideSource(ListContentSize(Panel1, KivoListBox));
    ListFilled(placing);
}

void TListForm::FitToList(QSize most, bool growOnly) {
    if (UserSized()) return;
    FitToContent(ListContentSize(Panel1, KivoListBox), most, growOnly);
}

void TListForm::ClearList() {
    KivoListBox->Clear();
}

void TListForm::RepaintList() {
    KivoListBox->RepaintItems();
}
