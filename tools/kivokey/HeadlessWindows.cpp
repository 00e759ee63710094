#include "tools/kivokey/HeadlessWindows.h"

#include <algorithm>

#include "kivowin/engine/Util.h"

namespace kivokey {

HeadlessHistory::HeadlessHistory() {
    Manage::WindowOpened(this);
    LoadList();  // what showing the window does
}

HeadlessHistory::~HeadlessHistory() {
    CloseWindow();
}

void HeadlessHistory::CloseWindow() {
    if (!open_) return;
    open_ = false;
    Manage::WindowClosed(this);
}

void HeadlessHistory::LoadList() {
    states_.clear();
    if (!Util::KeyOpen()) return;
    for (int s = 0; s < Util::StateCount(); ++s) {
        if (Util::ScoreCode(s) != Util::scNone) states_.push_back(s);
    }
}

void HeadlessHistory::AddIndic(int state) {
    if (std::find(states_.begin(), states_.end(), state) == states_.end()) states_.push_back(state);
}

void HeadlessHistory::Delete(int state) {
    auto entry = std::find(states_.begin(), states_.end(), state);
    if (entry != states_.end()) states_.erase(entry);
}

}  // namespace kivokey
