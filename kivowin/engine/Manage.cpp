#include "kivowin/engine/Manage.h"

#include <algorithm>
#include <array>
#include <vector>

#include "kivowin/engine/Derived.h"
#include "kivowin/engine/ManageInternal.h"
#include "platform/Dialogs.h"
#include "platform/Translate.h"

// The window registry, the openers, the fan-outs, the scoring refresh and the display modes.
namespace Manage {

const char* const kOrScoredStateMessage = KIVO_TRANSLATE_NOOP(
    "Manage", "You can only select unscored states while performing an \"Or.\"");
const char* const kDifferentiatingQuestion = KIVO_TRANSLATE_NOOP(
    "Manage",
    "If more than about 10 taxa match in a large key, the Differentiating States function may "
    "require some time to complete.  Do you want to continue this operation?");
const char* const kTaxaByMismatchQuestion = KIVO_TRANSLATE_NOOP(
    "Manage",
    "Calculating Mismatched States for large keys can require some time.  Do you want to "
    "continue this operation?");

namespace {

// Both arrays are indexed by WindowKind. The window pointers are not owned: they are only
// forgotten here, never deleted. For TextForm, the instance slot mirrors the last entry of the
// notes list.
struct Registry {
    std::array<WindowFactory, kWindowKindCount> factories;
    std::array<ChildWindow*, kWindowKindCount> instances{};
    std::vector<ChildWindow*> notes;  // every open notes window, oldest first
};

// Built on first use, so a factory can be registered even while other globals are still being
// initialised.
Registry& registry() {
    static Registry r;
    return r;
}

struct Modes {
    bool numberMode = false;
    bool countMode = false;
    TNameMode nameMode = nmScientific;
    bool askBeforeLongLists = true;
    bool desktopColours = false;
};
Modes modes;

// Not owned, and null until SetFrame is called; each use tests it first, so the engine also runs
// without a main window.
Frame* frame = nullptr;

// Relies on the kinds being numbered from 0 without gaps: CharScore is 0 and CharDescribe 13,
// which fits the 14 slots. A new kind needs kWindowKindCount raised too.
int index(WindowKind kind) {
    return static_cast<int>(kind);
}

// The windows a fan-out visits, in their settled order.
constexpr WindowKind kStateWindows[] = {WindowKind::CharScore,    WindowKind::CharActive,
                                        WindowKind::CharHistory,  WindowKind::CharDiff,
                                        WindowKind::CharSubset,   WindowKind::CharMiss,
                                        WindowKind::CharBest,     WindowKind::CharCompare,
                                        WindowKind::CharDescribe, WindowKind::Measurements};
constexpr WindowKind kTaxonWindows[] = {WindowKind::TaxMatch, WindowKind::TaxMismatch};

// Calls `op` on the window of `kind` when it is open. The window is looked up afresh each
// time, since an earlier call may have closed it.
template <typename Op>
void IfOpen(WindowKind kind, Op op) {
    if (ChildWindow* window = Window(kind)) op(*window);
}

// The factory's own return value is ignored. What counts is the registry, so a window that did not
// call WindowOpened during create() is not found here.
ChildWindow* Create(WindowKind kind) {
    const WindowFactory& create = registry().factories[index(kind)];
    if (!create) return nullptr;
    create();
    return Window(kind);
}

// Restores or raises the window of the kind, or creates it. Returns it (nullptr when none
// could be made).
ChildWindow* Open(WindowKind kind) {
    if (ChildWindow* window = Window(kind)) {
        window->BringForward();
        // Looked up again instead of returning the old pointer, which is stale if BringForward led
        // to the window closing.
        return Window(kind);
    }
    return Create(kind);
}

// Opens or reuses a window, lets `prepare` set it up, then brings it forward.
template <typename Prepare>
void OpenPrepared(WindowKind kind, Prepare prepare) {
    // Unlike Open, this raises the window last, once its content is set. A window that closes
    // itself during `prepare` is then simply not found, and nothing is raised.
    ChildWindow* window = Window(kind);
    if (window == nullptr) window = Create(kind);
    if (window == nullptr) return;
    prepare(*window);
    IfOpen(kind, [](ChildWindow& w) { w.BringForward(); });
}

}  // namespace

// ---- Registry ----------------------------------------------------------------------------

void RegisterWindowKind(WindowKind kind, WindowFactory create) {
    // A second registration for a kind replaces the first. Windows already open are not affected.
    registry().factories[index(kind)] = std::move(create);
}

void UnregisterAllWindowKinds() {
    registry().factories = {};
}

// Asks the window for its Kind, a virtual call, so the window must be fully constructed. For kinds
// other than TextForm, a later window takes over the slot from an earlier one.
void WindowOpened(ChildWindow* window) {
    if (window == nullptr) return;
    Registry& r = registry();
    const WindowKind kind = window->Kind();
    r.instances[index(kind)] = window;
    if (kind == WindowKind::TextForm) r.notes.push_back(window);
}

// The object must still be alive, since its Kind is read. With notes A, B and C open, closing B
// leaves C as the instance; closing C then makes A the instance. A repeated call changes nothing.
void WindowClosed(ChildWindow* window) {
    if (window == nullptr) return;
    Registry& r = registry();
    const WindowKind kind = window->Kind();
    if (kind == WindowKind::TextForm) {
        // Closing one notes window leaves the others registered, the newest as the instance.
        r.notes.erase(std::remove(r.notes.begin(), r.notes.end(), window), r.notes.end());
        r.instances[index(kind)] = r.notes.empty() ? nullptr : r.notes.back();
        return;
    }
    // The comparison keeps a late close of an older window from removing a newer one that has
    // taken the slot.
    if (r.instances[index(kind)] == window) r.instances[index(kind)] = nullptr;
}

bool IsOpen(WindowKind kind) {
    return Window(kind) != nullptr;
}

ChildWindow* Window(WindowKind kind) {
    return registry().instances[index(kind)];
}

void SetFrame(Frame* f) {
    frame = f;
}

// ---- Openers -----------------------------------------------------------------------------

void ShowMatchingTaxa() {
    // A window that is already open is only raised; Open itself asks for no reload.
    Open(WindowKind::TaxMatch);
}
void ShowMismatchedTaxa() {
    Open(WindowKind::TaxMismatch);
}
void ShowCharIndex() {
    Open(WindowKind::CharIndex);
}
void ShowCharScore() {
    Open(WindowKind::CharScore);
}
void ShowCharActive() {
    Open(WindowKind::CharActive);
}
void ShowCharHistory() {
    Open(WindowKind::CharHistory);
}
void ShowCharDiff() {
    Open(WindowKind::CharDiff);
}

// The group is set before the list is loaded, because the list depends on it. The second lookup
// covers a window that closed itself in SetGroup.
void ShowCharSubset(int group) {
    OpenPrepared(WindowKind::CharSubset, [group](ChildWindow& w) {
        w.SetGroup(group);
        IfOpen(WindowKind::CharSubset, [](ChildWindow& again) { again.LoadList(); });
    });
}

// Capturing `name` by reference works because OpenPrepared runs the lambda before it returns; it
// must not be stored for later.
void ShowCharMiss(int taxon, const std::string& name) {
    OpenPrepared(WindowKind::CharMiss, [taxon, &name](ChildWindow& w) {
        w.SetTaxon(taxon, name);
        IfOpen(WindowKind::CharMiss, [](ChildWindow& again) { again.LoadList(); });
    });
}

void ShowCharBest() {
    Open(WindowKind::CharBest);
}

void ShowMeasurements() {
    Open(WindowKind::Measurements);
}

void ShowMeasurement(int character) {
    OpenPrepared(WindowKind::Measurements,
                 [character](ChildWindow& w) { w.FocusMeasure(character); });
}

void ShowTaxonComparison(int first, int second, const std::string& caption) {
    OpenPrepared(WindowKind::CharCompare, [first, second, &caption](ChildWindow& w) {
        w.SetTaxonPair(first, second, caption);
        IfOpen(WindowKind::CharCompare, [](ChildWindow& again) { again.LoadList(); });
    });
}

void ShowTaxonDescription(int taxon, const std::string& name) {
    OpenPrepared(WindowKind::CharDescribe, [taxon, &name](ChildWindow& w) {
        w.SetTaxon(taxon, name);
        IfOpen(WindowKind::CharDescribe, [](ChildWindow& again) { again.LoadList(); });
    });
}

void ShowImage(const std::string& caption, const std::string& file) {
    OpenPrepared(WindowKind::ImageForm,
                 [&caption, &file](ChildWindow& w) { w.ShowFile(caption, file); });
}

// Goes straight to Create, so an open notes window is never reused. Create returns the newest
// notes window, the one just registered.
void ShowText(const std::string& caption, const std::string& file) {
    if (ChildWindow* window = Create(WindowKind::TextForm)) window->ShowFile(caption, file);
}

// ---- Fan-outs ----------------------------------------------------------------------------

void RepaintCharLists() {
    for (WindowKind kind : kStateWindows) IfOpen(kind, [](ChildWindow& w) { w.RepaintList(); });
}

void RepaintTaxonLists() {
    for (WindowKind kind : kTaxonWindows) IfOpen(kind, [](ChildWindow& w) { w.RepaintList(); });
}

void RepaintAllLists() {
    RepaintCharLists();
    RepaintTaxonLists();
}

// The index, image and notes windows are in neither array, so they keep their content.
void ClearAllLists() {
    for (WindowKind kind : kStateWindows) IfOpen(kind, [](ChildWindow& w) { w.ClearList(); });
    for (WindowKind kind : kTaxonWindows) IfOpen(kind, [](ChildWindow& w) { w.ClearList(); });
}

void LoadAllLists() {
    for (WindowKind kind : kStateWindows) {
        // The history grows one state at a time through AddIndic in AfterScore, so it is left out
        // of the general reload.
        if (kind == WindowKind::CharHistory) continue;
        IfOpen(kind, [](ChildWindow& w) { w.LoadList(); });
    }
    for (WindowKind kind : kTaxonWindows) IfOpen(kind, [](ChildWindow& w) { w.LoadList(); });
}

void CloseAllWindows() {
    constexpr WindowKind kOrder[] = {
        WindowKind::CharScore,    WindowKind::CharActive,  WindowKind::CharHistory,
        WindowKind::CharDiff,     WindowKind::CharSubset,  WindowKind::CharMiss,
        WindowKind::CharIndex,    WindowKind::TaxMatch,    WindowKind::TaxMismatch,
        WindowKind::ImageForm,    WindowKind::CharBest,    WindowKind::CharCompare,
        WindowKind::CharDescribe, WindowKind::Measurements};
    for (WindowKind kind : kOrder) IfOpen(kind, [](ChildWindow& w) { w.CloseWindow(); });
    // Every notes window goes, not only the newest.
    while (ChildWindow* notes = Window(WindowKind::TextForm)) {
        notes->CloseWindow();
        if (Window(WindowKind::TextForm) == notes) WindowClosed(notes);
    }
}

// ---- Scoring and refresh -----------------------------------------------------------------

namespace {

// What follows every request: the History window lists a newly scored state, and the windows
// are refreshed.
void AfterScore(int state) {
    // Callers have already turned away negative states, so only the upper bound is tested. The
    // score is read after the request, so a state the request left unscored is not added to the
    // history.
    if (state < Util::StateCount() && Util::ScoreCode(state) != Util::scNone) {
        IfOpen(WindowKind::CharHistory, [state](ChildWindow& w) { w.AddIndic(state); });
    }
    RefreshAfterScore();
}

}  // namespace

void ScoreAndRefresh(int state, Util::TScoreRequest request) {
    if (state < 0) return;
    if (Util::SelectState(state, request) == Util::ScoreOutcome::RefusedOrIsOpen) {
        platform::ShowMessage(platform::MessageKind::Error,
                              platform::Translate("Manage", kOrScoredStateMessage));
    }
    AfterScore(state);
}

// For callers that handle the outcome themselves. The refresh has already run when it returns, so
// windows may have opened or closed by then.
Util::ScoreOutcome Score(int state, Util::TScoreRequest request) {
    if (state < 0) return Util::ScoreOutcome::Done;
    const Util::ScoreOutcome outcome = Util::SelectState(state, request);
    AfterScore(state);
    return outcome;
}

void RefreshAfterScore() {
    UpdateMatchCount();
    IfOpen(WindowKind::CharScore, [](ChildWindow& w) { w.RepaintList(); });
    IfOpen(WindowKind::Measurements, [](ChildWindow& w) { w.RepaintList(); });
    IfOpen(WindowKind::CharActive, [](ChildWindow& w) { w.LoadList(); });
    IfOpen(WindowKind::CharHistory, [](ChildWindow& w) { w.RepaintList(); });
    IfOpen(WindowKind::CharDiff, [](ChildWindow& w) { w.LoadList(); });
    IfOpen(WindowKind::CharSubset, [](ChildWindow& w) { w.LoadList(); });
    IfOpen(WindowKind::CharMiss, [](ChildWindow& w) { w.LoadList(); });
    IfOpen(WindowKind::CharBest, [](ChildWindow& w) { w.LoadList(); });
    // The two taxon views do not depend on the scores; only their marks change.
    IfOpen(WindowKind::CharCompare, [](ChildWindow& w) { w.RepaintList(); });
    IfOpen(WindowKind::CharDescribe, [](ChildWindow& w) { w.RepaintList(); });
    if (Util::MatchCount() == 1 && !Util::OrMode()) ShowMatchingTaxa();
    IfOpen(WindowKind::TaxMatch, [](ChildWindow& w) { w.LoadList(); });
    IfOpen(WindowKind::TaxMismatch, [](ChildWindow& w) { w.LoadList(); });
}

Util::ScoreOutcome MeasureAndRefresh(int character, keyformat::NumericAnswer answer) {
    const Util::ScoreOutcome outcome = Util::Measure(character, answer);
    if (outcome != Util::ScoreOutcome::Done) return outcome;
    IfOpen(WindowKind::CharHistory, [character](ChildWindow& w) { w.AddMeasure(character); });
    RefreshAfterScore();
    return outcome;
}

Util::ScoreOutcome UnmeasureAndRefresh(int character) {
    const Util::ScoreOutcome outcome = Util::Unmeasure(character);
    if (outcome == Util::ScoreOutcome::Done) RefreshAfterScore();
    return outcome;
}

std::string MatchCountText() {
    if (!Util::KeyOpen()) return "";
    const int count = Util::MatchCount();
    // English has its own words for one; the catalogues give each language its plural forms.
    std::string text = count == 1
                           ? platform::Translate("Manage", "%n Taxon Matches", nullptr, count)
                           : platform::Translate("Manage", "%n Taxa Match", nullptr, count);
    const int tolerance = Util::Tolerance();
    std::string notes;
    if (tolerance == 1) notes = platform::Translate("Manage", "%n error allowed", nullptr, 1);
    if (tolerance > 1) {
        notes = platform::Translate("Manage", "%n errors allowed", nullptr, tolerance);
    }
    if (Util::UnknownsMismatch()) {
        notes += std::string(notes.empty() ? "" : ", ") +
                 platform::Translate("Manage", "unknown = mismatch");
    }
    if (!notes.empty()) text += " (" + notes + ")";
    return text;
}

void UpdateMatchCount() {
    if (frame != nullptr) frame->SetMatchingCount(MatchCountText());
}

// An open Or is ended through ToggleOr rather than directly in Util, so that the Or buttons are
// redrawn too.
void ResetKey() {
    if (Util::OrMode()) ToggleOr();
    Util::ResetScores();
    RefreshAfterScore();
}

// The engine switches first, because the windows read Util::OrMode() when they draw the button.
void ToggleOr() {
    if (!Util::KeyOpen()) return;
    if (Util::OrMode()) {
        Util::EndOr();
    } else {
        Util::BeginOr();
    }
    for (WindowKind kind : kStateWindows) IfOpen(kind, [](ChildWindow& w) { w.OrButtonDraw(); });
}

const char* const kDontAskAgain = KIVO_TRANSLATE_NOOP("Manage", "Don't ask again");

namespace {

// A size guard's question with its "Don't ask again" box. A Yes with the box ticked stops
// both questions until the Mode menu's "Ask before long lists" turns them on again; a No
// with the box ticked is a plain No, since remembering it would keep the list shut for good.
bool AskBeforeLongList(platform::MessageKind kind, const char* question) {
    if (!modes.askBeforeLongLists) return true;
    bool ticked = false;
    const bool yes =
        platform::CurrentDialogs().MessageWithCheckBox(
            kind, platform::Translate("Manage", question), platform::MessageButtons::YesNo,
            platform::Translate("Manage", kDontAskAgain), ticked) == platform::Answer::Yes;
    if (yes && ticked) SetAskBeforeLongLists(false);
    return yes;
}

}  // namespace

// The dialog appears only when Derived says the list needs asking; otherwise the || stops at its
// left side and the answer is true.
bool ConfirmDifferentiating() {
    return !Derived::DifferentiatingNeedsAsking() ||
           AskBeforeLongList(platform::MessageKind::Information, kDifferentiatingQuestion);
}

bool ConfirmTaxaByMismatch() {
    return !Derived::TaxaByMismatchNeedsAsking() ||
           AskBeforeLongList(platform::MessageKind::Warning, kTaxaByMismatchQuestion);
}

// ---- Display modes -----------------------------------------------------------------------

bool NumberMode() {
    return modes.numberMode;
}
bool CountMode() {
    return modes.countMode;
}
TNameMode NameMode() {
    return modes.nameMode;
}

void ToggleNumberMode() {
    modes.numberMode = !modes.numberMode;
    if (frame != nullptr) frame->UpdateModeChecks();
    RepaintAllLists();
    internal::SettingsChanged();
}

void ToggleCountMode() {
    modes.countMode = !modes.countMode;
    if (frame != nullptr) frame->UpdateModeChecks();
    RepaintCharLists();
    internal::SettingsChanged();
}

int Tolerance() {
    return Util::Tolerance();
}

namespace {

// After a change of what counts as a match (the tolerance, unknowns as mismatches): the menu,
// the settings, and every list or the count.
void MatchRuleChanged() {
    if (frame != nullptr) frame->UpdateModeChecks();
    internal::SettingsChanged();
    if (Util::KeyOpen()) {
        RefreshAfterScore();
    } else {
        UpdateMatchCount();
    }
}

}  // namespace

void SetTolerance(int tolerance) {
    Util::SetTolerance(tolerance);
    MatchRuleChanged();
}

bool UnknownsMismatch() {
    return Util::UnknownsMismatch();
}

void SetUnknownsMismatch(bool on) {
    Util::SetUnknownsMismatch(on);
    MatchRuleChanged();
}

bool DesktopColours() {
    return modes.desktopColours;
}

void SetDesktopColours(bool on) {
    modes.desktopColours = on;
    if (frame != nullptr) frame->UpdateModeChecks();
    internal::SettingsChanged();
}

bool AskBeforeLongLists() {
    return modes.askBeforeLongLists;
}

void SetAskBeforeLongLists(bool ask) {
    modes.askBeforeLongLists = ask;
    if (frame != nullptr) frame->UpdateModeChecks();
    internal::SettingsChanged();
}

void SetNameMode(TNameMode mode) {
    modes.nameMode = mode;
    if (frame != nullptr) frame->UpdateModeChecks();
    RepaintTaxonLists();
    internal::SettingsChanged();
}

namespace internal {

Frame* CurrentFrame() {
    return frame;
}

void SetModes(bool numberMode, bool countMode, TNameMode nameMode, bool askBeforeLongLists,
              bool desktopColours) {
    modes = Modes{numberMode, countMode, nameMode, askBeforeLongLists, desktopColours};
}

void ResetModes() {
    modes = Modes{};
}

// Forgets the windows without closing them and keeps the factories, so new windows can still be
// opened afterwards.
void ResetWindowState() {
    Registry& r = registry();
    r.instances = {};
    r.notes.clear();
}

}  // namespace internal
}  // namespace Manage
