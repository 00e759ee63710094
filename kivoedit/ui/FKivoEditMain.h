#pragma once

#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "kivoedit/model/KeyDocument.h"
#include "kivoedit/model/KeySession.h"

class KeyCheckWindow;
class TfrmAboutBox;
class TfrmCopyright;
class TfrmNewKeyDialog;
class TfrmOneMoment;
class QAction;
class QMenu;
class QTabWidget;
class QTimer;
class DataPage;
class DocumentController;
class EditCommands;
class EditorPages;
class ExchangeCommands;
class FindCommands;
class ImportReportWindow;
class IndexPage;
class KeyTreePage;
class NumericPage;
class PublishCommands;
class TitlePage;
namespace kivoedit {
struct KeyProblem;
class SaveFileSystem;
}  // namespace kivoedit

// The file commands of the File menu, start-up and closing the window.
enum TFileCommand { fcReset = 1, fcNew, fcOpen, fcSave, fcSaveAs, fcClose, fcExit };

// The editor's main window: its menus, routed to the rooms that do the work (the key's files,
// the Edit menu, find, imports and exports), over the pages that view the open key's document.
class TfrmKivoEditMain : public QMainWindow {
    Q_OBJECT

public:
    explicit TfrmKivoEditMain(QWidget* parent = nullptr);
    ~TfrmKivoEditMain() override;

    bool DoFileCommand(TFileCommand command);
    // Opens the key at `path` as Open does with the file chosen (the command line's KEY).
    void OpenKeyFile(const std::string& path);

    // The key and the names derived from its path.
    bool KeyIsOpen() const { return FSession->IsOpen(); }
    const std::string& KeyPath() const { return FSession->Path(); }
    bool Modified() const { return Document().Modified(); }
    // The open key; no items while no key is open.
    kivoedit::KeyDocument& Document() { return FSession->Document(); }
    const kivoedit::KeyDocument& Document() const { return FSession->Document(); }
    std::string KeyFolder() const { return FSession->Folder(); }
    std::string KeyBaseName() const { return FSession->BaseName(); }

    // The pages, and the actions of the menus by their names ("EditUndo", "MenuCheckKey").
    struct Pages {
        QTabWidget* control;
        ::TitlePage* title;
        KeyTreePage* taxa;
        KeyTreePage* states;
        ::DataPage* data;
        ::NumericPage* numeric;
        ::IndexPage* index;
    };
    Pages pages() const;
    QAction* action(const QString& name) const;

    // Moves the selected item of the shown list page to place `number`, as Move to does with
    // that number typed (false when nothing moved).
    bool MoveSelectedItemTo(int number);
    KeyCheckWindow* CheckWindow() const { return FCheckWindow; }
    ImportReportWindow* ImportReport() const;

    // What asks for the value Fill gives the selection (nothing when cancelled); a dialog unless
    // a test gives another.
    void SetFillValueChooser(std::function<std::optional<char>()> choose);
    // How Help shows the help file; the desktop's viewer unless a test gives another.
    void SetHelpFileOpener(std::function<void(const QString& path)> open);
    static QString HelpFilePath();
    // The file operations a save uses; the real file system unless a test makes one fail.
    void SetSaveFileSystem(kivoedit::SaveFileSystem* fileSystem);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* BuildCentralWidget();
    void BuildMenus();
    void BuildFileMenu();
    void BuildDataEntryMenu();
    void BuildToolsAndHelpMenus();

    void PageControlChange();
    void UpdateDataEntryMode();
    void SetCaption();
    // A notice of a page in the status line; a notice already shown keeps its time.
    void ShowNotice(const QString& text);

    // Tools/Check key: the check over the open key as it stands, unsaved edits included, in a
    // list whose rows go to their place.
    void MenuCheckKeyClick();
    void MenuSubHelpClick();
    void Copyright1Click();
    void MenuAboutClick();
    void timerAboutBoxTimer();

    // The open key: its document, path and files on disk; the rooms below work on it.
    std::unique_ptr<kivoedit::KeySession> FSession;
    std::unique_ptr<EditorPages> FPages;
    std::unique_ptr<FindCommands> FFind;
    std::unique_ptr<DocumentController> FDocuments;
    std::unique_ptr<EditCommands> FEdit;
    std::unique_ptr<ExchangeCommands> FExchange;
    std::unique_ptr<PublishCommands> FPublish;

    // The window's dialogs: the about box (a banner at the first show), the copyright notice,
    // the new-key dialog and the progress window of the grid's rearrangement.
    TfrmAboutBox* AboutBox;
    TfrmCopyright* CopyrightBox;
    TfrmNewKeyDialog* NewKeyDialog;
    TfrmOneMoment* OneMoment;
    QAction* MenuBytaxon;
    QAction* MenuBycharacterstate;
    QTimer* timerAboutBox;
    std::function<void(const QString& path)> OpenHelpFile;
    KeyCheckWindow* FCheckWindow = nullptr;
    bool FShownOnce = false;
};
