#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QSize>
#include <QString>
#include <array>
#include <functional>

#include "kivowin/engine/Manage.h"

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QPushButton;
class QWidget;

// The layout values from which the Desktop arrangements place the child windows.
struct LayoutValues {
    int leftWidth = 0;
    int rightWidth = 0;
    int fullHeight = 0;
    int upperHeight = 0;
    int lowerHeight = 0;
};
// From the whole client area and the height of the button bar.
LayoutValues ComputeLayout(int clientWidth, int clientHeight, int topPanelHeight);

// The main window of KivoWin: a multiple-document frame with the menu bar, the button bar and
// the count of matching taxa. It holds no identification logic: every command goes to Manage.
class TMainForm : public QMainWindow, public Manage::Frame {
    Q_OBJECT

public:
    TMainForm();
    ~TMainForm() override;

    // Where Help looks for the help page (the build's, else the installed one).
    QString HelpPage;
    // The Web menu's addresses: the settings file's, else the build's (none by default).
    std::string KeyLibraryAddress() const;
    std::string HomePageAddress() const;
    void UpdateWebItems();

    // The client area of the child windows (below the button bar), and the whole client area
    // (button bar included) that centring is measured against.
    QMdiArea* mdiArea() const { return FMdiArea; }
    QWidget* clientArea() const { return FClient; }
    const LayoutValues& layout() const { return FLayout; }
    int LeftWidth() const { return FLayout.leftWidth; }

    // Manage::Frame
    void SetCaption(const std::string& caption) override;
    void SetMatchingCount(const std::string& text) override;
    void UpdateKeyControls() override;
    void UpdateRecentMenu() override;
    void UpdateModeChecks() override;
    bool ShowTitlePage() override;
    void ProcessPendingEvents() override;

    // The Desktop arrangements.
    void ArrangeScoreStates();
    void ArrangeScoreWithActive();
    void ArrangeScoreWithHistory();

    // For the tests: components by their names.
    QAction* action(const QString& name) const;
    QPushButton* button(const QString& name) const;
    QLabel* matchingCount() const { return FMatchingCount; }
    QMenu* keyMenu() const { return FKeyMenu; }

    // The title page is shown through this hook when set (tests answer it); otherwise the
    // real title page runs modally.
    void setTitlePageHook(std::function<bool()> hook) { FTitlePageHook = std::move(hook); }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OpenWebPage(const std::string& address);
    void BuildMenus();
    void BuildButtonBar();
    QAction* AddItem(QMenu* menu, const QString& name, const QString& caption,
                     const QKeySequence& shortcut, void (TMainForm::*handler)());
    QPushButton* AddButton(const QString& name, const QString& caption, const QString& hint,
                           int left, int top, void (TMainForm::*handler)());
    void FormResize();
    void RestoreListFocus();
    void ApplyColours();
    void ArrangeScoreWith(Manage::WindowKind lower);
    void PlaceWindow(Manage::WindowKind kind, int left, int top, int width, int height);

    static bool KnowsAKeyFolder();
    void Openkey1Click();
    void Resetkey1Click();
    void Closekey1Click();
    void Exit1Click();
    void KeyHistoryClick(int index);
    void Index1Click();
    void Score1Click();
    void Active1Click();
    void History1Click();
    void DiffButtonClick();
    void Best1Click();
    void Measurements1Click();
    void Findstate1Click();
    void Compare1Click();
    void Describe1Click();
    void Tolerance1Click();
    void Matching1Click();
    void Showmismatches1Click();
    void Scorestates1Click();
    void Scorewithactive1Click();
    void Scorewithhistory1Click();
    void Cascadewindows1Click();
    void Tilewindows1Click();
    void Closeallwindows1Click();
    void Counttoggle1Click();
    void Numbertoggle1Click();
    void HandleNameMode(Manage::TNameMode mode);
    void WebKeyLibrary1Click();
    void WebHomePage1Click();
    void Help2Click();
    void About1Click();
    void Aboutkey1Click();

    QWidget* FClient = nullptr;
    QWidget* FTopPanel = nullptr;
    QMdiArea* FMdiArea = nullptr;
    QLabel* FMatchingCount = nullptr;
    QMenu* FKeyMenu = nullptr;
    QAction* FKeyHistoryLine = nullptr;
    std::array<QAction*, Manage::kRecentKeyCount> FKeyHistory{};
    LayoutValues FLayout;
    bool FSettingsLoaded = false;
    std::function<bool()> FTitlePageHook;
};
