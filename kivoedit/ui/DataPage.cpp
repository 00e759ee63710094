#include "kivoedit/ui/DataPage.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QRect>
#include <QSignalBlocker>
#include <QTableView>
#include <QToolButton>
#include <QToolTip>
#include <algorithm>
#include <vector>

#include "kivoedit/model/NameFinder.h"
#include "kivoedit/model/PasteParser.h"
#include "kivoedit/ui/ButtonFit.h"
#include "kivoedit/ui/DataGridDelegate.h"
#include "kivoedit/ui/DataGridModel.h"
#include "kivoedit/ui/EditorSettings.h"
#include "kivoedit/ui/FOneMoment.h"
#include "kivoedit/ui/PageEditing.h"
#include "kivoedit/ui/StateHeaderView.h"
#include "kivoedit/ui/TaxonHeaderView.h"
#include "kivoedit/ui/TextCodec.h"
#include "platform/Busy.h"
#include "platform/Dialogs.h"
#include "platform/qt/QtText.h"

namespace {

constexpr int kCodeColumnWidth = 12;
constexpr int kRowHeight = 18;

using kivoedit::KeySide;

// A typed code key and the code it stores; 0 for a key the grid does not take.
char CodeOfKey(QChar typed) {
    switch (typed.unicode()) {
        case '+':
        case '1':
            return '+';
        case '-':
        case '2':
            return '-';
        case '*':
        case '3':
            return '*';
        case '?':
        case '4':
            return '?';
        default:
            return 0;
    }
}

QToolButton* StickyEditButton(QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(DataPage::tr("Edit"));
    button->setCheckable(true);
    FitButtonWidth(button, 48, 20);
    button->setEnabled(false);
    return button;
}

// A place in a list after an insert, a removal or a move: the same item's place, or -1 when it
// went.
int AfterInsert(int place, int first, int count) {
    return place >= first ? place + count : place;
}
int AfterRemoval(int place, int first, int count) {
    if (place < first) return place;
    return place < first + count ? -1 : place - count;
}
int AfterMove(int place, int from, int to) {
    if (place == from) return to;
    if (from < place && place <= to) return place - 1;
    if (to <= place && place < from) return place + 1;
    return place;
}

}  // namespace

DataPage::DataPage(kivoedit::KeyDocument* document, int nameColumnWidth, QWidget* parent)
    : EditorPage(parent), document_(document), nameColumnWidth_(nameColumnWidth) {
    BuildControls();
    ConnectControls();
    taxa_.edit = EditTax;
    states_.edit = EditChr;
    UpdateControls();
    document_->AddObserver(this);
}

DataPage::~DataPage() {
    document_->RemoveObserver(this);
    DataGrid->setModel(nullptr);
    delete DataGridModel;
}

void DataPage::BuildControls() {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setHorizontalSpacing(8);
    layout->setVerticalSpacing(4);
    SpeedButtonTaxEdit = StickyEditButton(this);
    SpeedButtonTaxEdit->setObjectName("SpeedButtonDataPageTaxEdit");
    LabelTax = new QLabel(this);
    EditTax = new QLineEdit(this);
    SpeedButtonChrEdit = StickyEditButton(this);
    SpeedButtonChrEdit->setObjectName("SpeedButtonDataPageChrEdit");
    LabelChr = new QLabel(this);
    EditChr = new QLineEdit(this);
    layout->addWidget(SpeedButtonTaxEdit, 0, 0);
    layout->addWidget(LabelTax, 0, 1);
    layout->addWidget(EditTax, 0, 1);
    layout->addWidget(SpeedButtonChrEdit, 1, 0);
    layout->addWidget(LabelChr, 1, 1);
    layout->addWidget(EditChr, 1, 1);
    layout->setColumnStretch(1, 1);
    BuildGrid();
    layout->addWidget(DataGrid, 2, 0, 1, 2);
}

void DataPage::BuildGrid() {
    DataGridModel = new ::DataGridModel(document_);
    DataGrid = new QTableView(this);
    DataGrid->setObjectName("DataGrid");
    DataGrid->setModel(DataGridModel);
    DataGrid->setItemDelegate(new DataGridDelegate(DataGrid));
    DataGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DataGrid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    DataGrid->setTabKeyNavigation(true);
    DataGrid->setMouseTracking(true);
    DataGrid->setStyleSheet("QTableView { gridline-color: #909090; }");
    // A header of state numbers, written upwards to fit the code columns, to select whole columns.
    auto* states = new StateHeaderView(DataGrid);
    DataGrid->setHorizontalHeader(states);
    QFont numbers = states->font();
    numbers.setPixelSize(9);
    states->setFont(numbers);
    states->setFixedHeight(states->NumbersHeight());
    states->setHighlightSections(false);
    states->setMinimumSectionSize(4);
    states->setDefaultSectionSize(kCodeColumnWidth);
    states->setSectionResizeMode(QHeaderView::Interactive);
    // The taxon numbers and names, the names' width as the user last dragged it.
    auto* names = new TaxonHeaderView(DataGrid);
    DataGrid->setVerticalHeader(names);
    connect(names, &TaxonHeaderView::widthChosen, this, [this](int width) {
        nameColumnWidth_ = width;
        kivoedit::WriteNameColumnWidth(width);
    });
    names->setDefaultSectionSize(kRowHeight);
    names->setMinimumSectionSize(kRowHeight);
    names->setSectionResizeMode(QHeaderView::Fixed);
    names->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    names->setMouseTracking(true);
    QFont codes("Arial");
    codes.setPixelSize(13);
    codes.setBold(true);
    DataGrid->setFont(codes);
}

void DataPage::ConnectControls() {
    DataGrid->installEventFilter(this);
    DataGrid->viewport()->installEventFilter(this);
    DataGrid->verticalHeader()->installEventFilter(this);
    connect(DataGrid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (!current.isValid()) return;
                col_ = current.column() + 1;
                row_ = current.row();
                SelectCell(col_, row_);
            });
    connect(SpeedButtonTaxEdit, &QToolButton::clicked, this,
            [this] { EditModeClick(KeySide::Taxa); });
    connect(SpeedButtonChrEdit, &QToolButton::clicked, this,
            [this] { EditModeClick(KeySide::States); });
    connect(EditTax, &QLineEdit::textChanged, this, [this] { EditChange(KeySide::Taxa); });
    connect(EditChr, &QLineEdit::textChanged, this, [this] { EditChange(KeySide::States); });
    EditTax->installEventFilter(this);
    EditChr->installEventFilter(this);
}

void DataPage::UpdateControls() {
    SpeedButtonTaxEdit->setChecked(taxa_.editMode);
    EditTax->setVisible(taxa_.editMode);
    LabelTax->setVisible(!taxa_.editMode);
    SpeedButtonChrEdit->setChecked(states_.editMode);
    EditChr->setVisible(states_.editMode);
    LabelChr->setVisible(!states_.editMode);
}

void DataPage::Reset() {
    DataGrid->verticalHeader()->setFixedWidth(nameColumnWidth_);
    SetGridCurrent(1, 0);
    taxa_.editMode = states_.editMode = false;
    taxa_.bound = states_.bound = -1;
    UpdateControls();
}

void DataPage::EnableEditing() {
    for (QToolButton* button : {SpeedButtonTaxEdit, SpeedButtonChrEdit}) {
        button->setEnabled(true);
        button->setChecked(false);
    }
}

void DataPage::PageShown(bool shown) {
    taxa_.bound = states_.bound = -1;
    if (!shown || !KeyIsOpen()) return;
    Refresh();
    DataGrid->setFocus();  // codes can be typed at once
}

void DataPage::Refresh() {
    if (NeedsRearranging()) Rearrange();
    SetGridCurrent(col_, row_);
    SelectCell(col_, row_);
}

int DataPage::GridColCount() const {
    return DataGridModel->columnCount() + 1;
}
int DataPage::GridRowCount() const {
    return DataGridModel->rowCount();
}
std::string DataPage::GridCell(int col, int row) const {
    if (col == 0) {
        return row >= 0 && row < document_->TaxonCount() ? document_->TaxonText(row)
                                                         : std::string();
    }
    return document_->Cells().Cell(col, row);
}

void DataPage::SetGridCurrent(int col, int row) {
    col = std::max(1, std::min(col, GridColCount() - 1));
    row = std::max(0, std::min(row, GridRowCount() - 1));
    col_ = col;
    row_ = row;
    const QModelIndex at = DataGridModel->index(row, col - 1);
    if (at.isValid()) {
        DataGrid->setCurrentIndex(at);
        DataGrid->scrollTo(at);
    }
}

bool DataPage::KeyPress(QChar typed) {
    const char code = CodeOfKey(typed);
    if (code == 0 || !KeyIsOpen()) return false;
    document_->SetCell(col_ - 1, row_, std::string(1, code));
    advancePending_ = true;
    return true;
}

void DataPage::KeyUp() {
    if (!advancePending_) return;
    advancePending_ = false;
    const int lastCol = GridColCount() - 1;
    const int lastRow = GridRowCount() - 1;
    int col = col_;
    int row = row_;
    if (entryMode_ == 1) {
        if (col < lastCol) {
            ++col;
        } else if (row < lastRow) {
            col = 1;
            ++row;
        }
    } else if (entryMode_ == 2) {
        if (row < lastRow) {
            ++row;
        } else if (col < lastCol) {
            row = 0;
            ++col;
        }
    }
    if (col != col_ || row != row_) SetGridCurrent(col, row);
}

int DataPage::PlaceOf(KeySide side, int number) const {
    if (!KeyIsOpen()) return -1;
    const std::vector<kivoedit::KeyItem>& items = document_->Items(side);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].number == number) return static_cast<int>(i);
    }
    return -1;
}

QString DataPage::NumberText(KeySide side, int number) const {
    const int place = PlaceOf(side, number);
    return place >= 0 ? platform::ToQString(document_->Item(side, place).text) : QString();
}

void DataPage::MouseMove(QPoint at) {
    const QModelIndex index = DataGrid->indexAt(at);
    const int col = index.isValid() ? index.column() + 1 : -1;
    const int row = index.isValid() ? index.row() : -1;
    if (col < 1) {
        HideHint();
        return;
    }
    if (col == hintCol_ && row == hintRow_) return;
    hintCol_ = col;
    hintRow_ = row;
    hintText_ = QString::number(row + 1) + ". " + NumberText(KeySide::Taxa, row) + "\n\n" +
                QString::number(col) + ". " + NumberText(KeySide::States, col - 1);
    if (KeyIsOpen() && row >= 0 && col >= 1) {
        QToolTip::showText(DataGrid->viewport()->mapToGlobal(at) + QPoint(20, 20), hintText_,
                           DataGrid);
        hintShown_ = true;
    } else {
        HideHint();
    }
}

void DataPage::HideHint() {
    QToolTip::hideText();
    hintShown_ = false;
}

void DataPage::Exit() {
    hintCol_ = -1;
}

// The boxes bind to the current cell's taxon and state; filling a box is no rename.
void DataPage::SelectCell(int col, int row) {
    const auto show = [this](Side& side, KeySide which, QLabel* label, int number) {
        const QString text = NumberText(which, number);
        if (side.editMode) {
            side.bound = -1;
            side.edit->setText(text);
            side.bound = PlaceOf(which, number);
        } else {
            label->setText(QString::number(number + 1) + ". " + text);
        }
    };
    show(states_, KeySide::States, LabelChr, col - 1);
    show(taxa_, KeySide::Taxa, LabelTax, row);
}

void DataPage::EditModeClick(KeySide which) {
    Side& side = SideOf(which);
    side.editMode = !side.editMode;
    UpdateControls();
    if (side.editMode && KeyIsOpen()) document_->Touch();
    SelectCell(col_, row_);
}

void DataPage::EditChange(KeySide which) {
    Side& side = SideOf(which);
    const std::optional<std::string> text = kivoedit::AcceptTypedName(side.edit, [this, which] {
        emit Notice(platform::ToQString(kivoedit::OverLengthMessage(which)));
    });
    if (!text) return;
    if (side.editMode && side.bound >= 0) {
        document_->SetItemText(which, side.bound, *text);
    } else if (KeyIsOpen()) {
        document_->Touch();
    }
}

bool DataPage::NeedsRearranging() const {
    return document_->NeedsRearranging();
}

void DataPage::Rearrange() {
    if (document_->TaxonCount() < 1 || document_->StateCount() < 1) return;
    platform::BusyGuard hourglass;
    TfrmOneMoment* progress = ProgressWindow;
    struct Restore {
        TfrmOneMoment* progress;
        ~Restore() {
            if (progress) progress->hide();
        }
    } restore{progress};
    if (progress) {
        progress->Gauge->setValue(0);
        progress->show();
    }
    // The cells already stand in list order; the items take their places as numbers, and an
    // emptied cell becomes unknown, as it always has when the grid was arranged.
    document_->Rearrange([](int, int) {
        platform::ShowMessage(platform::MessageKind::Error,
                              platform::MessageText(DataPage::tr("DataGrid reload error.")));
    });
    if (progress) progress->Gauge->setValue(100);
    SetGridCurrent(col_, row_);
}

bool DataPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == EditTax || watched == EditChr) {
        if (kivoedit::LeaveShortcutToEditMenu(event, false)) return true;
    } else if (watched == DataGrid) {
        if (kivoedit::LeaveShortcutToEditMenu(event, true)) return true;
        if (GridEvent(event)) return true;
    } else if (watched == DataGrid->viewport()) {
        if (event->type() == QEvent::MouseMove) {
            MouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
        } else if (event->type() == QEvent::ToolTip) {
            return true;  // the hint is shown by the mouse movement alone
        }
    } else if (watched == DataGrid->verticalHeader()) {
        if (event->type() == QEvent::MouseMove) HideHint();
    }
    return QWidget::eventFilter(watched, event);
}

// The grid's keys: codes, Delete and the entry mode's step; true when the grid takes the event.
bool DataPage::GridEvent(QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Delete) {
            DeleteClick();
            return true;
        }
        const QString text = key->text();
        // Control keys (Ctrl+A, the arrows with Ctrl) are the view's own.
        const bool control = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
        if (!control && !text.isEmpty() && text[0].isPrint()) {
            KeyPress(text[0]);
            return true;  // every other character is discarded
        }
        if (key->key() == Qt::Key_Backspace) return true;
    } else if (event->type() == QEvent::KeyRelease) {
        if (!static_cast<QKeyEvent*>(event)->isAutoRepeat()) KeyUp();
    } else if (event->type() == QEvent::FocusOut) {
        Exit();
    }
    return false;
}

kivoedit::CellRect DataPage::Selection() const {
    const QRect bounds = kivoedit::SelectionBounds(*DataGrid);
    if (bounds.isEmpty()) return kivoedit::CellRect{col_ - 1, row_, 1, 1};
    return kivoedit::CellRect{bounds.x(), bounds.y(), bounds.width(), bounds.height()};
}

void DataPage::SelectBlock(const kivoedit::CellRect& rect) {
    kivoedit::SelectCells(*DataGrid, rect.taxon, rect.state, rect.taxa, rect.states);
}

void DataPage::Copy(bool withNames) {
    const std::string text = kivoedit::CopyText(*document_, Selection(), withNames);
    QGuiApplication::clipboard()->setText(platform::ToQString(text));
}

void DataPage::PasteBlock(const QString& text) {
    // A character with no Windows-1252 byte is refused with the message typing it gives.
    const std::optional<std::string> bytes = kivoedit::AcceptTyped(text);
    if (!bytes) return;
    const kivoedit::PasteOutcome outcome = kivoedit::ParsePaste(*bytes, *document_);
    if (!outcome.block) {
        platform::ShowMessage(platform::MessageKind::Error,
                              platform::ToQString(outcome.error).toStdString());
        return;
    }
    const kivoedit::PasteBlock& block = *outcome.block;
    if (auto misfit = kivoedit::PasteMisfit(block, *document_, col_ - 1, row_)) {
        platform::ShowMessage(platform::MessageKind::Error, *misfit);
        return;
    }
    const kivoedit::CellRect rect{col_ - 1, row_, block.states, block.taxa};
    document_->SetCells(rect, block.codes, "Paste");
    SelectBlock(rect);
}

void DataPage::Clear() {
    document_->SetCell(col_ - 1, row_, std::string());
}

void DataPage::DeleteClick() {
    if (!KeyIsOpen()) return;
    const kivoedit::CellRect rect = Selection();
    if (rect.states * rect.taxa <= 1) {
        Clear();  // one cell is emptied, as typing it away would
        return;
    }
    document_->SetCells(
        rect, std::vector<char>(static_cast<std::size_t>(rect.states) * rect.taxa, '?'), "Delete");
}

void DataPage::Fill(char value) {
    const kivoedit::CellRect rect = Selection();
    document_->SetCells(
        rect, std::vector<char>(static_cast<std::size_t>(rect.states) * rect.taxa, value), "Fill");
}

bool DataPage::Find(const std::string& query, bool forward, bool typed) {
    // The rows' taxa, then the columns' states, as one list.
    std::vector<std::string> names = document_->Texts(KeySide::Taxa);
    const int taxa = static_cast<int>(names.size());
    for (std::string& state : document_->Texts(KeySide::States)) names.push_back(std::move(state));
    const int from = lastFound_ >= 0 ? lastFound_ : row_;
    const int found = kivoedit::FindName(names, query, from, forward, typed);
    if (found < 0) return false;
    lastFound_ = found;
    if (found < taxa) {
        SetGridCurrent(col_, found);
    } else {
        SetGridCurrent(found - taxa + 1, row_);
    }
    return true;
}

void DataPage::DocumentReset() {
    taxa_.bound = states_.bound = -1;
}

void DataPage::ItemTextChanged(KeySide which, int index) {
    Side& side = SideOf(which);
    if (side.bound != index) return;
    // The box showing the item shows its text (after an undo, say).
    const QString text = platform::ToQString(document_->Item(which, index).text);
    if (side.edit->text() == text) return;
    QSignalBlocker quiet(side.edit);
    side.edit->setText(text);
    side.edit->setProperty("accepted", text);
}

void DataPage::ItemsInserted(KeySide which, int first, int count) {
    Side& side = SideOf(which);
    side.bound = AfterInsert(side.bound, first, count);
}

void DataPage::ItemsRemoved(KeySide which, int first, int count) {
    Side& side = SideOf(which);
    side.bound = AfterRemoval(side.bound, first, count);
}

void DataPage::ItemMoved(KeySide which, int from, int to) {
    Side& side = SideOf(which);
    side.bound = AfterMove(side.bound, from, to);
}

bool DataPage::Offers(EditCommand) const {
    return true;
}

void DataPage::AfterHistoryStep(bool shown) {
    if (shown && KeyIsOpen()) Refresh();
}

void DataPage::CopyToClipboard(bool withNames) {
    if (KeyIsOpen()) Copy(withNames);
}

void DataPage::PasteFromClipboard(const QString& text) {
    if (KeyIsOpen()) PasteBlock(text);
}

void DataPage::FillSelection(char code) {
    Fill(code);
}

bool DataPage::FindItem(const std::string& query, bool forward, bool typed) {
    return Find(query, forward, typed);
}

void DataPage::FocusMainView() {
    DataGrid->setFocus();
}
