#pragma once

#include "kivowin/ui/CharStateForm.h"

// The Best window: the unscored states worth scoring next, the most telling first, each with the
// matching taxa that each answer would leave ("yes 4 · no 9"); with them, ranked alike, the
// characters of the index asked as one question ("Family (40 states) · about 1.3 left"), which
// open the button's Subset window for the answer; and the numeric characters worth measuring
// ("Leaf length (measure; cut at 12 mm)"), which open their row of the Measurements window.
class TCharBest : public TCharStateForm {
    Q_OBJECT
public:
    TCharBest();
    void LoadList() override;

    // The outcomes as an entry shows them (key bytes).
    static std::string OutcomeText(int yes, int no);
    // A character's line (key bytes).
    static std::string CharacterText(const std::string& button, int states, double expected);

protected:
    void KivoListBoxDblClick() override;
};
