#pragma once

#include "kivowin/ui/CharStateForm.h"

// A taxon's description: its present and variable states in index order, grouped under the
// headings of the key's index when it has one. A variable state ends with "(variable)". Its
// values of numeric characters follow as written ("Leaf length 2-5 mm").
class TCharDescribe : public TCharStateForm {
    Q_OBJECT
public:
    TCharDescribe();
    void LoadList() override;
    // The taxon the next loading describes; the caption becomes "Description: " + `name`.
    void SetTaxon(int taxon, const std::string& name) override;

    static const char* const kVariable;

    int Taxon = -1;
};
