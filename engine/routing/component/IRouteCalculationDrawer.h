#pragma once
// The progress picture of a route calculation: the calculation's observer (which leg runs,
// how far it got, whether to stop) and the picture the map shows meanwhile, with the state
// the concrete drawers share. The state lock guards the flags, the progress values and the
// leg; the bitmap lock guards the current picture and is held by a reader from
// GetCurrentBitmap to ReleaseCurrentBitmap, so the picture is not replaced while it is
// shown. The drawing operations are the map screen's.
//
// Other names of the same operations: SetLeg is SetTargets, IsCalculationShown is
// IsCalculating, Cancel is RequestCancel, ShowPlanArea is PrepareSnapshot, ZoomToPosition
// is FinishAnimation, Redraw is DrawProgress, SetLegProgress is SetProgress.
#include <atomic>

#include "engine/routing/component/IRouteCalculationProgress.h"
#include "engine/routing/targets/Forward.h"
#include "foundation/geo/GeoPoint.h"
#include "foundation/gfx/Forward.h"
#include "foundation/threads/RecursiveLock.h"

class IGPSManager;

class IRouteCalculationDrawer : public IRouteCalculationProgress {
public:
    IRouteCalculationDrawer() = default;
    ~IRouteCalculationDrawer() override;
    IRouteCalculationDrawer(const IRouteCalculationDrawer&) = delete;
    IRouteCalculationDrawer& operator=(const IRouteCalculationDrawer&) = delete;

    bool IsCancelRequested() override { return cancel_; }
    // Stored under the state lock.
    void SetOverallProgress(int percent) override;
    void SetLegProgress(int percent) override;
    // The leg's start and destination; an empty handle keeps the stored one. The vehicle
    // position is taken as well when the GPS manager has one.
    virtual void SetLeg(ITargetPtr from, ITargetPtr to);

    // Before a calculation: progress 0, position (0, 0), the leg forgotten, cancel cleared.
    virtual void Reset();
    virtual void BeginCalculation();
    virtual void EndCalculation();
    virtual bool IsCalculationShown();
    // The user's request to stop; it holds until the next Reset.
    void Cancel() { cancel_ = true; }

    // Enters the bitmap lock and hands out the picture (empty when there is none); the lock
    // is held until ReleaseCurrentBitmap on the same thread.
    void GetCurrentBitmap(IBitmapContextFPtr& out);
    void ReleaseCurrentBitmap();
    bool HasCurrentBitmap();
    // Keeps the picture (empty drops it); the picture already held changes nothing.
    void SetCurrentBitmap(const IBitmapContextFPtr& bitmap);

    // Shows the route plan's area on the map and freezes it as the picture.
    virtual void ShowPlanArea() = 0;
    // Plays the zoom from the map view to the vehicle position.
    virtual void ZoomToPosition() = 0;
    // Draws the progress picture into the current bitmap.
    virtual void Redraw() = 0;

    int GetLegProgress();
    int GetOverallProgress();
    ITargetPtr GetLegStart();
    ITargetPtr GetLegDestination();
    GeoPoint GetVehiclePosition();

protected:
    // Where the vehicle position comes from; none by default.
    virtual IGPSManager* GetGPSManager() { return nullptr; }
    // Stores the leg progress under the state lock, without drawing.
    void StoreLegProgress(int percent);
    RecursiveLock& StateLock() { return stateLock_; }

private:
    RecursiveLock stateLock_;
    bool calculating_ = false;
    std::atomic<bool> cancel_{false};
    int legProgress_ = 0;
    int overallProgress_ = 0;
    ITargetPtr legStart_;
    ITargetPtr legDestination_;
    GeoPoint vehiclePosition_;
    RecursiveLock bitmapLock_;
    IBitmapContextFPtr currentBitmap_;
};
