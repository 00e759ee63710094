#pragma once

#include "platform/Busy.h"

// The hourglass of the plain layers' BusyGuard: the application's wait cursor.
class TWaitCursor : public platform::BusyIndicator {
public:
    void Begin() override;
    void End() override;
};
