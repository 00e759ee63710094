#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <optional>

#include "kivowin/engine/Manage.h"
#include "kivowin/engine/ManageInternal.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Translate.h"

// The settings file, the recent keys, opening and closing a key, and the shell.
namespace Manage {
namespace {

struct KeyState {
    std::array<std::string, kRecentKeyCount> recentKeys;
    std::string openKeyPath;
    std::string workDirectory;
    std::string startKeyPath;
};
KeyState keys;

SettingsStore* settings = nullptr;
bool settingsLoaded = false;  // LoadSettings has read the store in place
platform::Shell* shell = nullptr;

// Every value of the settings file: its section, its key and what a missing one reads as.
struct Setting {
    const char* section;
    const char* key;
    const char* fallback;
};
constexpr Setting kFullName{"OpenKey", "FullName", ""};
constexpr Setting kWorkDir{"Directories", "WorkDir", ""};
constexpr Setting kNumberMode{"Modes", "NumberMode", "0"};
constexpr Setting kCountMode{"Modes", "CountMode", "0"};
constexpr Setting kNameMode{"Modes", "NameMode", ""};
constexpr Setting kTolerance{"Modes", "Tolerance", "0"};
constexpr Setting kAskBeforeLongLists{"Modes", "AskBeforeLongLists", "1"};
constexpr Setting kUnknownsMismatch{"Modes", "UnknownsMismatch", "0"};
constexpr Setting kDesktopColours{"Modes", "DesktopColours", "0"};
constexpr const char* kHistorySection = "History";

constexpr const char* kNameModeTexts[] = {"ScientificNames", "CommonNames", "BothNames"};

std::string Read(const Setting& setting) {
    std::string value = settings->Read(setting.section, setting.key);
    return value.empty() ? setting.fallback : value;
}

void Write(const Setting& setting, const std::string& value) {
    settings->Write(setting.section, setting.key, value);
}

// A profile boolean: an integer, true when not 0; anything else reads as false.
bool ReadBool(const Setting& setting) {
    const std::string text = Read(setting);
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    return end != text.c_str() && value != 0;
}

Frame* frame() {
    return internal::CurrentFrame();
}

void Inform(const std::string& text) {
    platform::ShowMessage(platform::MessageKind::Information, text);
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// A failed open leaves no key names behind, so nothing reads a half-opened key.
void AbandonOpen() {
    Util::ClearKeyNames();
}

}  // namespace

// ---- Settings ----------------------------------------------------------------------------

void SetSettingsStore(SettingsStore* store) {
    settings = store;
    settingsLoaded = false;
}

namespace internal {
SettingsStore* CurrentSettings() {
    return settings;
}
void SettingsChanged() {
    if (settingsLoaded) SaveSettings();
}
}  // namespace internal

void LoadSettings() {
    if (settings != nullptr) {
        settings->Open();
        keys.startKeyPath = Read(kFullName);
        const std::string workDir = Read(kWorkDir);
        if (!workDir.empty() && !Util::ChangeToDirectory(workDir)) {
            Inform(platform::Arg(
                platform::Translate("Manage",
                                    "Sorry, the initial working directory \"%1\" does not exist."),
                workDir));
        }
        // Entries are kept in order with the empty ones at the end, as the list requires.
        keys.recentKeys = {};
        int filled = 0;
        for (int i = 0; i < kRecentKeyCount; ++i) {
            std::string path = settings->Read(kHistorySection, std::to_string(i));
            if (!path.empty()) keys.recentKeys[filled++] = std::move(path);
        }
        TNameMode nameMode = NameMode();
        const std::string nameText = Read(kNameMode);
        for (int mode = nmScientific; mode <= nmBoth; ++mode) {
            if (nameText == kNameModeTexts[mode]) nameMode = static_cast<TNameMode>(mode);
        }
        internal::SetModes(ReadBool(kNumberMode), ReadBool(kCountMode), nameMode,
                           ReadBool(kAskBeforeLongLists), ReadBool(kDesktopColours));
        // Anything but a whole number from 0 to 9 reads as 0.
        const std::string tolerance = Read(kTolerance);
        const bool valid = tolerance.size() == 1 && tolerance[0] >= '0' && tolerance[0] <= '9';
        Util::SetTolerance(valid ? tolerance[0] - '0' : 0);
        Util::SetUnknownsMismatch(ReadBool(kUnknownsMismatch));
        settingsLoaded = true;
    }
    if (frame() != nullptr) {
        frame()->UpdateModeChecks();
        frame()->UpdateRecentMenu();
    }
}

void SaveSettings() {
    if (settings == nullptr) return;
    settings->Open();
    Write(kFullName, Util::KeyOpen() ? keys.openKeyPath : "");
    Write(kWorkDir, keys.workDirectory);
    settings->EraseSection(kHistorySection);
    for (int i = 0; i < kRecentKeyCount; ++i) {
        if (!keys.recentKeys[i].empty()) {
            settings->Write(kHistorySection, std::to_string(i), keys.recentKeys[i]);
        }
    }
    Write(kNumberMode, NumberMode() ? "1" : "0");
    Write(kCountMode, CountMode() ? "1" : "0");
    Write(kNameMode, kNameModeTexts[NameMode()]);
    Write(kTolerance, std::to_string(Util::Tolerance()));
    Write(kAskBeforeLongLists, AskBeforeLongLists() ? "1" : "0");
    Write(kUnknownsMismatch, UnknownsMismatch() ? "1" : "0");
    Write(kDesktopColours, DesktopColours() ? "1" : "0");
    settings->Commit();
}

// ---- Recent keys -------------------------------------------------------------------------

void AddRecentKey(const std::string& path) {
    auto& recent = keys.recentKeys;
    if (recent[0] == path) return;
    int i = 1;
    while (i < kRecentKeyCount - 1 && recent[i] != path) ++i;
    for (; i > 0; --i) recent[i] = recent[i - 1];
    recent[0] = path;
}

void RemoveRecentKey(const std::string& path) {
    auto& recent = keys.recentKeys;
    const auto found = std::find(recent.begin(), recent.end(), path);
    if (found == recent.end()) return;
    std::move(found + 1, recent.end(), found);
    recent.back().clear();
    internal::SettingsChanged();
}

std::string GetRecentKey(int index) {
    if (index < 0 || index >= kRecentKeyCount) return "";
    return keys.recentKeys[index];
}

const std::string& OpenKeyPath() {
    return keys.openKeyPath;
}
const std::string& WorkDirectory() {
    return keys.workDirectory;
}
const std::string& StartKeyPath() {
    return keys.startKeyPath;
}

std::string RecentKeyDisplay(int index) {
    // A folder that has been deleted stands for an invalid drive.
    if (Util::Folder().empty() || !Util::ChangeToDirectory(Util::Folder())) {
        Inform(platform::Translate(
            "Manage",
            "Current default drive is invalid.  The default directory will be changed to /."));
        Util::ChangeToDirectory("/");
    }
    std::string path = GetRecentKey(index);
    if (platform::FolderOf(path) == Util::Folder()) return platform::NameOf(path);
    return path;
}

// ---- Opening and closing a key -----------------------------------------------------------

namespace {

// The checks of the open sequence made on a store of its own, so that a key that would be
// refused is refused while the open key stays as it was: nothing when the key passes (a path
// that splits into no key name passes too: the sequence lets it go without a word), else what
// the sequence would say. FileError when a file cannot be read.
std::optional<KeyOpening> RefusalOf(const std::string& path) {
    const Util::KeyPath parts = Util::SplitKeyPath(path);
    if (!parts.splittable || parts.name.empty()) return std::nullopt;
    Util::KeyStore probe;
    if (!Util::Folder().empty()) probe.ChangeToDirectory(Util::Folder());
    probe.SetKeyName(parts.name);
    if (!probe.ChangeToDirectory(parts.folder)) {
        RemoveRecentKey(path);
        return KeyOpening{false, platform::MessageKind::Information,
                          Util::DirectoryMissingMessage(parts.folder)};
    }
    const Util::KeyFileCheck check = probe.CheckKeyFiles(parts.folder);
    if (check.missing != 0) {
        RemoveRecentKey(path);
        return KeyOpening{false, platform::MessageKind::Information, check.message};
    }
    if (probe.OpenKeyFiles() == Util::OpenResult::TooLarge) {
        return KeyOpening{false, platform::MessageKind::Error,
                          Util::TooLargeMessage(probe.TaxonCount(), probe.StateCount())};
    }
    probe.CloseKeyFiles();
    return std::nullopt;
}

}  // namespace

KeyOpening TryOpenKey(const std::string& path) {
    // With a key open, the new key is checked first: a refused one leaves the open key (and
    // its identification) as it was.
    if (Util::KeyOpen()) {
        if (std::optional<KeyOpening> refusal = RefusalOf(path)) return *refusal;
    }
    CloseKey();
    if (frame() != nullptr) frame()->ProcessPendingEvents();

    const Util::KeyPath parts = Util::SplitKeyPath(path);
    if (!parts.splittable || parts.name.empty()) return {};
    Util::SetKeyName(parts.name);
    if (Util::KeyName().empty()) return {};

    if (!Util::ChangeToDirectory(parts.folder)) {
        AbandonOpen();
        RemoveRecentKey(path);
        return {false, platform::MessageKind::Information,
                Util::DirectoryMissingMessage(parts.folder)};
    }
    const Util::KeyFileCheck check = Util::CheckKeyFiles(parts.folder);
    if (check.missing != 0) {
        AbandonOpen();
        RemoveRecentKey(path);
        return {false, platform::MessageKind::Information, check.message};
    }
    Util::OpenResult opened;
    try {
        opened = Util::OpenKeyFiles();
    } catch (...) {
        AbandonOpen();
        throw;
    }
    if (opened == Util::OpenResult::TooLarge) {
        AbandonOpen();
        return {false, platform::MessageKind::Error,
                Util::TooLargeMessage(Util::TaxonCount(), Util::StateCount())};
    }

    // The scores start afresh; the open lists load once the title page is accepted.
    Util::ResetScores();
    Util::SetKeyOpen(true);
    keys.openKeyPath = path;
    keys.workDirectory = parts.folder;
    if (frame() != nullptr) frame()->UpdateKeyControls();
    Util::ResetCellCache();
    if (frame() != nullptr) frame()->SetCaption("KIVO - " + Util::KeyName());
    UpdateMatchCount();

    const bool accepted = frame() != nullptr && frame()->ShowTitlePage();
    if (!accepted) {
        CloseKey();
        return {};
    }
    AddRecentKey(path);
    internal::SettingsChanged();
    LoadAllLists();
    // As after a reset: a key with one taxon shows it at once.
    if (Util::MatchCount() == 1 && !Util::OrMode()) ShowMatchingTaxa();
    if (!Util::IndexFileName().empty()) {
        ShowCharIndex();
    } else if (!IsOpen(WindowKind::CharScore)) {
        ShowCharScore();
    }
    // A numeric file that could not be read leaves the key open with its states only, and says
    // so.
    if (!Util::NumericProblem().empty())
        return {true, platform::MessageKind::Warning, Util::NumericProblem()};
    return {true, platform::MessageKind::Information, ""};
}

void OpenKey(const std::string& path) {
    const KeyOpening opening = TryOpenKey(path);
    if (!opening.message.empty()) platform::ShowMessage(opening.kind, opening.message);
}

void CloseKey() {
    if (Util::KeyOpen()) {
        if (Util::OrMode()) ToggleOr();
        Util::CloseKeyFiles();
        Util::SetKeyOpen(false);
        if (frame() != nullptr) frame()->SetCaption("KIVO");
        keys.openKeyPath.clear();
        Util::ClearKeyNames();
        internal::SettingsChanged();
    }
    UpdateMatchCount();
    if (frame() != nullptr) frame()->UpdateKeyControls();
    ClearAllLists();
    constexpr WindowKind kClosing[] = {WindowKind::CharIndex,   WindowKind::CharSubset,
                                       WindowKind::CharMiss,    WindowKind::CharDiff,
                                       WindowKind::ImageForm,   WindowKind::CharCompare,
                                       WindowKind::CharDescribe};
    for (WindowKind kind : kClosing) {
        if (ChildWindow* window = Window(kind)) window->CloseWindow();
    }
}

void ReopenLastKey() {
    if (!keys.startKeyPath.empty()) OpenKey(keys.startKeyPath);
}

std::string NotAKeyMessage(const std::string& path) {
    return platform::Arg(
        platform::Translate(
            "Manage",
            "Sorry, \"%1\" does not name a KIVO key: give the path of its title file (NAME.DES)."),
        path);
}

void OpenStartKey(const std::string& path) {
    if (path.empty()) {
        ReopenLastKey();
    } else if (!Util::SplitKeyPath(path).splittable) {
        Inform(NotAKeyMessage(path));
    } else {
        OpenKey(path);
    }
}

void AboutKey() {
    if (!Util::KeyOpen()) return;
    if (frame() == nullptr || !frame()->ShowTitlePage()) CloseKey();
}

void ResetProgramState() {
    if (Util::KeyOpen()) {
        Util::CloseKeyFiles();
        Util::SetKeyOpen(false);
    }
    Util::ResetProgramEngine();
    keys = KeyState{};
    settingsLoaded = false;
    internal::ResetModes();
    internal::ResetWindowState();
}

// ---- Shell -------------------------------------------------------------------------------

void SetShell(platform::Shell* s) {
    shell = s;
}

std::string WebAddress(WebLink link, const std::string& fallback) {
    const Setting setting = link == WebLink::KeyLibrary ? Setting{"Web", "KeyLibrary", ""}
                                                        : Setting{"Web", "HomePage", ""};
    const std::string address = settings != nullptr ? Trimmed(Read(setting)) : std::string();
    return address.empty() ? fallback : address;
}

bool OpenDocument(const std::string& target) {
    if (Trimmed(target).empty()) return false;
    return shell != nullptr && shell->Open(target);
}

void OpenDocument(const std::string& target, const std::function<void()>& failed) {
    if (Trimmed(target).empty() || shell == nullptr) {
        failed();
        return;
    }
    shell->OpenOrReport(target, failed);
}

void ShellOpen(const std::string& file) {
    if (shell != nullptr && !file.empty()) shell->Open(file);
}

}  // namespace Manage
