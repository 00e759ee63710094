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

#include "DataGridDelegate.h"
#include "DataGridModel.h"
#include "EditorConstants.h"
#include "FKivoEditMain.h"
#include "FOneMoment.h"
#include "GaugeProgress.h"
#include "KeyTree.h"
#include "TextCodec.h"
#include "platform/Busy.h"
#include "platform/Dialogs.h"

namespace {

constexpr int kCodeColumnWidth = 12;
constexpr int kRowHeight = 18;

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
    button->setText("Edit");
    button->setCheckable(true);
    button->setFixedSize(48, 20);
    button->setEnabled(false);
    return button;
}

}  // namespace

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
    layout->addWidget(LabelDataPageTax, 0, 1);
    layout->addWidget(EditDataPageTax, 0, 1);
    layout->addWidget(SpeedButtonDataPageChrEdit, 1, 0);
    layout->addWidget(LabelDataPageChr, 1, 1);
    layout->addWidget(EditDataPageChr, 1, 1);
    layout->setColumnStretch(1, 1);

    DataGridModel = new TDataGridModel(this);
    DataGrid = new QTableView(page);
    DataGrid->setObjectName("DataGrid");
    DataGrid->setModel(DataGridModel);
    DataGrid->setItemDelegate(new TDataGridDelegate(DataGrid));
    DataGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DataGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    DataGrid->setTabKeyNavigation(true);
    DataGrid->setMouseTracking(true);
    DataGrid->setStyleSheet("QTableView { gridline-color: #909090; }");
    DataGrid->horizontalHeader()->hide();
    DataGrid->horizontalHeader()->setMinimumSectionSize(4);
    DataGrid->horizontalHeader()->setDefaultSectionSize(kCodeColumnWidth);
    DataGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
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

    DataGridModel->BeginReset().SetSize(2, 1);
    DataGridModel->EndReset();

    DataGrid->installEventFilter(this);
    DataGrid->viewport()->installEventFilter(this);
    DataGrid->verticalHeader()->installEventFilter(this);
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

int TfrmKivoEditMain::GridColCount() const {
    return DataGridModel->Cells().ColCount();
}
int TfrmKivoEditMain::GridRowCount() const {
    return DataGridModel->Cells().RowCount();
}
std::string TfrmKivoEditMain::GridCell(int col, int row) const {
    return DataGridModel->Cells().Cell(col, row);
}

void TfrmKivoEditMain::SetGridCurrent(int col, int row) {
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
    FEntryMode = MenuBytaxon->isChecked() ? 1 : MenuBycharacterstate->isChecked() ? 2 : 3;
}

bool TfrmKivoEditMain::DataGridKeyPress(QChar typed) {
    const char code = CodeOfKey(typed);
    if (code == 0 || !KeyIsOpen()) return false;
    DataGridModel->SetCell(FGridCol, FGridRow, std::string(1, code));
    FAdvancePending = true;
    FModified = true;
    return true;
}

void TfrmKivoEditMain::DataGridKeyUp() {
    if (!FAdvancePending) return;
    FAdvancePending = false;
    const int lastCol = GridColCount() - 1;
    const int lastRow = GridRowCount() - 1;
    int col = FGridCol;
    int row = FGridRow;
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
    DataGridModel->SetCell(FGridCol, FGridRow, std::string());
    FModified = true;
}

void TfrmKivoEditMain::DataGridPaste(const QString& text) {
    if (!KeyIsOpen()) return;
    const QString line = text.section('\n', 0, 0).remove('\r');
    auto bytes = kivoedit::AcceptTyped(line);
    if (!bytes) return;
    DataGridModel->SetCell(FGridCol, FGridRow, *bytes);
    FModified = true;
}

void TfrmKivoEditMain::DataGridMouseMove(QPoint at) {
    const QModelIndex index = DataGrid->indexAt(at);
    const int col = index.isValid() ? index.column() + 1 : -1;
    const int row = index.isValid() ? index.row() : -1;
    if (col < 1) {
        HideDataGridHint();
        return;
    }
    if (col == FHintCol && row == FHintRow) return;
    FHintCol = col;
    FHintRow = row;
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
    FHintCol = -1;
}

void TfrmKivoEditMain::DataGridSelectCell(int col, int row) {
    if (FDataPageChrEdit) {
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
    bool& flag = taxa ? FDataPageTaxEdit : FDataPageChrEdit;
    flag = !flag;
    UpdateEditControls();
    if (flag) FModified = true;
    DataGridSelectCell(FGridCol, FGridRow);
}

void TfrmKivoEditMain::SpeedButtonDataPageTaxEditClick() {
    DataPageEditClick(true);
}
void TfrmKivoEditMain::SpeedButtonDataPageChrEditClick() {
    DataPageEditClick(false);
}

void TfrmKivoEditMain::FillNameColumn() {
    QTreeWidgetItem* root = TaxTree->Root();
    DataGridModel->ChangeNames([root](DataGridCells& cells) {
        for (int i = 0; root && i < root->childCount(); ++i) {
            QTreeWidgetItem* child = root->child(i);
            cells.SetCell(0, child->data(0, kNodeDataRole).toInt(),
                          kivoedit::Typed(child->text(0)).value_or(std::string()));
        }
    });
}

bool TfrmKivoEditMain::DataGridNeedsRearranging() const {
    QTreeWidgetItem* taxRoot = TaxTree->Root();
    QTreeWidgetItem* chrRoot = ChrTree->Root();
    const int taxa = taxRoot ? taxRoot->childCount() : 0;
    const int states = chrRoot ? chrRoot->childCount() : 0;
    auto outOfPlace = [](QTreeWidgetItem* root, int count) {
        for (int i = 0; i < count; ++i) {
            if (root->child(i)->data(0, kNodeDataRole).toInt() != i) return true;
        }
        return false;
    };
    return GridRowCount() != taxa || outOfPlace(taxRoot, taxa) || GridColCount() != states + 1 ||
           outOfPlace(chrRoot, states);
}

void TfrmKivoEditMain::RearrangeDataGrid() {
    QTreeWidgetItem* taxRoot = TaxTree->Root();
    QTreeWidgetItem* chrRoot = ChrTree->Root();
    const int taxa = taxRoot ? taxRoot->childCount() : 0;
    const int states = chrRoot ? chrRoot->childCount() : 0;
    if (taxa < 1 || states < 1) return;

    platform::BusyGuard hourglass;
    struct Restore {
        QTableView* grid;
        ~Restore() {
            if (frmOneMoment) frmOneMoment->hide();
            grid->show();
        }
    } restore{DataGrid};
    DataGrid->hide();
    long long counter = 0;
    auto setGauge = [&] {
        if (frmOneMoment) frmOneMoment->Gauge->setValue(GaugePercent(counter, taxa));
    };
    if (frmOneMoment) {
        frmOneMoment->Gauge->setValue(0);
        frmOneMoment->show();
    }
    // One pass of pending events paints the window; user input waits until the end.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    std::vector<int> taxonRow(static_cast<std::size_t>(taxa));
    std::vector<int> stateCol(static_cast<std::size_t>(states));
    for (int i = 0; i < taxa; ++i) taxonRow[i] = taxRoot->child(i)->data(0, kNodeDataRole).toInt();
    for (int j = 0; j < states; ++j) {
        const int data = chrRoot->child(j)->data(0, kNodeDataRole).toInt();
        stateCol[j] = data == NewNodeData ? NewNodeData : data + 1;
    }

    const DataGridCells& old = DataGridModel->Cells();
    std::vector<char> matrix(static_cast<std::size_t>(taxa) * static_cast<std::size_t>(states));
    for (int i = 0; i < taxa; ++i) {
        char* out = matrix.data() + static_cast<std::size_t>(i) * states;
        const int row = taxonRow[i];
        for (int j = 0; j < states; ++j) {
            char code = '?';
            if (row != NewNodeData && stateCol[j] != NewNodeData &&
                !old.FirstByte(stateCol[j], row, code)) {
                platform::ShowMessage(platform::MessageKind::Error, "DataGrid reload error.");
                code = '?';
            }
            out[j] = code;
        }
        counter += 7;
        setGauge();
    }

    DataGridCells& cells = DataGridModel->BeginReset();
    cells.Fill(states + 1, taxa, '?');
    for (int i = 0; i < taxa; ++i) {
        const char* in = matrix.data() + static_cast<std::size_t>(i) * states;
        for (int j = 0; j < states; ++j) cells.SetCode(j + 1, i, in[j]);
        counter += 1;
        setGauge();
    }
    for (int i = 0; i < taxa; ++i) {
        QTreeWidgetItem* child = taxRoot->child(i);
        child->setData(0, kNodeDataRole, i);
        cells.SetCell(0, i, kivoedit::Typed(child->text(0)).value_or(std::string()));
    }
    for (int j = 0; j < states; ++j) chrRoot->child(j)->setData(0, kNodeDataRole, j);
    DataGridModel->EndReset();
    SetGridCurrent(FGridCol, FGridRow);
}

bool TfrmKivoEditMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == DataGrid) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->matches(QKeySequence::Paste)) {
                DataGridPaste(QGuiApplication::clipboard()->text());
                return true;
            }
            if (key->key() == Qt::Key_Delete) {
                DataGridClear();
                return true;
            }
            const QString text = key->text();
            if (!text.isEmpty() && text[0].isPrint()) {
                DataGridKeyPress(text[0]);
                return true;  // every other character is discarded
            }
            if (key->key() == Qt::Key_Backspace) return true;
        } else if (event->type() == QEvent::KeyRelease) {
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
        EditKeyDown(watched == EditTax ? TaxSide() : ChrSide(), key->key(), key->modifiers());
    }
    return QMainWindow::eventFilter(watched, event);
}
