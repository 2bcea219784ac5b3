/*
 * Replaces the engine's routing, traffic, position and sound services with scripted objects, so
 * that the shell's calculation code can run without an engine. FakeCalculationCore owns one call
 * log and gives it to the fakes that record, which puts calls from the test thread and from the
 * workers into one sequence. Tests script the behaviour through public members before they start
 * something, and read the recorded values after the workers are joined. The drawer is created by
 * the test with the core's log, so the core has to outlive it. The plan and the GPS fake keep
 * plain state and log nothing.
 */
#pragma once
// The engine as the route calculation start sees it: a traffic manager with scripted
// messages and a gate that holds a recalculation, an application functionality that
// records its sounds, a drawer that records its steps, and the link that hands them out.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/shell/routing/ICalculationServices.h"
#include "engine/routing/component/IAppFunctionality.h"
#include "engine/routing/component/IRouteCalculationDrawer.h"
#include "engine/routing/component/IRouting.h"
#include "engine/routing/component/RouteAdviceList.h"
#include "engine/routing/position/IGPSManager.h"
#include "engine/routing/position/PositionInfo.h"
#include "engine/routing/component/VoiceInfo.h"
#include "engine/routing/plan/IRouteManager.h"
#include "engine/routing/targets/ITarget.h"
#include "engine/tmc/ITMCManager.h"
#include "tests/app/shell/controller/FakeTargets.h"
#include "tests/app/shell/controller/FakeGpsPosition.h"
#include "tests/support/QuietAppFunctionality.h"

namespace shelltest {

// Every fake of this file writes its calls here, in order.
class CallLog {
public:
    // Locked because workers and the test thread add to the same log.
    void Add(const std::string& call) {
        std::lock_guard<std::mutex> guard(mutex_);
        calls_.push_back(call);
    }
    // Returns a copy, so a caller can search or compare it while a worker goes on adding. Take one
    // copy and use its iterators; two calls give two unrelated vectors.
    std::vector<std::string> Calls() const {
        std::lock_guard<std::mutex> guard(mutex_);
        return calls_;
    }
    // Compares the whole text with its arguments. After "StartSimulation(5000)", counting
    // "StartSimulation" gives 0.
    int Count(const std::string& call) const {
        std::lock_guard<std::mutex> guard(mutex_);
        int n = 0;
        for (const std::string& c : calls_) n += c == call ? 1 : 0;
        return n;
    }
    void Clear() {
        std::lock_guard<std::mutex> guard(mutex_);
        calls_.clear();
    }

private:
    // Mutable so that the const readers can lock it too.
    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
};

class FakeTrafficMessage final : public ITMCMessage {
public:
    FakeTrafficMessage(int32_t id, bool onRoute, int avoidKind) : id_(id), onRoute_(onRoute), avoidKind_(avoidKind) {}
    void GetLocationRect(float out[4]) const override { out[0] = out[1] = out[2] = out[3] = 0.0f; }
    int32_t GetId() const override { return id_; }
    bool IsOnRoute() const override { return onRoute_; }
    int GetAvoidKind() const override { return avoidKind_; }

private:
    int32_t id_;
    bool onRoute_;
    int avoidKind_;
};

// By default the message lies on the route and has avoid kind 0, so a test spells out only what
// differs.
inline TmcEntryChange Change(int32_t id, int kind, bool onRoute = true, int avoidKind = 0) {
    return TmcEntryChange{TmcMessageRef(new FakeTrafficMessage(id, onRoute, avoidKind)), kind};
}

class FakeTrafficManager final : public ITMCManager {
public:
    // The log is kept by reference and must outlive the manager.
    explicit FakeTrafficManager(CallLog& log) : log_(log) {}
    void OnCalculationStart() override {}
    void OnRouteAvailable() override {}
    bool ConnectReceiver(const std::wstring&, bool, const std::wstring&) override { return false; }
    void DisconnectReceiver() override {}
    void OnLanguageChanged() override {}

    int GetMessageMode() override { return mode; }
    void SetRecalculationMode(int value) override { recalculationModes.push_back(value); }
    // The output is written in every case: an unknown key leaves an empty handle in it, not the
    // message of an earlier call. An empty handle stored under a key also counts as not found.
    bool GetMessage(int32_t key, TmcMessageRef& out) override {
        const auto found = messages.find(key);
        out = found != messages.end() ? found->second : TmcMessageRef();
        return static_cast<bool>(out);
    }
    bool AvoidMessage(int32_t key) override {
        log_.Add("Avoid(" + std::to_string(key) + ")");
        // The scripted answer to whether avoiding the message changes the route; the callers
        // decide on a recalculation from it.
        return avoidAffectsRoute;
    }
    bool ReleaseMessage(int32_t key) override {
        log_.Add("Release(" + std::to_string(key) + ")");
        return true;
    }
    // With the gate closed the recalculation waits until it is opened or cancelled (bounded).
    void RecalculateAroundTraffic(IRouteCalculationDrawer* drawer) override {
        // Logged before the gate is looked at, so once WaitEntered returns true this entry is
        // already in the log.
        log_.Add("Recalculate");
        std::unique_lock<std::mutex> lock(gateMutex_);
        entered_ = true;
        // WaitEntered and the loop below wait on the same condition variable for different things,
        // hence notify_all here and in OpenGate.
        gateChanged_.notify_all();
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // The lock is held while the condition is tested and given up inside the wait, which is
        // what lets OpenGate get in. A null drawer cannot be cancelled, so then only the gate or
        // the time limit ends the wait.
        while (gateClosed_ && !(drawer != nullptr && drawer->IsCancelled())) {
            // Waits in slices of 5 ms because cancelling the drawer does not signal this condition
            // variable. A cancellation is noticed at the next slice, while an opened gate wakes
            // the wait at once. The loop is left for good only when a wait has timed out and the
            // 20 seconds are over, so a test that forgets the gate still ends.
            if (gateChanged_.wait_until(lock, std::min(until, std::chrono::steady_clock::now() +
                                                                  std::chrono::milliseconds(5))) ==
                    std::cv_status::timeout &&
                std::chrono::steady_clock::now() >= until) {
                break;
            }
        }
        // Tested again after the loop, as the loop can end for three reasons and only the
        // cancellation is to be logged. It is logged too when the gate was open all along and the
        // drawer was already cancelled.
        if (drawer != nullptr && drawer->IsCancelled()) log_.Add("RecalculationCancelled");
    }

    // Call it before the recalculation is started. It also resets the entered flag, so that
    // WaitEntered cannot succeed because of an earlier run.
    void CloseGate() {
        std::lock_guard<std::mutex> guard(gateMutex_);
        gateClosed_ = true;
        entered_ = false;
    }
    void OpenGate() {
        std::lock_guard<std::mutex> guard(gateMutex_);
        gateClosed_ = false;
        gateChanged_.notify_all();
    }
    // True once a recalculation has entered (bounded wait).
    bool WaitEntered() {
        std::unique_lock<std::mutex> lock(gateMutex_);
        // The predicate makes it return at once if the recalculation entered before the wait
        // began. The flag stays set until the next CloseGate, so a second recalculation cannot be
        // told from the first. False means that 20 seconds passed without one.
        return gateChanged_.wait_for(lock, std::chrono::seconds(20), [this] { return entered_; });
    }

    int mode = 2;
    bool avoidAffectsRoute = false;
    std::vector<int> recalculationModes;
    // Only lookups by key use this map. Changes handed straight to the controller need no entry
    // here.
    std::map<int32_t, TmcMessageRef> messages;

private:
    CallLog& log_;
    std::mutex gateMutex_;
    std::condition_variable gateChanged_;
    bool gateClosed_ = false;
    bool entered_ = false;
};

class FakeAppFunctionality final : public QuietAppFunctionality {
public:
    explicit FakeAppFunctionality(CallLog& log) : log_(log) {}
    void GetVoice(VoiceInfo& out) override { out = VoiceInfo(); }
    int VoiceLanguage(int, std::wstring& name) override {
        name.clear();
        return 0;
    }
    void PlayEventSound(int type) override { log_.Add("Sound(" + std::to_string(type) + ")"); }

private:
    CallLog& log_;
};

// Logs each step and, where the base class keeps state, passes the call on. IsCancelled is not
// overridden, so cancelling works as in the base class, and the traffic manager's gate relies on
// that. The three steps that move or repaint the map are only logged.
class FakeCalculationDrawer final : public IRouteCalculationDrawer {
public:
    explicit FakeCalculationDrawer(CallLog& log) : log_(log) {}
    void Reset() override {
        log_.Add("Drawer.Reset");
        IRouteCalculationDrawer::Reset();
    }
    void BeginCalculation() override {
        log_.Add("Drawer.Begin");
        IRouteCalculationDrawer::BeginCalculation();
    }
    void EndCalculation() override {
        log_.Add("Drawer.End");
        IRouteCalculationDrawer::EndCalculation();
    }
    void SetLeg(ITargetPtr from, ITargetPtr to) override {
        // Records just whether each end is present, for example "Drawer.SetLeg(none,none)" for a
        // traffic recalculation. The text is built before the pointers are moved on, as they would
        // read as empty afterwards.
        log_.Add(std::string("Drawer.SetLeg(") + (from ? "target" : "none") + "," + (to ? "target" : "none") + ")");
        IRouteCalculationDrawer::SetLeg(std::move(from), std::move(to));
    }
    void ShowPlanArea() override { log_.Add("Drawer.ShowPlanArea"); }
    void ZoomToPosition() override { log_.Add("Drawer.ZoomToPosition"); }
    void Redraw() override { log_.Add("Drawer.Redraw"); }

private:
    CallLog& log_;
};

// Records what the settings hand over; calculations are not scripted here.
class FakeRouting final : public IRouting {
public:
    void SetRouteTypeSettings(const RouteTypeSettings& settings) override { routeType = settings; }
    const RouteTypeSettings* GetRouteTypeSettings() override { return &routeType; }
    void SetVehicleProfile(const VehicleProfile& value) override { profile = value; }
    void GetVehicleProfile(VehicleProfile& out) override { out = profile; }
    void SetPreferenceFactors(const PreferenceFactors& value) override { factors = value; }
    void GetPreferenceFactors(PreferenceFactors& out) override { out = factors; }
    // Single factors are kept apart from the full record, so a test can see exactly which indexes
    // were set one by one. GetPreferenceFactor reads the full record and does not show them.
    void SetPreferenceFactor(int index, float value) override { single[index] = value; }
    float GetPreferenceFactor(int index) override { return factors.factors[index]; }
    bool ArePreferenceFactorsSet() override { return factors.valid; }
    ILaneInfoHolder* GetLaneInfo() override { return nullptr; }
    int CalculateRoute(const quor::IntfPtr<IRouteManager>&, ITargetPtr&, IRouteCalculationDrawer* drawer, bool, bool,
                       bool, bool) override {
        // The log is optional here: a FakeRouting created outside the core has none and still
        // returns its scripted status.
        if (log != nullptr) log->Add(std::string("CalculateRoute(") + (drawer != nullptr ? "drawer" : "none") + ")");
        // Runs inside the call, on the calculating thread and before the status is returned. A
        // test can use it to change something in the middle of a calculation.
        if (onCalculate) onCalculate();
        return calculateStatus;
    }
    int CalculateRoutePlan(const quor::IntfPtr<IRouteManager>&, ITargetPtr&, IRouteCalculationDrawer* drawer, bool,
                           bool) override {
        if (log != nullptr) log->Add(std::string("CalculateRoutePlan(") + (drawer != nullptr ? "drawer" : "none") + ")");
        return planStatus;
    }
    bool StartSimulation(const quor::IntfPtr<IRouteManager>&, int limit, IRouteCalculationDrawer*, bool, bool,
                         bool) override {
        if (log != nullptr) log->Add("StartSimulation(" + std::to_string(limit) + ")");
        return simulationStarts;
    }
    bool BlockRouteAhead(int distance, IRouteCalculationDrawer*, bool, bool) override {
        blocked.push_back(distance);
        return true;
    }
    bool IsRouteBlocked() override { return false; }
    bool IsRouteActive() override { return routeActive; }
    void CancelRoute(bool synchronous) override { cancels.push_back(synchronous); }
    int AvoidRouteSection(const std::shared_ptr<IAdvice>&, const std::shared_ptr<IAdvice>&, bool) override { return 0; }
    bool RemoveAvoidances(bool) override { return false; }
    void RequestAdvices(bool) override {}
    void StopSimulation() override {}
    void GetRouteAdviceList(std::unique_ptr<RouteAdviceList>& out, const quor::IntfPtr<IRouteManager>&) override {
        out.reset();
    }
    void GetCurrentRouteAdviceList(std::unique_ptr<RouteAdviceList>& out) override { out.reset(); }

    // Starts at a negative value, so the 0.7 a test expects can only come from settings that were
    // handed over.
    RouteTypeSettings routeType{-1.0f, false};
    VehicleProfile profile;
    PreferenceFactors factors;
    std::map<int, float> single;
    std::vector<int> blocked;
    bool routeActive = false;
    std::vector<bool> cancels;
    int calculateStatus = 8;
    int planStatus = 8;
    bool simulationStarts = true;
    // Set by the core's constructor to its own log and not owned.
    CallLog* log = nullptr;
    std::function<void()> onCalculate;
};

// A route plan over a list of targets; what the calculation asks of it.
class FakePlan final : public IRouteManager {
public:
    int GetCount() override { return static_cast<int>(targets.size()); }
    // An index past the end gives an empty pointer, not an error.
    ITargetPtr GetAt(unsigned index) override { return index < targets.size() ? targets[index] : ITargetPtr(); }
    // The position is ignored and the target is always appended, so the order of the calls is the
    // order of the plan.
    bool Insert(ITargetPtr target, int) override {
        targets.push_back(std::move(target));
        return true;
    }
    bool RemoveAt(unsigned index, bool) override {
        if (index >= targets.size()) return false;
        targets.erase(targets.begin() + index);
        return true;
    }
    void Clear() override { targets.clear(); }
    bool Move(unsigned, int) override { return false; }
    bool IsModified() override { return false; }
    // The second target is always the current one, with the first as the start: of A, B, C it is
    // B. With fewer than two targets there is none, and the output is left untouched.
    bool GetCurrentTarget(ITargetPtr* out) override {
        if (targets.size() < 2) return false;
        *out = targets[1];
        return true;
    }
    // Must agree with GetCurrentTarget: index 1 where that one succeeds, -1 where it fails.
    int GetCurrentIndex() override { return targets.size() < 2 ? -1 : 1; }
    bool SetReachedCount(unsigned) override { return true; }
    bool GetNextTarget(ITargetPtr*) override { return false; }
    void MarkCurrentReached() override {}
    void ResetReached() override { ++resets; }
    void ResetRoutes() override {}
    GeoRect* GetBoundingRect(GeoRect* out, bool) override {
        *out = GeoRect{};
        return out;
    }
    int GetTotalLength() override { return totalLength; }
    int GetTotalTime() override { return -1; }
    int GetLengthAfterCurrent() override { return lengthAfterCurrent; }
    int GetTimeAfterCurrent() override { return 0; }
    int GetStopCountAfterCurrent() override { return 0; }
    bool SaveToFile(const wchar_t*, const wchar_t*) override { return false; }
    int LoadFromFile(const wchar_t*, const wchar_t*, ITargetPtr*) override { return 0; }
    // Points into the plan itself, so it is valid only as long as the plan and shows later
    // changes.
    std::wstring* GetDescription() override { return &description; }

    std::vector<ITargetPtr> targets;
    int totalLength = -1;
    int lengthAfterCurrent = 0;
    int resets = 0;
    std::wstring description;
};

inline ITargetPtr TargetOfKind(int kind) {
    ITargetPtr target = MakeFakeTarget();
    static_cast<void>(target->SetKind(kind, nullptr));
    return target;
}

class FakeGps final : public IGPSManager {
public:
    // The object is built from longitude and latitude alone; other fields of the position do not
    // reach it. Without a position the handle is empty.
    quor::IntfPtr<IGPSPosition> GetPositionObject() override {
        return hasPosition ? shelldevicetest::AsPosition(shelldevicetest::MakeFix(position.longitude, position.latitude))
                           : quor::IntfPtr<IGPSPosition>();
    }
    // Looks at the fix state only and not at hasPosition, so the two can be scripted
    // independently.
    bool HasFix() override { return position.GetFixState() == PositionInfo::kFixStateFix; }
    void GetCurrentPosition(PositionInfo& out) override {
        // Without a position the caller's value stays as it was.
        if (hasPosition) out = position;
    }
    PositionInfo position;
    bool hasPosition = false;
};

class FakeCalculationCore final : public ICalculationServices {
public:
    FakeCalculationCore()
        : traffic(std::make_shared<FakeTrafficManager>(log)), app(std::make_shared<FakeAppFunctionality>(log)) {
        // The routing object exists by now, because its member initializer runs before the
        // constructor body.
        routing->log = &log;
    }
    // Hands out the same object on every call, so what the shell sets can be read through the
    // core's public member.
    quor::IntfPtr<IRouting> GetRouting() override { return quor::MakeIntfPtr<IRouting>(routing.get(), routing); }
    quor::IntfPtr<ITMCManager> GetTMCManager() override {
        // Switched off, the shell gets an empty handle, but the fake still exists and a test can
        // look at it.
        return hasTraffic ? quor::MakeIntfPtr<ITMCManager>(traffic.get(), traffic) : quor::IntfPtr<ITMCManager>();
    }
    quor::IntfPtr<IGPSManager> GetGPSManager() override {
        return hasGps ? quor::MakeIntfPtr<IGPSManager>(gps.get(), gps) : quor::IntfPtr<IGPSManager>();
    }
    quor::IntfPtr<IMapControl> GetMapControl() override { return {}; }
    quor::IntfPtr<IAppFunctionality> GetAppFunctionality() override { return quor::MakeIntfPtr<IAppFunctionality>(app.get(), app); }
    void SetCalculationDisplay(bool on) override { log.Add(std::string("Display(") + (on ? "1" : "0") + ")"); }
    void RedrawMap() override { log.Add("RedrawMap"); }

    // Has to stay the first member. Members are constructed in the order of declaration, and the
    // traffic manager and the sound fake take a reference to the log; it is also destroyed after
    // them.
    CallLog log;
    std::shared_ptr<FakeTrafficManager> traffic;
    std::shared_ptr<FakeAppFunctionality> app;
    std::shared_ptr<FakeRouting> routing = std::make_shared<FakeRouting>();
    bool hasTraffic = true;
    std::shared_ptr<FakeGps> gps = std::make_shared<FakeGps>();
    bool hasGps = true;
};

}  // namespace shelltest
