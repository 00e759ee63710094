#pragma once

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

    int IndexEntry = 0;
    QPushButton* ImageButton = nullptr;

protected:
    std::vector<int> ListedStates() override;

private:
    void ImageButtonClick();
};
