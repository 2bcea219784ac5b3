/*
 * Keeps the manager's entries in step with the onboard server's message service and reports the
 * result to listeners. The constructor restores the saved tuner values, starts the notifier and
 * subscribes if the core is open. Service events then pass the gate, change the entries under the
 * manager's lock, and post to the notifier after releasing it; the notifier calls back to read the
 * state and tell the listeners. Pausing throws the entries away and resuming has the service
 * enumerate them again. Teardown runs in the reverse direction, with the notifier stopped last.
 */
#include "engine/tmc/manager/TMCManagerImpl.h"

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

#include "engine/routing/component/IAppFunctionality.h"
#include "engine/routing/server/IOnboardServer.h"
#include "engine/tmc/icons/TmcEventIconStore.h"
#include "engine/tmc/manager/TmcEntrySnapshotIterator.h"
#include "engine/tmc/manager/TmcIniValues.h"
#include "engine/tmc/service/TmcMessageService.h"
#include "foundation/components/FunctionListenerDelegate.h"
#include "foundation/errors/DebugTrace.h"

// Listeners of the lower lists pass through the gate: once the manager closed it, no
// handler starts, and closing waits for a running one to end.
struct TMCManagerImpl::Gate {
    // Recursive, so a handler that sets off another gated event on its own thread does not block
    // itself.
    std::recursive_mutex mutex;
    bool open = true;
};

namespace {

// Owns its list of messages, so later changes to the entries do not disturb a walk. Past the end,
// Current gives null and Next does nothing.
class MessageIterator final : public TmcMessageIterator {
public:
    explicit MessageIterator(std::vector<TmcMessagePtr> messages) : messages_(std::move(messages)) {}
    bool IsValid() const override { return index_ < messages_.size(); }
    TmcMessagePtr Current() const override { return IsValid() ? messages_[index_] : TmcMessagePtr(); }
    void Next() override {
        if (index_ < messages_.size()) ++index_;
    }

private:
    std::vector<TmcMessagePtr> messages_;
    size_t index_ = 0;
};

}  // namespace

TMCManagerImpl::TMCManagerImpl(const quor::IntfPtr<TmcCoreLink>& coreLink, std::wstring iniPath)
    : RariDidComponent(quor::IntfPtr<IRariDidCoreLink>(coreLink)),
      link_(coreLink),
      iniPath_(std::move(iniPath)),
      gate_(std::make_shared<Gate>()),
      notifier_([this] { NotifyStatusNow(); },
                [this](const TmcMessageChangeList& changes) { NotifyMessageListeners(&changes); }) {
    DebugTrace(L"Constructor TMCManagerImpl\n");
    // Values missing from the file leave the members at 0. They answer GetTunerInfo until a
    // station event or a tuner command replaces them.
    const TmcIniValues values = TmcIniValues::Read(iniPath_);
    if (values.frequency) frequency_ = *values.frequency;
    if (values.piCode) piCode_ = *values.piCode;
    (void)notifier_.Start();
    // A store that already exists keeps the folder it has.
    if (TmcEventIconStore::GetInstance() == nullptr && link_) {
        TmcEventIconStore::CreateInstance().SetFolder(link_->GetProgramTmcFolder() + kIconFolder);
    }
    if (IsCoreOpen()) SubscribeCore();
}

// The order matters: subscriptions go first, then closing the gate waits for a handler still
// running, and only then are the sources taken down. The notifier stops last because those
// handlers post to it and its callbacks use this object.
TMCManagerImpl::~TMCManagerImpl() {
    UnsubscribeCore();
    {
        std::lock_guard guard(gate_->mutex);
        gate_->open = false;
    }
    DetachReceiver();
    StopReplay();
    notifier_.Stop();
    DebugTrace(L"Destructor TMCManagerImpl\n");
}

Onboard::IOnboardServer* TMCManagerImpl::Server() { return IsCoreOpen() ? link_->GetOnboardServer() : nullptr; }

template <class Arg, class Handler>
void TMCManagerImpl::Listen(TmcListeners<Arg>& list, Handler handler) {
    // The delegate holds its own share of the gate, so a late call after the manager is gone finds
    // it closed and never touches `this`.
    std::shared_ptr<Gate> gate = gate_;
    (void)list.Add(MakeListenerDelegate<Arg>(this, [gate, this, handler](Arg argument) {
        std::lock_guard guard(gate->mutex);
        if (gate->open) handler(*this, argument);
    }));
}

template <class Arg>
void TMCManagerImpl::StopListening(TmcListeners<Arg>& list) {
    list.Remove(ListenerTargetKey<Arg>(this));
}

void TMCManagerImpl::SubscribeCore() {
    Onboard::IOnboardServer* server = Server();
    if (server == nullptr) return;
    // Remembered so that UnsubscribeCore can wait on the lists of this same server.
    server_ = server;
    (void)server->PositionListeners().Add(*this, &TMCManagerImpl::OnPosition);
    (void)server->RouteResultListeners().Add(*this, &TMCManagerImpl::OnRouteResult);
    (void)server->TrafficOnRouteListeners().Add(*this, &TMCManagerImpl::OnTrafficOnRoute);
    (void)server->TrafficChangedListeners().Add(*this, &TMCManagerImpl::OnTrafficChanged);
    service_ = server->GetTmcMessageService();
    if (!service_) return;
    Listen(service_->AddedListeners(),
           [](TMCManagerImpl& self, TmcMessagePtr message) { self.OnMessageAdded(message); });
    // Enumerated messages are handled like added ones; Pause relies on this to refill the entries.
    Listen(service_->EnumerationListeners(),
           [](TMCManagerImpl& self, TmcMessagePtr message) { self.OnMessageAdded(message); });
    Listen(service_->ChangedListeners(),
           [](TMCManagerImpl& self, TmcMessageChange change) { self.OnMessageChanged(change); });
    Listen(service_->RemovedListeners(),
           [](TMCManagerImpl& self, TmcMessagePtr message) { self.OnMessageRemoved(message); });
}

// Disconnecting first keeps new notifications from starting; the waits then let running ones
// finish. With the core closed, the server pointer is only forgotten, not used.
void TMCManagerImpl::UnsubscribeCore() {
    GetConnectionList().DisconnectAll();
    if (server_ != nullptr && IsCoreOpen()) {
        server_->PositionListeners().AwaitNotifications();
        server_->RouteResultListeners().AwaitNotifications();
        server_->TrafficOnRouteListeners().AwaitNotifications();
        server_->TrafficChangedListeners().AwaitNotifications();
    }
    server_ = nullptr;
    if (service_) {
        StopListening(service_->AddedListeners());
        StopListening(service_->EnumerationListeners());
        StopListening(service_->ChangedListeners());
        StopListening(service_->RemovedListeners());
        service_ = nullptr;
    }
}

// The state is read when the notifier delivers, not when the status was posted, so listeners get
// the current one. GetStatus has released the lock by the time they run.
void TMCManagerImpl::NotifyStatusNow() {
    const int32_t state = GetStatus().state;
    NotifyStatusListeners(&state);
}

TmcStatus TMCManagerImpl::GetStatus() {
    TmcStatus status;
    std::lock_guard guard(lock_);
    switch (source_) {
        case Source::None:
            status.state = kStateNone;
            break;
        case Source::Replay:
            // A failed replay remains the source until it is stopped, but reports the same state
            // as no source.
            status.state = replayFailed_ ? kStateNone : kStateReplaying;
            break;
        case Source::Receiver:
            status.state = tunerStatus_ == 2 ? kStateReceiving : kStateConnected;
            break;
    }
    status.count = paused_ ? 0 : static_cast<int32_t>(entries_.Count());
    return status;
}

void TMCManagerImpl::OnMessageAdded(const TmcMessagePtr& message) {
    bool onRoute = false;
    {
        std::lock_guard guard(lock_);
        if (paused_) return;
        entries_.Add(message);
        // The erase both tests and uses up the early note. If id 57 was noted before its message
        // came, erase returns 1 and the route handling runs now that the entry exists, after the
        // lock is released.
        onRoute = message && earlyOnRoute_.erase(message->GetId()) > 0;
    }
    if (onRoute) {
        OnTrafficOnRoute(message->GetId());
    } else {
        notifier_.PostStatus();
    }
}

void TMCManagerImpl::OnMessageChanged(const TmcMessageChange& change) {
    TmcMessageRef avoided;
    {
        std::lock_guard guard(lock_);
        if (paused_) return;
        // A non-empty result means listeners must hear of this entry itself, in addition to the
        // general status.
        avoided = entries_.Change(change.previous, change.current);
    }
    if (avoided) notifier_.PostChanges({TmcEntryChange{avoided, TmcEntryChange::kChanged}});
    notifier_.PostStatus();
}

void TMCManagerImpl::OnMessageRemoved(const TmcMessagePtr& message) {
    if (!message) return;
    {
        std::lock_guard guard(lock_);
        if (paused_) return;
        entries_.Remove(message->GetId());
        // Without this, a later message with the same id would be taken as already reported on the
        // route.
        earlyOnRoute_.erase(message->GetId());
    }
    notifier_.PostStatus();
}

bool TMCManagerImpl::GetMessage(int32_t key, TmcMessageRef& out) {
    out = entries_.Find(key);
    return static_cast<bool>(out);
}

TmcEntryIteratorPtr TMCManagerImpl::GetMessageList(int mask) {
    {
        std::lock_guard guard(lock_);
        if (paused_) return nullptr;
    }
    // The iterator walks a snapshot, so the caller needs no lock while reading it. Callers must
    // expect null, both while paused and when memory runs out.
    return TmcEntryIteratorPtr(new (std::nothrow) TmcEntrySnapshotIterator(entries_.Snapshot(mask)));
}

// A message matches when its bounding rectangle meets the area and at least one of its event codes
// is asked for. An empty code list therefore finds nothing.
std::unique_ptr<TmcMessageIterator> TMCManagerImpl::FindMessages(const GeoRect& area,
                                                                 const std::vector<uint16_t>& events) {
    std::vector<TmcMessagePtr> found;
    for (const TmcMessagePtr& message : entries_.Messages()) {
        if (!message->GetBoundingRect().Intersects(area)) continue;
        for (const TmcEvent& event : message->GetEvents()) {
            if (std::find(events.begin(), events.end(), event.GetCode()) != events.end()) {
                found.push_back(message);
                // One hit is enough: a message with codes 101 and 203, both asked for, is listed
                // once.
                break;
            }
        }
    }
    return std::unique_ptr<TmcMessageIterator>(new (std::nothrow) MessageIterator(std::move(found)));
}

void TMCManagerImpl::OnLanguageChanged() {
    Onboard::IOnboardServer* server = Server();
    IAppFunctionality* app = IsCoreOpen() ? link_->GetAppFunctionality() : nullptr;
    if (server == nullptr || app == nullptr) return;
    (void)server->SetTmcLanguage(app->GetVoiceLanguageId());
}

void TMCManagerImpl::Pause(bool paused) {
    quor::RefCntPtr<TmcMessageService> service;
    {
        std::lock_guard guard(lock_);
        // Repeating the current state must not clear the entries or start another enumeration.
        if (paused_ == paused) return;
        paused_ = paused;
        entries_.Clear();
        // Copied here so that Enumerate runs without the lock. `paused_` is already false by then;
        // otherwise OnMessageAdded would drop the enumerated messages.
        service = service_;
    }
    // The entries come back from the service's enumeration listeners.
    if (!paused && service) service->Enumerate(TmcMessageService::kEnumerateAll);
    notifier_.PostStatus();
}

// Sources are shut down before the values are collected. A frequency or PI code out of range is
// left unset instead of being written, and an empty path skips the write altogether.
void TMCManagerImpl::Close() {
    DisconnectReceiver();
    StopReplay();
    TmcIniValues values;
    {
        std::lock_guard guard(lock_);
        if (frequency_ >= TmcIniValues::kMinFrequency && frequency_ <= TmcIniValues::kMaxFrequency)
            values.frequency = frequency_;
        if (piCode_ >= 0 && piCode_ <= TmcIniValues::kMaxPiCode) values.piCode = piCode_;
    }
    if (!iniPath_.empty()) (void)values.Write(iniPath_);
}
