#include "kivowin/ui/FCSubset.h"

#include <QPushButton>

#include "kivowin/engine/Manage.h"
#include "kivowin/engine/Util.h"
#include "kivowin/ui/FormStyle.h"
#include "platform/Busy.h"
#include "platform/qt/QtText.h"

TCharSubset::TCharSubset()
    : TCharStateForm(Manage::WindowKind::CharSubset, tr("Character State Subset"),
                     QSize(408, 120)) {
    ImageButton = formstyle::MakeBarButton(Panel1, 240, tr("Image"),
                                           tr("Display image for these character states"));
    ImageButton->setEnabled(false);
    connect(ImageButton, &QPushButton::clicked, this, &TCharSubset::ImageButtonClick);
}

void TCharSubset::SetGroup(int entry) {
    if (entry != IndexEntry) refit_ = true;
    IndexEntry = entry;
}

std::string TCharSubset::OwnPart(const std::string& state, const std::string& buttonText) {
    // The name may have been cut inside a word to leave room for the state ("Petal col: red"
    // under "Petal colour"); a name that ends where a word of the button's ends is another
    // character's ("Leaf: lobed" under "Leaf shape").
    const std::size_t colon = state.find(": ");
    if (colon == 0 || colon == std::string::npos || colon + 2 >= state.size()) return state;
    if (colon > buttonText.size() || buttonText.compare(0, colon, state, 0, colon) != 0)
        return state;
    if (colon < buttonText.size() && buttonText[colon] == ' ') return state;
    return state.substr(colon + 2);
}

void TCharSubset::ListFilled(bool placed) {
    if (refit_ && !placed) FitToList(AreaSize(), false);
    refit_ = false;
}

void TCharSubset::LoadList() {
    platform::BusyGuard busy;
    ClearList();
    if (!Util::KeyOpen()) return;
    const keyformat::IndexEntry* entry = Util::ProgramKey().IndexEntry(IndexEntry);
    if (entry != nullptr)
        setWindowTitle(platform::ToQString(Util::ProgramKey().IndexCaption(IndexEntry)));
    const std::vector<int> states = ListedStates();
    const std::string button = entry != nullptr ? entry->buttonText : std::string();
    FillItems(states.size(), [&states, &button](std::size_t i) {
        auto item = MakeIndicator(ikState, states[i]);
        if (item->Name) item->Name = OwnPart(*item->Name, button);
        return item;
    });
    ImageButton->setEnabled(entry != nullptr && entry->hasImage);
}

std::vector<int> TCharSubset::ListedStates() {
    std::vector<int> states;
    const keyformat::IndexEntry* entry = Util::ProgramKey().IndexEntry(IndexEntry);
    if (entry == nullptr) return states;
    const int match = Util::MatchCount();
    for (const keyformat::IndexRange& range : entry->ranges) {
        for (int s = range.first; s <= range.last; ++s) {
            if (s < 0 || s >= Util::StateCount()) continue;
            const int c = Util::StateMatchCount(s);
            if (c != 0 && c != match) states.push_back(s);
        }
    }
    return states;
}

void TCharSubset::ImageButtonClick() {
    const keyformat::IndexEntry* entry = Util::ProgramKey().IndexEntry(IndexEntry);
    if (entry == nullptr || !entry->hasImage) return;
    Manage::ShowImage(Util::ProgramKey().IndexCaption(IndexEntry), entry->image);
}
