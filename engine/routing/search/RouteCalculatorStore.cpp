#include <algorithm>
#include <cmath>

#include "engine/mapdb/route/RouteProgress.h"
#include "engine/mapdb/zones/ZoneRouting.h"
#include "engine/routing/search/RouteCalculator.h"
#include "platform/time/Clock.h"

namespace {

constexpr float kReuseDistanceFactor = 1.2f;
constexpr float kReuseMinimumDistance = 5000.0f;
constexpr uint32_t kProgressInterval = 200;  // ms
constexpr int kLowestShare = 5;
constexpr int kFullProgress = 100;

}  // namespace

bool RouteCalculator::CanReuseStore(int level, float distance) const {
    return stale_ == 0 && level != 0 && level == storedLevel_ && routeValid_ != 0 && params_ == storedParams_ &&
           destination_ == storedDestination_ && distance <= kReuseDistanceFactor * storedDistance_ &&
           distance >= kReuseMinimumDistance;
}

void RouteCalculator::ResetStore(float distance) {
    stale_ = 1;
    for (LabelTable& table : stored_) table.Release();
    storedDistance_ = distance;
    storedProgress_ = 0;
    previousMeetingKey_.address = GraphAddress{};
    previousItems_.elements.clear();
}

void RouteCalculator::KeepDestinationSide() {
    stale_ = 0;
    storedParams_ = params_;
    storedLevel_ = searchLevel_;
    storedDestination_ = destination_;
    storedProgress_ = lastProgress_;
    tables_[0].MoveTo(stored_[0]);
    if (searchLevel_ >= 2) {
        tables_[1].MoveTo(stored_[1]);
        tables_[2].MoveTo(stored_[2]);
    }
}

void RouteCalculator::Reset() {
    const RecursiveLockGuard hold(lock_);
    routeValid_ = 0;
    stale_ = 1;
    for (LabelTable& table : stored_) table.Release();
    for (LabelTable& table : tables_) table.Release();
    for (auto& side : transitions_) {
        for (LevelTransitionMap& map : side) map.Clear();
    }
    for (LabelHeap& heap : heaps_) heap.Clear();
    current_.elements.clear();
    for (auto& cursor : cursors_) {
        if (cursor) cursor->GetRestrictionMap().clear();
    }
    routeTime_ = 0.0f;
    routeLength_ = 0.0f;
    linkSet_.clear();
    scratch_.elements.clear();
    startScratch_.elements.clear();
}

int RouteCalculator::ProgressShareFor(float kilometres) {
    const int rounded = static_cast<int>(std::sqrt(std::max(kilometres, 0.0f)) + 0.5f);
    return std::clamp(kFullProgress - rounded, kLowestShare, kFullProgress);
}

void RouteCalculator::NotifyProgress(int percent) {
    // The search, the route building and the completion each report on their own scale;
    // the listener only ever sees the furthest point reached.
    percent = std::min(percent, kFullProgress);
    if (listener_ == nullptr || percent <= notifiedProgress_) return;
    notifiedProgress_ = percent;
    listener_->SetProgress(percent);
}

bool RouteCalculator::ReportProgress() {
    if (listener_ != nullptr && listener_->IsCancelled()) return false;
    const uint32_t now = platform::GetTickCount();
    if (now - lastReportTick_ < kProgressInterval) return true;
    lastReportTick_ = now;
    if (!(estimatedTotal_ != 0.0f)) return true;
    double ratio = std::fabs(static_cast<double>(progressShare_) * currentCost_ / estimatedTotal_);
    if (!(ratio < kFullProgress)) ratio = kFullProgress;  // also an impassable current cost
    const int p = static_cast<int>(ratio);
    if (p > lastProgress_) {
        lastProgress_ = p;
        NotifyProgress(std::min(p, progressShare_));
    }
    return true;
}

bool RouteCalculator::LoadZones(const std::wstring& mapPath) { return zones_ && zones_->Open(mapPath); }

bool RouteCalculator::ProgressRelay::IsCancelled() {
    return owner_->listener_ != nullptr && owner_->listener_->IsCancelled();
}

void RouteCalculator::ProgressRelay::SetProgress(int percent) { owner_->NotifyProgress(percent); }
