#pragma once

#include "kivowin/ui/CharStateForm.h"

// The Mismatched-states window: the states scored present or absent that contradict one taxon, in
// index order.
class TCharMiss : public TCharStateForm {
    Q_OBJECT
public:
    TCharMiss();

    // The taxon whose mismatches the next loading shows, and the caption with its name (key
    // bytes).
    void SetTaxon(int taxon, const std::string& name) override;

    int Taxon = 0;
    const QString BaseCaption;

protected:
    std::vector<int> ListedStates() override;
};
