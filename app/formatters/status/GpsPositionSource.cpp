/*
 * Hands out the GPS manager's position object, or the override's answer when one is set, and gives
 * null if the core or its GPS manager is absent.
 */
#include "app/formatters/status/GpsPositionSource.h"

#include <mutex>

#include "engine/routing/position/IGPSManager.h"
#include "engine/routing/position/IGPSPosition.h"
#include "navcore/core/RariDidCoreImpl.h"

namespace {
std::mutex g_positionOverrideLock;
std::optional<quor::IntfPtr<IGPSPosition>> g_positionOverride;
}  // namespace

quor::IntfPtr<IGPSPosition> CurrentGpsPosition() {
    {
        // The block ends the lock before the core is asked, so the mutex is not held during calls
        // into the core.
        std::lock_guard guard(g_positionOverrideLock);
        if (g_positionOverride) return *g_positionOverride;
    }
    if (!RariDidCoreImpl::HasInstance()) return nullptr;
    const RariDidCoreImpl::Ptr core = RariDidCoreImpl::GetInstance();
    const quor::IntfPtr<IGPSManager> gps = core ? core->GetGPSManager(false) : nullptr;
    return gps ? gps->GetPositionObject() : nullptr;
}

void OverrideGpsPositionForTesting(std::optional<quor::IntfPtr<IGPSPosition>> position) {
    std::lock_guard guard(g_positionOverrideLock);
    g_positionOverride = std::move(position);
}
