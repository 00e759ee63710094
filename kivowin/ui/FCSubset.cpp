#include "kivowin/ui/FCSubset.h"

#include <QPushButton>

#include "kivowin/engine/Manage.h"
#include "kivowin/engine/Util.h"
#include "kivowin/ui/FormStyle.h"
#include "platform/Busy.h"
#include "platform/qt/QtText.h"

TCharSubset::TCharSubset()
    : TCharStateForm(Manage::WindowKind::CharSubset, "Character State Subset", QSize(408, 120)) {
    ImageButton =
        formstyle::MakeBarButton(Panel1, 240, "Image", "Display image for these character states");
    ImageButton->setEnabled(false);
    connect(ImageButton, &QPushButton::clicked, this, &TCharSubset::ImageButtonClick);
}

void TCharSubset::SetGroup(int entry) {
    IndexEntry = entry;
}

void TCharSubset::LoadList() {
    platform::BusyGuard busy;
    ClearList();
    if (!Util::KeyOpen()) return;
    const keyformat::IndexEntry* entry = Util::ProgramKey().IndexEntry(IndexEntry);
    if (entry != nullptr)
        setWindowTitle(platform::ToQString(Util::ProgramKey().IndexCaption(IndexEntry)));
    FillList(ListedStates());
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
