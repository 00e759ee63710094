#include "platform/Busy.h"

namespace platform {

namespace {
BusyIndicator* currentIndicator = nullptr;
}

void SetBusyIndicator(BusyIndicator* indicator) {
    currentIndicator = indicator;
}

BusyGuard::BusyGuard() : indicator_(currentIndicator) {
    if (indicator_) indicator_->Begin();
}

BusyGuard::~BusyGuard() {
    if (indicator_) indicator_->End();
}

}  // namespace platform
