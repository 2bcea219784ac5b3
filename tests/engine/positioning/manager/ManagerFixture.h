/*
 * Runs a real GPSManagerImpl against fakes, so that a test can script what the core does and check
 * what the manager does in return. The manager reaches the fake service, the TMC manager and the
 * server's position list through the fake core link. The service and the TMC manager write into
 * one shared log, which keeps their calls in a common order, such as a disconnect before a stop.
 * Positions go the other way: Deliver raises them on the server list, and the listener collects
 * what the manager passes on. Set the fakes up before the first call of Manager(), which creates
 * the manager.
 */
#pragma once
// GPS manager tests: a core link with a scripted positioning service (commands and log
// calls are logged, results and error severities set per command, its configuration a real
// one), a TMC manager that logs its calls, and the onboard server's position list.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/positioning/configservice/PosSysConfig.h"
#include "engine/positioning/manager/GPSManagerImpl.h"
#include "engine/tmc/ITMCManager.h"
#include "engine/tmc/device/GpsTmcReceiver.h"
#include "tests/engine/positioning/support/PosSysFixture.h"
#include "tests/support/NullPositioningService.h"

namespace managertest {

// Calls of the service and the TMC manager, in order: "stop", "start", "pause", "resume",
// "matched <name>", "raw <name>", "disconnect", "connect <port>".
struct CallLog {
    // Add and Take both hold this, so calls may be logged from a thread other than the test's.
    // Reading calls directly bypasses it.
    std::mutex mutex;
    std::vector<std::wstring> calls;
    void Add(const std::wstring& call) {
        std::lock_guard lock(mutex);
        calls.push_back(call);
    }
    std::vector<std::wstring> Take() {
        std::lock_guard lock(mutex);
        // Swapping in an empty list under the lock means each Take returns only the calls logged
        // since the previous one, with none lost in between.
        return std::exchange(calls, {});
    }
};

class FakeService final : public NullPositioningService {
public:
    // The log is kept by reference and has to outlive the service.
    explicit FakeService(CallLog& log) : log_(log), config_(CreatePosSysConfig()) {}

    // A failing command records this severity (0: the command succeeds).
    std::map<int, int> failSeverity;
    // Runs inside a successful start, like the first positions of a source.
    std::function<void()> onStart;

    const wchar_t* GetVersion() const override { return L"6.2.1"; }
    const IErrorInfo* GetErrorInfo() const override { return GetThreadErrorInfo(); }
    bool Command(int command) override {
        static const wchar_t* const kNames[] = {L"?", L"start", L"pause", L"resume", L"stop"};
        // Logged before the failure check, so a failing command shows up in the log too. The
        // command number is the index into the names; numbers outside 1 to 4 are logged as "?" and
        // still succeed unless a severity is set for them.
        log_.Add(command >= 1 && command <= 4 ? kNames[command] : L"?");
        if (const auto it = failSeverity.find(command); it != failSeverity.end() && it->second != 0) {
            SetThreadErrorInfo(103, 3, it->second, L"", L"", -1);
            return false;
        }
        // Runs before Command returns, so positions delivered from here reach the manager while it
        // is still inside its own start call. A start that fails has already returned above.
        if (command == kStart && onStart) onStart();
        return true;
    }
    bool EnableMatchedLog(const wchar_t* name) override {
        log_.Add(std::wstring(L"matched ") + name);
        return true;
    }
    bool DisableMatchedLog() override {
        log_.Add(L"matched off");
        return true;
    }
    bool StartSourceLog(const wchar_t* name) override {
        log_.Add(std::wstring(L"raw ") + name);
        return true;
    }
    bool StopSourceLog() override {
        log_.Add(L"raw off");
        return true;
    }
    // Hands out the same object as Config(), so what a test stores there is what the manager
    // reads, and the other way round.
    quor::IntfPtr<PosSysConfig> GetConfiguration() override { return quor::MakeIntfPtr<PosSysConfig>(config_); }

    PosSysConfig& Config() { return *config_; }

private:
    CallLog& log_;
    quor::RefCntPtr<PosSysConfig> config_;
};

class FakeTmcManager final : public ITMCManager {
public:
    explicit FakeTmcManager(CallLog& log) : log_(log) {}

    void OnCalculationStart() override {}
    void OnRouteAvailable() override {}
    bool ConnectReceiver(const std::wstring& port, bool logRawData, const std::wstring& portPrefix) override {
        // A refused connection is logged as well. The flag and prefix below keep only the latest
        // call's values.
        log_.Add(L"connect " + port);
        lastLogFlag = logRawData;
        lastPrefix = portPrefix;
        return connects;
    }
    void DisconnectReceiver() override {
        log_.Add(L"disconnect");
        // Called inside the disconnect, after it is logged, so a test can look at the state at
        // exactly that moment.
        if (observer) observer();
    }
    void OnLanguageChanged() override {}

    bool connects = true;
    bool lastLogFlag = false;
    std::wstring lastPrefix;
    std::function<void()> observer;

private:
    CallLog& log_;
};

class FakeCoreLink final : public GpsCoreLink {
public:
    FakeCoreLink(CallLog& log, const IPositioningServicePtr& service) : tmc(log), service_(service) {}

    bool IsCoreOpen() const override { return open; }
    std::wstring GetProgramFolder() const override { return L"\\Prog\\"; }
    std::wstring GetIniPath() override { return L"\\Prog\\RariDid.ini"; }
    ITMCManager* GetTMCManager(bool create) override {
        // Counts only the requests that ask for creation; the same manager is returned either way
        // and stays owned by the link.
        if (create) ++tmcCreates;
        return &tmc;
    }
    quor::RefCntPtr<GpsTmcReceiver> GetGpsTmcReceiver() override {
        // Created on first request and kept, so receiver stays null until someone has asked for
        // it.
        if (!receiver) receiver = quor::RefCntPtr<GpsTmcReceiver>(new GpsTmcReceiver);
        return receiver;
    }
    // With withService off the core looks as if it had no positioning service, though the link
    // still holds it.
    IPositioningServicePtr GetPositioningService() override { return withService ? service_ : nullptr; }
    IPositioningService::PositionListeners* GetServerPositionListeners() override { return &serverPositions; }

    std::atomic<bool> open{true};
    bool withService = true;
    int tmcCreates = 0;
    FakeTmcManager tmc;
    quor::RefCntPtr<GpsTmcReceiver> receiver;
    IPositioningService::PositionListeners serverPositions;

private:
    IPositioningServicePtr service_;
};

// Collects what the manager hands to its listeners.
class ManagerListener : public EventTarget {
public:
    void OnPosition(const quor::IntfPtr<IGPSPosition>& position) {
        std::lock_guard lock(mutex);
        positions.push_back(position);
        changed_.notify_all();
    }
    void OnReplayState(int state) {
        std::lock_guard lock(mutex);
        states.push_back(state);
    }
    void Attach(IGPSManager& manager) {
        // A failing ASSERT leaves only Attach, not the calling test, which is marked as failed but
        // runs on.
        ASSERT_TRUE(manager.GetPositionListeners().Add(*this, &ManagerListener::OnPosition));
        ASSERT_TRUE(manager.GetReplayStateListeners().Add(*this, &ManagerListener::OnReplayState));
    }
    size_t PositionCount() {
        std::lock_guard lock(mutex);
        return positions.size();
    }
    // Waits (real time, bounded) until `count` positions are there.
    bool WaitFor(size_t count) {
        std::unique_lock lock(mutex);
        // The wait releases the mutex so that OnPosition can get in. The predicate covers
        // positions that came before the wait and wakeups without a new one; after 20 seconds the
        // result is false if too few have arrived.
        return changed_.wait_for(lock, std::chrono::seconds(20), [&] { return positions.size() >= count; });
    }

    std::mutex mutex;
    std::vector<quor::IntfPtr<IGPSPosition>> positions;
    std::vector<int> states;

private:
    std::condition_variable changed_;
};

// A fix at the place with the altitude; hdop 0.9.
inline PositionInfo FixAt(float longitude, float latitude, float altitude = 500.0f) {
    PositionInfo position;
    position.longitude = longitude;
    position.latitude = latitude;
    // The matched point equals the raw one, as if the fix lay exactly on a road.
    position.matchedPoint = {longitude, latitude};
    position.positionState = 0;
    position.altitude = altitude;
    position.hdop = 0.9f;
    return position;
}

class ManagerFixture : public PosSysFixture {
protected:
    // Members are initialised in the order of their declaration: the log before the service that
    // refers to it, and service_ before the link that shares it.
    ManagerFixture()
        : fake_(new FakeService(log_)), service_(fake_), link_(new FakeCoreLink(log_, service_)) {}
    // The manager has to go first. listener_ is declared after it and would otherwise be destroyed
    // while the manager still exists.
    ~ManagerFixture() override { manager_.reset(); }

    // The manager over the fake core, with the listener attached.
    GPSManagerImpl& Manager() {
        if (!manager_) {
            manager_ = std::make_unique<GPSManagerImpl>(quor::MakeIntfPtr<GpsCoreLink>(link_));
            listener_.Attach(*manager_);
        }
        return *manager_;
    }
    static GpsModeConfig Config(int32_t mode, uint16_t gpsPort = 1, uint16_t tmcPort = 0) {
        GpsModeConfig config;
        config.mode = mode;
        config.gpsPort = gpsPort;
        config.tmcPort = tmcPort;
        return config;
    }
    PositionerRecord StoredPositioner() {
        PositionerRecord record(L"Default Positioner");
        // The record is looked up by the name given above. A failed fetch is reported, but the
        // record is still returned.
        EXPECT_TRUE(fake_->Config().Fetch(record));
        return record;
    }
    void Deliver(const PositionInfo& position) { link_->serverPositions.Raise(position); }

    CallLog log_;
    FakeService* fake_;  // kept by service_
    IPositioningServicePtr service_;
    quor::RefCntPtr<FakeCoreLink> link_;
    std::unique_ptr<GPSManagerImpl> manager_;
    ManagerListener listener_;
};

}  // namespace managertest
