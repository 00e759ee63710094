#include "kivowin/ui/FMain.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "kivowin/ui/ChildWindows.h"
#include "kivowin/ui/FAbout.h"
#include "kivowin/ui/FCIndex.h"
#include "kivowin/ui/FTitle.h"
#include "kivowin/ui/FormStyle.h"
#include "kivowin/ui/IdentificationTools.h"
#include "kivowin/ui/WindowArrangement.h"
#include "platform/Dialogs.h"
#include "platform/ErrorBox.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/qt/HelpPage.h"
#include "platform/qt/LanguageMenu.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtText.h"

namespace {

// Holds the two rows of 18-pixel buttons: the lower row starts at 24 and ends at 42.
constexpr int kTopPanelHeight = 45;
// The least width of the count; SetMatchingCount widens the label for a longer text.
constexpr int kCountWidth = 130;

const char* const kCloseAllQuestion =
    QT_TRANSLATE_NOOP("TMainForm", "Close all windows?  The scores stay as they are.");
const char* const kHelpMessage =
    QT_TRANSLATE_NOOP("TMainForm", "Apologies!  I have not yet completed the help files.");
// The user guide's chapter on identifying, as the HTML help names it.
const char* const kKivoWinHelpChapter = "identifying-a-plant-step-by-step";
// The Web menu's default captions, for the catalogues; a build that names its own shows those.
[[maybe_unused]] const char* const kDefaultWebCaptions[] = {
    QT_TRANSLATE_NOOP("TMainForm", "&Key library on the web"),
    QT_TRANSLATE_NOOP("TMainForm", "&Home page of the publisher")};

}  // namespace

// Splits the area below the bar into a left third and a right part, and the right part into an
// upper and a lower half, keeping 4 pixels free each way. A client area of 904 by 554 with a bar
// of 45 gives widths 301 and 599, a full height of 505, and halves of 252 and 253. Remainders go
// to the right and lower parts, so the parts always add up to the whole.
LayoutValues ComputeLayout(int clientWidth, int clientHeight, int topPanelHeight) {
    LayoutValues v;
    v.leftWidth = clientWidth / 3;
    v.rightWidth = clientWidth - v.leftWidth - 4;
    v.fullHeight = clientHeight - topPanelHeight - 4;
    v.upperHeight = v.fullHeight / 2;
    v.lowerHeight = v.fullHeight - v.upperHeight;
    return v;
}

TMainForm::TMainForm() : HelpPage(platform::HelpPagePath(QString::fromUtf8(KIVOWIN_HELP_FILE))) {
    setObjectName("MainForm");
    setWindowTitle("KIVO");

    FClient = new QWidget(this);
    FClient->setObjectName("ClientArea");
    auto* column = new QVBoxLayout(FClient);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    FTopPanel = new QWidget(FClient);
    FTopPanel->setObjectName("TopPanel");
    FTopPanel->setFixedHeight(kTopPanelHeight);
    FTopPanel->setAutoFillBackground(true);
    FMdiArea = new QMdiArea(FClient);
    FMdiArea->setObjectName("ClientWindows");
    // The child windows never widen the frame: without a minimum of its own the area would ask
    // for the least size of its largest child.
    FMdiArea->setMinimumSize(1, 1);
    column->addWidget(FTopPanel);
    column->addWidget(FMdiArea, 1);
    setCentralWidget(FClient);
    FClient->installEventFilter(this);

    BuildMenus();
    BuildButtonBar();
    resize(600, 264);

    Manage::SetFrame(this);
    RegisterChildWindows(this);
    ApplyColours();
    UpdateKeyControls();
    FormResize();
}

TMainForm::~TMainForm() {
    // The child windows go first, while the registry can still hear them close.
    for (QMdiSubWindow* window : FMdiArea->subWindowList()) delete window;
    // Manage must not keep a pointer to a frame that is about to vanish.
    Manage::SetFrame(nullptr);
}

QAction* TMainForm::AddItem(QMenu* menu, const QString& name, const QString& caption,
                            const QKeySequence& shortcut, void (TMainForm::*handler)()) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    if (!shortcut.isEmpty()) item->setShortcut(shortcut);
    if (handler != nullptr) {
        connect(item, &QAction::triggered, this, [this, handler] {
            platform::RunCommand([this, handler] { (this->*handler)(); });
            RestoreListFocus();
        });
    }
    return item;
}

void TMainForm::BuildMenus() {
    QMenuBar* bar = menuBar();

    FKeyMenu = bar->addMenu(tr("&Key"));
    FKeyMenu->setObjectName("Key1");
    connect(FKeyMenu, &QMenu::aboutToShow, this,
            [this] { platform::RunCommand([this] { UpdateRecentMenu(); }); });
    AddItem(FKeyMenu, "Openkey1", tr("&Open"), {}, &TMainForm::Openkey1Click);
    AddItem(FKeyMenu, "Reset1", tr("&Reset"), {}, &TMainForm::Resetkey1Click);
    AddItem(FKeyMenu, "Close1", tr("&Close"), {}, &TMainForm::Closekey1Click);
    FKeyMenu->addSeparator()->setObjectName("N1");
    AddItem(FKeyMenu, "Exit1", tr("E&xit"), {}, &TMainForm::Exit1Click);
    FKeyHistoryLine = FKeyMenu->addSeparator();
    FKeyHistoryLine->setObjectName("KeyHistoryLine");
    FKeyHistoryLine->setVisible(false);
    for (int i = 0; i < Manage::kRecentKeyCount; ++i) {
        QAction* item = FKeyMenu->addAction(QString());
        item->setObjectName(QString("KeyHistory%1").arg(i));
        item->setVisible(false);
        connect(item, &QAction::triggered, this,
                [this, i] { platform::RunCommand([this, i] { KeyHistoryClick(i); }); });
        FKeyHistory[i] = item;
    }

    QMenu* characters = bar->addMenu(tr("&Characters"));
    characters->setObjectName("Characters1");
    AddItem(characters, "Index1", tr("&Index"), Qt::Key_F2, &TMainForm::Index1Click);
    AddItem(characters, "Score1", tr("&Score"), Qt::Key_F3, &TMainForm::Score1Click);
    AddItem(characters, "Active1", tr("&Active"), {}, &TMainForm::Active1Click);
    AddItem(characters, "History1", tr("&History"), {}, &TMainForm::History1Click);
    AddItem(characters, "Differentiating1", tr("&Differentiating"), {},
            &TMainForm::DiffButtonClick);
    AddItem(characters, "Best1", tr("&Best"), QKeySequence("Ctrl+B"), &TMainForm::Best1Click);
    AddItem(characters, "Measurements1", tr("&Measurements"), QKeySequence("Ctrl+M"),
            &TMainForm::Measurements1Click);
    AddItem(characters, "Findstate1", tr("&Find state..."), QKeySequence("Ctrl+Shift+F"),
            &TMainForm::Findstate1Click);

    QMenu* taxa = bar->addMenu(tr("&Taxa"));
    taxa->setObjectName("Taxa1");
    AddItem(taxa, "Matching1", tr("&Matching"), Qt::Key_F4, &TMainForm::Matching1Click);
    AddItem(taxa, "Showmismatches1", tr("&Show mismatches"), {}, &TMainForm::Showmismatches1Click);
    AddItem(taxa, "Compare1", tr("&Compare..."), {}, &TMainForm::Compare1Click);
    AddItem(taxa, "Describe1", tr("&Describe"), {}, &TMainForm::Describe1Click);

    QMenu* desktop = bar->addMenu(tr("&Desktop"));
    desktop->setObjectName("Desktop1");
    AddItem(desktop, "Scorestates1", tr("&Score states"), Qt::Key_F5,
            &TMainForm::Scorestates1Click);
    AddItem(desktop, "Scorewithactive1", tr("Score with &active"), Qt::Key_F6,
            &TMainForm::Scorewithactive1Click);
    AddItem(desktop, "Scorewithhistory1", tr("Score with &history"), Qt::Key_F7,
            &TMainForm::Scorewithhistory1Click);
    AddItem(desktop, "Cascadewindows1", tr("&Cascade windows"), {},
            &TMainForm::Cascadewindows1Click);
    AddItem(desktop, "Tilewindows1", tr("&Tile windows"), {}, &TMainForm::Tilewindows1Click);
    // Apart from Tile, so that it is not chosen by a slip.
    desktop->addSeparator();
    AddItem(desktop, "Closeallwindows1", tr("Close all &windows"), {},
            &TMainForm::Closeallwindows1Click);
    // The window menu: the open child windows follow the six items, the active one checked.
    const int fixedItems = desktop->actions().size();
    connect(desktop, &QMenu::aboutToShow, this, [this, desktop, fixedItems] {
        const QList<QAction*> items = desktop->actions();
        for (int i = fixedItems; i < items.size(); ++i) {
            desktop->removeAction(items[i]);
            items[i]->deleteLater();
        }
        const QList<QMdiSubWindow*> windows = FMdiArea->subWindowList();
        if (windows.isEmpty()) return;
        desktop->addSeparator();
        int number = 1;
        for (QMdiSubWindow* window : windows) {
            QAction* item =
                desktop->addAction(QString("&%1 %2").arg(number++).arg(window->windowTitle()));
            item->setCheckable(true);
            item->setChecked(window == FMdiArea->activeSubWindow());
            connect(item, &QAction::triggered, window, [this, window] {
                if (window->isMinimized()) window->showNormal();
                FMdiArea->setActiveSubWindow(window);
            });
        }
    });

    // Ctrl+Tab and Ctrl+F6 go to the next child window, with Shift to the previous one, as in
    // other multiple-document programs. They live on the frame, outside the menus.
    const struct {
        const char* name;
        QList<QKeySequence> keys;
        bool forward;
    } windowSteps[] = {
        {"NextWindow1",
         {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_F6)},
         true},
        {"PreviousWindow1",
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6)},
         false},
    };
    for (const auto& entry : windowSteps) {
        auto* item = new QAction(this);
        item->setObjectName(entry.name);
        item->setShortcuts(entry.keys);
        item->setShortcutContext(Qt::WindowShortcut);
        const bool forward = entry.forward;
        connect(item, &QAction::triggered, this, [this, forward] {
            if (forward)
                FMdiArea->activateNextSubWindow();
            else
                FMdiArea->activatePreviousSubWindow();
        });
        addAction(item);
    }

    QMenu* mode = bar->addMenu(tr("&Mode"));
    mode->setObjectName("Mode1");
    AddItem(mode, "Counttoggle1", tr("Show &counts"), Qt::Key_F8, &TMainForm::Counttoggle1Click)
        ->setCheckable(true);
    AddItem(mode, "Numbertoggle1", tr("Show &numbers"), Qt::Key_F9, &TMainForm::Numbertoggle1Click)
        ->setCheckable(true);
    AddItem(mode, "Tolerance1", tr("&Tolerance..."), {}, &TMainForm::Tolerance1Click);
    QAction* unknowns =
        AddItem(mode, "UnknownsMismatch1", tr("&Unknown counts as a mismatch"), {}, nullptr);
    unknowns->setCheckable(true);
    connect(unknowns, &QAction::triggered, this, [](bool checked) {
        platform::RunCommand([checked] { Manage::SetUnknownsMismatch(checked); });
    });
    QMenu* names = mode->addMenu(tr("&Taxon names"));
    names->setObjectName("Taxonnames1");
    const struct {
        const char* name;
        const char* caption;
        QKeySequence shortcut;
        Manage::TNameMode mode;
    } nameItems[] = {
        {"Scientificonly1", QT_TR_NOOP("&Scientific only"), Qt::Key_F11, Manage::nmScientific},
        {"Commononly1", QT_TR_NOOP("&Common only"), Qt::Key_F12, Manage::nmCommon},
        {"Bothnames1", QT_TR_NOOP("&Both names"), {}, Manage::nmBoth}};
    for (const auto& entry : nameItems) {
        QAction* item = AddItem(names, entry.name, tr(entry.caption), entry.shortcut, nullptr);
        item->setCheckable(true);
        const Manage::TNameMode value = entry.mode;
        connect(item, &QAction::triggered, this, [this, value] { HandleNameMode(value); });
    }
    action("Scientificonly1")->setChecked(true);
    mode->addSeparator();
    QAction* colours = AddItem(mode, "DesktopColours1", tr("&Desktop colours"), {}, nullptr);
    colours->setCheckable(true);
    connect(colours, &QAction::triggered, this, [](bool checked) {
        platform::RunCommand([checked] { Manage::SetDesktopColours(checked); });
    });
    QAction* ask = AddItem(mode, "AskBeforeLongLists1", tr("&Ask before long lists"), {}, nullptr);
    ask->setCheckable(true);
    ask->setChecked(true);
    connect(ask, &QAction::triggered, this, [](bool checked) {
        platform::RunCommand([checked] { Manage::SetAskBeforeLongLists(checked); });
    });
    mode->addSeparator();
    mode->addMenu(new platform::LanguageMenu(platform::KivoSettingsPath(), mode));

    QMenu* web = bar->addMenu(tr("&Web"));
    web->setObjectName("Web1");
    AddItem(web, "WebKeyLibrary1", tr(KIVOWIN_KEY_LIBRARY_CAPTION), {},
            &TMainForm::WebKeyLibrary1Click);
    AddItem(web, "WebHomePage1", tr(KIVOWIN_HOME_PAGE_CAPTION), {}, &TMainForm::WebHomePage1Click);
    connect(web, &QMenu::aboutToShow, this, [this] { UpdateWebItems(); });

    QMenu* help = bar->addMenu(tr("&Help"));
    help->setObjectName("Help1");
    AddItem(help, "Help2", tr("&Help"), Qt::Key_F1, &TMainForm::Help2Click);
    AddItem(help, "About1", tr("&About KIVO"), {}, &TMainForm::About1Click);
    AddItem(help, "Aboutkey1", tr("About &key"), {}, &TMainForm::Aboutkey1Click);
}

QPushButton* TMainForm::AddButton(const QString& name, const QString& caption, const QString& hint,
                                  int left, int top, void (TMainForm::*handler)()) {
    auto* button = new QPushButton(caption, FTopPanel);
    button->setObjectName(name);
    button->setToolTip(hint);
    button->setGeometry(left, top, 60, 18);
    // The 8-pixel bitmap font of the buttons has no scalable counterpart that stays legible;
    // the desktop's sans-serif at 10 pixels, bold, fills the same 18-pixel buttons.
    QFont small = button->font();
    small.setPixelSize(10);
    small.setBold(true);
    button->setFont(small);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QPushButton::clicked, this, [this, handler] {
        platform::RunCommand([this, handler] { (this->*handler)(); });
        RestoreListFocus();
    });
    return button;
}

void TMainForm::BuildButtonBar() {
    AddButton("IndexButton", tr("Index"), tr("Display the Index to Character States window"), 3, 4,
              &TMainForm::Index1Click);
    AddButton("ScoreButton", tr("Score"), tr("Display the Score Character States window"), 66, 4,
              &TMainForm::Score1Click);
    AddButton("ActiveButton", tr("Active"), tr("Display the Active Character States window"), 128,
              4, &TMainForm::Active1Click);
    AddButton("HistoryButton", tr("History"), tr("Display the Character State History window"), 190,
              4, &TMainForm::History1Click);
    AddButton("DiffButton", tr("Different."),
              tr("Display the Differentiating Character States window"), 253, 4,
              &TMainForm::DiffButtonClick);
    AddButton("ResetButton", tr("Reset"), tr("Reset the key"), 3, 24, &TMainForm::Resetkey1Click);
    AddButton("MatchButton", tr("Match"), tr("Display the Matching Taxa window"), 66, 24,
              &TMainForm::Matching1Click);
    AddButton("MismatchButton", tr("Mismatch"),
              tr("Display the Mismatched Characters States window"), 128, 24,
              &TMainForm::Showmismatches1Click);
    AddButton("BestButton", tr("Best"), tr("Display the Best Character States window"), 190, 24,
              &TMainForm::Best1Click);
    AddButton("MeasureButton", tr("Measure"), tr("Display the Measurements window"), 253, 24,
              &TMainForm::Measurements1Click);
    formstyle::FitButtonCaptions(FTopPanel);

    FMatchingCount = new QLabel(FTopPanel);
    FMatchingCount->setObjectName("MatchingCount");
    FMatchingCount->setGeometry(0, 13, kCountWidth, 20);
    FMatchingCount->setAlignment(Qt::AlignCenter);
    FMatchingCount->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    FMatchingCount->setLineWidth(2);
    FMatchingCount->setAutoFillBackground(true);
    FMatchingCount->setToolTip(tr("The number of taxa that match the selected states"));
    FMatchingCount->hide();
}

// Gives null for a name that no item bears. Callers in this class use the result unchecked, so
// renaming an item means changing its lookups too; button() works the same way.
QAction* TMainForm::action(const QString& name) const {
    return findChild<QAction*>(name);
}

QPushButton* TMainForm::button(const QString& name) const {
    return findChild<QPushButton*>(name);
}

// After a command (a dialog may have closed, the lists may have been rebuilt) the keys go to
// the active child window's list again, unless the focus is already inside a child window.
void TMainForm::RestoreListFocus() {
    QWidget* focus = QApplication::focusWidget();
    if (focus != nullptr && (FMdiArea->isAncestorOf(focus) || focus->window() != this)) return;
    if (QMdiSubWindow* active = FMdiArea->activeSubWindow()) active->setFocus();
}

// The colours of the bar, the count, the background and an open index, as the Mode menu says.
void TMainForm::ApplyColours() {
    const formstyle::FrameColours colours = formstyle::CurrentFrameColours();
    QPalette bar = FTopPanel->palette();
    bar.setColor(QPalette::Window, colours.bar);
    FTopPanel->setPalette(bar);
    QPalette count = FMatchingCount->palette();
    count.setColor(QPalette::Window, colours.count);
    count.setColor(QPalette::WindowText, colours.countText);
    FMatchingCount->setPalette(count);
    FMdiArea->setBackground(colours.background);
    if (auto* index = dynamic_cast<TCharIndex*>(Manage::Window(Manage::WindowKind::CharIndex)))
        index->ApplyColours();
}

// ---- Form events -------------------------------------------------------------------------

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Show events come again whenever the window is hidden and shown, but the settings are to be
    // loaded once. The flag is set before the call, so a show event arriving during the loading
    // does not start it a second time.
    if (!FSettingsLoaded) {
        FSettingsLoaded = true;
        platform::RunCommand([] { Manage::LoadSettings(); });
        // The settings can supply the web addresses, so the items are checked again after loading.
        UpdateWebItems();
    }
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // Settings are saved while the child windows still exist, as those go only in the destructor.
    // The event is accepted afterwards in any case.
    platform::RunCommand([] { Manage::SaveSettings(); });
    event->accept();
}

void TMainForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormResize();
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    // The filter only watches: the event goes on to the base class and is not swallowed here.
    if (watched == FClient && event->type() == QEvent::Resize) FormResize();
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::FormResize() {
    // Keeps the label's right edge 20 pixels inside the frame: in a frame of 600 pixels a label of
    // 130 starts at 450.
    FMatchingCount->move(frameGeometry().width() - FMatchingCount->width() - 20, 13);
    FLayout = ComputeLayout(FClient->width(), FClient->height(), kTopPanelHeight);
}

// ---- Manage::Frame -----------------------------------------------------------------------

void TMainForm::SetCaption(const std::string& caption) {
    setWindowTitle(platform::PathToQString(caption));
}

void TMainForm::SetMatchingCount(const std::string& text) {
    FMatchingCount->setText(platform::ToQString(text));
    // A count that names the tolerance is wider than the panel's usual width.
    const int needed = FMatchingCount->fontMetrics().horizontalAdvance(FMatchingCount->text()) + 16;
    // The text gets 16 spare pixels, and the width never drops below the usual one. A text of 180
    // pixels makes a label of 196.
    FMatchingCount->resize(std::max(kCountWidth, needed), FMatchingCount->height());
    // The label grows from its left edge, so it must be moved again to keep its distance from the
    // right: 196 pixels in a frame of 600 start at 384.
    FormResize();
}

void TMainForm::UpdateKeyControls() {
    const bool open = Util::KeyOpen();
    const bool index = open && !Util::IndexFileName().empty();
    action("Index1")->setEnabled(index);
    button("IndexButton")->setEnabled(index);
    // Like the Index, the Measurements only for a key that has what they show.
    const bool numeric = open && Util::NumericCount() > 0;
    action("Measurements1")->setEnabled(numeric);
    button("MeasureButton")->setEnabled(numeric);
    QAction* aboutKey = action("Aboutkey1");
    if (open) {
        aboutKey->setText(tr("About the %1 &key").arg(platform::PathToQString(Util::KeyName())));
    } else {
        aboutKey->setText(tr("About the &key"));
    }
    aboutKey->setEnabled(open);
    FMatchingCount->setVisible(open);
}

void TMainForm::UpdateRecentMenu() {
    FKeyHistoryLine->setVisible(false);
    for (QAction* item : FKeyHistory) item->setVisible(false);
    int number = 1;
    for (int i = 0; i < Manage::kRecentKeyCount; ++i) {
        const std::string path = Manage::GetRecentKey(i);
        // The first empty slot ends the list, so filled slots must stand together at the front.
        if (path.empty()) break;
        // The open key is not offered again when it heads the list. The visible numbers still
        // start at 1: with slots 0 to 2 filled and slot 0 open, slots 1 and 2 appear as 1 and 2.
        if (i == 0 && Util::KeyOpen() && path == Manage::OpenKeyPath()) continue;
        FKeyHistory[i]->setText(QString("&%1  %2").arg(number).arg(
            platform::PathToQString(Manage::RecentKeyDisplay(i))));
        FKeyHistory[i]->setVisible(true);
        // Only slot 0 can be skipped, so the first visible item is in slot 0 or 1, and testing
        // those two is enough to show the line when there is any item.
        if (i <= 1) FKeyHistoryLine->setVisible(true);
        ++number;
    }
}

void TMainForm::UpdateModeChecks() {
    action("Numbertoggle1")->setChecked(Manage::NumberMode());
    action("Counttoggle1")->setChecked(Manage::CountMode());
    action("Scientificonly1")->setChecked(Manage::NameMode() == Manage::nmScientific);
    action("Commononly1")->setChecked(Manage::NameMode() == Manage::nmCommon);
    action("Bothnames1")->setChecked(Manage::NameMode() == Manage::nmBoth);
    action("AskBeforeLongLists1")->setChecked(Manage::AskBeforeLongLists());
    action("UnknownsMismatch1")->setChecked(Manage::UnknownsMismatch());
    action("DesktopColours1")->setChecked(Manage::DesktopColours());
    ApplyColours();
    // The tolerance in force shows in its item: "Tolerance (2)...".
    const int tolerance = Manage::Tolerance();
    action("Tolerance1")
        ->setText(tolerance == 0 ? tr("&Tolerance...") : tr("&Tolerance (%1)...").arg(tolerance));
}

bool TMainForm::ShowTitlePage() {
    if (FTitlePageHook) return FTitlePageHook();
    TKeyTitle title(this);
    return title.exec() == QDialog::Accepted;
}

void TMainForm::ProcessPendingEvents() {
    // This delivers waiting clicks and keys as well as repaints, so another command may start
    // before the caller has finished.
    QApplication::processEvents();
}

// ---- Desktop arrangements ----------------------------------------------------------------

void TMainForm::PlaceWindow(Manage::WindowKind kind, int left, int top, int width, int height) {
    // Does nothing when no window of that kind is open, which is why the arrangements show each
    // window before placing it.
    if (Manage::ChildWindow* window = Manage::Window(kind)) window->Place(left, top, width, height);
}

void TMainForm::ArrangeScoreStates() {
    // A copy of the layout keeps both windows on the same measures even if FormResize runs while
    // they are being shown.
    const LayoutValues v = FLayout;
    Manage::ShowMatchingTaxa();
    PlaceWindow(Manage::WindowKind::TaxMatch, 0, 0, v.leftWidth, v.fullHeight);
    Manage::ShowCharScore();
    PlaceWindow(Manage::WindowKind::CharScore, v.leftWidth, 0, v.rightWidth, v.fullHeight);
}

// The matching taxa take the full left third, the score window the upper right part and the given
// window the lower right. In the 904 by 554 example the lower one starts at 252 and is 253 high,
// directly below the score window. Any kind other than CharActive shows the history window, so a
// further kind would need its own branch.
void TMainForm::ArrangeScoreWith(Manage::WindowKind lower) {
    const LayoutValues v = FLayout;
    Manage::ShowMatchingTaxa();
    PlaceWindow(Manage::WindowKind::TaxMatch, 0, 0, v.leftWidth, v.fullHeight);
    if (lower == Manage::WindowKind::CharActive) {
        Manage::ShowCharActive();
    } else {
        Manage::ShowCharHistory();
    }
    PlaceWindow(lower, v.leftWidth, v.upperHeight, v.rightWidth, v.lowerHeight);
    Manage::ShowCharScore();
    PlaceWindow(Manage::WindowKind::CharScore, v.leftWidth, 0, v.rightWidth, v.upperHeight);
}

void TMainForm::ArrangeScoreWithActive() {
    ArrangeScoreWith(Manage::WindowKind::CharActive);
}
void TMainForm::ArrangeScoreWithHistory() {
    ArrangeScoreWith(Manage::WindowKind::CharHistory);
}

// ---- Commands ----------------------------------------------------------------------------

// Before the program knows the folder of any key (on its first run) the Open dialog starts in
// the user's documents folder, as desktop programs do; afterwards in the current directory,
// which opening a key makes the key's folder.
bool TMainForm::KnowsAKeyFolder() {
    return !Manage::WorkDirectory().empty() || !Manage::GetRecentKey(0).empty();
}

void TMainForm::Openkey1Click() {
    platform::FileDialogRequest request;
    request.title = platform::MessageText(tr("Open Key"));
    request.filter = platform::MessageText(tr("KIVO keys (*.des)"));
    request.defaultSuffix = "des";
    request.initialPath =
        KnowsAKeyFolder() ? Util::Folder() : platform::QtDialogs::DocumentsFolder();
    if (auto path = platform::CurrentDialogs().OpenFile(request)) Manage::OpenKey(*path);
}

void TMainForm::Resetkey1Click() {
    Manage::ResetKey();
}
void TMainForm::Closekey1Click() {
    Manage::CloseKey();
}
void TMainForm::Exit1Click() {
    close();
}
void TMainForm::KeyHistoryClick(int index) {
    Manage::OpenKey(Manage::GetRecentKey(index));
}
void TMainForm::Index1Click() {
    Manage::ShowCharIndex();
}
void TMainForm::Score1Click() {
    Manage::ShowCharScore();
}
void TMainForm::Active1Click() {
    Manage::ShowCharActive();
}
void TMainForm::History1Click() {
    Manage::ShowCharHistory();
}
void TMainForm::DiffButtonClick() {
    Manage::ShowCharDiff();
}
void TMainForm::Best1Click() {
    Manage::ShowCharBest();
}

void TMainForm::Measurements1Click() {
    Manage::ShowMeasurements();
}
void TMainForm::Findstate1Click() {
    idtools::FindState(this);
}
void TMainForm::Compare1Click() {
    idtools::CompareTaxa(this);
}
void TMainForm::Describe1Click() {
    idtools::DescribeTaxon(this);
}
void TMainForm::Tolerance1Click() {
    idtools::AskTolerance(this);
}
void TMainForm::Matching1Click() {
    Manage::ShowMatchingTaxa();
}
void TMainForm::Showmismatches1Click() {
    Manage::ShowMismatchedTaxa();
}
void TMainForm::Scorestates1Click() {
    ArrangeScoreStates();
}
void TMainForm::Scorewithactive1Click() {
    ArrangeScoreWithActive();
}
void TMainForm::Scorewithhistory1Click() {
    ArrangeScoreWithHistory();
}
void TMainForm::Cascadewindows1Click() {
    CascadeSubWindows(FMdiArea);
}
void TMainForm::Tilewindows1Click() {
    TileSubWindowsHorizontally(FMdiArea);
}
// Asks first: the windows and their places would otherwise be lost by a slip of the mouse.
void TMainForm::Closeallwindows1Click() {
    if (FMdiArea->subWindowList().isEmpty()) return;
    if (platform::ShowMessage(platform::MessageKind::Confirmation,
                              platform::MessageText(tr(kCloseAllQuestion)),
                              platform::MessageButtons::YesNo) != platform::Answer::Yes)
        return;
    Manage::CloseAllWindows();
}

// The mode is flipped in Manage, not read from the item's check mark; the same holds for the
// numbers below.
void TMainForm::Counttoggle1Click() {
    Manage::ToggleCountMode();
}
void TMainForm::Numbertoggle1Click() {
    Manage::ToggleNumberMode();
}
// Calls RunCommand itself because the name items are created with a null handler and so bypass the
// wrapping in AddItem.
void TMainForm::HandleNameMode(Manage::TNameMode mode) {
    platform::RunCommand([mode] { Manage::SetNameMode(mode); });
}

void TMainForm::WebKeyLibrary1Click() {
    OpenWebPage(KeyLibraryAddress());
}
void TMainForm::WebHomePage1Click() {
    OpenWebPage(HomePageAddress());
}

// The user guide at its KivoWin chapter; the apology only where the help was not installed.
void TMainForm::Help2Click() {
    if (!QFileInfo::exists(HelpPage)) {
        platform::ShowMessage(platform::MessageKind::Information,
                              platform::MessageText(tr(kHelpMessage)));
        return;
    }
    QUrl page = QUrl::fromLocalFile(HelpPage);
    page.setFragment(kKivoWinHelpChapter);
    OpenWebPage(page.toString(QUrl::FullyEncoded).toStdString());
}

// A page through the desktop's browser, said when no browser could be started.
void TMainForm::OpenWebPage(const std::string& address) {
    if (address.empty()) return;
    // The failure may be known only once the desktop's opener has ended, after this returns.
    Manage::OpenDocument(address, [address] {
        platform::RunCommand([&address] {
            platform::ShowMessage(
                platform::MessageKind::Error,
                platform::MessageText(
                    tr("The page %1 could not be opened: no web browser could be started.")
                        .arg(QString::fromStdString(address))));
        });
    });
}

// With no address in the settings file, or in the build, a Web item is disabled.
void TMainForm::UpdateWebItems() {
    action("WebKeyLibrary1")->setEnabled(!KeyLibraryAddress().empty());
    action("WebHomePage1")->setEnabled(!HomePageAddress().empty());
}

std::string TMainForm::KeyLibraryAddress() const {
    return Manage::WebAddress(Manage::WebLink::KeyLibrary, KIVOWIN_KEY_LIBRARY_URL);
}

std::string TMainForm::HomePageAddress() const {
    return Manage::WebAddress(Manage::WebLink::HomePage, KIVOWIN_HOME_PAGE_URL);
}

void TMainForm::About1Click() {
    // The box can live on the stack because exec() returns only after it has been closed.
    TAboutBox about(this);
    about.exec();
}

void TMainForm::Aboutkey1Click() {
    // The item is enabled only while a key is open, as set in UpdateKeyControls.
    Manage::AboutKey();
}
