#pragma once

#include "kivowin/ui/CharStateForm.h"

// The Mismatched-states window: the states scored present or absent that contradict one taxon, in
// index order, then the answers of numeric characters that contradict it, in key order.
class TCharMiss : public TCharStateForm {
    Q_OBJECT
public:
    TCharMiss();

    // The taxon whose mismatches the next loading shows, and the caption with its name (key
    // bytes).
    void SetTaxon(int taxon, const std::string& name) override;
    void LoadList() override;

    int Taxon = 0;
    const QString BaseCaption;

protected:
    std::vector<int> ListedStates() override;
    std::vector<int> ListedMeasures() override;
};
