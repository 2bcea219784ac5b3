#pragma once
// The GPS manager: chooses and starts the position source from a GPS configuration,
// detects the receiver's port, replays recorded GPS data, and turns every position that
// the positioning service publishes into a position object for its listeners. The GUI
// calls it on its own thread; positions arrive on the positioning service's thread.
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/positioning/manager/GPSPositionImpl.h"
#include "engine/positioning/manager/GpsCoreLink.h"
#include "engine/positioning/manager/RoadGradient.h"
#include "engine/positioning/ports/GpsPortCandidates.h"
#include "engine/routing/events/ConnectionList.h"
#include "engine/routing/position/IGPSManager.h"
#include "foundation/components/RariDidComponent.h"
#include "foundation/threads/RecursiveLock.h"
#include "platform/threads/Sync.h"

class PosSysConfig;

class GPSManagerImpl final : public IGPSManager, public RariDidComponent, public EventTarget {
public:
    static constexpr const wchar_t* kSimulateFile = L"\\MY DOCUMENTS\\SIMULATE.RDS";
    static constexpr uint16_t kReceiverBaudRate = 38400;  // the combined receiver, bluetooth receivers

    // With an open core: reads the "GPS" section of the core's "RariDid.ini", makes sure the
    // TMC manager exists, listens to the onboard server's positions and loads "spgps.ini".
    explicit GPSManagerImpl(const quor::IntfPtr<GpsCoreLink>& coreLink);
    ~GPSManagerImpl() override;

    quor::IntfPtr<IGPSPosition> GetPositionObject() override;
    void SetGpsConfiguration(const GpsModeConfig& config) override;
    [[nodiscard]] bool DetectGpsPort(GpsModeConfig& result, int mode, PortDetectionListener* listener, bool bluetooth,
                                     uint16_t port, const wchar_t* prefix) override;
    GpsModeConfig GetGpsConfiguration() override { return config_; }
    bool IsReplayActive() override { return replay_; }
    [[nodiscard]] bool StartReplay(const std::wstring& file) override;
    bool Enable(bool on) override;
    bool IsEnabled() override { return enabled_; }
    bool EndReplay() override;
    void SetReplaySpeed(float speed) override;
    float GetReplaySpeed() override;
    void SetReplayPosition(int position) override;
    int GetReplayPosition() override;
    bool HasFix() override;
    bool SetPaused(bool pause) override;

    void GetCurrentPosition(PositionInfo& out) override;
    void ClearCurrentPosition() override;
    uint32_t ReplayAndWait(const std::wstring& file, uint32_t timeoutMs) override;
    bool SetRouteCalculationMode(bool on) override;
    void SetMapChanging(bool changing) override { mapChanging_.store(changing); }
    bool IsMapChanging() const override { return mapChanging_.load(); }
    bool IsRestartPending() const override { return restartPending_.load(); }

    // The onboard server's position delegate.
    void OnPosition(const PositionInfo& position);
    void UpdateGradient(GeoPoint point, int32_t altitude) { gradient_.Update(point, altitude); }

private:
    // Raised from the stop of the source until the operation that restarts it returns.
    class RestartScope {
    public:
        explicit RestartScope(std::atomic<bool>& flag) : flag_(flag) {}
        ~RestartScope() { flag_.store(false); }
        void Begin() { flag_.store(true); }
        RestartScope(const RestartScope&) = delete;
        RestartScope& operator=(const RestartScope&) = delete;

    private:
        std::atomic<bool>& flag_;
    };

    GpsCoreLink* Link() const { return link_.Get(); }
    IPositioningServicePtr Service() const;
    static quor::IntfPtr<PosSysConfig> ConfigOf(const IPositioningServicePtr& service);
    // After a service call: true when it failed with a severe error, so the caller gives up.
    static bool Abandon(const IPositioningService& service, bool succeeded);
    void DisconnectTmc();
    // The log steps of a start: the matched log before, the raw log after the start command.
    void EnableMatchedLog(IPositioningService& service);
    void StartSourceLog(IPositioningService& service);
    void NotifyReplayState(int state) { GetReplayStateListeners().Raise(state); }
    // Sets the current object and hands it to the position listeners.
    void Publish(const GPSPositionPtr& position);
    // SetGpsConfiguration without forgetting the user's configuration kept for a replay.
    void ApplyConfiguration(const GpsModeConfig& config);
    // The user's configuration becomes current again once a recording's replay has stopped.
    void RestoreUserConfiguration();
    [[nodiscard]] bool ReplayRecording(const std::wstring& file);
    [[nodiscard]] bool ReplayDemoFile(const std::wstring& file);

    quor::IntfPtr<GpsCoreLink> link_;
    GPSPositionPtr current_;
    mutable RecursiveLock positionLock_;
    GpsModeConfig config_;
    // The configuration that was current before a recording took the combined receiver on
    // port 0; set only while such a replay runs.
    std::optional<GpsModeConfig> userConfig_;
    bool replay_ = false;
    bool enabled_ = false;
    RoadGradient gradient_;
    platform::Event fixEvent_{false, false};
    bool autoLog_ = false;
    bool matchedLog_ = false;
    GpsPortNames portNames_;
    std::atomic<bool> mapChanging_{false};
    std::atomic<bool> restartPending_{false};
};
