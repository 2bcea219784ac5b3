// The position listener: stand-ins until it is built.
#include "app/shell/controller/CNavAppController.h"

void CNavAppController::OnPositionUpdate(const quor::IntfPtr<IGPSPosition>&) {}

void CNavAppController::OnGPSEvent(int) {}

bool CNavAppController::GetCurrentPosition(quor::IntfPtr<IGPSPosition>& out) {
    RecursiveLockGuard guard(positionLock_);
    out = currentPosition_;
    return static_cast<bool>(out);
}

bool CNavAppController::GetLastGpsPosition(float& longitude, float& latitude) {
    longitude = lastGpsLongitude_;
    latitude = lastGpsLatitude_;
    return lastGpsLongitude_ != 0.0f || lastGpsLatitude_ != 0.0f;
}
