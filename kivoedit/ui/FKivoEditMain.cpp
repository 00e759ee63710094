#include "kivoedit/ui/FKivoEditMain.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "keyformat/FileError.h"
#include "kivoedit/model/KeyDocumentCheck.h"
#include "kivoedit/ui/DataPage.h"
#include "kivoedit/ui/DocumentController.h"
#include "kivoedit/ui/EditCommands.h"
#include "kivoedit/ui/EditorPage.h"
#include "kivoedit/ui/EditorPages.h"
#include "kivoedit/ui/EditorSettings.h"
#include "kivoedit/ui/ExchangeCommands.h"
#include "kivoedit/ui/FAbout.h"
#include "kivoedit/ui/FCopyright.h"
#include "kivoedit/ui/FNewKeyDialog.h"
#include "kivoedit/ui/FOneMoment.h"
#include "kivoedit/ui/FindBar.h"
#include "kivoedit/ui/FindCommands.h"
#include "kivoedit/ui/KeyCheckWindow.h"
#include "kivoedit/ui/MenuCommand.h"
#include "kivoedit/ui/PublishCommands.h"
#include "platform/Dialogs.h"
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
    setWindowTitle(tr("KIVO Edit"));
    resize(750, 550);
    QFont small = font();
    small.setPointSize(8);
    setFont(small);

    FPages = std::make_unique<EditorPages>(*FSession, this);
    for (EditorPage* page : FPages->All())
        connect(page, &EditorPage::Notice, this, &TfrmKivoEditMain::ShowNotice);
    setCentralWidget(BuildCentralWidget());
    AboutBox = new TfrmAboutBox(this);
    CopyrightBox = new TfrmCopyright(this);
    NewKeyDialog = new TfrmNewKeyDialog(this);
    OneMoment = new TfrmOneMoment(this);
    FPages->Data()->ProgressWindow = OneMoment;

    FDocuments = std::make_unique<DocumentController>(*FSession, *FPages, NewKeyDialog);
    connect(FDocuments.get(), &DocumentController::KeyChanged, this, [this] { SetCaption(); });
    FEdit = std::make_unique<EditCommands>(*FSession, *FPages, *FFind, this);
    FExchange = std::make_unique<ExchangeCommands>(*FDocuments, *FPages, this);
    FPublish = std::make_unique<PublishCommands>(*FDocuments);
    connect(FPages->Control(), &QTabWidget::currentChanged, this, [this] { PageControlChange(); });
    BuildMenus();
    FEdit->UpdatePageActions();
    // The grid is put in list order before a save with its progress shown.
    FSession->SetRearranger([this] { FPages->Data()->Rearrange(); });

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
    // The rooms and the pages follow the document, which goes before the window's children do;
    // no page change is handled while they go.
    disconnect(FPages->Control(), nullptr, this, nullptr);
    FPublish.reset();
    FExchange.reset();
    FEdit.reset();
    FDocuments.reset();
    FFind.reset();
    FPages.reset();
}

QWidget* TfrmKivoEditMain::BuildCentralWidget() {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(FPages->Control(), 1);
    FFind = std::make_unique<FindCommands>(*FSession, *FPages, central);
    layout->addWidget(FFind->Bar());
    return central;
}

void TfrmKivoEditMain::ShowNotice(const QString& text) {
    // Said in the window, not in a box, so that typing goes on.
    if (statusBar()->currentMessage() != text) statusBar()->showMessage(text, kNoticeMilliseconds);
}

TfrmKivoEditMain::Pages TfrmKivoEditMain::pages() const {
    return {FPages->Control(), FPages->Title(),   FPages->Taxa(), FPages->States(),
            FPages->Data(),    FPages->Numeric(), FPages->Index()};
}

QAction* TfrmKivoEditMain::action(const QString& name) const {
    return menuBar()->findChild<QAction*>(name);
}

bool TfrmKivoEditMain::MoveSelectedItemTo(int number) {
    return KeyIsOpen() && FPages->Shown()->MoveSelectedTo(number);
}

ImportReportWindow* TfrmKivoEditMain::ImportReport() const {
    return FExchange->Report();
}

void TfrmKivoEditMain::SetFillValueChooser(std::function<std::optional<char>()> choose) {
    FEdit->SetFillValueChooser(std::move(choose));
}

void TfrmKivoEditMain::SetHelpFileOpener(std::function<void(const QString& path)> open) {
    OpenHelpFile = std::move(open);
}

void TfrmKivoEditMain::SetSaveFileSystem(kivoedit::SaveFileSystem* fileSystem) {
    FSession->SetSaveFileSystem(fileSystem);
}

void TfrmKivoEditMain::BuildMenus() {
    BuildFileMenu();
    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->setObjectName("Edit1");
    FEdit->AddMenuTo(edit);
    BuildDataEntryMenu();
    QMenu* sliks = menuBar()->addMenu(tr("&SLIKS"));
    sliks->setObjectName("MenuSLIKS");
    AddMenuCommand(sliks, "MenuConvertSliks", tr("&Convert to SLIKS"), this,
                   [this] { FPublish->ConvertToSliks(); });
    BuildToolsAndHelpMenus();
}

void TfrmKivoEditMain::BuildFileMenu() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName("File1");
    auto command = [this, file](const char* name, const QString& caption,
                                std::function<void()> run) {
        return AddMenuCommand(file, name, caption, this, std::move(run));
    };
    command("MenuNew", tr("&New"), [this] {
        DoFileCommand(fcNew);
    })->setShortcut(QKeySequence::New);
    QAction* open = command("MenuOpenkey", tr("&Open"), [this] { DoFileCommand(fcOpen); });
    open->setShortcut(QKeySequence::Open);
    QAction* save = command("Savekey1", tr("&Save"), [this] { DoFileCommand(fcSave); });
    save->setShortcut(QKeySequence::Save);
    command("SaveAs1", tr("Save &As"), [this] { DoFileCommand(fcSaveAs); });
    command("MenuCloseKey", tr("&Close"), [this] { DoFileCommand(fcClose); });
    command("MenuExportWebKey", tr("Export &web key..."), [this] { FPublish->ExportWebKey(); });
    file->addSeparator()->setObjectName("N2");
    command("MenuImportDelta", tr("&Import DELTA..."), [this] { FExchange->ImportDelta(); });
    command("MenuImportSpreadsheet", tr("&Import spreadsheet..."),
            [this] { FExchange->ImportSpreadsheet(); });
    command("MenuExportSpreadsheet", tr("&Export spreadsheet..."),
            [this] { FExchange->ExportSpreadsheet(); });
    AddMenuCommand(file, "MenuImportSdd", tr("Import S&DD..."), this,
                   [this] { FExchange->ImportSdd(); });
    AddMenuCommand(file, "MenuExportSdd", tr("Export SD&D..."), this,
                   [this] { FExchange->ExportSdd(); });
    AddMenuCommand(file, "MenuExportDelta", tr("Export DE&LTA..."), this,
                   [this] { FExchange->ExportDelta(); });
    AddMenuCommand(file, "MenuExportNexus", tr("Export &NEXUS..."), this,
                   [this] { FExchange->ExportNexus(); });
    file->addSeparator()->setObjectName("N1");
    command("MenuExit", tr("&Exit"), [this] { DoFileCommand(fcExit); });
}

void TfrmKivoEditMain::BuildDataEntryMenu() {
    QMenu* entry = menuBar()->addMenu(tr("&Data entry"));
    entry->setObjectName("Dataentry");
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    auto radio = [&](const char* name, const QString& caption) {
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
    MenuBytaxon = radio("MenuBytaxon", tr("By &taxon"));
    MenuBycharacterstate = radio("MenuBycharacterstate", tr("By &character state"));
    radio("MenuIndividually", tr("&Individually"));
    MenuBytaxon->setChecked(true);
}

void TfrmKivoEditMain::BuildToolsAndHelpMenus() {
    QMenu* tools = menuBar()->addMenu(tr("&Tools"));
    tools->setObjectName("MenuTools");
    QAction* check = AddMenuCommand(tools, "MenuCheckKey", tr("&Check key"), this,
                                    [this] { MenuCheckKeyClick(); });
    check->setShortcut(Qt::Key_F9);
    tools->addSeparator();
    tools->addMenu(new platform::LanguageMenu(kivoedit::SettingsPath(), tools));

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName("Help1");
    QAction* contents =
        AddMenuCommand(help, "MenuSubHelp", tr("&Help"), this, [this] { MenuSubHelpClick(); });
    contents->setShortcut(QKeySequence::HelpContents);
    help->addSeparator()->setObjectName("N2");
    AddMenuCommand(help, "Copyright1", tr("&Copyright..."), this, [this] { Copyright1Click(); });
    AddMenuCommand(help, "MenuAbout", tr("&About..."), this, [this] { MenuAboutClick(); });
}

void TfrmKivoEditMain::OpenKeyFile(const std::string& path) {
    try {
        if (FDocuments->QueryCloseKey()) FDocuments->OpenKey(path);
    } catch (const keyformat::FileError& error) {
        platform::ShowMessage(platform::MessageKind::Error, error.what());
    }
}

bool TfrmKivoEditMain::DoFileCommand(TFileCommand command) {
    try {
        switch (command) {
            case fcReset:
                FDocuments->ResetPages();
                UpdateDataEntryMode();
                return true;
            case fcNew:
                if (FDocuments->QueryCloseKey()) FDocuments->NewKey();
                return true;
            case fcOpen:
                if (FDocuments->QueryCloseKey()) FDocuments->OpenKey();
                return true;
            case fcSave:
                FDocuments->SaveKey();
                return true;
            case fcSaveAs:
                FDocuments->SaveKeyAs();
                return true;
            case fcClose:
                return FDocuments->QueryCloseKey();
            case fcExit:
                if (FDocuments->QueryCloseKey()) close();
                return true;
        }
    } catch (const keyformat::FileError& error) {
        // The command ends here; a key that was to be closed stays open.
        platform::ShowMessage(platform::MessageKind::Error, error.what());
    }
    return false;
}

void TfrmKivoEditMain::SetCaption() {
    setWindowTitle(KeyIsOpen() ? tr("KIVO Edit - %1").arg(platform::ToQString(KeyBaseName()))
                               : tr("KIVO Edit"));
}

void TfrmKivoEditMain::PageControlChange() {
    FPages->ShowChange();
    FEdit->UpdatePageActions();
}

void TfrmKivoEditMain::UpdateDataEntryMode() {
    FPages->Data()->SetEntryMode(MenuBytaxon->isChecked()            ? 1
                                 : MenuBycharacterstate->isChecked() ? 2
                                                                     : 3);
}

void TfrmKivoEditMain::MenuCheckKeyClick() {
    if (!KeyIsOpen()) return;
    if (!FCheckWindow) {
        FCheckWindow = new KeyCheckWindow(
            [this] { return kivoedit::CheckKeyDocument(Document(), KeyFolder(), KeyBaseName()); },
            this);
        connect(FCheckWindow, &KeyCheckWindow::problemActivated, this,
                [this](const kivoedit::KeyProblem& problem) {
                    if (KeyIsOpen()) FPages->GoTo(problem);
                });
    }
    FCheckWindow->checkAgain();
    FCheckWindow->show();
    FCheckWindow->raise();
    FCheckWindow->activateWindow();
}

QString TfrmKivoEditMain::HelpFilePath() {
    return platform::HelpPagePath(QString::fromUtf8(KIVOEDIT_HELP_FILE));
}

void TfrmKivoEditMain::MenuSubHelpClick() {
    const QString path = HelpFilePath();
    if (!QFileInfo::exists(path)) {
        platform::ShowMessage(
            platform::MessageKind::Error,
            platform::MessageText(tr("The help file %1 could not be found.").arg(path)));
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
