#pragma once
// The map screen's route calculation drawer: on the frozen map it draws a thick line from
// the leg's start to its destination that fills up from the start with the leg's progress,
// with the position arrow and the route flags on top, and lets the map control show it.
#include <cstdint>
#include <memory>

#include "engine/routing/component/AnimatedRouteCalculationDrawer.h"
#include "engine/routing/component/RoutingCoreLink.h"
#include "foundation/pointers/IntfPtr.h"

class CMapControlManager;
class IMapManagerCore;

namespace mapdrawer {
// Keeps the core link alive for the base class, which holds it by reference.
struct LinkKeeper {
    quor::IntfPtr<RoutingCoreLink> link;
};
}  // namespace mapdrawer

class CMapRouteCalculationDrawer final : private mapdrawer::LinkKeeper, public AnimatedRouteCalculationDrawer {
public:
    // The line's three strokes, in the canvas's colour format.
    static constexpr uint32_t kOuterColour = 0x61C3;
    static constexpr int32_t kOuterWidth = 13;
    static constexpr uint32_t kInnerColour = 0x7CFF;
    static constexpr int32_t kInnerWidth = 9;
    static constexpr uint32_t kProgressColour = 0xCBBF2;
    static constexpr int32_t kProgressWidth = 6;
    // Fixed width, anti-aliased.
    static constexpr uint32_t kLineStyle = 36;
    // Lets the GUI thread take the bitmap lock between frames.
    static constexpr uint32_t kFramePauseMs = 1;

    // The link must not be empty. The manager owns the drawer; core (for the 2-D switch) and
    // controller may be null and must outlive it.
    CMapRouteCalculationDrawer(quor::IntfPtr<RoutingCoreLink> link, CMapControlManager& manager,
                               IMapManagerCore* core, INavAppController* controller);
    ~CMapRouteCalculationDrawer() override;

    // One progress frame, on the thread that reported the progress.
    void Redraw() override;

private:
    // The line's ends in degrees: start to destination, or the vehicle to the start while the
    // leg has no destination. False while a target has no position.
    [[nodiscard]] bool LineEnds(const ITargetPtr& first, GeoPoint& from, GeoPoint& to);
    void DrawFrame(IMapControl& map, IRouteDrawingSurface& canvas, const GeoPoint& from, const GeoPoint& to,
                   int progress);

    CMapControlManager& mapManager_;
    IMapManagerCore* core_;
};

// The program's drawer over the core's link; null when the link is empty.
std::unique_ptr<IRouteCalculationDrawer> MakeMapRouteCalculationDrawer(quor::IntfPtr<RoutingCoreLink> link,
                                                                        CMapControlManager& manager,
                                                                        IMapManagerCore* core,
                                                                        INavAppController* controller);
