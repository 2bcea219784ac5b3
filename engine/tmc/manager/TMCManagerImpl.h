#pragma once
// The navigation core's traffic-message manager: connects the receiver (the combined GPS
// and TMC receiver or the RDS tuner) or a replay to the onboard server's traffic
// components, drives the tuner, keeps one entry per message of the service with what it
// noted for the route, and tells its listeners on its own thread. Nothing is called out
// and no listener runs while the manager's lock is held.
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "engine/routing/events/ConnectionList.h"
#include "engine/tmc/ITMCManager.h"
#include "engine/tmc/TmcComponent.h"
#include "engine/tmc/manager/TmcCoreLink.h"
#include "engine/tmc/manager/TmcEntryList.h"
#include "engine/tmc/manager/TmcManagerNotifier.h"
#include "engine/tmc/rds/RdsByteSource.h"
#include "engine/tmc/rds/TunerEventSource.h"
#include "foundation/components/RariDidComponent.h"
#include "foundation/pointers/IntfPtr.h"

class GpsTmcReceiver;
class RdsTmcReceiver;
class RouteResult;
class TmcMessageService;
class TmcTunerControl;
struct PositionInfo;
namespace Onboard {
class IOnboardServer;
}

class TMCManagerImpl final : public ITMCManager, public RariDidComponent, public EventTarget {
public:
    static constexpr wchar_t kRecordingPath[] = L"\\MY DOCUMENTS\\SIMULATE.RDS";
    static constexpr wchar_t kRawLogPath[] = L"/Mounted Volume/tmclogfile.log";
    static constexpr wchar_t kIconFolder[] = L"Signs\\";
    static constexpr int32_t kStateNone = 0;
    static constexpr int32_t kStateConnected = 1;
    static constexpr int32_t kStateReceiving = 2;
    static constexpr int32_t kStateReplaying = 3;
    static constexpr int32_t kMaxQuality = 10;
    static constexpr int kDefaultRecalculationMode = 1;

    TMCManagerImpl(const quor::IntfPtr<TmcCoreLink>& coreLink, std::wstring iniPath);
    ~TMCManagerImpl() override;

    void OnCalculationStart() override;
    void OnRouteAvailable() override;
    [[nodiscard]] bool ConnectReceiver(const std::wstring& port, bool logRawData,
                                       const std::wstring& portPrefix) override;
    void DisconnectReceiver() override;
    void OnLanguageChanged() override;
    [[nodiscard]] bool GetMessage(int32_t key, TmcMessageRef& out) override;
    void SetRecalculationMode(int mode) override;
    int GetMessageMode() override;
    [[nodiscard]] bool ReleaseMessage(int32_t key) override;
    [[nodiscard]] bool AvoidMessage(int32_t key) override;
    void RecalculateAroundTraffic(IRouteCalculationDrawer* drawer) override;
    void GetTunerInfo(int32_t& frequency, int32_t& quality, std::wstring& name, int32_t& piCode) override;
    [[nodiscard]] bool ControlTuner(int32_t command, int32_t flag, int32_t value) override;
    [[nodiscard]] bool StartReplay(const std::wstring& path) override;
    TmcStatus GetStatus() override;
    TmcEntryIteratorPtr GetMessageList(int mask) override;
    void OnGuidanceStateChanged(bool active) override;
    void Pause(bool paused) override;
    void Close() override;
    std::unique_ptr<TmcMessageIterator> FindMessages(const GeoRect& area, const std::vector<uint16_t>& events) override;

    // The onboard server's channels 2, 5, 6 and 7.
    void OnPosition(const PositionInfo& position);
    void OnRouteResult(const RouteResult* result, bool isFinal);
    void OnTrafficOnRoute(int32_t id);
    void OnTrafficChanged(int32_t id);

private:
    struct Gate;
    struct PendingCommand {
        int32_t command = 0;
        int32_t flag = 0;
        int32_t value = 0;
    };
    enum class Source { None, Receiver, Replay };

    Onboard::IOnboardServer* Server();
    void SubscribeCore();
    void UnsubscribeCore();
    template <class Arg, class Handler>
    void Listen(TmcListeners<Arg>& list, Handler handler);
    template <class Arg>
    void StopListening(TmcListeners<Arg>& list);

    // The service's lists.
    void OnMessageAdded(const TmcMessagePtr& message);
    void OnMessageChanged(const TmcMessageChange& change);
    void OnMessageRemoved(const TmcMessagePtr& message);
    // The tuner's and the replay's lists.
    void OnQuality(TunerQuality quality);
    void OnStation(const TmcStationEvent* station);
    void OnReplayStatus(int32_t code);

    // Hands a kept tuner command to a ready tuner; its answer, false when none is kept.
    bool DeliverPendingCommand();
    bool OpenReceiver(const std::wstring& port, const std::wstring& portPrefix, quor::IntfPtr<RdsByteSource>& source,
                      quor::IntfPtr<ITmcTuner>& tuner);
    void DetachReceiver();
    void StopReplay();
    // Entries noted for the route go back to their classes; monitoring is switched off.
    void ReleaseRouteNotes();
    void NotifyStatusNow();

    quor::IntfPtr<TmcCoreLink> link_;
    std::wstring iniPath_;
    std::shared_ptr<Gate> gate_;

    std::recursive_mutex lock_;
    Source source_ = Source::None;
    bool replayFailed_ = false;
    quor::RefCntPtr<GpsTmcReceiver> gpsReceiver_;
    quor::RefCntPtr<RdsTmcReceiver> rdsReceiver_;
    quor::RefCntPtr<TmcComponent> live_;
    quor::RefCntPtr<TmcComponent> auxiliary_;
    quor::RefCntPtr<TmcComponent> replay_;
    std::optional<PendingCommand> pending_;
    int32_t frequency_ = 0;
    int32_t quality_ = 0;
    int32_t tunerStatus_ = 0;
    int32_t piCode_ = 0;
    std::wstring station_;
    int recalculationMode_ = kDefaultRecalculationMode;
    bool monitoring_ = false;
    bool paused_ = false;
    std::set<int32_t> announced_;
    // Reported on the route before the message service told the manager of them (the route
    // monitor hears of a new message first): noted once their entries come.
    std::set<int32_t> earlyOnRoute_;
    quor::RefCntPtr<TmcMessageService> service_;
    Onboard::IOnboardServer* server_ = nullptr;

    TmcEntryList entries_;
    TmcManagerNotifier notifier_;
};
