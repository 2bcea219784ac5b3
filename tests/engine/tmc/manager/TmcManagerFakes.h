/*
 * Surrounds a manager with objects whose answers a test sets through public fields and whose calls
 * it reads back afterwards. FakeCoreLink is the way in: it holds the server and app fakes by value
 * and the two receivers by reference count, so it has to outlive the manager that uses it. Calls
 * made by the manager end up in the server's log or the tuner control's command list, each under
 * its own mutex. What the manager reports goes the other way, into a ManagerRecorder that tests
 * wait on.
 */
#pragma once
// Stand-ins around the traffic manager: an onboard server that records the traffic
// operations and hands out real live and replay components with a recording tuner
// control, a core link with a device-type seam, the speech side's voice language, and
// messages made directly (the service's lists are raised by the tests).
#include <condition_variable>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <mutex>
#include <string>
#include <vector>

#include "engine/routing/component/IAppFunctionality.h"
#include "tests/support/NullOnboardServer.h"
#include "engine/tmc/TmcMessage.h"
#include "foundation/components/FunctionListenerDelegate.h"
#include "engine/tmc/device/GpsTmcReceiver.h"
#include "engine/tmc/device/RdsTmcReceiver.h"
#include "engine/tmc/manager/TMCManagerImpl.h"
#include "engine/tmc/manager/TmcCoreLink.h"
#include "engine/tmc/rds/RdsFileReceiver.h"
#include "engine/tmc/rds/RdsStreamReceiver.h"
#include "engine/tmc/rds/TmcTunerControl.h"
#include "engine/tmc/service/TmcMessageService.h"
#include "foundation/pointers/IntfPtr.h"
#include "foundation/pointers/RefCntPtr.h"
#include "tests/support/QuietAppFunctionality.h"

namespace tmcmanagertest {

// A wait ends as soon as its condition holds, so the full time is spent only when the awaited
// thing does not happen.
constexpr auto kBound = std::chrono::seconds(10);

// One object is component, event source and tuner control at once, so a test can raise an event
// and see the resulting command in the same place.
class FakeTunerControl final : public TmcComponent, public TunerEventSource, public TmcTunerControl {
public:
    struct Sent {
        int32_t mode = 0;
        bool automatic = false;
        int32_t value = 0;
        bool operator==(const Sent&) const = default;
    };
    void Run() override {}
    void Stop() override {}
    // Needs both the test's flag and a tuner that was handed over. As ready starts out true, the
    // control becomes ready on connecting unless the test clears the flag first.
    bool IsTunerReady() override {
        std::lock_guard guard(mutex);
        return ready && hasTuner;
    }
    // Records without looking at readiness, so a command sent too early shows up in the list
    // instead of being lost.
    bool Command(int32_t mode, bool automatic, int32_t value) override {
        std::lock_guard guard(mutex);
        commands.push_back({mode, automatic, value});
        return true;
    }
    // Only notes whether there is a tuner; null means it was taken away. No reference to it is
    // kept here.
    void SetTuner(quor::IntfPtr<ITmcTuner> tuner) override {
        std::lock_guard guard(mutex);
        hasTuner = tuner.Get() != nullptr;
    }
    TunerEventSource& TunerEvents() override { return *this; }
    // Runs without the mutex, so a handler may come back into Command or IsTunerReady without a
    // deadlock.
    void RaiseQuality(TunerQuality quality) { NotifyQuality(quality); }
    void RaiseStation(int32_t frequency, int32_t pi, const wchar_t* name) {
        // The event lives on this stack frame, so the pointer is good only until NotifyStation
        // returns.
        const TmcStationEvent station{frequency, pi, name};
        NotifyStation(&station);
    }

    // Guards the three fields below. It is public because tests change and read them directly and
    // must take it too.
    std::mutex mutex;
    bool ready = true;
    bool hasTuner = false;
    std::vector<Sent> commands;
};

class FakeOnboardServer final : public testsupport::NullOnboardServer {
public:
    // Members are set up in the order of their declaration, so control has to stay declared before
    // auxiliary, which takes its reference from it.
    FakeOnboardServer()
        : service(TmcMessageService::Create()),
          live(new RdsStreamReceiver),
          replay(new RdsFileReceiver),
          control(new FakeTunerControl),
          auxiliary(quor::RefCntPtr<TmcComponent>(control)) {}
    // Lets go of the tuner component while the server's other members, the log's mutex among them,
    // still exist.
    ~FakeOnboardServer() override { auxiliary = nullptr; }

    quor::RefCntPtr<TmcMessageService> GetTmcMessageService() override { return service; }
    quor::RefCntPtr<TmcComponent> GetTmcReplayComponent() override { return replay; }
    quor::RefCntPtr<TmcComponent> GetTmcLiveComponent() override { return live; }
    quor::RefCntPtr<TmcComponent> GetTmcAuxComponent() override { return auxiliary; }
    void SetTrafficMode(int mode) override { Log(L"SetTrafficMode(" + std::to_wstring(mode) + L")"); }
    bool ApplyTrafficMessage(int32_t id) override {
        // Logged before the answer, so a test that sets applyAnswer to false still sees the
        // attempt, for example as "Apply(5)".
        Log(L"Apply(" + std::to_wstring(id) + L")");
        return applyAnswer;
    }
    bool LiftTrafficMessage(int32_t id) override {
        Log(L"Lift(" + std::to_wstring(id) + L")");
        return true;
    }
    bool SetTmcLanguage(int index) override {
        Log(L"SetTmcLanguage(" + std::to_wstring(index) + L")");
        return true;
    }

    std::vector<std::wstring> TakeCalls() {
        std::lock_guard guard(mutex);
        std::vector<std::wstring> out;
        // Swapping empties the log, so each call returns only what was added since the one before.
        out.swap(calls);
        return out;
    }

    quor::RefCntPtr<TmcMessageService> service;
    quor::RefCntPtr<TmcComponent> live;
    quor::RefCntPtr<TmcComponent> replay;
    // Does not own the fake. The reference is held by auxiliary, so this pointer must not be used
    // once a test has put another component there and the fake is gone.
    FakeTunerControl* control;
    quor::RefCntPtr<TmcComponent> auxiliary;
    bool applyAnswer = true;

private:
    void Log(std::wstring call) {
        std::lock_guard guard(mutex);
        calls.push_back(std::move(call));
    }
    std::mutex mutex;
    std::vector<std::wstring> calls;
};

class FakeApp final : public QuietAppFunctionality {
public:
    int GetVoiceLanguageId() override { return voiceLanguage; }
    std::wstring GetProgramDirectory() override { return L"\\Program\\"; }
    int voiceLanguage = 1;
};

class FakeCoreLink final : public TmcCoreLink {
public:
    bool IsCoreOpen() const override { return open; }
    Onboard::IOnboardServer* GetOnboardServer() override { return &server; }
    quor::RefCntPtr<GpsTmcReceiver> GetGpsTmcReceiver() override { return gps; }
    quor::RefCntPtr<RdsTmcReceiver> GetRdsTmcReceiver() override { return rds; }
    bool IsRouteActive() override { return routeActive; }
    void RecalculateForTraffic(IRouteCalculationDrawer*) override { ++recalculations; }
    IAppFunctionality* GetAppFunctionality() override { return &app; }
    std::wstring GetProgramTmcFolder() override { return L"\\Program\\TMC\\"; }
    unsigned GetDeviceType() override { return deviceType; }

    bool open = true;
    bool routeActive = true;
    unsigned deviceType = 1;
    int recalculations = 0;
    FakeOnboardServer server;
    FakeApp app;
    // Held here as well as handed out, so tests can still ask a receiver whether it is open after
    // a disconnect.
    quor::RefCntPtr<GpsTmcReceiver> gps{new GpsTmcReceiver};
    quor::RefCntPtr<RdsTmcReceiver> rds{new RdsTmcReceiver};
};

// What the manager's listeners heard, with waits bounded in real time. The record is
// shared with the delegates: a notification still running on the manager's thread when
// the recorder goes away writes into it, not into freed memory.
class ManagerRecorder {
public:
    // The recorder's address serves only as the key for removal. The delegates capture the shared
    // record and never touch the recorder itself.
    explicit ManagerRecorder(ITMCManager& manager) : manager_(manager), heard_(std::make_shared<Heard>()) {
        std::shared_ptr<Heard> heard = heard_;
        (void)manager.StatusListeners().Add(MakeListenerDelegate<const int32_t*>(this, [heard](const int32_t* state) {
            std::lock_guard guard(heard->mutex);
            heard->states.push_back(*state);
            heard->threads.push_back(std::this_thread::get_id());
            heard->cv.notify_all();
        }));
        (void)manager.MessageListeners().Add(
            MakeListenerDelegate<const TmcMessageChangeList*>(this, [heard](const TmcMessageChangeList* changes) {
                std::lock_guard guard(heard->mutex);
                // Copies the id and kind of each change, so the record does not depend on the list
                // or its messages after the call.
                for (const TmcEntryChange& change : *changes) heard->changes.push_back({change.message->GetId(), change.kind});
                heard->cv.notify_all();
            }));
    }
    ~ManagerRecorder() {
        manager_.StatusListeners().Remove(ListenerTargetKey<const int32_t*>(this));
        manager_.MessageListeners().Remove(ListenerTargetKey<const TmcMessageChangeList*>(this));
    }
    // Looks at the latest state only. After 3 and then 0, waiting for 3 runs into the time limit
    // and returns false, while a state that is already the latest returns at once.
    bool WaitState(int32_t state) {
        std::unique_lock lock(heard_->mutex);
        return heard_->cv.wait_for(lock, kBound, [&] { return !heard_->states.empty() && heard_->states.back() == state; });
    }
    // Counts all changes since the recorder was made, not since the last wait. After waiting for
    // 2, two further changes need a wait for 4.
    bool WaitChanges(size_t n) {
        std::unique_lock lock(heard_->mutex);
        return heard_->cv.wait_for(lock, kBound, [&] { return heard_->changes.size() >= n; });
    }
    std::vector<std::pair<int32_t, int>> Changes() {
        std::lock_guard guard(heard_->mutex);
        return heard_->changes;
    }
    // Holds one id per status notification; message changes add none.
    std::vector<std::thread::id> Threads() {
        std::lock_guard guard(heard_->mutex);
        return heard_->threads;
    }

private:
    struct Heard {
        std::mutex mutex;
        std::condition_variable cv;
        std::vector<int32_t> states;
        std::vector<std::thread::id> threads;
        std::vector<std::pair<int32_t, int>> changes;
    };
    // Used again in the destructor to remove both listeners, so the manager has to outlive the
    // recorder.
    ITMCManager& manager_;
    std::shared_ptr<Heard> heard_;
};

// A message with one event; locations are link ids along their direction.
inline TmcMessagePtr MakeMessage(int32_t id, uint16_t event, bool blocking = false, std::vector<uint32_t> links = {},
                                 GeoRect rect = GeoRect{8.0f, 48.0f, 8.5f, 48.5f}, std::wstring roadNumber = L"A8") {
    TmcMessageContent content;
    content.events.emplace_back(event, TmcEventInfo{}, L"icon" + std::to_wstring(event) + L".bmp");
    for (uint32_t link : links) content.locations.push_back(RouteBlockEntry::Make(link, 2));
    content.boundingRect = rect;
    content.blocking = blocking;
    // Index 0 becomes an entry's headline. The others move down by one there: the road number at 1
    // becomes texts[0], and the detail at 7 becomes texts[6], the second part of the full text.
    content.texts[0] = L"Headline " + std::to_wstring(id);
    content.texts[1] = std::move(roadNumber);
    content.texts[7] = L"detail " + std::to_wstring(id);
    return TmcMessagePtr(new TmcMessage(id, std::move(content)));
}

}  // namespace tmcmanagertest
