/*
 * Decides whether the destination side's labels from one search can serve the next, and passes
 * progress on to the listener. ResetStore marks the store stale and notes the new distance;
 * RememberDestinationSide lifts the mark and records the parameters, level and destination that
 * CanReuseStore later compares.
 */
#include <algorithm>
#include <cmath>

#include "engine/mapdb/route/RouteProgress.h"
#include "engine/routing/search/RouteCalculator.h"
#include "platform/time/Clock.h"

namespace {

constexpr float kReuseDistanceFactor = 1.2f;
constexpr float kReuseMinimumDistance = 5000.0f;
constexpr int kFullProgress = 100;

}  // namespace

bool RouteCalculator::CanReuseStore(int level, float distance) const {
    // The new distance may exceed the stored one by a fifth but may not fall below 5000: a store
    // made for 10000 serves 5000 to 12000.
    return stale_ == 0 && level != 0 && level == storedLevel_ && routeValid_ != 0 && params_ == storedParams_ &&
           destination_ == storedDestination_ && distance <= kReuseDistanceFactor * storedDistance_ &&
           distance >= kReuseMinimumDistance;
}

void RouteCalculator::ResetStore(float distance) {
    stale_ = 1;
    // With no stored level, OtherEntry reads the working tables on every level.
    storedLevels_ = 0;
    for (LabelTable& table : stored_) table.Recycle();
    storedDistance_ = distance;
    storedProgress_ = 0;
    previousMeetingKey_.address = GraphAddress{};
    previousItems_.elements.clear();
}

void RouteCalculator::RememberDestinationSide() {
    stale_ = 0;
    storedParams_ = params_;
    storedLevel_ = searchLevel_;
    storedDestination_ = destination_;
    storedProgress_ = lastProgress_;
}

void RouteCalculator::Reset() {
    const RecursiveLockGuard hold(lock_);
    routeValid_ = 0;
    ReleaseAllSearchData();
    ReleaseSearchScratch();
    current_.elements.clear();
    routeTime_ = 0.0f;
    routeLength_ = 0.0f;
}

void RouteCalculator::NotifyProgress(int percent) {
    // The search, the route building and the completion each report on their own scale;
    // the listener only ever sees the furthest point reached.
    percent = std::min(percent, kFullProgress);
    // Repeats and steps back are dropped: after 60, a report of 40 goes nowhere.
    if (listener_ == nullptr || percent <= notifiedProgress_) return;
    notifiedProgress_ = percent;
    listener_->ReportProgress(percent);
}

bool RouteCalculator::ProgressRelay::IsCancelled() {
    return owner_->listener_ != nullptr && owner_->listener_->IsCancelled();
}

void RouteCalculator::ProgressRelay::SetProgress(int percent) { owner_->NotifyProgress(percent); }
