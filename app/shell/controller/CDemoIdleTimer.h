#pragma once
// Starts the demo after a time without input, when the automatic demo start is on. The
// main loop resets it on every input event and feeds it the tick count on every pass. It
// never fires while the navigation core is closed, a route is active, the map shows its
// route-calculation view or the demo runs. GUI thread only.
#include <cstdint>
#include <functional>

#include "foundation/pointers/CountedPtr.h"

// The device's millisecond tick count; 32 bits, wraps.
uint32_t GetTickCountMs();

class CDemoIdleTimer {
public:
    static constexpr uint32_t kDefaultTimeoutMs = 900000;
    static constexpr int32_t kMapControlId = 159;
    static constexpr int32_t kRouteCalculationMapMode = 2;
    static constexpr int32_t kDemoSwitchType = 87;
    // Device type 1 has a demo dialog of its own.
    static constexpr int32_t kDemoSwitchTypeDevice1 = 108;
    static constexpr const wchar_t* kAutoRunKey = L"/Settings/DemoMode/AutoRun";

    // What the timer asks of the navigation core; the program's default is the core facade.
    struct CoreState {
        bool open = false;
        bool routeActive = false;
    };
    using CoreQuery = std::function<CoreState()>;

    static CountedPtr<CDemoIdleTimer> GetInstance();
    // Tests: drops the instance, and replaces the core query (empty: the core facade).
    static void ReleaseInstance();
    static void SetCoreQuery(CoreQuery query);

    CDemoIdleTimer();
    virtual ~CDemoIdleTimer();
    CDemoIdleTimer(const CDemoIdleTimer&) = delete;
    CDemoIdleTimer& operator=(const CDemoIdleTimer&) = delete;

    // A new idle period from now; the demo may start again.
    void Reset();
    void Tick(uint32_t now);
    void SetTimeout(const uint32_t& milliseconds);
    // Clearing it (the demo ended) begins a new idle period.
    void SetDemoModeActive(bool active);
    // True while the demo may not start; a route or the route-calculation view also
    // restarts the idle period.
    bool IsBlocked();
    // Queues the switch to the demo's dialog.
    void StartDemo();
    bool IsAutoRunEnabled();

    uint32_t GetTimeout() const { return timeoutMs_; }
    bool IsDemoModeActive() const { return demoActive_; }
    bool IsAutoRunStarted() const { return autoRunStarted_; }
    bool IsRouteReady() const { return routeReady_; }
    void SetRouteReady(bool ready) { routeReady_ = ready; }

private:
    void RestartIdlePeriod();

    uint32_t timeoutMs_ = kDefaultTimeoutMs;
    bool demoActive_ = false;
    bool autoRunStarted_ = false;
    bool routeReady_ = true;
    uint32_t startTick_;
    uint32_t lastTick_;
};
