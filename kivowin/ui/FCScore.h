#pragma once

#include "kivowin/ui/CharStateForm.h"

// The Score window: every state of the key, in index order.
class TCharScore : public TCharStateForm {
    Q_OBJECT
public:
    TCharScore();

protected:
    std::vector<int> ListedStates() override;
};
