// The traffic manager and the route: which messages lie on it, whether they are avoided,
// the monitoring mode of the onboard server and the distance to each message.
#include <utility>
#include <vector>

#include "engine/mapdb/route/IRouteIterator.h"
#include "engine/routing/position/PositionInfo.h"
#include "engine/routing/result/RouteResult.h"
#include "engine/routing/server/IOnboardServer.h"
#include "engine/tmc/manager/TMCManagerImpl.h"

#include "engine/tmc/TmcConstants.h"

namespace {
constexpr int kMonitoringOff = 0;
constexpr int kKindOpen = tmc::kAvoidKindOpen;
constexpr int kKindAvoided = tmc::kAvoidKindAvoided;
constexpr int kAutomaticRecalculation = 1;
}  // namespace

// Notes the message as lying on the route and announces it once. An id that the list does not know
// yet is kept in earlyOnRoute_ instead and is not announced, as there is no entry to show.
void TMCManagerImpl::OnTrafficOnRoute(int32_t id) {
    TmcMessageRef entry;
    bool announce = false;
    {
        // lock_ comes first and the list's own mutex inside it, as in ReleaseRouteNotes. The list
        // never takes lock_, so the order cannot be reversed there.
        std::lock_guard guard(lock_);
        if (paused_) return;
        // In automatic mode the server avoids blocking messages by itself.
        const bool blocking = entries_.IsBlocking(id);
        // In mode 1 a blocking message starts as avoided, so AvoidMessage refuses it and
        // ReleaseMessage accepts it. In any other mode, or when it does not block, it starts as
        // open.
        const int kind = blocking && recalculationMode_ == kAutomaticRecalculation ? kKindAvoided : kKindOpen;
        entry = entries_.Note(id, kind);
        if (!entry) earlyOnRoute_.insert(id);
        // The test of entry comes first, so an unknown id is not marked as announced and can still
        // be announced later. For a known id, insert reports true the first time only.
        announce = entry && announced_.insert(id).second;
    }
    // Posting waits until lock_ is released, so the notifier's mutex is not taken inside it.
    if (announce) notifier_.PostChanges({TmcEntryChange{entry, TmcEntryChange::kAnnounced}});
    notifier_.PostStatus();
}

void TMCManagerImpl::OnTrafficChanged(int32_t id) {
    bool dropped = false;
    {
        std::lock_guard guard(lock_);
        if (paused_) return;
        dropped = entries_.DropNote(id);
    }
    if (dropped) notifier_.PostStatus();
}

void TMCManagerImpl::OnPosition(const PositionInfo& position) {
    entries_.SetVehicleLink(position.IsMatched() ? position.segmentId : -1);
}

void TMCManagerImpl::OnRouteResult(const RouteResult* result, bool isFinal) {
    // Results that are not final leave the list's last route, and so its distances, as they are.
    if (result == nullptr || !isFinal) return;
    std::vector<RouteElement> items;
    if (RouteIteratorPtr walk = result->CreateIterator()) {
        for (; walk->IsValid(); walk->Next()) {
            if (const RouteElement* item = walk->Current()) items.push_back(*item);
        }
    }
    entries_.SetRoute(std::move(items));
}

void TMCManagerImpl::ReleaseRouteNotes() {
    Onboard::IOnboardServer* server = Server();
    if (server == nullptr) return;
    {
        std::lock_guard guard(lock_);
        entries_.DropAllNotes();
        earlyOnRoute_.clear();
        // From here SetRecalculationMode only stores a new mode, until OnRouteAvailable turns
        // monitoring on again.
        monitoring_ = false;
    }
    server->SetTrafficMode(kMonitoringOff);
    notifier_.PostStatus();
}

void TMCManagerImpl::OnCalculationStart() { ReleaseRouteNotes(); }

void TMCManagerImpl::OnGuidanceStateChanged(bool active) {
    if (active) return;
    ReleaseRouteNotes();
    std::lock_guard guard(lock_);
    // OnCalculationStart does not clear this set, so a message announced before a recalculation is
    // not announced again by the new route.
    announced_.clear();
}

void TMCManagerImpl::OnRouteAvailable() {
    Onboard::IOnboardServer* server = Server();
    if (server == nullptr || !link_->IsRouteActive()) return;
    int mode = 0;
    {
        std::lock_guard guard(lock_);
        monitoring_ = true;
        // The mode is copied under the lock, and the server is called after its release.
        mode = recalculationMode_;
    }
    server->SetTrafficMode(mode);
}

void TMCManagerImpl::SetRecalculationMode(int mode) {
    bool passOn = false;
    {
        std::lock_guard guard(lock_);
        recalculationMode_ = mode;
        passOn = monitoring_;
    }
    if (!passOn) return;
    if (Onboard::IOnboardServer* server = Server()) server->SetTrafficMode(mode);
}

int TMCManagerImpl::GetMessageMode() {
    std::lock_guard guard(lock_);
    return recalculationMode_;
}

bool TMCManagerImpl::AvoidMessage(int32_t key) {
    Onboard::IOnboardServer* server = Server();
    // KindOf gives nullopt for an unknown key, which is unequal to every kind, so such a key is
    // refused here too.
    if (server == nullptr || entries_.KindOf(key) != kKindOpen) return false;
    const bool applied = server->ApplyTrafficMessage(key);
    if (applied) entries_.SetKind(key, kKindAvoided);
    notifier_.PostStatus();
    return applied;
}

bool TMCManagerImpl::ReleaseMessage(int32_t key) {
    Onboard::IOnboardServer* server = Server();
    if (server == nullptr || entries_.KindOf(key) != kKindAvoided) return false;
    const bool lifted = server->LiftTrafficMessage(key);
    entries_.SetKind(key, kKindOpen);
    notifier_.PostStatus();
    return lifted;
}

void TMCManagerImpl::RecalculateAroundTraffic(IRouteCalculationDrawer* drawer) {
    if (IsCoreOpen()) link_->RecalculateForTraffic(drawer);
}
