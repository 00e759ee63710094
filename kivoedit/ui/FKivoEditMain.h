#pragma once

#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "keyformat/IndexFile.h"
#include "kivoedit/model/KeyCheck.h"
#include "kivoedit/model/KeyDocument.h"
#include "kivoedit/model/KeyFileStamp.h"
#include "kivoedit/ui/TreePage.h"

class KeyCheckWindow;
class QAction;
class QMenu;
class TFindBar;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QTabWidget;
class QTimer;
class QToolButton;
class QTreeWidgetItem;
class TDataGridModel;
class TIndexPage;
class TKeyTree;
class ImportReportWindow;
namespace kivoedit {
struct ImportedKey;
class SaveFileSystem;
class TEngKivoKey;
}  // namespace kivoedit

// The file commands of the File menu, start-up and closing the window.
enum TFileCommand { fcReset = 1, fcNew, fcOpen, fcSave, fcSaveAs, fcClose, fcExit };

// The editor's main window: the router over the pages that view the open key's document (the
// title lines in Memo, the taxa and the character states as the children of two trees, the
// matrix in DataGrid). Every edit on a page goes to the document as a command; the pages follow
// the document's notifications. Each tree item's node data is the item's number at the last
// arrangement, which the grid takes again when it is next shown or saved (RearrangeDataGrid).
class TfrmKivoEditMain : public QMainWindow, private kivoedit::KeyDocumentObserver {
    Q_OBJECT

public:
    explicit TfrmKivoEditMain(QWidget* parent = nullptr);
    ~TfrmKivoEditMain() override;

    bool DoFileCommand(TFileCommand command);
    // Opens the key at `path` as Open does with the file chosen (the command line's KEY).
    void OpenKeyFile(const std::string& path);

    // The key and the names derived from its path.
    bool KeyIsOpen() const { return !FKeyPath.empty(); }
    // A new key that has not been saved yet, so has no folder.
    bool KeyIsUnnamed() const;
    const std::string& KeyPath() const { return FKeyPath; }
    bool Modified() const { return FDocument->Modified(); }
    // The open key; no items while no key is open.
    kivoedit::KeyDocument& Document() { return *FDocument; }
    const kivoedit::KeyDocument& Document() const { return *FDocument; }
    std::string KeyFolder() const;
    std::string KeyBaseName() const;
    std::string DesFileName() const;
    std::string TaxFileName() const;
    std::string ChrFileName() const;
    std::string DatFileName() const;

    // Node lookup by node data: the item shown with number row + 1 (column + 1).
    QTreeWidgetItem* FindTaxNode(int row) const;
    QTreeWidgetItem* FindChrNode(int column) const;
    QString TaxNodeText(int row) const;
    QString ChrNodeText(int column) const;

    void UpdateEditControls();
    void UpdateDataEntryMode();
    int EntryMode() const { return FEntryMode; }
    bool DataGridNeedsRearranging() const;
    void RearrangeDataGrid();

    // The grid's current cell, in grid coordinates (column 0 holds the names).
    int GridCol() const { return FGridCol; }
    int GridRow() const { return FGridRow; }
    void SetGridCurrent(int col, int row);
    std::string GridCell(int col, int row) const;
    int GridColCount() const;
    int GridRowCount() const;

    // Components.
    QTabWidget* PageControl;
    QWidget* TitlePage;
    QWidget* TaxPage;
    QWidget* ChrPage;
    QWidget* DataPage;
    TIndexPage* IndexPage;
    QPlainTextEdit* Memo;
    QToolButton* SpeedButtonTaxEdit;
    QPushButton* ButtonTaxNew;
    QPushButton* ButtonTaxDelete;
    QLineEdit* EditTax;
    TKeyTree* TaxTree;
    QToolButton* SpeedButtonChrEdit;
    QPushButton* ButtonChrNew;
    QPushButton* ButtonChrDelete;
    QLineEdit* EditChr;
    TKeyTree* ChrTree;
    QToolButton* SpeedButtonDataPageTaxEdit;
    QLabel* LabelDataPageTax;
    QLineEdit* EditDataPageTax;
    QToolButton* SpeedButtonDataPageChrEdit;
    QLabel* LabelDataPageChr;
    QLineEdit* EditDataPageChr;
    QTableView* DataGrid;
    TDataGridModel* DataGridModel;
    QAction* MenuNew;
    QAction* MenuOpenkey;
    QAction* Savekey1;
    QAction* SaveAs1;
    QAction* MenuCloseKey;
    QAction* MenuImportDelta;
    QAction* MenuImportSpreadsheet;
    QAction* MenuExportSpreadsheet;
    QAction* MenuExit;
    QAction* EditUndo = nullptr;
    QAction* EditRedo = nullptr;
    QAction* EditCopy = nullptr;
    QAction* EditCopyWithNames = nullptr;
    QAction* EditPaste = nullptr;
    QAction* EditFill = nullptr;
    QAction* EditMoveTo = nullptr;
    QAction* EditFind = nullptr;
    QAction* EditFindNext = nullptr;
    QAction* EditFindPrevious = nullptr;
    TFindBar* FindBar = nullptr;
    QAction* MenuBytaxon;
    QAction* MenuBycharacterstate;
    QAction* MenuIndividually;
    QAction* MenuConvertSliks;
    QAction* MenuExportWebKey;
    QAction* MenuCheckKey;
    QAction* MenuSubHelp;
    QAction* Copyright1;
    QAction* MenuAbout;
    QTimer* timerAboutBox;

    // Event handlers, public so that the tests drive them as the events do.
    void SpeedButtonTaxEditClick();
    void SpeedButtonChrEditClick();
    void ButtonTaxNewClick();
    void ButtonChrNewClick();
    void ButtonTaxDeleteClick();
    void ButtonChrDeleteClick();
    void TaxTreeChange(QTreeWidgetItem* node);
    void ChrTreeChange(QTreeWidgetItem* node);
    void EditTaxChange(QLineEdit* box);
    void EditChrChange(QLineEdit* box);
    void TreeMouseDown(TKeyTree* tree, Qt::MouseButton button, QPoint at);
    bool TreeDragOver(TKeyTree* tree, QPoint at) const;
    void TreeDragDrop(TKeyTree* tree, QPoint at);
    void PageControlChange();
    bool DataGridKeyPress(QChar typed);  // true when the key was taken
    void DataGridKeyUp();
    void DataGridClear();  // the Delete key: the cell becomes empty
    void DataGridPaste(const QString& text);
    void DataGridMouseMove(QPoint at);  // grid viewport coordinates
    void DataGridExit();
    void DataGridSelectCell(int col, int row);
    const QString& DataGridHint() const { return FHintText; }
    bool DataGridHintShown() const { return FHintShown; }
    void HideDataGridHint();
    void SpeedButtonDataPageTaxEditClick();
    void SpeedButtonDataPageChrEditClick();
    void EditUndoClick();
    void EditRedoClick();
    // Copy and paste with the clipboard: a block of cells on the Data page, names as lines on the
    // tree pages, the text of a focused text box elsewhere.
    void EditCopyClick(bool withNames);
    void EditPasteClick();
    void EditFillClick();
    // Find on the tree pages and the grid: the find bar, and the next or previous match.
    void EditFindClick();
    void FindNext(bool forward, bool typed);
    // The Delete key on the Data page: a block of cells becomes unknown (one cell: empty).
    void DataGridDeleteClick();
    // The selected rectangle of cells, or the current cell when nothing is selected.
    kivoedit::CellRect GridSelection() const;
    void SelectGridBlock(const kivoedit::CellRect& rect);
    // Asks for the value Fill gives the selection; nothing when cancelled. A test replaces it.
    std::function<std::optional<char>()> ChooseFillValue;
    void MenuConvertSliksClick();
    // File/Export web key: the open key as an offline web page.
    void MenuExportWebKeyClick();
    // Tools/Check key: the check over the open key as it stands, unsaved edits included, in a
    // list whose rows go to their place.
    void MenuCheckKeyClick();
    // Edit/Move to...: asks for the number; MoveSelectedItemTo moves the selected item of the
    // shown list page there (false when nothing moved).
    void EditMoveToClick();
    bool MoveSelectedItemTo(int number);
    KeyCheckWindow* CheckWindow() const { return FCheckWindow; }
    std::vector<kivoedit::KeyProblem> CheckOpenKey() const;
    void GoToProblem(const kivoedit::KeyProblem& problem);
    // Import opens the result as a new, unsaved key, with a report window when something was
    // skipped or ignored; export writes the open key's matrix as a spreadsheet.
    void MenuImportDeltaClick();
    void MenuImportSpreadsheetClick();
    void MenuExportSpreadsheetClick();
    ImportReportWindow* ImportReport() const { return FImportReport; }
    void MenuSubHelpClick();
    void Copyright1Click();
    void MenuAboutClick();
    void timerAboutBoxTimer();

    // How Help shows the help file; the desktop's viewer unless a test replaces it.
    std::function<void(const QString& path)> OpenHelpFile;
    static QString HelpFilePath();

    // The file operations a save uses; the real file system unless a test makes one fail.
    void SetSaveFileSystem(kivoedit::SaveFileSystem* fileSystem);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    void BuildEditMenu();
    // The Edit menu's captions and states after a change of the history.
    void UpdateEditActions();
    // The pages after an undo or redo: the grid in list order, the edit boxes bound again.
    void AfterHistoryStep();
    // Undo and redo keys typed in a text box go to the key's history, and copy and paste keys
    // typed in the grid to the Edit menu (true: taken).
    bool RouteHistoryShortcut(QObject* watched, QEvent* event);
    void BuildClipboardActions(QMenu* edit);
    void BuildFindActions(QMenu* edit);
    QWidget* BuildCentralWidget();
    void DataGridPasteBlock(const QString& text);
    void TreeCopyNames(TreePageParts& page);
    void TreePasteNames(TreePageParts& page, const QString& text);
    QWidget* BuildTreePage(bool taxa);
    QWidget* BuildDataPage();
    void ConnectTree(TKeyTree* tree, bool taxa);

    // The document operations.
    void ResetEditorState();
    bool QueryCloseKey();
    void NewKeyDocument();
    void OpenKeyDocument();
    void OpenKeyDocument(const std::string& path);
    // The open dialog for a key's title file; nothing when the user cancels.
    std::optional<std::string> ChooseKeyFile();
    bool SaveKey();
    bool SaveKeyAs();
    // Before a save: an index over the limits is reported and cut when the author agrees;
    // false when the author goes back.
    bool IndexFitsTheLimits();
    // Asks what to do with a key that another program saved since it was opened.
    bool SaveChangedKey(const kivoedit::KeyChangedOnDisk& changed);
    void CloseKeyDocument();
    // Makes a new, unnamed key of what `fill` puts into the document, and shows it.
    void OpenImportedDocument(const std::function<void(kivoedit::KeyDocument&)>& fill);
    void ShowImportedKey(const kivoedit::ImportedKey& key, const std::string& source);
    void WriteKeyFiles(const std::optional<kivoedit::KeyFileStamp>& unchangedSince = {});
    void EnableEditButtons();
    void SetCaption();

    // The twins of the two tree pages.
    using TreePage = TreePageParts;
    TreePage& PageOf(const TKeyTree* tree);
    TreePage& TaxSide();
    TreePage& ChrSide();
    void EditModeClick(TreePage& page);
    void TreeChange(TreePage& page, QTreeWidgetItem* node);
    void EditChange(TreePage& page, QLineEdit* box);
    void EditKeyDown(TreePage& page, int key, Qt::KeyboardModifiers modifiers);
    void NewClick(TreePage& page);
    void DeleteClick(TreePage& page);
    void DataPageEditClick(bool taxa);
    void RunGuarded(const std::function<void()>& action);
    // The side of a tree page, and the page of a side.
    static kivoedit::KeySide SideOf(const TreePage& page);
    TreePage& PageOf(kivoedit::KeySide side);
    int IndexOf(QTreeWidgetItem* node) const;

    // How the pages follow the document.
    void DocumentReset() override;
    void ItemTextChanged(kivoedit::KeySide side, int index) override;
    void ItemsInserted(kivoedit::KeySide side, int first, int count) override;
    void ItemsRemoved(kivoedit::KeySide side, int first, int count) override;
    void ItemMoved(kivoedit::KeySide side, int from, int to) override;
    void ItemsRenumbered() override;
    void HistoryChanged() override { UpdateEditActions(); }
    void FillTree(TreePage& page);
    void ForgetNode(QTreeWidgetItem* node);

    void SelectTreeItem(TKeyTree* tree, int index);
    void ConvertOpenKeyToSliks();
    void BuildMoveToAction(QMenu* edit);
    TreePageParts* ShownTreePage();
    void ShowNameMeaning(TreePageParts& page, const QString& text);
    bool SizeFitsTheLimits();
    bool IndexAsItStands(keyformat::IndexDefinition& index) const;

    KeyCheckWindow* FCheckWindow = nullptr;
    std::unique_ptr<kivoedit::KeyDocument> FDocument;
    std::string FKeyPath;
    // The key's files on disk as they were opened or last saved here.
    std::optional<kivoedit::KeyFileStamp> FDiskStamp;
    kivoedit::SaveFileSystem* FSaveFileSystem;
    std::unique_ptr<kivoedit::TEngKivoKey> FEngKey;
    bool FTaxEdit = false;
    bool FChrEdit = false;
    bool FDataPageTaxEdit = false;
    bool FDataPageChrEdit = false;
    QTreeWidgetItem* FTaxNode = nullptr;
    QTreeWidgetItem* FChrNode = nullptr;
    QTreeWidgetItem* FDragNode = nullptr;
    int FEntryMode = 1;
    bool FToldKivoWinLimit = false;
    int FNameColumnWidth;  // the data grid's name column, as the user chose it
    bool FAdvancePending = false;
    int FHintCol = -1;
    int FHintRow = -1;
    QString FHintText;
    bool FHintShown = false;
    int FGridCol = 1;
    int FGridRow = 0;
    int FFindInGrid = -1;  // the last match in the grid: a taxon's row, or taxa + a state
    bool FShownOnce = false;
    std::unique_ptr<TreePage> FTaxPage;
    std::unique_ptr<TreePage> FChrPage;
    ImportReportWindow* FImportReport = nullptr;
};

extern TfrmKivoEditMain* frmKivoEditMain;
