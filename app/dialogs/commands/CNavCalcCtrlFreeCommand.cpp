/*
 * Searches for the free rectangle by repeated halving. Do picks the area object for the current
 * map mode and starts from the point at its centre; ExpandArea then moves all four sides at once
 * between a blocked outer and an accepted inner rectangle. When the sides can no longer move
 * together, ExpandSides pushes them out one after the other through ExpandSide. Both searches ask
 * IsAreaFree about every candidate. container_ is the shared outer bound and has to be set before
 * ExpandArea is called, because ExpandSides reads the member and not the outer rectangle passed
 * in.
 */
#include "app/dialogs/commands/CNavCalcCtrlFreeCommand.h"

#include "app/controls/map/CNavMap.h"
#include "app/dialogs/commands/MapCommandSteps.h"
#include "app/shell/map/CMapControlManager.h"
#include "foundation/errors/CGUIException.h"
#include "gui/framework/CGUICompositeObject.h"

namespace {

// One pixel in 16.16 fixed point. Both searches stop refining once a side is no further than this
// from its outer bound.
constexpr int32_t kFreeAreaPixel = 1 << 16;
// Indexed by the map mode, so the order matters: mode 0 searches object 163, mode 1 object 183 and
// mode 2 object 207.
constexpr int32_t kFreeMapAreas[3] = {163, 183, 207};

// Halfway between two 16.16 values, without overflow.
int32_t HalfWay(int32_t a, int32_t b) { return static_cast<int32_t>((static_cast<int64_t>(a) + b) / 2); }

CGUIRect FreeRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    CGUIRect rect(x1, y1, x2, y2);
    return rect;
}

}  // namespace

void CNavCalcCtrlFreeCommand::Do() {
    try {
        CGUIObject* map = mapcommands::Find(mapcommands::kMapObject);
        CGUIObject* areas[3] = {mapcommands::Find(kFreeMapAreas[0]), mapcommands::Find(kFreeMapAreas[1]),
                                mapcommands::Find(kFreeMapAreas[2])};
        auto* navMap = dynamic_cast<CNavMap*>(map);
        if (navMap == nullptr || areas[0] == nullptr || areas[1] == nullptr || areas[2] == nullptr) {
            mapcommands::Fail("CNavCalcCtrlFreeCommand::Do(): one of the pointersis NULL.\n");
        }
        const int32_t mode = navMap->GetMapMode();
        // Keeps the index into areas within bounds. Returning here leaves free_ and the manager's
        // area as an earlier run set them.
        if (mode < 0 || mode > 2) return;
        CGUIObject& area = *areas[mode];
        container_ = FreeRect(area.GetAbsXPos(), area.GetAbsoluteY(), area.GetAbsXPosREdge(), area.GetAbsoluteBottom());
        const int32_t cx = HalfWay(container_.GetX1(), container_.GetX2());
        const int32_t cy = HalfWay(container_.GetY1(), container_.GetY2());
        areaChecks_ = 0;
        free_ = ExpandArea(area, container_, FreeRect(cx, cy, cx, cy));
        if (CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance()) {
            // The shift drops the fraction, so 98304 (1.5 pixels) becomes 1. free_ itself stays in
            // 16.16.
            static_cast<void>(manager->SetVisibleArea(free_.GetX1() >> 16, free_.GetY1() >> 16, free_.GetX2() >> 16,
                                                      free_.GetY2() >> 16));
        }
    } catch (const CGUIException&) {
        mapcommands::LogError("CNavCalcCtrlFreeCommand::Do(): Something wrong in this function.\n");
    }
}

bool CNavCalcCtrlFreeCommand::IsAreaFree(CGUIObject& object, const CGUIRect& rect) {
    ++areaChecks_;
    if (object.IsInvisible()) return true;
    auto* composite = object.IsCompositeObject() ? static_cast<CGUICompositeObject*>(&object) : nullptr;
    // A click-through composite does not block with its own rectangle, only with its visible
    // children. Every other visible object, composites included, blocks with its whole rectangle
    // and its children are not looked at.
    if (composite != nullptr && composite->IsClickThrough()) {
        for (int32_t i = 0; i < composite->GetNumberOfChildren(); ++i) {
            CGUIObject* child = composite->GetChild(i);
            if (child == nullptr || child->IsInvisible()) continue;
            if (!IsAreaFree(*child, rect)) return false;
        }
        return IsAreaFreeOfOverlays(rect);
    }
    return !rect.Overlaps(object.GetAbsoluteRect());
}

bool CNavCalcCtrlFreeCommand::IsAreaFreeOfOverlays(const CGUIRect& rect) {
    CGUIObject& volume = mapcommands::CheckedNamed(kVolumeControl, "Volume Control");
    if (!volume.IsInvisible() && !IsAreaFree(volume, rect)) return false;
    CGUIObject& toolbox = mapcommands::CheckedNamed(kToolboxMenu, "Toolbox menu");
    if (!toolbox.IsInvisible()) return IsAreaFree(toolbox, rect);
    return true;
}

// With the left side at 0 in outer and 100 pixels in inner, the first candidate has it at 50. If
// that is free, inner moves there and 25 is tried next; if it is blocked, outer moves there and 75
// is next.
CGUIRect CNavCalcCtrlFreeCommand::ExpandArea(CGUIObject& area, const CGUIRect& outer, const CGUIRect& inner) {
    // Iterative form of the halving: each round either moves outer in or inner out.
    CGUIRect out = outer;
    CGUIRect in = inner;
    for (;;) {
        const CGUIRect mid = FreeRect(HalfWay(out.GetX1(), in.GetX1()), HalfWay(out.GetY1(), in.GetY1()),
                                  HalfWay(out.GetX2(), in.GetX2()), HalfWay(out.GetY2(), in.GetY2()));
        if (!IsAreaFree(area, mid)) {
            if (!(mid == out)) {
                out = mid;
                continue;
            }
            return ExpandSides(area, in);  // outer and inner touch: only the sides can grow
        }
        // Going on needs more than a pixel of room on all four sides. Once one side is closer than
        // that to outer, the rest is left to the search by single sides.
        if (mid.GetX1() - out.GetX1() > kFreeAreaPixel && mid.GetY1() - out.GetY1() > kFreeAreaPixel &&
            out.GetX2() - mid.GetX2() > kFreeAreaPixel && out.GetY2() - mid.GetY2() > kFreeAreaPixel) {
            in = mid;
            continue;
        }
        return ExpandSides(area, mid);
    }
}

// Each result is the start of the next step, so the order decides who gets contested space: what
// the left side gains can stop the top side from growing, not the reverse.
CGUIRect CNavCalcCtrlFreeCommand::ExpandSides(CGUIObject& area, const CGUIRect& start) {
    CGUIRect r = ExpandSide(area, container_, start, Side::Left);
    r = ExpandSide(area, container_, r, Side::Top);
    r = ExpandSide(area, container_, r, Side::Right);
    return ExpandSide(area, container_, r, Side::Bottom);
}

CGUIRect CNavCalcCtrlFreeCommand::ExpandSide(CGUIObject& area, const CGUIRect& outer, const CGUIRect& inner,
                                             Side side) {
    CGUIRect out = outer;
    CGUIRect in = inner;
    const auto sideOf = [side](const CGUIRect& r) {
        switch (side) {
            case Side::Left: return r.GetX1();
            case Side::Top: return r.GetY1();
            case Side::Right: return r.GetX2();
            default: return r.GetY2();
        }
    };
    const auto withSide = [side](const CGUIRect& r, int32_t value) {
        switch (side) {
            case Side::Left: return FreeRect(value, r.GetY1(), r.GetX2(), r.GetY2());
            case Side::Top: return FreeRect(r.GetX1(), value, r.GetX2(), r.GetY2());
            case Side::Right: return FreeRect(r.GetX1(), r.GetY1(), value, r.GetY2());
            default: return FreeRect(r.GetX1(), r.GetY1(), r.GetX2(), value);
        }
    };
    for (;;) {
        const CGUIRect test = withSide(in, HalfWay(sideOf(in), sideOf(out)));
        if (!IsAreaFree(area, test)) {
            // Within one unit of the blocked side no smaller step is left.
            if (sideOf(test) == sideOf(in) || sideOf(test) == sideOf(out)) return in;
            out = test;
            continue;
        }
        // Left and top lie at or above their outer value and give a positive gap, right and bottom
        // a negative one, hence the two comparisons.
        const int32_t gap = sideOf(test) - sideOf(out);
        if (gap > kFreeAreaPixel || gap < -kFreeAreaPixel) {
            // Taking over an unchanged side would repeat the same round for ever.
            if (sideOf(test) == sideOf(in)) return test;
            in = test;
            continue;
        }
        return test;
    }
}
