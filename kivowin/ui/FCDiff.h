#pragma once

#include "kivowin/ui/CharStateForm.h"

// The Differentiating window: the unscored states that some but not all matching taxa may show, by
// ascending count. Its loading asks first on large keys and closes the window when the user
// declines.
class TCharDiff : public TCharStateForm {
    Q_OBJECT
public:
    TCharDiff();
    void LoadList() override;

protected:
    std::vector<int> ListedStates() override;
};
