#pragma once
// Flags on the route plan's targets: the start flag on the first, intermediate flags on
// the stops between, the destination flag on the last (a single target gets the start and
// the destination flag). Targets of type 2 get none.
#include <memory>

#include "app/shell/map/CMapOverlay.h"

class GUIBitmapPair;
class IMapManagerCore;

class CTargetFlagOverlay : public CMapOverlay {
public:
    // The flag's foot, in hundredths of a pixel from the target's point.
    static constexpr int32_t kFlagOffsetX = 700;
    static constexpr int32_t kFlagOffsetY = -700;
    static constexpr int32_t kUnflaggedType = 2;

    // The core is not owned and may be null.
    explicit CTargetFlagOverlay(IMapManagerCore* core);
    ~CTargetFlagOverlay() override;

    void OnDrawOverlay(ICanvas& canvas) override { Draw(canvas); }
    virtual void Draw(ICanvas& canvas);
    // Nothing once the start picture is loaded.
    virtual void LoadPictures();

    bool HasStartPicture() const { return start_ != nullptr; }

private:
    void DrawFlag(ICanvas& canvas, const RouteFlagTarget& target, const GUIBitmapPair& picture);

    IMapManagerCore* core_;
    std::unique_ptr<GUIBitmapPair> start_;
    std::unique_ptr<GUIBitmapPair> intermediate_;
    std::unique_ptr<GUIBitmapPair> destination_;
};
