// The warner's operations, its overlay and its creation.
#include <memory>
#include <new>
#include <utility>

#include "engine/render/canvas/IDrawingContext.h"
#include "engine/routing/component/IMapControl.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "navcore/core/CoreCreators.h"
#include "navcore/poiwarner/CanvasOverlayTarget.h"
#include "navcore/poiwarner/IPoiOverlayTarget.h"
#include "navcore/poiwarner/IPoiWarnerResults.h"
#include "navcore/poiwarner/IPoiWarnerServices.h"
#include "navcore/poiwarner/POIWarnerImpl.h"
#include "navcore/poiwarner/PoiWarnerGeometry.h"

namespace {

constexpr float kFallbackLookAheadSeconds = 10.0f;
constexpr uint32_t kOverlayColour = 255;
constexpr int32_t kOverlaySecondSetting = 0;
constexpr int32_t kMarkerSize = 5;
constexpr int32_t kMarkerStyle = 36;

}  // namespace

// Flattens the categories into one list of pairs. A category that lists its types is turned into
// pairs by TypesToRanges; one with an empty type set contributes its first and last as they come.
// A null or unresolvable category is skipped, and if none resolves, an empty list still replaces
// the previous types.
void POIWarnerImpl::SetWarnCategories(const std::vector<GeoResultPtr>& categories) {
    const std::shared_ptr<IPoiWarnerResults> results = GetPoiWarnerResults();
    std::vector<int32_t> ranges;
    for (const GeoResultPtr& category : categories) {
        std::set<int32_t> types;
        int32_t first = -1;
        int32_t last = -1;
        if (!results || !category || !results->GetCategoryTypes(category, types, first, last)) continue;
        if (types.empty()) {
            ranges.push_back(first);
            ranges.push_back(last);
        } else {
            const std::vector<int32_t> own = poiwarner::TypesToRanges(types);
            ranges.insert(ranges.end(), own.begin(), own.end());
        }
    }
    SetInterestingTypes(ranges, true);
}

void POIWarnerImpl::SetInterestingTypes(const std::vector<int32_t>& ids, bool asRanges) {
    RecursiveLockGuard guard(lock_);
    // enabled_ is atomic and read without the lock, so it is off while slots, memories and types
    // are exchanged. The old value is put back at the end, so a disabled warner stays disabled.
    const bool wasEnabled = enabled_.exchange(false);
    slots_ = POIWarningAreaTable();
    // Each memory gets its own current mode and hold time back, so a change of types leaves these
    // settings as they were.
    poiMemory_.Configure(poiMemory_.IsSimple(), poiMemory_.GetHoldTime());
    tmcMemory_.Configure(tmcMemory_.IsSimple(), tmcMemory_.GetHoldTime());
    config_.interestingTypeIds = ids;
    config_.typeIdsAreRanges = asRanges;
    enabled_ = wasEnabled;
}

void POIWarnerImpl::SetInterestingTypesText(const std::wstring& text, bool asRanges) {
    SetInterestingTypes(POIWarnerSettings::ParseIds(text), asRanges);
}

void POIWarnerImpl::SetTMCEventIds(const std::set<uint16_t>& events) {
    RecursiveLockGuard guard(lock_);
    config_.interestingTrafficEventIds = events;
    // The set decides whether traffic is processed: an empty one switches it off and any other
    // switches it on, overriding an earlier SetProcessTMC.
    processTmc_ = !events.empty();
    tmcMemory_.Configure(tmcMemory_.IsSimple(), tmcMemory_.GetHoldTime());
}

void POIWarnerImpl::SetTMCEventIdsText(const std::wstring& text) {
    std::set<uint16_t> events;
    for (const int32_t id : POIWarnerSettings::ParseIds(text)) events.insert(static_cast<uint16_t>(id));
    SetTMCEventIds(events);
}

void POIWarnerImpl::EnableWarnings(bool on) {
    RecursiveLockGuard guard(lock_);
    enabled_ = on;
    if (!on) {
        auto empty = std::make_shared<WarningSet>();
        // The empty set is stored before it is raised, so a listener asking GetCurrentWarnings
        // already sees it. The lock is held during the raise; being recursive, it lets a listener
        // call back on this thread.
        currentWarnings_ = empty;
        warningActive_ = false;
        warningListeners_.Raise(empty);
    }
    ResetSlotsAndMemories();
}

void POIWarnerImpl::SetProcessTMC(bool on) {
    RecursiveLockGuard guard(lock_);
    processTmc_ = on;
    tmcMemory_.Configure(tmcMemory_.IsSimple(), tmcMemory_.GetHoldTime());
}

void POIWarnerImpl::SetVoiceWarnings(bool on) {
    RecursiveLockGuard guard(lock_);
    voiceWarnings_ = on;
}

void POIWarnerImpl::SetDemoMode(bool on) {
    RecursiveLockGuard guard(lock_);
    demoLevel_ = on ? config_.demoLevelAtLeastOne : 0;
}

void POIWarnerImpl::SetLookAheadSeconds(float seconds) {
    RecursiveLockGuard guard(lock_);
    // Zero, negative and NaN values fail the comparison and give the fallback: -3 becomes 10
    // seconds, while 2.5 stays 2.5.
    lookAheadSeconds_ = seconds > 0.0f ? seconds : kFallbackLookAheadSeconds;
}

void POIWarnerImpl::SetMapControl(quor::IntfPtr<IMapControl> mapControl) {
    RecursiveLockGuard guard(lock_);
    mapControl_ = std::move(mapControl);
}

void POIWarnerImpl::OnOverlayDraw(IDrawingContext* drawingContext) {
    if (drawingContext == nullptr) return;
    CanvasOverlayTarget target(*drawingContext);
    DrawOverlay(target);
}

// Holds the lock for the whole loop, because the entries belong to currentWarnings_, which other
// calls replace.
void POIWarnerImpl::DrawOverlay(IPoiOverlayTarget& target) {
    RecursiveLockGuard guard(lock_);
    if (!enabled_ || !IsDemoMode() || !mapControl_ || !currentWarnings_->active) return;
    for (const WarningEntry& entry : currentWarnings_->entries) {
        target.SetColour(kOverlayColour);
        target.SetSecondSetting(kOverlaySecondSetting);
        // Entries without a POI result, such as traffic messages, and results without a position
        // get no marker.
        ResultAttributes* attributes = entry.poiResult ? entry.poiResult->GetAttributes() : nullptr;
        GeoPoint at;
        if (attributes != nullptr && attributes->GetPoint(ResultAttributes::kPosition, at)) {
            target.DrawMarker(at, kMarkerSize, kMarkerStyle);
        }
    }
}

// The shared pointer is copied under the lock, so the caller's set stays alive after a newer one
// is published.
WarningSetPtr POIWarnerImpl::GetCurrentWarnings() {
    RecursiveLockGuard guard(lock_);
    return currentWarnings_;
}

quor::RefCntPtr<IPOIWarner> CreatePOIWarner(const quor::IntfPtr<IRariDidCoreLink>& link) {
    if (!link || !link->IsCoreOpen()) return nullptr;
    // nothrow covers only the warner's own allocation, which then yields a null pointer; an
    // exception from its constructor still reaches the caller.
    return quor::RefCntPtr<IPOIWarner>(new (std::nothrow) POIWarnerImpl(link, CreateCoreLinkWarnerServices(link)));
}

void RegisterPOIWarner() { SetPOIWarnerCreator(&CreatePOIWarner); }
