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
#include "kivoedit/model/KeySession.h"

class KeyCheckWindow;
class TfrmAboutBox;
class TfrmCopyright;
class TfrmNewKeyDialog;
class TfrmOneMoment;
class QAction;
class QLineEdit;
class QMenu;
class FindBar;
class QTabWidget;
class QTimer;
class DataPage;
class EditorPage;
class IndexPage;
class KeyTreePage;
class TitlePage;
class ImportReportWindow;
namespace kivoedit {
struct ImportedKey;
class SaveFileSystem;
class TEngKivoKey;
}  // namespace kivoedit

// The file commands of the File menu, start-up and closing the window.
enum TFileCommand { fcReset = 1, fcNew, fcOpen, fcSave, fcSaveAs, fcClose, fcExit };

// The editor's main window: the router over the pages that view the open key's document (the
// title, the taxa, the character states, the data matrix and the index). It holds the menus and
// their actions, which page is shown, and the key's files (new, open, save, close, import and
// export); the Edit menu's commands go to the page shown. Every edit on a page goes to the
// document as a command; the pages follow the document's notifications.
class TfrmKivoEditMain : public QMainWindow, private kivoedit::KeyDocumentObserver {
    Q_OBJECT

public:
    explicit TfrmKivoEditMain(QWidget* parent = nullptr);
    ~TfrmKivoEditMain() override;

    bool DoFileCommand(TFileCommand command);
    // Opens the key at `path` as Open does with the file chosen (the command line's KEY).
    void OpenKeyFile(const std::string& path);

    // The key and the names derived from its path.
    bool KeyIsOpen() const { return FSession->IsOpen(); }
    // A new key that has not been saved yet, so has no folder.
    bool KeyIsUnnamed() const;
    const std::string& KeyPath() const { return FSession->Path(); }
    bool Modified() const { return Document().Modified(); }
    // The open key; no items while no key is open.
    kivoedit::KeyDocument& Document() { return FSession->Document(); }
    const kivoedit::KeyDocument& Document() const { return FSession->Document(); }
    std::string KeyFolder() const;
    std::string KeyBaseName() const;
    // KEYFOLDER/KEYNAME with `extension` (".csv"): a file named after the key, beside it.
    std::string KeyFileNamed(const std::string& extension) const;
    std::string DesFileName() const;
    std::string TaxFileName() const;
    std::string ChrFileName() const;
    std::string DatFileName() const;

    void UpdateDataEntryMode();

    // The pages, and the actions of the menus by their names ("EditUndo", "MenuCheckKey").
    struct Pages {
        QTabWidget* control;
        ::TitlePage* title;
        KeyTreePage* taxa;
        KeyTreePage* states;
        ::DataPage* data;
        ::IndexPage* index;
    };
    Pages pages() const;
    QAction* action(const QString& name) const;

    // Event handlers, public so that the tests drive them as the events do.
    void PageControlChange();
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
    // What asks for the value Fill gives the selection (nothing when cancelled); a dialog unless
    // a test gives another.
    void SetFillValueChooser(std::function<std::optional<char>()> choose);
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

    // How Help shows the help file; the desktop's viewer unless a test gives another.
    void SetHelpFileOpener(std::function<void(const QString& path)> open);
    static QString HelpFilePath();

    // The file operations a save uses; the real file system unless a test makes one fail.
    void SetSaveFileSystem(kivoedit::SaveFileSystem* fileSystem);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    void BuildEditMenu();
    // The Edit menu's captions and states after a change of the history.
    void UpdateEditActions();
    // The pages after an undo or redo: the grid in list order, the edit boxes bound again.
    void AfterHistoryStep();
    void BuildClipboardActions(QMenu* edit);
    void BuildFindActions(QMenu* edit);
    void UpdatePageActions();
    void BuildPages();
    QWidget* BuildCentralWidget();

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
    // Before a save: the session's checks, each asked or told; false when the author goes
    // back. `consent` gathers what the author agreed to.
    bool AgreeBeforeSave(kivoedit::SaveConsent& consent);
    // Writes the key to its own files; asks what to do with a key that another program saved
    // since it was opened.
    bool WriteOwnFiles(kivoedit::SaveConsent consent);
    // Says why a key was not opened.
    static void ShowNotOpened(const kivoedit::OpenOutcome& outcome);
    static std::string CouldNotOpen(const std::string& keyName);
    void CloseKeyDocument();
    // Makes a new, unnamed key of what `fill` puts into the document, and shows it.
    void OpenImportedDocument(const std::function<void(kivoedit::KeyDocument&)>& fill);
    void ShowImportedKey(const kivoedit::ImportedKey& key, const std::string& source);
    // Asks whether to replace the web key in a folder that holds files the export did not write.
    bool ReplaceWebKeyFolder(const std::string& folder, const std::vector<std::string>& strangers);
    static std::string SomeLines(const std::vector<std::string>& lines);
    // Runs a save of the session; a file error says that the key on disk is as it was.
    kivoedit::SaveOutcome Saved(const std::function<kivoedit::SaveOutcome()>& save);
    // The pages' edit modes off and their edit buttons enabled, for a key just made or opened.
    void EnableEditing();
    void SetCaption();
    // A notice of a page in the status line; a notice already shown keeps its time.
    void ShowNotice(const QString& text);
    // The folder where a taxon's notes and picture files are looked for; empty while the key
    // has none.
    std::string NameFolder() const;
    void RunGuarded(const std::function<void()>& action);

    // The window follows the document's history: the Edit menu's captions.
    void HistoryChanged() override { UpdateEditActions(); }

    void ConvertOpenKeyToSliks();
    void BuildMoveToAction(QMenu* edit);
    // The pages in the order of their tabs, and the one shown.
    std::vector<EditorPage*> AllPages() const;
    EditorPage* ShownPage() const;

    // Components: the pages, the dialogs and the menus' actions.
    QTabWidget* PageControl;
    ::TitlePage* TitlePage;
    KeyTreePage* TaxPage;
    KeyTreePage* ChrPage;
    ::DataPage* DataPage;
    ::IndexPage* IndexPage;
    // The window's dialogs: the about box (a banner at the first show), the copyright notice,
    // the new-key dialog and the progress window of the grid's rearrangement.
    TfrmAboutBox* AboutBox;
    TfrmCopyright* CopyrightBox;
    TfrmNewKeyDialog* NewKeyDialog;
    TfrmOneMoment* OneMoment;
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
    ::FindBar* FindBar = nullptr;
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

    std::function<std::optional<char>()> ChooseFillValue;
    std::function<void(const QString& path)> OpenHelpFile;

    KeyCheckWindow* FCheckWindow = nullptr;
    // The open key: its document, path and files on disk.
    std::unique_ptr<kivoedit::KeySession> FSession;
    bool FShownOnce = false;
    ImportReportWindow* FImportReport = nullptr;
};
