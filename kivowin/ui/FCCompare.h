#pragma once

#include "kivowin/ui/CharStateForm.h"

// The comparison of two taxa: the states where one is present and the other absent, then, under
// a separator, the states known for one and unknown for the other. Each entry ends with both
// cells ("+ / -", the first taxon's first).
class TCharCompare : public TCharStateForm {
    Q_OBJECT
public:
    TCharCompare();
    void LoadList() override;
    // The taxa the next loading compares; the caption becomes "Compare: " + `caption`.
    void SetTaxonPair(int first, int second, const std::string& caption) override;

    static const char* const kSeparator;

    int First = -1;
    int Second = -1;
};
