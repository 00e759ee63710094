#pragma once

#include "kivowin/ui/CharStateForm.h"

// The Best window: the unscored states worth scoring next, the most telling first, each with the
// matching taxa that each answer would leave ("yes 4 · no 9").
class TCharBest : public TCharStateForm {
    Q_OBJECT
public:
    TCharBest();
    void LoadList() override;

    // The outcomes as an entry shows them (key bytes).
    static std::string OutcomeText(int yes, int no);
};
