// The map control manager's views: the map and schematic rectangles that create and size
// them, the bitmap hand-over to the GUI's controls, the visible area and the map centre,
// and the drawing switch. All on the GUI thread.
#include "app/shell/map/CMapControlManager.h"

#include "app/shell/map/CTargetFlagOverlay.h"
#include "engine/render/schematic/PictureSize.h"
#include "engine/routing/component/IRouteCalculationDrawer.h"
#include "foundation/geo/GeoRectMicro.h"
#include "foundation/gfx/IBitmapContext.h"

namespace {

// Each side of the visible area loses a tenth of the width, the bottom a quarter of the height.
constexpr float kVisibleSideShare = 0.1f;
constexpr float kVisibleBottomShare = 0.25f;

ScreenRect MakeRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    return ScreenRect{left, top, right, bottom};
}

// Shared edges count as inside, so a rectangle lies inside itself.
bool Inside(const ScreenRect& inner, const ScreenRect& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

ScreenPoint CenterOf(const ScreenRect& rect) {
    const GeoPointMicro centre = GeoRectMicro{rect.left, rect.top, rect.right, rect.bottom}.Center();
    return ScreenPoint{centre.x, centre.y};
}

}  // namespace

// Returns whether the rectangle changed, not whether a view exists. The first change with a core
// present creates the view; later ones resize it. Without a core the rectangle is just remembered.
bool CMapControlManager::SetMapRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    const ScreenRect rect = MakeRect(left, top, right, bottom);
    if (rect == mapRect_) return false;
    mapRect_ = rect;
    if (core_ == nullptr) return true;
    if (mapViewCreated_) {
        static_cast<void>(core_->ResizeMapView(MapWidth(), MapHeight()));
        ApplyPositionArrowOffsets();
        return true;
    }
    // The overlay is passed as a plain pointer and stays owned by the manager.
    mapViewCreated_ = core_->CreateMapView(MapWidth(), MapHeight(), positionOverlay_.get());
    if (mapViewCreated_) {
        // The core wires the view to routing itself; the calculation drawer draws on this view.
        if (!drawer_) drawer_ = core_->CreateRouteCalculationDrawer(*this);
        if (targetFlagOverlay_ != nullptr) static_cast<void>(targetFlagOverlay_->Register(core_->GetMapListeners()));
        // These calls rely on mapViewCreated_ being set already: ApplyPositionArrowOffsets returns
        // at once without it. The limits precede the restored area, as in OnMapOpened.
        ApplyResolutionLimits();
        RestoreLastVisibleArea();
        ApplyAutoZoomSettings();
        ApplyPositionArrowOffsets();
        ApplyStreetNames2D();
    }
    return true;
}

// Handles both schematics: the references pick the rectangle and flag of the one that is meant, so
// assignments below go straight to the members. Returns false only if the rectangle is unchanged.
bool CMapControlManager::SetSchematicRect(bool main, const ScreenRect& rect) {
    ScreenRect& stored = main ? mainSchematicRect_ : secondarySchematicRect_;
    bool& created = main ? mainSchematicCreated_ : secondarySchematicCreated_;
    if (rect == stored) return false;
    // The core gets only the size; the position is kept here for the getters.
    const PictureSize size{rect.right - rect.left, rect.bottom - rect.top};
    if (core_ != nullptr) {
        if (created) {
            static_cast<void>(core_->ResizeSchematic(main, size));
        } else {
            created = core_->CreateSchematic(main, size);
            // Both styles are handed over together, once the secondary schematic is requested, so
            // ReadSchematicParams has to run before that.
            if (!main) core_->SetSchematicStyles(primaryParams_, secondaryParams_);
        }
    }
    stored = rect;
    return true;
}

bool CMapControlManager::SetMainSchematicRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    return SetSchematicRect(true, MakeRect(left, top, right, bottom));
}

bool CMapControlManager::SetSecondarySchematicRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    return SetSchematicRect(false, MakeRect(left, top, right, bottom));
}

// Until the schematic exists this returns false and leaves the output untouched.
bool CMapControlManager::GetMainSchematicRect(ScreenRect& out) const {
    if (!mainSchematicCreated_) return false;
    out = mainSchematicRect_;
    return true;
}

bool CMapControlManager::GetSecondarySchematicRect(ScreenRect& out) const {
    if (!secondarySchematicCreated_) return false;
    out = secondarySchematicRect_;
    return true;
}

// Hands out the route calculation's bitmap while the calculation is shown, otherwise the locked
// map bitmap. The flags record which source was used, so that ReleaseMapBitmap gives back the
// right one even if the calculation ends in between.
bool CMapControlManager::AcquireMapBitmap(kit::KitTarget*& handle) {
    handle = nullptr;
    if (!mapViewCreated_ || core_ == nullptr) return false;
    IBitmapContextFPtr bitmap;
    if (drawer_ != nullptr && drawer_->IsCalculationShown()) {
        drawer_->GetCurrentBitmap(bitmap);
        // Set before the null check below, so a release after a failed acquire still reaches the
        // source that was asked.
        drawerBitmapAcquired_ = true;
    } else {
        bitmap = core_->LockMapBitmap();
        mapBitmapAcquired_ = true;
    }
    if (!bitmap) return false;
    handle = bitmap->GetKitImage();
    return true;
}

// Goes by the recorded flag, not by what is shown now. Each flag is cleared as it is used, so a
// second call does not unlock twice; with nothing acquired it still returns true.
bool CMapControlManager::ReleaseMapBitmap() {
    if (!mapViewCreated_ || core_ == nullptr) return false;
    if (drawerBitmapAcquired_) {
        drawerBitmapAcquired_ = false;
        if (drawer_ != nullptr) drawer_->ReleaseCurrentBitmap();
    } else if (mapBitmapAcquired_) {
        mapBitmapAcquired_ = false;
        core_->UnlockMapBitmap();
    }
    return true;
}

// On failure both outputs are null. After success the caller must call ReleaseSchematicBitmap for
// the same schematic.
bool CMapControlManager::AcquireSchematicBitmap(bool main, kit::KitTarget*& handle, kit::KitBitmap*& mask) {
    handle = nullptr;
    mask = nullptr;
    if (!(main ? mainSchematicCreated_ : secondarySchematicCreated_) || core_ == nullptr) return false;
    const IBitmapContextFPtr bitmap = core_->LockSchematic(main);
    if (!bitmap) return false;
    const SchematicStyle& params = main ? primaryParams_ : secondaryParams_;
    // The style's background colour becomes the transparent one before the image and mask are
    // fetched.
    static_cast<void>(bitmap->SetTransparentColour(params.backgroundColor));
    handle = bitmap->GetKitImage();
    mask = bitmap->GetMask();
    return true;
}

// Unlike the map bitmap, no flag records the lock: every call unlocks, so call it once per
// successful acquire.
bool CMapControlManager::ReleaseSchematicBitmap(bool main) {
    if (!(main ? mainSchematicCreated_ : secondarySchematicCreated_) || core_ == nullptr) return false;
    core_->UnlockSchematic(main);
    return true;
}

bool CMapControlManager::AcquireMainSchematicBitmap(kit::KitTarget*& handle, kit::KitBitmap*& mask) {
    return AcquireSchematicBitmap(true, handle, mask);
}

bool CMapControlManager::ReleaseMainSchematicBitmap() { return ReleaseSchematicBitmap(true); }

bool CMapControlManager::AcquireSecondarySchematicBitmap(kit::KitTarget*& handle, kit::KitBitmap*& mask) {
    return AcquireSchematicBitmap(false, handle, mask);
}

bool CMapControlManager::ReleaseSecondarySchematicBitmap() { return ReleaseSchematicBitmap(false); }

bool CMapControlManager::SetVisibleArea(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    // Here dx is negative because it is taken from left minus right; subtracting it moves the left
    // edge inwards and adding it does the same for the right edge. For 0, 0, 480, 272, dx is -48
    // and dy is 68, which gives 48, 0, 432, 204.
    const auto dx = static_cast<int32_t>(static_cast<float>(left - right) * kVisibleSideShare);
    const auto dy = static_cast<int32_t>(static_cast<float>(bottom - top) * kVisibleBottomShare);
    const ScreenRect candidate = MakeRect(left - dx, top, right + dx, bottom - dy);
    // The shrunken rectangle is tested, not the one passed in. If it is refused, the previous
    // visible area stays in force.
    if (!mapViewCreated_ || !Inside(candidate, mapRect_)) return false;
    visibleArea_ = candidate;
    return true;
}

// An area without width or height counts as not set; the output is then left alone.
bool CMapControlManager::GetVisibleArea(ScreenRect& out) const {
    if (visibleArea_.right - visibleArea_.left <= 0 || visibleArea_.bottom - visibleArea_.top <= 0) return false;
    out = visibleArea_;
    return true;
}

// The centre type read by LoadMapSettings picks the source. With a 480 by 272 map at the origin
// and the visible area 48, 0, 432, 204, type 0 gives 240, 136 and type 1 gives 240, 102.
void CMapControlManager::GetCenterPoint(ScreenPoint& out) const {
    // Stays the answer when the view or a fitting visible area is lacking, and for unknown types.
    out = ScreenPoint{0, 0};
    switch (mapCenterType_) {
        case 0:
            if (mapViewCreated_) out = CenterOf(mapRect_);
            break;
        case 1:
            if (mapViewCreated_ && Inside(visibleArea_, mapRect_)) out = CenterOf(visibleArea_);
            break;
        case 2:
            // The fixed centre needs no view.
            out = ScreenPoint{kFixedCenterX, kFixedCenterY};
            break;
        default:
            break;
    }
}

// Drawing stays suspended until ResumeMapDrawing is called; both return false without a view or a
// core.
bool CMapControlManager::SuspendMapDrawing() {
    if (!mapViewCreated_ || core_ == nullptr) return false;
    core_->SuspendDrawing(true);
    return true;
}

bool CMapControlManager::ResumeMapDrawing() {
    if (!mapViewCreated_ || core_ == nullptr) return false;
    core_->SuspendDrawing(false);
    return true;
}
