#pragma once

#include "kivowin/ui/CharStateForm.h"

// The Active window: the states scored present or absent or in an OR group, in index order.
class TCharActive : public TCharStateForm {
    Q_OBJECT
public:
    TCharActive();

protected:
    std::vector<int> ListedStates() override;
    std::vector<int> ListedMeasures() override;
};
