/*
 * Keeps the state of a running calculation behind two recursive locks, one for the progress, the
 * leg and the shown flag, the other for the picture. Setters store and getters hand back copies
 * under the first lock, so a caller works with a value after the lock is left. The picture
 * differs: its reader stays inside the second lock until it releases it. Reset belongs before a
 * calculation, because nothing else here clears a cancel request or the leg.
 */
#include "engine/routing/component/IRouteCalculationDrawer.h"

#include "engine/routing/position/IGPSManager.h"
#include "engine/routing/position/PositionInfo.h"
#include "engine/routing/targets/ITarget.h"
#include "foundation/gfx/IBitmapContext.h"

IRouteCalculationDrawer::~IRouteCalculationDrawer() = default;

void IRouteCalculationDrawer::SetOverallProgress(int percent) {
    RecursiveLockGuard guard(stateLock_);
    overallProgress_ = percent;
}

void IRouteCalculationDrawer::SetLegProgress(int percent) { StoreLegProgress(percent); }

void IRouteCalculationDrawer::StoreLegProgress(int percent) {
    RecursiveLockGuard guard(stateLock_);
    legProgress_ = percent;
}

void IRouteCalculationDrawer::SetLeg(ITargetPtr from, ITargetPtr to) {
    RecursiveLockGuard guard(stateLock_);
    if (from) legStart_ = std::move(from);
    if (to) legDestination_ = std::move(to);
    // Without a manager or a fix the stored vehicle position stays as it is; after a Reset that
    // means (0, 0).
    if (IGPSManager* gps = GetGPSManager()) {
        PositionInfo position;
        gps->GetCurrentPosition(position);
        if (position.GetFixState() != PositionInfo::kFixStateNoData) {
            vehiclePosition_ = GeoPoint{position.longitude, position.latitude};
        }
    }
}

void IRouteCalculationDrawer::Reset() {
    RecursiveLockGuard guard(stateLock_);
    legProgress_ = 0;
    overallProgress_ = 0;
    vehiclePosition_ = GeoPoint{};
    legStart_ = ITargetPtr();
    legDestination_ = ITargetPtr();
    // The shown flag is left alone here; BeginCalculation and EndCalculation set it.
    cancel_ = false;
}

void IRouteCalculationDrawer::BeginCalculation() {
    RecursiveLockGuard guard(stateLock_);
    calculating_ = true;
}

void IRouteCalculationDrawer::EndCalculation() {
    RecursiveLockGuard guard(stateLock_);
    calculating_ = false;
}

bool IRouteCalculationDrawer::IsCalculationShown() {
    RecursiveLockGuard guard(stateLock_);
    return calculating_;
}

void IRouteCalculationDrawer::GetCurrentBitmap(IBitmapContextFPtr& out) {
    // A scoped guard would leave the lock at the return, and SetCurrentBitmap could then replace
    // the picture while the caller still draws from it.
    bitmapLock_.Enter();
    out = currentBitmap_;
}

void IRouteCalculationDrawer::ReleaseCurrentBitmap() { bitmapLock_.Leave(); }

bool IRouteCalculationDrawer::HasCurrentBitmap() {
    // The answer can be outdated as soon as the lock is left, so a reader should test the handle
    // from GetCurrentBitmap.
    RecursiveLockGuard guard(bitmapLock_);
    return currentBitmap_.IsValid();
}

void IRouteCalculationDrawer::SetCurrentBitmap(const IBitmapContextFPtr& bitmap) {
    RecursiveLockGuard guard(bitmapLock_);
    if (bitmap.Get() != currentBitmap_.Get()) currentBitmap_ = bitmap;
}

int IRouteCalculationDrawer::GetLegProgress() {
    RecursiveLockGuard guard(stateLock_);
    return legProgress_;
}

int IRouteCalculationDrawer::GetOverallProgress() {
    RecursiveLockGuard guard(stateLock_);
    return overallProgress_;
}

ITargetPtr IRouteCalculationDrawer::GetLegStart() {
    RecursiveLockGuard guard(stateLock_);
    return legStart_;
}

ITargetPtr IRouteCalculationDrawer::GetLegDestination() {
    RecursiveLockGuard guard(stateLock_);
    return legDestination_;
}

GeoPoint IRouteCalculationDrawer::GetVehiclePosition() {
    RecursiveLockGuard guard(stateLock_);
    return vehiclePosition_;
}
