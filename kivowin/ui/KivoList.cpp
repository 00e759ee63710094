#include "kivowin/ui/KivoList.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>

#include "kivowin/ui/KivoListDelegate.h"
#include "kivowin/ui/KivoListModel.h"
#include "platform/qt/QtText.h"

TKivoListBox::TKivoListBox(QWidget* owner) : QListView(owner), model_(new KivoListModel(this)) {
    setModel(model_);
    setItemDelegate(new KivoListDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    UpdateEntryHeight();
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid() && keyboardMove_) emit Click();
            });
    connect(this, &QAbstractItemView::clicked, this, [this] { emit Click(); });
}

TKivoListBox::~TKivoListBox() = default;

int TKivoListBox::SelectedPosition() const {
    const QModelIndexList rows = selectionModel()->selectedIndexes();
    return rows.isEmpty() ? -1 : rows.first().row();
}

const TIndicatorObj* TKivoListBox::SelectedItem() const {
    return Item(SelectedPosition());
}

int TKivoListBox::SelectedIndic() const {
    const TIndicatorObj* item = SelectedItem();
    return item ? item->Index : -1;
}

void TKivoListBox::SelectPosition(int position) {
    if (position < 0 || position >= Count()) {
        selectionModel()->clearSelection();
        return;
    }
    setCurrentIndex(model_->index(position));
}

void TKivoListBox::AddItem(std::unique_ptr<TIndicatorObj> item) {
    model_->Add(std::move(item));
}

void TKivoListBox::InsertItem(int position, std::unique_ptr<TIndicatorObj> item) {
    model_->Insert(position, std::move(item));
}

void TKivoListBox::DeleteItem(int position) {
    model_->Delete(position);
}

void TKivoListBox::AssignItems(std::vector<std::unique_ptr<TIndicatorObj>> items) {
    model_->Assign(std::move(items));
}

void TKivoListBox::AssignOnDemand(std::size_t count,
                                  std::function<std::unique_ptr<TIndicatorObj>(std::size_t)> make) {
    model_->AssignOnDemand(count, std::move(make));
}

void TKivoListBox::Clear() {
    model_->Clear();
}

void TKivoListBox::RepaintItems() {
    viewport()->update();
}

int TKivoListBox::Count() const {
    return model_->Count();
}

const TIndicatorObj* TKivoListBox::Item(int position) const {
    return model_->Item(position);
}

std::string TKivoListBox::LineAt(int position) const {
    const TIndicatorObj* item = Item(position);
    return item ? ItemText(*item) : std::string();
}

int TKivoListBox::EntryHeight() const {
    return KivoListDelegate::EntryHeight(font());
}

void TKivoListBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (SelectedPosition() >= 0) emit DblClick();
        event->accept();
        return;
    }
    keyboardMove_ = true;
    QListView::keyPressEvent(event);
    keyboardMove_ = false;
}

void TKivoListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QListView::mouseDoubleClickEvent(event);
    if (indexAt(event->position().toPoint()).isValid()) emit DblClick();
}

void TKivoListBox::changeEvent(QEvent* event) {
    QListView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        boldWidths_.clear();
        UpdateEntryHeight();
    }
}

int TKivoListBox::BoldTextWidth(const std::string& text) const {
    const auto known = boldWidths_.find(text);
    if (known != boldWidths_.end()) return known->second;
    QFont bold = font();
    bold.setBold(true);
    const int width = QFontMetrics(bold).horizontalAdvance(platform::ToQString(text));
    boldWidths_.emplace(text, width);
    return width;
}

void TKivoListBox::UpdateEntryHeight() {
    // Every entry has the same height; the delegate reports it from the list's font.
    doItemsLayout();
}
