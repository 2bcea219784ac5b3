/*
 * Draws a picture beside each route target that has a visible position, choosing it by the
 * target's place in the plan. The constructor registers with the core's map listeners, and each
 * drawing pass asks the core for the targets afresh. LoadPictures must have loaded the start
 * picture first; until then Draw does nothing.
 */
#include "app/shell/map/CTargetFlagOverlay.h"

#include "app/shell/map/MapPicture.h"
#include "foundation/gfx/GUIBitmapPair.h"
#include "foundation/settings/SettingsStore.h"

namespace {

constexpr const wchar_t* kStartKey = L"/Settings/TargetFlag/Pic";
constexpr const wchar_t* kIntermediateKey = L"/Settings/TargetFlag/PicOver";
constexpr const wchar_t* kDestinationKey = L"/Settings/TargetFlag/PicEnd";

std::unique_ptr<GUIBitmapPair> LoadFlag(SettingsStore& store, const wchar_t* key) {
    std::wstring name;
    // Clearing discards anything a failed read left in the name, so the load gets the bare base
    // path.
    if (!store.GetString(SettingsStore::kApplicationSettings, key, name)) name.clear();
    return LoadInstalledPicture(name);
}

}  // namespace

CTargetFlagOverlay::CTargetFlagOverlay(IMapManagerCore* core) : core_(core) {
    if (core_ != nullptr) static_cast<void>(Register(core_->GetMapListeners()));
}

CTargetFlagOverlay::~CTargetFlagOverlay() { Unregister(); }

void CTargetFlagOverlay::LoadPictures() {
    // The start picture alone marks the set as loaded; while it is missing, a later call reads all
    // three again.
    if (start_ != nullptr) return;
    const CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    if (!store) return;
    start_ = LoadFlag(*store, kStartKey);
    intermediate_ = LoadFlag(*store, kIntermediateKey);
    destination_ = LoadFlag(*store, kDestinationKey);
}

void CTargetFlagOverlay::Draw(ICanvas& canvas) {
    if (core_ == nullptr || start_ == nullptr) return;
    const std::vector<RouteFlagTarget> targets = core_->GetRouteTargets();
    const size_t n = targets.size();
    if (n == 0) return;
    DrawFlag(canvas, targets[0], *start_);
    if (intermediate_ == nullptr) return;
    // Writing i + 1 < n keeps both ends out: with four targets it draws 1 and 2, with one target
    // none.
    for (size_t i = 1; i + 1 < n; ++i) DrawFlag(canvas, targets[i], *intermediate_);
    if (destination_ != nullptr) DrawFlag(canvas, targets[n - 1], *destination_);
}

void CTargetFlagOverlay::DrawFlag(ICanvas& canvas, const RouteFlagTarget& target, const GUIBitmapPair& picture) {
    if (target.type == kUnflaggedType || !target.hasPosition || !canvas.IsVisible(target.position)) return;
    ViewPoint at;
    if (!canvas.ProjectPoint(target.position, at, 0)) return;
    // The offsets are hundredths of a pixel like the point: (12000, 8000) becomes (12700, 7300),
    // seven pixels along each axis.
    at.x += kFlagOffsetX;
    at.y += kFlagOffsetY;
    static_cast<void>(DrawPicture(canvas, at, picture));
}
