#pragma once

#include <functional>
#include <string>

#include "kivowin/engine/Util.h"
#include "platform/Dialogs.h"
#include "platform/Shell.h"

// Key handling, settings and window coordination of KivoWin: program-wide, like Util, with its
// data private to Manage.cpp. Plain C++: the windows are reached through the two small
// interfaces below, which the Qt layer implements and tests replace with recording fakes.
namespace Manage {

// ---- The child windows -------------------------------------------------------------------

// The kinds of child window. Each kind has at most one instance at a time, except TextForm
// (every request for notes opens a new one).
enum class WindowKind {
    CharScore,     // "Score Character States"
    CharActive,    // "Active Character States"
    CharHistory,   // "Character State History"
    CharDiff,      // "Differentiating Character States"
    CharSubset,    // "Character State Subset": one index group
    CharMiss,      // "Mismatched States:  " + a taxon's name
    CharIndex,     // "Index to Character States"
    TaxMatch,      // "Matching Taxa"
    TaxMismatch,   // "Mismatched Character States": every taxon ranked by mismatches
    ImageForm,     // "Image Form"
    TextForm,      // "Text Form"
    CharBest,      // "Best Character States": the states worth scoring next
    CharCompare,   // "Compare: " + two taxa's names: the states that tell them apart
    CharDescribe,  // "Description: " + a taxon's name: its present and variable states
    Measurements   // "Measurements": the numeric characters and their answers
};
constexpr int kWindowKindCount = 15;

// What the coordination asks of a child window. The contract every window keeps:
//
// - Registration. A window calls WindowOpened(this) once it is constructed (before the opener
//   that created it returns) and WindowClosed(this) when it closes, however it is closed (its
//   close box, CloseWindow, the main window closing). WindowClosed must come before the
//   object is destroyed; after it, Manage never touches the object again.
// - The windows never change the engine and never call each other. A scoring request goes
//   through ScoreAndRefresh; the Or button through ToggleOr; opening another window through
//   the openers below. Everything else they read from Util and Derived.
// - The calls below come only from Manage, on the user-interface thread. A list operation may
//   itself close the window (a declined size guard): the window then calls WindowClosed
//   before returning, and Manage goes on with the other windows.
// - Calls a kind does not use keep their empty default.
class ChildWindow {
public:
    virtual ~ChildWindow() = default;

    virtual WindowKind Kind() const = 0;

    // Lists: LoadList rebuilds the list from the engine; ClearList empties it; RepaintList
    // redraws the existing items (marks and counts are read when they are drawn).
    virtual void LoadList() {}
    virtual void ClearList() {}
    virtual void RepaintList() {}
    // State windows: the Or button reads "Begin &Or" or "End &Or" from Util::OrMode().
    virtual void OrButtonDraw() {}
    // History window: adds the state unless it already lists it.
    virtual void AddIndic(int /*state*/) {}
    // History window: adds the answer of the numeric character (from 0) as it now stands,
    // after it was answered or its answer replaced.
    virtual void AddMeasure(int /*character*/) {}
    // Measurements window: selects the numeric character's row (from 0) for typing.
    virtual void FocusMeasure(int /*character*/) {}
    // Subset window: the index group it shows (from 0, in index file order).
    virtual void SetGroup(int /*group*/) {}
    // Mismatched-states window: the taxon it shows; its caption becomes
    // "Mismatched States:  " followed by `name` (Windows-1252 text).
    virtual void SetTaxon(int /*taxon*/, const std::string& /*name*/) {}
    // Comparison window: the two taxa it compares; its caption becomes "Compare: " followed
    // by `caption` (Windows-1252 text).
    virtual void SetTaxonPair(int /*first*/, int /*second*/, const std::string& /*caption*/) {}
    // Image and notes windows: the caption (Windows-1252) and the file to show.
    virtual void ShowFile(const std::string& /*caption*/, const std::string& /*file*/) {}

    // Restores the window when it is minimised, otherwise brings it to the front.
    virtual void BringForward() = 0;
    // Places the window in child coordinates of the main window's client area below the
    // button bar (the Desktop arrangements).
    virtual void Place(int left, int top, int width, int height) = 0;
    // Closes the window; it calls WindowClosed(this) before this returns.
    virtual void CloseWindow() = 0;
};

// Creates a window of one kind as a child of the main window, placed where a new window of
// that kind opens, and shows it. The new window registers itself (WindowOpened). Returns the
// window, or nullptr when it could not be made.
using WindowFactory = std::function<ChildWindow*()>;

// The UI layer registers one factory per kind at start-up; a kind without one is never opened.
void RegisterWindowKind(WindowKind kind, WindowFactory create);
void UnregisterAllWindowKinds();

void WindowOpened(ChildWindow* window);
void WindowClosed(ChildWindow* window);
bool IsOpen(WindowKind kind);
// The one instance of the kind (for TextForm: the most recent), or nullptr.
ChildWindow* Window(WindowKind kind);

// ---- The main window ---------------------------------------------------------------------

// What Manage asks of the main window. Texts are Windows-1252.
class Frame {
public:
    virtual ~Frame() = default;
    virtual void SetCaption(const std::string& caption) = 0;  // "KIVO" or "KIVO - " + KeyName
    virtual void SetMatchingCount(const std::string& text) = 0;
    // Enabling and captions that depend on the open key: Index item and button, About key
    // item, MatchingCount visible.
    virtual void UpdateKeyControls() = 0;
    virtual void UpdateRecentMenu() = 0;
    // The check marks of the Mode menu from NumberMode, CountMode and NameMode.
    virtual void UpdateModeChecks() = 0;
    // Shows the title page of the open key modally; true when it ends with OK.
    virtual bool ShowTitlePage() = 0;
    // Lets pending window messages be processed (the cleared windows repaint).
    virtual void ProcessPendingEvents() = 0;
};
void SetFrame(Frame* frame);  // nullptr: nothing is shown

// ---- Window openers ----------------------------------------------------------------------

// Each restores its window when minimised, brings it to the front when open, and otherwise
// creates and shows it.
void ShowMatchingTaxa();
void ShowMismatchedTaxa();
void ShowCharIndex();
void ShowCharScore();
void ShowCharActive();
void ShowCharHistory();
void ShowCharDiff();
void ShowCharSubset(int group);
void ShowCharMiss(int taxon, const std::string& name);
void ShowCharBest();
void ShowMeasurements();
// The Measurements window with the numeric character's row (from 0) ready for typing.
void ShowMeasurement(int character);
// The comparison of two taxa; `caption` names both ("A / B").
void ShowTaxonComparison(int first, int second, const std::string& caption);
// The description of one taxon (the description window's SetTaxon).
void ShowTaxonDescription(int taxon, const std::string& name);
void ShowImage(const std::string& caption, const std::string& file);
// Always a new notes window.
void ShowText(const std::string& caption, const std::string& file);

// ---- Fan-outs (each only to the open windows) --------------------------------------------

// Score, Active, History, Diff, Subset, Miss, Best, Compare, Describe, Measurements
void RepaintCharLists();
void RepaintTaxonLists();  // Matching Taxa, taxa-by-mismatch
void RepaintAllLists();
void ClearAllLists();
void LoadAllLists();  // not History
void CloseAllWindows();

// ---- Scoring and refresh -----------------------------------------------------------------

// The messages the coordination shows for the engine's outcomes, word for word.
extern const char* const kOrScoredStateMessage;
extern const char* const kDifferentiatingQuestion;
extern const char* const kTaxaByMismatchQuestion;
extern const char* const kDontAskAgain;  // the check box under both questions

// state is -1 when nothing is selected. A state refused by an open Or is reported.
void ScoreAndRefresh(int state, Util::TScoreRequest request);
// The same without the report: what the engine answered (Done for no selection).
Util::ScoreOutcome Score(int state, Util::TScoreRequest request);
void RefreshAfterScore();
// A numeric character's answer (character from 0) given, replaced or taken back, then the
// windows refreshed as after a score; the History window is told of a given answer. What the
// engine answered (OutOfRange changes nothing, and refreshes nothing).
Util::ScoreOutcome MeasureAndRefresh(int character, keyformat::NumericAnswer answer);
Util::ScoreOutcome UnmeasureAndRefresh(int character);
void UpdateMatchCount();
// "" with no key open, else "N Taxa Match" / "1 Taxon Matches", followed by " (N errors
// allowed)" / " (1 error allowed)" while the tolerance is not 0, and by " (unknown =
// mismatch)" while unknowns count as mismatches (both in one bracket when both hold).
std::string MatchCountText();
void ResetKey();
void ToggleOr();

// The size guards of the two long lists: true when the list may be computed (at once, on the
// user's Yes, or without asking once the user ticked "Don't ask again" with a Yes).
bool ConfirmDifferentiating();
bool ConfirmTaxaByMismatch();

// ---- Display modes -----------------------------------------------------------------------

enum TNameMode { nmScientific = 0, nmCommon = 1, nmBoth = 2 };
bool NumberMode();
bool CountMode();
TNameMode NameMode();
// The Mode menu's commands: flip or set the mode, then repaint the lists that show it.
void ToggleNumberMode();           // RepaintAllLists
void ToggleCountMode();            // RepaintCharLists
void SetNameMode(TNameMode mode);  // RepaintTaxonLists
// The scoring errors allowed (Mode menu "Tolerance..."), 0 to 9, kept in the settings file.
int Tolerance();
// Sets it (clamped to 0 .. 9); the count and every open list follow as after a score.
void SetTolerance(int tolerance);
// Whether an unknown cell of a scored state counts as a mismatch (the Mode menu's "Unknown
// counts as a mismatch"), off by default and kept in the settings; the count and every open
// list follow as after a score.
bool UnknownsMismatch();
void SetUnknownsMismatch(bool on);
// Whether the frame takes the desktop's colours (the Mode menu's "Desktop colours") in place of
// the older program's; off by default, kept in the settings.
bool DesktopColours();
void SetDesktopColours(bool on);
// Whether the size guards ask (the Mode menu's "Ask before long lists"); kept in the settings.
bool AskBeforeLongLists();
void SetAskBeforeLongLists(bool ask);

// ---- Settings ----------------------------------------------------------------------------

// The settings file as Manage sees it: strings under section and key; a missing one reads "".
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // Reads the file afresh (a missing file is an empty one).
    virtual void Open() = 0;
    virtual std::string Read(const std::string& section, const std::string& key) = 0;
    virtual void Write(const std::string& section, const std::string& key,
                       const std::string& value) = 0;
    virtual void EraseSection(const std::string& section) = 0;
    // Writes the changes to disk safely (a new file, then renamed over the old one).
    virtual void Commit() = 0;
};
// The UI installs the store of KIVOWIN.INI; tests install one over a temporary file.
void SetSettingsStore(SettingsStore* store);

void LoadSettings();
void SaveSettings();

// ---- Keys --------------------------------------------------------------------------------

constexpr int kRecentKeyCount = 6;

// What opening a key came to: whether it opened (its title page accepted), else what is said
// of why, if anything (a path that names no key is let go without a word). A key that opened
// without its numeric characters, its numeric file being damaged, has the warning that says
// so (Util::NumericProblem).
struct KeyOpening {
    bool opened = false;
    platform::MessageKind kind = platform::MessageKind::Information;
    std::string message;
};
// Opens the key whose title file is `path`, closing the open one first; nothing is shown but
// the title page. FileError when a file of the key cannot be read.
KeyOpening TryOpenKey(const std::string& path);
// The same, showing the message of a key that did not open.
void OpenKey(const std::string& path);
void CloseKey();
void ReopenLastKey();
// The key of the program's start: the one named on the command line, else the last one. A
// path that names no key file is reported, as the keys that Open cannot open are.
void OpenStartKey(const std::string& path);
std::string NotAKeyMessage(const std::string& path);
// The About key command: the title page again; anything but OK closes the key.
void AboutKey();

void AddRecentKey(const std::string& path);
void RemoveRecentKey(const std::string& path);
std::string GetRecentKey(int index);  // "" outside 0 to 5
const std::string& OpenKeyPath();
const std::string& WorkDirectory();
const std::string& StartKeyPath();

// The recent key of `index` as short as the current directory allows: the file name when it
// lies in the current directory, else the whole path.
std::string RecentKeyDisplay(int index);

// Everything back to the state at program start (tests).
void ResetProgramState();

// ---- Shell -------------------------------------------------------------------------------

// The Web menu's two addresses, as the settings file names them ([Web] KeyLibrary and
// HomePage); `fallback` when it names none.
enum class WebLink { KeyLibrary, HomePage };
std::string WebAddress(WebLink link, const std::string& fallback);

// Opens a web address or document with the desktop's handler; false for a blank target or
// when the desktop cannot open it.
bool OpenDocument(const std::string& target);
// The same for a caller that says the failure: `failed` is called when the target is blank,
// when the desktop cannot open it, or once its opener has ended with a failure.
void OpenDocument(const std::string& target, const std::function<void()>& failed);
// Opens a file with its associated program (the picture series of a taxon). Reports nothing.
void ShellOpen(const std::string& file);

void SetShell(platform::Shell* shell);  // nullptr: nothing opens

}  // namespace Manage
