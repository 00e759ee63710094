#pragma once

// The hourglass for long computations. The plain layers mark a computation with a BusyGuard;
// the program installs an indicator that shows the wait cursor. The guard restores the
// cursor on every way out, an exception included.
namespace platform {

class BusyIndicator {
public:
    virtual ~BusyIndicator() = default;
    virtual void Begin() = 0;
    virtual void End() = 0;
};

void SetBusyIndicator(BusyIndicator* indicator);  // nullptr: no indicator

class BusyGuard {
public:
    BusyGuard();
    ~BusyGuard();
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

private:
    BusyIndicator* indicator_;
};

}  // namespace platform
