#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kivowin/engine/Manage.h"

// Recording fakes of the child windows, the main window and the settings file: every call
// that Manage makes is written to one log as "Window.Operation", in order.
namespace recording {

inline const char* KindName(Manage::WindowKind kind) {
    static const char* const kNames[] = {"Score", "Active", "History", "Diff",     "Subset",
                                         "Miss",  "Index",  "Match",   "Mismatch", "Image",
                                         "Text",  "Best",   "Compare", "Describe", "Measurements"};
    return kNames[static_cast<int>(kind)];
}

using Log = std::vector<std::string>;

class FakeWindow : public Manage::ChildWindow {
public:
    FakeWindow(Manage::WindowKind kind, Log& log) : kind_(kind), log_(log) {}

    Manage::WindowKind Kind() const override { return kind_; }
    void LoadList() override {
        Note("LoadList");
        if (closeOnLoad) CloseWindow();
    }
    void ClearList() override { Note("ClearList"); }
    void RepaintList() override { Note("RepaintList"); }
    void OrButtonDraw() override { Note("OrButtonDraw"); }
    void AddIndic(int state) override { Note("AddIndic " + std::to_string(state)); }
    void AddMeasure(int character) override { Note("AddMeasure " + std::to_string(character)); }
    void SetGroup(int group) override { Note("SetGroup " + std::to_string(group)); }
    void SetTaxon(int taxon, const std::string& name) override {
        Note("SetTaxon " + std::to_string(taxon) + " " + name);
    }
    void SetTaxonPair(int first, int second, const std::string& caption) override {
        Note("SetTaxonPair " + std::to_string(first) + " " + std::to_string(second) + " " +
             caption);
    }
    void ShowFile(const std::string& caption, const std::string& file) override {
        Note("ShowFile " + caption + " " + file);
    }
    void BringForward() override { Note("BringForward"); }
    void Place(int left, int top, int width, int height) override {
        Note("Place " + std::to_string(left) + "," + std::to_string(top) + "," +
             std::to_string(width) + "," + std::to_string(height));
    }
    void CloseWindow() override {
        Note("Close");
        Manage::WindowClosed(this);
    }

    bool closeOnLoad = false;  // a declined size guard

private:
    void Note(const std::string& what) {
        log_.push_back(std::string(KindName(kind_)) + "." + what);
    }
    Manage::WindowKind kind_;
    Log& log_;
};

// Registers a factory for every kind; the windows it makes live as long as it does.
class FakeWindows {
public:
    // The factories capture `this`, so they may run only while this object exists; the destructor
    // unregisters them.
    explicit FakeWindows(Log& log) : log_(log) {
        for (int k = 0; k < Manage::kWindowKindCount; ++k) {
            const auto kind = static_cast<Manage::WindowKind>(k);
            Manage::RegisterWindowKind(kind, [this, kind] { return Make(kind); });
        }
    }
    ~FakeWindows() {
        // Runs while the windows still exist, as members are destroyed only after this body.
        // Windows closed earlier are still in the list and are reported again.
        for (auto& window : windows_) Manage::WindowClosed(window.get());
        Manage::UnregisterAllWindowKinds();
    }

    // Opens windows of the kinds without logging their creation.
    void OpenQuietly(const std::vector<Manage::WindowKind>& kinds) {
        for (Manage::WindowKind kind : kinds) {
            windows_.push_back(std::make_unique<FakeWindow>(kind, log_));
            Manage::WindowOpened(windows_.back().get());
        }
    }
    // The cast holds only while every window that Manage knows was made here.
    FakeWindow* Get(Manage::WindowKind kind) {
        return static_cast<FakeWindow*>(Manage::Window(kind));
    }

private:
    Manage::ChildWindow* Make(Manage::WindowKind kind) {
        // Logged before WindowOpened, so that "Create" comes ahead of any call Manage makes on the
        // new window.
        log_.push_back(std::string(KindName(kind)) + ".Create");
        windows_.push_back(std::make_unique<FakeWindow>(kind, log_));
        Manage::WindowOpened(windows_.back().get());
        return windows_.back().get();
    }
    Log& log_;
    // Held by pointer so that a window keeps its address when the vector grows; Manage was given
    // that address.
    std::vector<std::unique_ptr<FakeWindow>> windows_;
};

class FakeFrame : public Manage::Frame {
public:
    // Use one frame at a time: the destructor sets Manage's frame to null, whichever frame was set
    // last.
    explicit FakeFrame(Log& log) : log_(log) { Manage::SetFrame(this); }
    ~FakeFrame() override { Manage::SetFrame(nullptr); }

    void SetCaption(const std::string& text) override { caption = text; }
    void SetMatchingCount(const std::string& text) override {
        matchingCount = text;
        log_.push_back("Frame.MatchCount " + text);
    }
    void UpdateKeyControls() override { log_.push_back("Frame.UpdateKeyControls"); }
    void UpdateRecentMenu() override { log_.push_back("Frame.UpdateRecentMenu"); }
    void UpdateModeChecks() override { log_.push_back("Frame.UpdateModeChecks"); }
    bool ShowTitlePage() override {
        log_.push_back("Frame.TitlePage");
        // Answers are used up in order: {false, true} gives false, then true, then true for each
        // later call.
        if (titleAnswers.empty()) return true;
        const bool ok = titleAnswers.front();
        titleAnswers.pop_front();
        return ok;
    }
    void ProcessPendingEvents() override {}

    std::string caption = "KIVO";
    std::string matchingCount;
    std::deque<bool> titleAnswers;  // true: OK; none queued: OK

private:
    Log& log_;
};

// The settings file held in memory.
class MemorySettings : public Manage::SettingsStore {
public:
    void Open() override { ++opens; }
    std::string Read(const std::string& section, const std::string& key) override {
        const auto found = values.find(section + "/" + key);
        return found == values.end() ? "" : found->second;
    }
    void Write(const std::string& section, const std::string& key,
               const std::string& value) override {
        values[section + "/" + key] = value;
    }
    void EraseSection(const std::string& section) override {
        for (auto it = values.begin(); it != values.end();) {
            // The slash is part of the prefix, so erasing "Main" leaves "Main2/x" alone. erase
            // returns the next entry, hence the loop header advances nothing.
            it = it->first.rfind(section + "/", 0) == 0 ? values.erase(it) : std::next(it);
        }
    }
    // Only counts; a written value can be read at once, without waiting for a commit.
    void Commit() override { ++commits; }

    std::map<std::string, std::string> values;
    int opens = 0;
    int commits = 0;
};

// Only the entries of the log that start with `prefix`.
inline Log Only(const Log& log, const std::string& prefix) {
    Log kept;
    for (const std::string& entry : log) {
        if (entry.rfind(prefix, 0) == 0) kept.push_back(entry);
    }
    return kept;
}

}  // namespace recording
