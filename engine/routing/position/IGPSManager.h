#pragma once
// The GPS manager as the navigation components see it: the position source's
// configuration, replays of recorded GPS data, and the newest position object. Every
// operation answers false, -1 or nothing while the navigation core is closed. The answers
// given here are those of a manager without positioning, so that partial stand-ins stay
// small.
#include <cstdint>
#include <string>

#include "engine/routing/events/EventSource.h"
#include "engine/routing/position/GpsModeConfig.h"
#include "engine/routing/position/IGPSPosition.h"
#include "foundation/pointers/IntfPtr.h"
#include "platform/threads/Sync.h"

class PortDetectionListener;
struct PositionInfo;

class IGPSManager {
public:
    // Listeners register on these directly. Each list keeps a notify lock for a whole
    // notification and a list lock for its bookkeeping, so a listener may remove itself
    // while it is called. Positions arrive on the positioning thread.
    using PositionListeners = EventSource<const quor::IntfPtr<IGPSPosition>&>;
    // kReplayPreparing .. kReplayEnded.
    using ReplayStateListeners = EventSource<int>;

    // Replay states handed to the replay-state listeners.
    static constexpr int kReplayPreparing = 0;
    static constexpr int kReplayRunning = 1;
    static constexpr int kReplayFailed = 2;
    static constexpr int kReplayEnded = 3;
    // Detection over every candidate port.
    static constexpr uint16_t kAnyPort = 65535;

    IGPSManager() = default;
    virtual ~IGPSManager() = default;
    IGPSManager(const IGPSManager&) = delete;
    IGPSManager& operator=(const IGPSManager&) = delete;

    // A new holder on the current position object; null when there is none.
    virtual quor::IntfPtr<IGPSPosition> GetPositionObject() = 0;
    // Stores the configuration and, for modes 0 to 3, restarts positioning with it.
    virtual void SetGpsConfiguration(const GpsModeConfig& /*config*/) {}
    // Looks for a receiver (port kAnyPort: on every candidate port) and fills `result`
    // with where it was found; the caller applies it with SetGpsConfiguration.
    [[nodiscard]] virtual bool DetectGpsPort(GpsModeConfig& /*result*/, int /*mode*/,
                                             PortDetectionListener* /*listener*/, bool /*bluetooth*/,
                                             uint16_t /*port*/, const wchar_t* /*prefix*/) {
        return false;
    }
    virtual GpsModeConfig GetGpsConfiguration() { return {}; }
    virtual bool IsReplayActive() { return false; }
    // Replays a GPS log, or a recorded receiver stream (".rds").
    [[nodiscard]] virtual bool StartReplay(const std::wstring& /*file*/) { return false; }
    // On: starts the configured source when it is not running. Off: stops it and leaves a
    // position object without a fix.
    virtual bool Enable(bool /*on*/) { return false; }
    virtual bool IsEnabled() { return false; }
    // Ends a replay and restarts the configured source; false without a replay.
    virtual bool EndReplay() { return false; }
    virtual void SetReplaySpeed(float /*speed*/) {}
    // -1.0 without a replay.
    virtual float GetReplaySpeed() { return -1.0f; }
    virtual void SetReplayPosition(int /*position*/) {}
    // -1 without a replay.
    virtual int GetReplayPosition() { return -1; }
    // True when the current position object has a fix.
    virtual bool HasFix() { return false; }
    virtual bool SetPaused(bool /*pause*/) { return false; }

    // Fills `out` from the current position object; without one `out` stays unchanged.
    virtual void GetCurrentPosition(PositionInfo& /*out*/) {}
    virtual void ClearCurrentPosition() {}
    // StartReplay, then waits up to the time-out for the first fix: the wait's result
    // (platform::kWaitObject0 when a fix came, kWaitTimeout otherwise).
    virtual uint32_t ReplayAndWait(const std::wstring& /*file*/, uint32_t /*timeoutMs*/) {
        return platform::kWaitFailed;
    }
    // Holds positions back while a route is calculated (on) and lets them go on (off).
    virtual bool SetRouteCalculationMode(bool /*on*/) { return false; }
    // While set, positions are dropped: they were matched on the map that is closing.
    virtual void SetMapChanging(bool /*changing*/) {}
    virtual bool IsMapChanging() const { return false; }
    // True while a restart of the position source is under way.
    virtual bool IsRestartPending() const { return false; }

    PositionListeners& GetPositionListeners() { return positionListeners_; }
    ReplayStateListeners& GetReplayStateListeners() { return replayStateListeners_; }

private:
    PositionListeners positionListeners_;
    ReplayStateListeners replayStateListeners_;
};
