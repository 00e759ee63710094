#include "kivoedit/ui/FKivoEditMain.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>

#include "keyformat/FileError.h"
#include "kivoedit/model/KeyDocumentFiles.h"
#include "kivoedit/model/SaveFileSystem.h"
#include "kivoedit/model/SliksExport.h"
#include "kivoedit/model/UEngKivoKey.h"
#include "kivoedit/ui/DataPage.h"
#include "kivoedit/ui/EditorConstants.h"
#include "kivoedit/ui/EditorPage.h"
#include "kivoedit/ui/EditorSettings.h"
#include "kivoedit/ui/FAbout.h"
#include "kivoedit/ui/FCopyright.h"
#include "kivoedit/ui/FNewKeyDialog.h"
#include "kivoedit/ui/FOneMoment.h"
#include "kivoedit/ui/IndexPage.h"
#include "kivoedit/ui/KeyTreePage.h"
#include "kivoedit/ui/TaxonHeaderView.h"
#include "kivoedit/ui/TextCodec.h"
#include "kivoedit/ui/TitlePage.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/qt/HelpPage.h"
#include "platform/qt/LanguageMenu.h"
#include "platform/qt/QtText.h"

#ifndef KIVOEDIT_HELP_FILE
#define KIVOEDIT_HELP_FILE "KIVOEDIT.HLP"
#endif

namespace {
constexpr int kAboutBoxMilliseconds = 3000;
constexpr int kNoticeMilliseconds = 10000;
}  // namespace

TfrmKivoEditMain::TfrmKivoEditMain(QWidget* parent)
    : QMainWindow(parent), FSession(std::make_unique<kivoedit::KeySession>()) {
    setObjectName("frmKivoEditMain");
    setWindowTitle("KIVO Edit");
    resize(750, 550);
    QFont small = font();
    small.setPointSize(8);
    setFont(small);

    BuildPages();
    setCentralWidget(BuildCentralWidget());
    AboutBox = new TfrmAboutBox(this);
    CopyrightBox = new TfrmCopyright(this);
    NewKeyDialog = new TfrmNewKeyDialog(this);
    OneMoment = new TfrmOneMoment(this);
    DataPage->ProgressWindow = OneMoment;
    connect(PageControl, &QTabWidget::currentChanged, this, [this] { PageControlChange(); });

    BuildMenus();
    UpdatePageActions();
    Document().AddObserver(this);
    // The grid is put in list order before a save with its progress shown.
    FSession->SetRearranger([this] { DataPage->Rearrange(); });

    OpenHelpFile = [](const QString& path) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    };

    // The about box comes up as a banner when the window is first shown and goes once this
    // timer fires.
    timerAboutBox = new QTimer(this);
    timerAboutBox->setObjectName("timerAboutBox");
    timerAboutBox->setInterval(kAboutBoxMilliseconds);
    connect(timerAboutBox, &QTimer::timeout, this, [this] { timerAboutBoxTimer(); });
    timerAboutBox->start();

    // FormCreate
    DoFileCommand(fcReset);
}

TfrmKivoEditMain::~TfrmKivoEditMain() {
    // The pages follow the document, which goes before the window's children do; no page
    // change is handled while they go.
    Document().RemoveObserver(this);
    disconnect(PageControl, nullptr, this, nullptr);
    delete IndexPage;
    delete DataPage;
    delete ChrPage;
    delete TaxPage;
    delete TitlePage;
}

void TfrmKivoEditMain::BuildPages() {
    PageControl = new QTabWidget(this);
    PageControl->setObjectName("PageControl");
    TitlePage = new ::TitlePage(&Document());
    TaxPage = new KeyTreePage(&Document(), kivoedit::KeySide::Taxa);
    ChrPage = new KeyTreePage(&Document(), kivoedit::KeySide::States);
    const int nameColumnWidth =
        std::clamp(kivoedit::ReadNameColumnWidth(kDefaultNameColumnWidth),
                   TaxonHeaderView::kMinimumWidth, TaxonHeaderView::kMaximumWidth);
    DataPage = new ::DataPage(&Document(), nameColumnWidth);
    IndexPage = new ::IndexPage(Document());
    for (KeyTreePage* page : {TaxPage, ChrPage}) {
        page->KeyIsOpen = [this] { return KeyIsOpen(); };
        page->NameFolder = [this] { return NameFolder(); };
    }
    DataPage->KeyIsOpen = [this] { return KeyIsOpen(); };
    for (EditorPage* page : AllPages())
        connect(page, &EditorPage::Notice, this, &TfrmKivoEditMain::ShowNotice);
    PageControl->addTab(TitlePage, "Title");
    PageControl->addTab(TaxPage, "Taxa");
    PageControl->addTab(ChrPage, "Character states");
    PageControl->addTab(DataPage, "Data");
    PageControl->addTab(IndexPage, "Index");
}

void TfrmKivoEditMain::ShowNotice(const QString& text) {
    // Said in the window, not in a box, so that typing goes on.
    if (statusBar()->currentMessage() != text) statusBar()->showMessage(text, kNoticeMilliseconds);
}

std::string TfrmKivoEditMain::NameFolder() const {
    if (!KeyIsOpen() || KeyIsUnnamed()) return std::string();
    return KeyFolder().empty() ? std::string("./") : KeyFolder();
}

TfrmKivoEditMain::Pages TfrmKivoEditMain::pages() const {
    return {PageControl, TitlePage, TaxPage, ChrPage, DataPage, IndexPage};
}

QAction* TfrmKivoEditMain::action(const QString& name) const {
    return menuBar()->findChild<QAction*>(name);
}

void TfrmKivoEditMain::SetFillValueChooser(std::function<std::optional<char>()> choose) {
    ChooseFillValue = std::move(choose);
}

void TfrmKivoEditMain::SetHelpFileOpener(std::function<void(const QString& path)> open) {
    OpenHelpFile = std::move(open);
}

void TfrmKivoEditMain::SetSaveFileSystem(kivoedit::SaveFileSystem* fileSystem) {
    FSession->SetSaveFileSystem(fileSystem);
}

void TfrmKivoEditMain::BuildMenus() {
    QMenu* file = menuBar()->addMenu("&File");
    file->setObjectName("File1");
    auto add = [this](QMenu* menu, const char* name, const char* caption,
                      const std::function<void()>& action) {
        QAction* item = menu->addAction(caption);
        item->setObjectName(name);
        connect(item, &QAction::triggered, this, [this, action] { RunGuarded(action); });
        return item;
    };
    MenuNew = add(file, "MenuNew", "&New", [this] { DoFileCommand(fcNew); });
    MenuOpenkey = add(file, "MenuOpenkey", "&Open", [this] { DoFileCommand(fcOpen); });
    Savekey1 = add(file, "Savekey1", "&Save", [this] { DoFileCommand(fcSave); });
    SaveAs1 = add(file, "SaveAs1", "Save &As", [this] { DoFileCommand(fcSaveAs); });
    MenuCloseKey = add(file, "MenuCloseKey", "&Close", [this] { DoFileCommand(fcClose); });
    MenuExportWebKey =
        add(file, "MenuExportWebKey", "Export &web key...", [this] { MenuExportWebKeyClick(); });
    file->addSeparator()->setObjectName("N2");
    MenuImportDelta =
        add(file, "MenuImportDelta", "&Import DELTA...", [this] { MenuImportDeltaClick(); });
    MenuImportSpreadsheet = add(file, "MenuImportSpreadsheet", "&Import spreadsheet...",
                                [this] { MenuImportSpreadsheetClick(); });
    MenuExportSpreadsheet = add(file, "MenuExportSpreadsheet", "&Export spreadsheet...",
                                [this] { MenuExportSpreadsheetClick(); });
    file->addSeparator()->setObjectName("N1");
    MenuExit = add(file, "MenuExit", "&Exit", [this] { DoFileCommand(fcExit); });
    MenuNew->setShortcut(QKeySequence::New);
    MenuOpenkey->setShortcut(QKeySequence::Open);
    Savekey1->setShortcut(QKeySequence::Save);
    BuildEditMenu();
    if (auto* edit = menuBar()->findChild<QMenu*>("Edit1")) {
        edit->addSeparator();
        BuildMoveToAction(edit);
    }

    QMenu* entry = menuBar()->addMenu("&Data entry");
    entry->setObjectName("Dataentry");
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    auto radio = [&](const char* name, const char* caption) {
        QAction* item = entry->addAction(caption);
        item->setObjectName(name);
        item->setCheckable(true);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, item] {
            item->setChecked(true);
            UpdateDataEntryMode();
        });
        return item;
    };
    MenuBytaxon = radio("MenuBytaxon", "By &taxon");
    MenuBycharacterstate = radio("MenuBycharacterstate", "By &character state");
    MenuIndividually = radio("MenuIndividually", "&Individually");
    MenuBytaxon->setChecked(true);

    QMenu* sliks = menuBar()->addMenu("&SLIKS");
    sliks->setObjectName("MenuSLIKS");
    MenuConvertSliks =
        add(sliks, "MenuConvertSliks", "&Convert to SLIKS", [this] { MenuConvertSliksClick(); });

    QMenu* tools = menuBar()->addMenu("&Tools");
    tools->setObjectName("MenuTools");
    MenuCheckKey = add(tools, "MenuCheckKey", "&Check key", [this] { MenuCheckKeyClick(); });
    MenuCheckKey->setShortcut(Qt::Key_F9);
    tools->addSeparator();
    tools->addMenu(new platform::LanguageMenu(kivoedit::SettingsPath(), tools));

    QMenu* help = menuBar()->addMenu("&Help");
    help->setObjectName("Help1");
    MenuSubHelp = add(help, "MenuSubHelp", "&Help", [this] { MenuSubHelpClick(); });
    MenuSubHelp->setShortcut(QKeySequence::HelpContents);
    help->addSeparator()->setObjectName("N2");
    Copyright1 = add(help, "Copyright1", "&Copyright...", [this] { Copyright1Click(); });
    MenuAbout = add(help, "MenuAbout", "&About...", [this] { MenuAboutClick(); });
}

// Errors of the file operations reach the user in an error box; the window stays usable.
void TfrmKivoEditMain::RunGuarded(const std::function<void()>& action) {
    try {
        action();
    } catch (const keyformat::FileError& error) {
        platform::ShowMessage(platform::MessageKind::Error, error.what());
    } catch (const std::exception& error) {
        platform::ShowMessage(platform::MessageKind::Error, error.what());
    }
}

void TfrmKivoEditMain::OpenKeyFile(const std::string& path) {
    try {
        if (QueryCloseKey()) OpenKeyDocument(path);
    } catch (const keyformat::FileError& error) {
        platform::ShowMessage(platform::MessageKind::Error, error.what());
    }
}

bool TfrmKivoEditMain::DoFileCommand(TFileCommand command) {
    try {
        switch (command) {
            case fcReset:
                ResetEditorState();
                return true;
            case fcNew:
                if (QueryCloseKey()) NewKeyDocument();
                return true;
            case fcOpen:
                if (QueryCloseKey()) OpenKeyDocument();
                return true;
            case fcSave:
                SaveKey();
                return true;
            case fcSaveAs:
                SaveKeyAs();
                return true;
            case fcClose:
                return QueryCloseKey();
            case fcExit:
                if (QueryCloseKey()) close();
                return true;
        }
    } catch (const keyformat::FileError& error) {
        // The command ends here; a key that was to be closed stays open.
        platform::ShowMessage(platform::MessageKind::Error, error.what());
    }
    return false;
}

std::string TfrmKivoEditMain::KeyFolder() const {
    return FSession->Folder();
}

bool TfrmKivoEditMain::KeyIsUnnamed() const {
    return FSession->IsUnnamed();
}

std::string TfrmKivoEditMain::KeyBaseName() const {
    return FSession->BaseName();
}

std::string TfrmKivoEditMain::KeyFileNamed(const std::string& extension) const {
    return FSession->FileNamed(extension);
}
std::string TfrmKivoEditMain::DesFileName() const {
    return KeyFileNamed(".des");
}
std::string TfrmKivoEditMain::TaxFileName() const {
    return KeyFileNamed(".tax");
}
std::string TfrmKivoEditMain::ChrFileName() const {
    return KeyFileNamed(".chr");
}
std::string TfrmKivoEditMain::DatFileName() const {
    return KeyFileNamed(".dat");
}

void TfrmKivoEditMain::SetCaption() {
    setWindowTitle(KeyIsOpen() ? "KIVO Edit - " + platform::ToQString(KeyBaseName())
                               : QString("KIVO Edit"));
}

std::vector<EditorPage*> TfrmKivoEditMain::AllPages() const {
    return {TitlePage, TaxPage, ChrPage, DataPage, IndexPage};
}

EditorPage* TfrmKivoEditMain::ShownPage() const {
    return qobject_cast<EditorPage*>(PageControl->currentWidget());
}

void TfrmKivoEditMain::PageControlChange() {
    const EditorPage* shown = ShownPage();
    for (EditorPage* page : AllPages()) page->PageShown(page == shown);
    UpdatePageActions();
}

// The Edit menu offers what the page shown does.
void TfrmKivoEditMain::UpdatePageActions() {
    const EditorPage* page = ShownPage();
    EditFill->setEnabled(page->Offers(EditCommand::Fill));
    EditCopyWithNames->setEnabled(page->Offers(EditCommand::CopyWithNames));
    EditFind->setEnabled(page->Offers(EditCommand::Find));
    for (QAction* find : {EditFindNext, EditFindPrevious})
        find->setEnabled(page->Offers(EditCommand::FindAgain));
}

void TfrmKivoEditMain::UpdateDataEntryMode() {
    DataPage->SetEntryMode(MenuBytaxon->isChecked()            ? 1
                           : MenuBycharacterstate->isChecked() ? 2
                                                               : 3);
}

namespace {

// What the export wrote, and what the page needs beside it to run.
std::string SliksCompletedMessage(const std::string& name, const std::string& folder) {
    return "Conversion to SLIKS completed.  The converted SLIKS key consists of two files: an "
           "HTML file \"" +
           name + ".html\" and a javascript file \"" + name +
           ".js\".\n\nThese files are located in " + folder +
           ".\n\nThe page runs in a web browser together with the SLIKS program's main script, "
           "\"SLIKS-mainscript.js\", which is not part of KIVO: copy it from SLIKS into the same "
           "folder before you open " +
           name + ".html.";
}

}  // namespace

// With a key open, the export converts it as it stands in the editor, once it is saved; with
// none, it converts a key chosen on disk.
void TfrmKivoEditMain::MenuConvertSliksClick() {
    if (KeyIsOpen()) {
        ConvertOpenKeyToSliks();
        return;
    }
    auto chosen = ChooseKeyFile();
    if (!chosen) return;
    // A reader of its own: the window stays without a key.
    kivoedit::TEngKivoKey key;
    if (key.OpenKey(*chosen)) {
        const std::string folder = platform::FolderOf(*chosen);
        key.ExportSliks(folder);
        platform::ShowMessage(platform::MessageKind::Information,
                              SliksCompletedMessage(key.KeyName(), folder));
    } else if (!key.RefusalShown()) {
        platform::ShowMessage(platform::MessageKind::Error, CouldNotOpen(key.KeyName()));
    }
}

void TfrmKivoEditMain::ConvertOpenKeyToSliks() {
    if (Modified()) {
        const std::string question =
            "The " + KeyBaseName() +
            " key has changes that are not saved.  Save it before converting "
            "it to SLIKS?";
        if (platform::ShowMessage(platform::MessageKind::Confirmation, question,
                                  platform::MessageButtons::YesNo) != platform::Answer::Yes)
            return;
        if (!SaveKey() || Modified()) return;
    }
    kivoedit::WriteSliksFiles(KeyFolder(), kivoedit::SliksSourceOf(Document(), KeyBaseName()),
                              kivoedit::Today());
    platform::ShowMessage(platform::MessageKind::Information,
                          SliksCompletedMessage(KeyBaseName(), KeyFolder()));
}

QString TfrmKivoEditMain::HelpFilePath() {
    return platform::HelpPagePath(QString::fromUtf8(KIVOEDIT_HELP_FILE));
}

void TfrmKivoEditMain::MenuSubHelpClick() {
    const QString path = HelpFilePath();
    if (!QFileInfo::exists(path)) {
        platform::ShowMessage(platform::MessageKind::Error,
                              "The help file " + path.toStdString() + " could not be found.");
        return;
    }
    if (OpenHelpFile) OpenHelpFile(path);
}

void TfrmKivoEditMain::Copyright1Click() {
    CopyrightBox->show();
    CopyrightBox->raise();
}

void TfrmKivoEditMain::MenuAboutClick() {
    AboutBox->show();
    AboutBox->raise();
}

void TfrmKivoEditMain::timerAboutBoxTimer() {
    timerAboutBox->stop();
    AboutBox->close();
}

void TfrmKivoEditMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!FShownOnce) {
        FShownOnce = true;
        AboutBox->show();
    }
}

void TfrmKivoEditMain::closeEvent(QCloseEvent* event) {
    if (KeyIsOpen() && !DoFileCommand(fcClose)) {
        event->ignore();
        return;
    }
    event->accept();
}
