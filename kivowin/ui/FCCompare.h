#pragma once

#include <string>

#include "kivowin/ui/CharStateForm.h"

// The comparison of two taxa: the states where one is present and the other absent, then, under
// a separator, the states known for one and unknown for the other. Each entry ends with both
// cells ("+ / -", the first taxon's first), under a heading that names whose cell is whose
// ("Cells:  A / B"). Numeric characters follow the states of each part: those whose full ranges
// do not overlap, then those known for one taxon only ("Leaf length 2-5 / 8-12 mm").
class TCharCompare : public TCharStateForm {
    Q_OBJECT
public:
    TCharCompare();
    void LoadList() override;
    // The taxa the next loading compares; the caption becomes "Compare: " + `caption`.
    void SetTaxonPair(int first, int second, const std::string& caption) override;

    static const char* const kSeparator;
    static std::string Separator();
    static const char* const kCellsHeading;  // followed by the pair's names

    int First = -1;
    int Second = -1;

private:
    std::string pair_;  // the two names, "A / B"
};
