#pragma once

#include <string>
#include <vector>

#include "kivowin/engine/Manage.h"

// Stand-ins for KivoWin's windows when no window can open: the main window answers the title
// page with OK, and the History window keeps its list of states.
namespace kivokey {

class HeadlessFrame : public Manage::Frame {
public:
    void SetCaption(const std::string&) override {}
    void SetMatchingCount(const std::string&) override {}
    void UpdateKeyControls() override {}
    void UpdateRecentMenu() override {}
    void UpdateModeChecks() override {}
    bool ShowTitlePage() override { return true; }
    void ProcessPendingEvents() override {}
};

// The History window's list: the scored states when it opens, then each state the first time
// it is scored; Delete removes an entry, and closing the key clears the list.
class HeadlessHistory : public Manage::ChildWindow {
public:
    HeadlessHistory();
    ~HeadlessHistory() override;

    Manage::WindowKind Kind() const override { return Manage::WindowKind::CharHistory; }
    void LoadList() override;
    void ClearList() override { states_.clear(); }
    void AddIndic(int state) override;
    void BringForward() override {}
    void Place(int, int, int, int) override {}
    void CloseWindow() override;

    // Delete with `state` highlighted; nothing when it is not listed.
    void Delete(int state);
    const std::vector<int>& states() const { return states_; }

private:
    std::vector<int> states_;
    bool open_ = true;
};

}  // namespace kivokey
