// The Data page: the grid's codes, entry modes, hints, labels and edit modes, and the
// rearrangement that brings the grid into the trees' order.
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <vector>

#include "kivoedit/ui/DataGridDelegate.h"
#include "kivoedit/ui/DataGridModel.h"
#include "kivoedit/ui/EditorConstants.h"
#include "kivoedit/ui/EditorSettings.h"
#include "kivoedit/ui/FKivoEditMain.h"
#include "kivoedit/ui/FOneMoment.h"
#include "kivoedit/ui/GaugeProgress.h"
#include "kivoedit/ui/KeyTree.h"
#include "kivoedit/ui/StateHeaderView.h"
#include "kivoedit/ui/TaxonHeaderView.h"
#include "kivoedit/ui/TextCodec.h"
#include "platform/Busy.h"
#include "platform/Dialogs.h"

namespace {

// Runs a table in which a cell holds the code of one taxon and one state. BuildDataPage makes the
// window an event filter on the grid, so key, focus and mouse events reach the handlers here
// before the view. A typed code is stored when its key goes down, and the current cell moves on
// when the key comes up, as the entry mode says. FGridCol and FGridRow hold that cell: the column
// counts from 1, as 0 stands for the taxon names, and the row from 0. A change of cell also
// refreshes the labels or edit boxes above the grid.
constexpr int kCodeColumnWidth = 12;
constexpr int kRowHeight = 18;

// A typed code key and the code it stores; 0 for a key the grid does not take.
char CodeOfKey(QChar typed) {
    // The digits 1 to 4 stand for the same four codes as the signs, so 3 and * both store '*'.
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
    button->setText("Edit");
    button->setCheckable(true);
    button->setFixedSize(48, 20);
    button->setEnabled(false);
    return button;
}

}  // namespace

// Expects FDocument and both TreePage objects to exist, as the model is given the raw document
// pointer and the two edit boxes are entered in the pages at the end.
QWidget* TfrmKivoEditMain::BuildDataPage() {
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setHorizontalSpacing(8);
    layout->setVerticalSpacing(4);
    SpeedButtonDataPageTaxEdit = StickyEditButton(page);
    SpeedButtonDataPageTaxEdit->setObjectName("SpeedButtonDataPageTaxEdit");
    LabelDataPageTax = new QLabel(page);
    EditDataPageTax = new QLineEdit(page);
    SpeedButtonDataPageChrEdit = StickyEditButton(page);
    SpeedButtonDataPageChrEdit->setObjectName("SpeedButtonDataPageChrEdit");
    LabelDataPageChr = new QLabel(page);
    EditDataPageChr = new QLineEdit(page);
    layout->addWidget(SpeedButtonDataPageTaxEdit, 0, 0);
    // The label and the edit box share one layout cell; UpdateEditControls shows one of them at a
    // time.
    layout->addWidget(LabelDataPageTax, 0, 1);
    layout->addWidget(EditDataPageTax, 0, 1);
    layout->addWidget(SpeedButtonDataPageChrEdit, 1, 0);
    layout->addWidget(LabelDataPageChr, 1, 1);
    layout->addWidget(EditDataPageChr, 1, 1);
    layout->setColumnStretch(1, 1);

    DataGridModel = new TDataGridModel(FDocument.get(), this);
    DataGrid = new QTableView(page);
    DataGrid->setObjectName("DataGrid");
    DataGrid->setModel(DataGridModel);
    DataGrid->setItemDelegate(new TDataGridDelegate(DataGrid));
    // No cell editor opens: codes are typed straight into the grid through eventFilter.
    DataGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DataGrid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    DataGrid->setTabKeyNavigation(true);
    // Moves must arrive with no button held, or the hint would not follow the mouse.
    DataGrid->setMouseTracking(true);
    DataGrid->setStyleSheet("QTableView { gridline-color: #909090; }");
    // A header of state numbers, written upwards to fit the code columns, to select whole columns.
    auto* states = new TStateHeaderView(DataGrid);
    DataGrid->setHorizontalHeader(states);
    QFont numbers = states->font();
    numbers.setPixelSize(9);
    states->setFont(numbers);
    states->setFixedHeight(states->NumbersHeight());
    DataGrid->horizontalHeader()->setHighlightSections(false);
    DataGrid->horizontalHeader()->setMinimumSectionSize(4);
    DataGrid->horizontalHeader()->setDefaultSectionSize(kCodeColumnWidth);
    DataGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // The taxon numbers and names, the names' width as the user last dragged it.
    auto* names = new TTaxonHeaderView(DataGrid);
    DataGrid->setVerticalHeader(names);
    connect(names, &TTaxonHeaderView::widthChosen, this, [this](int width) {
        FNameColumnWidth = width;
        kivoedit::WriteNameColumnWidth(width);
    });
    DataGrid->verticalHeader()->setDefaultSectionSize(kRowHeight);
    DataGrid->verticalHeader()->setMinimumSectionSize(kRowHeight);
    DataGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    DataGrid->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    DataGrid->verticalHeader()->setMouseTracking(true);
    QFont codes("Arial");
    codes.setPixelSize(13);
    codes.setBold(true);
    DataGrid->setFont(codes);
    layout->addWidget(DataGrid, 2, 0, 1, 2);

    // eventFilter tells these three apart: keys and focus come from the grid, mouse moves from the
    // viewport, and moves over the header take the hint away.
    DataGrid->installEventFilter(this);
    DataGrid->viewport()->installEventFilter(this);
    DataGrid->verticalHeader()->installEventFilter(this);
    // The selection model comes with the model set above, so this connection has to follow
    // setModel. An invalid index, as when the grid loses its current cell, leaves the last
    // position standing.
    connect(DataGrid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (!current.isValid()) return;
                FGridCol = current.column() + 1;
                FGridRow = current.row();
                DataGridSelectCell(FGridCol, FGridRow);
            });
    connect(SpeedButtonDataPageTaxEdit, &QToolButton::clicked, this,
            [this] { SpeedButtonDataPageTaxEditClick(); });
    connect(SpeedButtonDataPageChrEdit, &QToolButton::clicked, this,
            [this] { SpeedButtonDataPageChrEditClick(); });
    connect(EditDataPageTax, &QLineEdit::textChanged, this,
            [this] { EditTaxChange(EditDataPageTax); });
    connect(EditDataPageChr, &QLineEdit::textChanged, this,
            [this] { EditChrChange(EditDataPageChr); });
    FTaxPage->dataPageEdit = EditDataPageTax;
    FChrPage->dataPageEdit = EditDataPageChr;
    return page;
}

// Counts the taxon names as column 0, so 5 states give 6 columns and the last code column is
// GridColCount() - 1.
int TfrmKivoEditMain::GridColCount() const {
    return DataGridModel->columnCount() + 1;
}
int TfrmKivoEditMain::GridRowCount() const {
    return DataGridModel->rowCount();
}
std::string TfrmKivoEditMain::GridCell(int col, int row) const {
    if (col == 0) {
        return row >= 0 && row < FDocument->TaxonCount() ? FDocument->TaxonText(row)
                                                         : std::string();
    }
    return FDocument->Cells().Cell(col, row);
}

void TfrmKivoEditMain::SetGridCurrent(int col, int row) {
    // Values outside the grid are clamped: with 5 states, column 9 becomes 5. An empty grid gives
    // column 1 and row 0.
    col = std::max(1, std::min(col, GridColCount() - 1));
    row = std::max(0, std::min(row, GridRowCount() - 1));
    FGridCol = col;
    FGridRow = row;
    const QModelIndex at = DataGridModel->index(row, col - 1);
    if (at.isValid()) {
        DataGrid->setCurrentIndex(at);
        DataGrid->scrollTo(at);
    }
}

void TfrmKivoEditMain::UpdateDataEntryMode() {
    // Mode 1 goes along a taxon's row, 2 goes down a state's column, and 3 stays on the cell, as
    // DataGridKeyUp reads them.
    FEntryMode = MenuBytaxon->isChecked() ? 1 : MenuBycharacterstate->isChecked() ? 2 : 3;
}

bool TfrmKivoEditMain::DataGridKeyPress(QChar typed) {
    const char code = CodeOfKey(typed);
    if (code == 0 || !KeyIsOpen()) return false;
    // The document counts states from 0 and the grid from 1, so grid column 1 is state 0. The move
    // to the next cell is left to DataGridKeyUp.
    FDocument->SetCell(FGridCol - 1, FGridRow, std::string(1, code));
    FAdvancePending = true;
    return true;
}

void TfrmKivoEditMain::DataGridKeyUp() {
    if (!FAdvancePending) return;
    FAdvancePending = false;
    const int lastCol = GridColCount() - 1;
    const int lastRow = GridRowCount() - 1;
    int col = FGridCol;
    int row = FGridRow;
    // With 5 states, mode 1 goes from column 5 of row 2 to column 1 of row 3; mode 2 goes from the
    // last row to row 0 of the next column. On the last cell both stay put.
    if (FEntryMode == 1) {
        if (col < lastCol) {
            ++col;
        } else if (row < lastRow) {
            col = 1;
            ++row;
        }
    } else if (FEntryMode == 2) {
        if (row < lastRow) {
            ++row;
        } else if (col < lastCol) {
            row = 0;
            ++col;
        }
    }
    if (col != FGridCol || row != FGridRow) SetGridCurrent(col, row);
}

void TfrmKivoEditMain::DataGridClear() {
    if (!KeyIsOpen()) return;
    FDocument->SetCell(FGridCol - 1, FGridRow, std::string());
}

void TfrmKivoEditMain::DataGridPaste(const QString& text) {
    if (!KeyIsOpen()) return;
    // Just the first line is taken, and it goes into the one current cell: a "+" line followed by
    // a "-" line gives "+". Text that AcceptTyped turns down changes nothing.
    const QString line = text.section('\n', 0, 0).remove('\r');
    auto bytes = kivoedit::AcceptTyped(line);
    if (!bytes) return;
    FDocument->SetCell(FGridCol - 1, FGridRow, *bytes);
}

void TfrmKivoEditMain::DataGridMouseMove(QPoint at) {
    const QModelIndex index = DataGrid->indexAt(at);
    const int col = index.isValid() ? index.column() + 1 : -1;
    const int row = index.isValid() ? index.row() : -1;
    if (col < 1) {
        HideDataGridHint();
        return;
    }
    // Within one cell the text stays the same, so the names are not searched again for each small
    // move.
    if (col == FHintCol && row == FHintRow) return;
    FHintCol = col;
    FHintRow = row;
    // Row 2 and column 5 give "3. " with the taxon's name, a blank line, then "5. " with the
    // state's text.
    FHintText = QString::number(row + 1) + ". " + TaxNodeText(row) + "\n\n" + QString::number(col) +
                ". " + ChrNodeText(col - 1);
    if (KeyIsOpen() && row >= 0 && col >= 1) {
        const QPoint client = DataGrid->viewport()->mapTo(this, at);
        QToolTip::showText(mapToGlobal(client + QPoint(20, 20)), FHintText, DataGrid);
        FHintShown = true;
    } else {
        HideDataGridHint();
    }
}

void TfrmKivoEditMain::HideDataGridHint() {
    QToolTip::hideText();
    FHintShown = false;
}

void TfrmKivoEditMain::DataGridExit() {
    // With the column forgotten, the next move over a cell builds its hint afresh, even over the
    // same cell.
    FHintCol = -1;
}

void TfrmKivoEditMain::DataGridSelectCell(int col, int row) {
    if (FDataPageChrEdit) {
        // The node is unbound while the box is filled: setText runs EditChange, which would
        // otherwise write the new state's text into the state bound before.
        FChrNode = nullptr;
        EditDataPageChr->setText(ChrNodeText(col - 1));
        FChrNode = FindChrNode(col - 1);
    } else {
        LabelDataPageChr->setText(QString::number(col) + ". " + ChrNodeText(col - 1));
    }
    if (FDataPageTaxEdit) {
        FTaxNode = nullptr;
        EditDataPageTax->setText(TaxNodeText(row));
        FTaxNode = FindTaxNode(row);
    } else {
        LabelDataPageTax->setText(QString::number(row + 1) + ". " + TaxNodeText(row));
    }
}

void TfrmKivoEditMain::DataPageEditClick(bool taxa) {
    // The reference lets one body serve both sides. The flag is flipped first, since
    // UpdateEditControls and DataGridSelectCell both read it.
    bool& flag = taxa ? FDataPageTaxEdit : FDataPageChrEdit;
    flag = !flag;
    UpdateEditControls();
    if (flag && KeyIsOpen()) FDocument->Touch();
    DataGridSelectCell(FGridCol, FGridRow);
}

void TfrmKivoEditMain::SpeedButtonDataPageTaxEditClick() {
    DataPageEditClick(true);
}
void TfrmKivoEditMain::SpeedButtonDataPageChrEditClick() {
    DataPageEditClick(false);
}

bool TfrmKivoEditMain::DataGridNeedsRearranging() const {
    return FDocument->NeedsRearranging();
}

void TfrmKivoEditMain::RearrangeDataGrid() {
    if (FDocument->TaxonCount() < 1 || FDocument->StateCount() < 1) return;
    platform::BusyGuard hourglass;
    // The destructor hides the progress window however the function is left, an exception
    // included.
    struct Restore {
        ~Restore() {
            if (frmOneMoment) frmOneMoment->hide();
        }
    } restore;
    if (frmOneMoment) {
        frmOneMoment->Gauge->setValue(0);
        frmOneMoment->show();
    }
    // The cells already stand in list order; the items take their places as numbers, and an
    // emptied cell becomes unknown, as it always has when the grid was arranged.
    FDocument->Rearrange([](int, int) {
        platform::ShowMessage(platform::MessageKind::Error, "DataGrid reload error.");
    });
    if (frmOneMoment) frmOneMoment->Gauge->setValue(100);
    SetGridCurrent(FGridCol, FGridRow);
}

bool TfrmKivoEditMain::eventFilter(QObject* watched, QEvent* event) {
    if (RouteHistoryShortcut(watched, event)) return true;
    if (watched == DataGrid) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Delete) {
                DataGridDeleteClick();
                return true;
            }
            const QString text = key->text();
            // Control keys (Ctrl+A, the arrows with Ctrl) are the view's own.
            const bool control = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
            if (!control && !text.isEmpty() && text[0].isPrint()) {
                // The result is not needed: a printable key is swallowed whether it is a code or
                // not, so the view's own search by typed letters does not start.
                DataGridKeyPress(text[0]);
                return true;  // every other character is discarded
            }
            if (key->key() == Qt::Key_Backspace) return true;
        } else if (event->type() == QEvent::KeyRelease) {
            // Auto-repeat releases are skipped, so a key held down keeps to one cell and the move
            // comes once, when it is let go.
            if (!static_cast<QKeyEvent*>(event)->isAutoRepeat()) DataGridKeyUp();
        } else if (event->type() == QEvent::FocusOut) {
            DataGridExit();
        }
    } else if (watched == DataGrid->viewport()) {
        if (event->type() == QEvent::MouseMove) {
            DataGridMouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
        } else if (event->type() == QEvent::ToolTip) {
            return true;  // the hint is shown by the mouse movement alone
        }
    } else if (watched == DataGrid->verticalHeader()) {
        if (event->type() == QEvent::MouseMove) HideDataGridHint();
    } else if (event->type() == QEvent::KeyPress && (watched == EditTax || watched == EditChr)) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The key is not consumed here, so the edit box receives it as well.
        EditKeyDown(watched == EditTax ? TaxSide() : ChrSide(), key->key(), key->modifiers());
    }
    return QMainWindow::eventFilter(watched, event);
}
