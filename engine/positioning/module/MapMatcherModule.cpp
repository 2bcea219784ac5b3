/*
 * Runs a map matcher behind one recursive lock and keeps the results of the last match for later
 * reading. Match fills the kept members, and GetPosition and GetMatchReport hand them out. Two
 * outside parties call in: the map, through ChangeLink, resets the matcher, and the configuration
 * service queries and applies settings. The link's mutex and the service's lock are taken before
 * the module's lock, never while it is held. Without an element source there is no matcher, and
 * the forwarding setters do nothing.
 */
#include "engine/positioning/module/MapMatcherModule.h"

#include <mutex>
#include <new>

#include "engine/mapdb/database/MapDatabase.h"
#include "engine/positioning/config/ConfigRecordType.h"
#include "engine/positioning/config/MapMatcherRecord.h"
#include "engine/positioning/config/PosSysVocabulary.h"
#include "engine/positioning/configservice/PosSysConfig.h"
#include "engine/positioning/matcher/MapDatabaseElementSource.h"
#include "engine/positioning/matcher/MapMatcher.h"
#include "engine/positioning/matcher/MatchedPosition.h"
#include "engine/positioning/module/MatchReport.h"
#include "engine/positioning/sources/SourceListeners.h"

// The map's listener reaches the module through this link, which the module cuts before
// it goes: a notification already under way then finds nobody to call.
struct MapMatcherModule::ChangeLink {
    std::mutex mutex;
    MapMatcherModule* module = nullptr;

    // The mutex stays held during the call, so the module's destructor cannot get past cutting the
    // link until OnMapChanged has returned.
    void Fire() {
        std::lock_guard guard(mutex);
        if (module != nullptr) module->OnMapChanged();
    }
};

namespace {

// The element source over the map, keeping the map alive as long as the matcher reads it.
class KeptMapElementSource final : public MapDatabaseElementSource {
public:
    // The map is dereferenced here and must not be null; CreateMapMatcherModule tests it first.
    explicit KeptMapElementSource(const MapDatabasePtr& map) : MapDatabaseElementSource(*map), map_(map) {}

private:
    MapDatabasePtr map_;
};

// Stands for the module's delegates when they are removed from the map's lists.
void IgnoreMap(MapDatabase*) {}

}  // namespace

MapMatcherModule::MapMatcherModule(IMapElementSourcePtr source, const MapDatabasePtr& map, int matchingMode)
    : changeLink_(std::make_shared<ChangeLink>()), map_(map) {
    changeLink_->module = this;
    // Without a source the module still exists, but it has no matcher and registers no listeners,
    // so the methods below test matcher_ before using it.
    if (source == nullptr) return;
    matcher_ = std::make_unique<MapMatcher>(std::move(source), IRoadGraphPtr(), matchingMode);
    if (map_ == nullptr) return;
    // The delegates share ownership of the link instead of capturing the module, so a late
    // notification still finds a live mutex to lock. The link's address also identifies both
    // delegates when the destructor removes them.
    const std::shared_ptr<ChangeLink> link = changeLink_;
    // A map that opens or closes leaves the matcher's pieces stale either way.
    (void)map_->AddOpenedListener(
        MakeListenerDelegate<MapDatabase*>(link.get(), [link](MapDatabase*) { link->Fire(); }));
    (void)map_->AddClosedListener(
        MakeListenerDelegate<MapDatabase*>(link.get(), [link](MapDatabase*) { link->Fire(); }));
}

MapMatcherModule::~MapMatcherModule() {
    {
        // Waits for a change notification that is calling the module right now.
        std::lock_guard guard(changeLink_->mutex);
        // Cut before the listeners are removed, because a notification may still start between the
        // two steps; it then finds null and returns.
        changeLink_->module = nullptr;
    }
    if (map_ != nullptr) {
        const FunctionListenerDelegate<MapDatabase*, void (*)(MapDatabase*)> search(changeLink_.get(), &IgnoreMap);
        map_->RemoveOpenedListener(search);
        map_->RemoveClosedListener(search);
    }
    // Has to run before the lock below is taken, since unregistering goes through the
    // configuration service.
    DetachConfig();
    RecursiveLockGuard guard(lock_);
    matcher_.reset();
}

bool MapMatcherModule::Match(const std::vector<GpsFix>& fixes) {
    RecursiveLockGuard guard(lock_);
    if (matcher_ == nullptr) return false;
    const bool matched = matcher_->Match(fixes);
    // The position is refreshed whether or not the match succeeded. The fix and the candidates
    // change only when the matcher has a latest match; otherwise the earlier ones stay.
    matcher_->GetPosition(kept_);
    MatchedPosition latest;
    if (matcher_->GetLatestMatch(latest)) {
        keptFix_ = latest.fix;
        keptCandidates_ = std::move(latest.candidates);
    }
    return matched;
}

PositionInfo MapMatcherModule::GetPosition() {
    RecursiveLockGuard guard(lock_);
    return kept_;
}

bool MapMatcherModule::GetMatchReport(MatchReport& report) {
    RecursiveLockGuard guard(lock_);
    report.position = kept_;
    if (matcher_ != nullptr) matcher_->GetLookAheadPaths(report.lookAheadPaths);
    // Candidates are added after those the report already holds. The position is filled in either
    // way, and the result only tells whether there are kept candidates.
    report.candidates.reserve(report.candidates.size() + keptCandidates_.size());
    for (const MatchCandidate& candidate : keptCandidates_) report.candidates.emplace_back(candidate);
    return !keptCandidates_.empty();
}

void MapMatcherModule::SetRoute(IRouteItemCursorPtr route) {
    RecursiveLockGuard guard(lock_);
    if (matcher_ != nullptr) matcher_->SetRoute(std::move(route));
}

void MapMatcherModule::SetRoadGraph(IRoadGraphPtr graph) {
    RecursiveLockGuard guard(lock_);
    if (matcher_ != nullptr) matcher_->SetRoadGraph(std::move(graph));
}

void MapMatcherModule::SetIgnoreOneWay(bool ignore) {
    RecursiveLockGuard guard(lock_);
    if (matcher_ != nullptr) matcher_->SetIgnoreOneWay(ignore);
}

void MapMatcherModule::ReadSettings(const std::wstring& profilePath) {
    RecursiveLockGuard guard(lock_);
    if (matcher_ != nullptr) matcher_->ReadSettings(profilePath);
}

bool MapMatcherModule::SetWeights(int kind, const MatchWeights& weights) {
    // Added as floats in this order, as the weights were always checked.
    const float sum = weights.routeWeight + weights.distanceWeight + weights.courseWeight;
    const double wide = static_cast<double>(sum);
    // Both bounds are themselves allowed. A rejected sum leaves the matcher's weights as they
    // were, and the test needs no lock because it reads only the argument.
    if (wide < kMinWeightSum || wide > kMaxWeightSum) return false;
    RecursiveLockGuard guard(lock_);
    if (matcher_ == nullptr) return false;
    matcher_->SetWeights(kind, weights);
    return true;
}

bool MapMatcherModule::AttachConfig(const quor::RefCntPtr<PosSysConfig>& config) {
    quor::RefCntPtr<PosSysConfig> previous;
    {
        RecursiveLockGuard guard(lock_);
        // The swap is done under the lock and the service is called after it. The local reference
        // keeps the old configuration alive until its listener has been unregistered.
        previous = config_;
        config_ = config;
    }
    // The configuration service calls back under its own lock, which must never be taken
    // while the module's lock is held.
    if (previous != nullptr && !(previous == config)) {
        (void)previous->UnregisterListener(possys::kDefaultMapMatcher, kConfigRecordMapMatcher, this);
    }
    // A null configuration amounts to detaching: the old one has been unregistered by now and
    // config_ is already null.
    if (config == nullptr) return false;
    (void)config->RegisterListener(possys::kDefaultMapMatcher, kConfigRecordMapMatcher, 0, this, true);
    return true;
}

void MapMatcherModule::DetachConfig() {
    quor::RefCntPtr<PosSysConfig> config;
    {
        RecursiveLockGuard guard(lock_);
        // Emptying config_ makes a repeated call harmless: when the destructor follows an explicit
        // detach, it finds null and does not unregister twice.
        config = std::move(config_);
        config_ = nullptr;
    }
    // Outside the module's lock: the configuration service calls in under its own lock.
    if (config != nullptr) (void)config->UnregisterListener(possys::kDefaultMapMatcher, kConfigRecordMapMatcher, this);
}

void MapMatcherModule::Reset() {
    RecursiveLockGuard guard(lock_);
    if (matcher_ != nullptr) matcher_->ResetAll();
}

bool MapMatcherModule::GetIgnoreOneWay() {
    RecursiveLockGuard guard(lock_);
    return matcher_ != nullptr && matcher_->GetIgnoreOneWay();
}

int MapMatcherModule::GetGpsMode() {
    RecursiveLockGuard guard(lock_);
    return matcher_ != nullptr ? matcher_->GetGpsMode() : 1;
}

void MapMatcherModule::SetGpsMode(int mode) {
    RecursiveLockGuard guard(lock_);
    if (matcher_ != nullptr) matcher_->SetGpsMode(mode);
}

// QueryConfig and ApplyConfig rely on this test before their static_cast to MapMatcherRecord, so
// the record type has to be part of it.
bool MapMatcherModule::IsOwnRecord(const ConfigRecord& record) {
    return record.GetRecordType() == kConfigRecordMapMatcher && record.GetSectionName() == possys::kDefaultMapMatcher;
}

bool MapMatcherModule::QueryConfig(ConfigRecord& record) {
    if (!IsOwnRecord(record)) return false;
    // Held across both reads so that the two values belong together. The getters take the lock
    // again, which works only because it is recursive.
    RecursiveLockGuard guard(lock_);
    auto& own = static_cast<MapMatcherRecord&>(record);
    (void)own.ignoreOneWay.Accept(GetIgnoreOneWay() ? 1 : 0);
    (void)own.gpsMode.Accept(GetGpsMode());
    return true;
}

bool MapMatcherModule::ApplyConfig(const ConfigRecord& record) {
    if (!IsOwnRecord(record)) return false;
    RecursiveLockGuard guard(lock_);
    const auto& own = static_cast<const MapMatcherRecord&>(record);
    // Inactive fields are skipped, so a record can change one setting and leave the other alone. A
    // value of 0 or below turns the one-way setting off.
    if (own.ignoreOneWay.active) SetIgnoreOneWay(own.ignoreOneWay.value > 0);
    if (own.gpsMode.active) SetGpsMode(own.gpsMode.value);
    return true;
}

// Called from ChangeLink::Fire with the link's mutex held. It uses the matcher's Reset, whereas
// the module's own Reset calls ResetAll.
void MapMatcherModule::OnMapChanged() {
    RecursiveLockGuard guard(lock_);
    if (matcher_ != nullptr) matcher_->Reset();
}

MapMatcherModulePtr CreateMapMatcherModule(const MapDatabasePtr& map, int matchingMode) {
    IMapElementSourcePtr source;
    if (map != nullptr) {
        source = IMapElementSourcePtr(new (std::nothrow) KeptMapElementSource(map));
        // A failed allocation gives a null module here, so that it is not mistaken for one made
        // without a map, which exists but has no matcher.
        if (source == nullptr) return nullptr;
    }
    return MapMatcherModulePtr(new (std::nothrow) MapMatcherModule(std::move(source), map, matchingMode));
}

MapMatcherModulePtr CreateMapMatcherModule(IMapElementSourcePtr source, int matchingMode) {
    // No map is passed on, so no map listeners are registered and a matcher over a caller's own
    // source is not reset by map changes.
    return MapMatcherModulePtr(new (std::nothrow) MapMatcherModule(std::move(source), nullptr, matchingMode));
}
