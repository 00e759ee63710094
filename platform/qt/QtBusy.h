#pragma once

#include "platform/Busy.h"

namespace platform {

// The hourglass: the wait cursor over the whole application while a guard lives.
class QtBusyIndicator : public BusyIndicator {
public:
    void Begin() override;
    void End() override;
};

}  // namespace platform
