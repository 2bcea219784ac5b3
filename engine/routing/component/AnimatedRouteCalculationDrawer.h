#pragma once
// The route calculation drawer of the map screen, short of its progress picture: it redraws
// only for progress steps worth showing, freezes the map as the picture, and plays the zoom
// from the map view to the vehicle position after a calculation. The concrete drawer
// supplies Redraw. The animation blocks its caller for about four seconds.
#include <cstdint>

#include "engine/routing/component/IRouteCalculationDrawer.h"
#include "foundation/geo/GeoRect.h"
#include "foundation/pointers/IntfPtr.h"

class IRouteDrawingContext;
class IRouteDrawingSurface;
class IMapControl;
class IMapControlManager;
class INavAppController;
class RoutingCoreLink;

class AnimatedRouteCalculationDrawer : public IRouteCalculationDrawer {
public:
    static constexpr int kFullProgress = 100;
    // Smaller steps of the leg progress are not drawn.
    static constexpr int kRedrawStep = 5;
    static constexpr uint32_t kPhaseMs = 2000;
    static constexpr uint32_t kFrameWaitMs = 10;
    // Degrees around the vehicle position that the zoom ends on.
    static constexpr float kPositionMargin = 0.0002f;
    static constexpr uint32_t kFrameColour = 0x000000;
    static constexpr uint32_t kFrameShadowColour = 0xFFFFFF;
    // Hundredths of a pixel: the shadow lies 2 pixels right and down.
    static constexpr int32_t kFrameShadowOffset = 200;
    static constexpr int32_t kFrameLineWidth = 32;

    // The target rectangle in hundredths of a screen pixel.
    struct PixelRect {
        int32_t left = 0;
        int32_t top = 0;
        int32_t right = 0;
        int32_t bottom = 0;
        bool operator==(const PixelRect&) const = default;
    };

    // None is owned; the manager and the controller may be null and must outlive the drawer.
    AnimatedRouteCalculationDrawer(RoutingCoreLink& link, IMapControlManager* manager, INavAppController* controller);
    ~AnimatedRouteCalculationDrawer() override;

    void SetLegProgress(int percent) override;
    void SetLeg(ITargetPtr from, ITargetPtr to) override;
    void Reset() override;
    bool IsCalculationShown() override;
    void ShowPlanArea() override;
    void ZoomToPosition() override;

    // The frame for f (100: the whole canvas, 0: the target rectangle).
    static PixelRect FrameRect(const PixelRect& target, int32_t width, int32_t height, int32_t f);
    // The target rectangle widened or heightened symmetrically to the canvas's aspect ratio;
    // false for a rectangle or canvas without height.
    [[nodiscard]] static bool FitToAspect(PixelRect& rect, int32_t width, int32_t height);
    PixelRect GetTargetRect() const { return target_; }

protected:
    IGPSManager* GetGPSManager() override;
    IMapControl* GetMapControl();
    IMapControlManager* GetManager() const { return manager_; }
    // A copy of the bitmap of the map control as the picture; without one the picture stays
    // as it is.
    // The map control's bitmap as it stands, copied under its lock; null without one.
    IBitmapContextFPtr CopyMapBitmap(IMapControl& map);
    void TakeSnapshot(IMapControl& map);
    // The canvas of this calculation, made on first use at the size of the map control's
    // bitmap; empty when the map control gives none. Reset drops it.
    quor::IntfPtr<IRouteDrawingSurface> ProgressCanvas(IMapControl& map);

private:
    // The screen rectangle of the area, ordered and fitted to the canvas; false when it has none.
    [[nodiscard]] bool ProjectTarget(const GeoRect& area, int32_t width, int32_t height);
    void DrawFrameRound(IMapControl& map, int32_t width, int32_t height, int32_t f);
    void DrawZoomRound(const IBitmapContextFPtr& picture, int32_t width, int32_t height, int32_t q);
    static void DrawFrame(IRouteDrawingContext& context, const PixelRect& frame);
    // Renders the canvas into the picture and lets the map screen show it.
    void Present();
    // Rounds until the phase's time has passed, then the last step if it was not drawn.
    template <class Round>
    void RunPhase(Round round);
    void ShowOnMap(IMapControl& map, const GeoRect& area);

    RoutingCoreLink& link_;
    IMapControlManager* manager_;
    INavAppController* controller_;
    PixelRect target_;
    quor::IntfPtr<IRouteDrawingSurface> canvas_;
};
