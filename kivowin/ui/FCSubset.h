#pragma once

#include <string>

#include "kivowin/ui/CharStateForm.h"

// The Subset window: the states of one index entry that are not settled (some but not all
// matching taxa may show them, or they are scored absent or in an OR group), by the entry's
// ranges in file order. Loaded by its opener, not when shown.
class TCharSubset : public TCharStateForm {
    Q_OBJECT
public:
    TCharSubset();

    void LoadList() override;
    // The index entry the next loading shows.
    void SetGroup(int entry) override;

    // A state's text as the window shows it: without the character's name in front ("Petal
    // colour: red" under the button "Petal colour" shows "red"), since the caption names it.
    static std::string OwnPart(const std::string& state, const std::string& buttonText);

    int IndexEntry = 0;
    QPushButton* ImageButton = nullptr;

protected:
    std::vector<int> ListedStates() override;
    // A new entry sizes the window to its own rows.
    void ListFilled(bool placed) override;

private:
    void ImageButtonClick();
    bool refit_ = false;  // the entry has changed since the window was last sized
};
