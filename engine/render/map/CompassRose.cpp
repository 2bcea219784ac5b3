/*
 * Builds the rose as polylines around one centre in flat map pixels, then passes every point
 * through the projection's tilt, and draws what is left with a GDI pen. Since the tilt comes last,
 * the centre is first untilted from the screen position where it should appear. The projection
 * works in hundredths of a pixel, while the strokes are whole pixels.
 */
#include "engine/render/map/CompassRose.h"

#include <cmath>
#include <cstdlib>

#include "engine/render/view/IProjection.h"
#include "engine/render/view/ScreenRounding.h"
#include "platform/gdi/Gdi.h"

namespace gdi = platform::gdi;

namespace {

// The rose's own degree factor (pi as 3.14159) and the circle's finer one.
constexpr double kRoseDegree = 3.14159 / 180.0;
constexpr double kCircleDegree = 0.017453292519944444;
constexpr int32_t kTickStart = 50;
constexpr int32_t kTickEnd = 70;
constexpr int32_t kArrowRadius = 55;
constexpr double kArrowSpread = 0.15;
constexpr int32_t kAnchorInset = 7500;  // hundredths: 75 pixels
constexpr int32_t kCirclePoints = 360;
constexpr int kPenWidth = 2;
// Beyond this the GDI's wide pens leave their 16.16 range; nothing so far off is on a screen.
constexpr int32_t kFarthestPixel = 16383;

int32_t RoundAway(double v) { return TruncToInt32(v < 0.0 ? v - 0.5 : v + 0.5); }

gdi::Point Pixel(ScreenPoint p) { return gdi::Point{RoundHundredths(p.x), RoundHundredths(p.y)}; }

// One direction of the rose: its tick and the frame its letter is drawn in.
struct Arm {
    // Both axes are a quarter of the tick, about 5 pixels long; up points outwards from the
    // centre. Letters use negative y, so they stand between the centre and the tick, with y = -1
    // nearest the tick.
    gdi::Point base, end, up, right;
    // base + x right + y up.
    gdi::Point At(int32_t x, int32_t y) const {
        return gdi::Point{base.x + x * right.x + y * up.x, base.y + x * right.y + y * up.y};
    }
};

}  // namespace

gdi::Point PolarOffset(double angle, int32_t radius) {
    return gdi::Point{RoundAway(radius * std::cos(angle)), RoundAway(radius * std::sin(angle))};
}

std::vector<std::vector<gdi::Point>> CompassRoseStrokes(gdi::Point anchor, double rotation,
                                                        const IProjection& projection) {
    ScreenPoint centre;
    // With a horizon the rose goes to the middle of the screen: a width of 480 gives 48000 / 2 =
    // 24000, or pixel 240. Otherwise it hangs off the anchor: x = 240 gives 24000 - 7500 = 16500,
    // or pixel 165.
    if (projection.GetHorizonRow() != 0) {
        int32_t w = 0, h = 0;
        projection.GetScreenSize(w, h);
        centre = projection.UntiltPoint(ScreenPoint{SaturatingMultiply(w, 100) / 2, SaturatingMultiply(h, 100) / 2});
    } else {
        centre = projection.UntiltPoint(ScreenPoint{SaturatingAdd(SaturatingMultiply(anchor.x, 100), -kAnchorInset),
                                                    SaturatingAdd(SaturatingMultiply(anchor.y, 100), -kAnchorInset)});
    }
    const gdi::Point c = Pixel(centre);
    const double phi = rotation * kRoseDegree;
    const gdi::Point p50 = PolarOffset(phi, kTickStart), p70 = PolarOffset(phi, kTickEnd);
    // At rotation 0 the tick runs from 50 to 70, so f is 20 >> 2 = 5 and h is 0.
    const int32_t f = (p70.x - p50.x) >> 2, h = (p70.y - p50.y) >> 2;
    // Screen y grows downwards, so north is (sin, -cos) and turns clockwise as the rotation grows.
    // The other arms are the same offsets in quarter turns, and their letters turn with them.
    const Arm north{{c.x + p50.y, c.y - p50.x}, {c.x + p70.y, c.y - p70.x}, {h, -f}, {f, h}};
    const Arm east{{c.x + p50.x, c.y + p50.y}, {c.x + p70.x, c.y + p70.y}, {f, h}, {-h, f}};
    const Arm south{{c.x - p50.y, c.y + p50.x}, {c.x - p70.y, c.y + p70.x}, {-h, f}, {-f, -h}};
    const Arm west{{c.x - p50.x, c.y - p50.y}, {c.x - p70.x, c.y - p70.y}, {-f, -h}, {h, -f}};
    auto letter = [](const Arm& arm, std::initializer_list<gdi::Point> cells) {
        std::vector<gdi::Point> out;
        for (const gdi::Point& cell : cells) out.push_back(arm.At(cell.x, cell.y));
        return out;
    };
    std::vector<std::vector<gdi::Point>> strokes;
    strokes.push_back({north.base, north.end});
    strokes.push_back(letter(north, {{-1, -5}, {-1, -1}, {1, -5}, {1, -1}, {1, -1}}));
    strokes.push_back({east.base, east.end});
    strokes.push_back(letter(east, {{1, -1}, {-1, -1}, {-1, -5}, {1, -5}, {1, -5}}));
    strokes.push_back(letter(east, {{1, -3}, {-1, -3}}));
    strokes.push_back({south.base, south.end});
    strokes.push_back(letter(south, {{1, -1}, {-1, -1}, {-1, -3}, {1, -3}, {1, -5}, {-1, -5}, {-1, -5}}));
    strokes.push_back({west.base, west.end});
    strokes.push_back(letter(west, {{-2, -1}, {-1, -5}, {0, -1}, {1, -5}, {2, -1}}));
    // The arrowhead's two strokes run from the tip at radius 70 back to radius 55. At rotation 0
    // they end 8 pixels to either side and 16 below the tip.
    const gdi::Point left = PolarOffset(phi - kArrowSpread, kArrowRadius);
    const gdi::Point right = PolarOffset(phi + kArrowSpread, kArrowRadius);
    strokes.push_back({north.end, {c.x + left.y, c.y - left.x}});
    strokes.push_back({north.end, {c.x + right.y, c.y - right.x}});
    std::vector<gdi::Point> circle;
    circle.reserve(kCirclePoints);
    // The rotation is left out, as a circle looks the same at every angle. The points cover 0 to
    // 359 degrees without repeating the first, which leaves a gap of about 1.2 pixels.
    for (int32_t i = 0; i < kCirclePoints; ++i) {
        const gdi::Point p = PolarOffset(i * kCircleDegree, kTickEnd);
        circle.push_back({c.x + p.y, c.y - p.x});
    }
    strokes.push_back(std::move(circle));
    // On the ground plane: every point through the tilt. A point the tilt cannot show (behind
    // the viewer, or thrown far off the screen near the cut row) splits its stroke there.
    std::vector<std::vector<gdi::Point>> tilted;
    for (const auto& stroke : strokes) {
        std::vector<gdi::Point> run;
        for (const gdi::Point& p : stroke) {
            const gdi::Point t =
                Pixel(projection.TiltPoint(ScreenPoint{SaturatingMultiply(p.x, 100), SaturatingMultiply(p.y, 100)}));
            if (std::abs(t.x) <= kFarthestPixel && std::abs(t.y) <= kFarthestPixel) {
                run.push_back(t);
                continue;
            }
            // A run of one point has no line to draw and is dropped. The clear below gives the
            // moved-from vector a known empty state for the next run.
            if (run.size() >= 2) tilted.push_back(std::move(run));
            run.clear();
        }
        // The last run has no hidden point behind it to end it, so it is stored here.
        if (run.size() >= 2) tilted.push_back(std::move(run));
    }
    return tilted;
}

void DrawCompassRose(gdi::HDC dc, gdi::Point anchor, double rotation, const IProjection& projection) {
    const gdi::HPEN pen = gdi::CreatePen(gdi::kPsSolid, kPenWidth, gdi::Rgb(0, 0, 0));
    if (pen == nullptr) return;
    // The old pen is kept because GDI cannot delete a pen that is still selected; it must go back
    // into the context before DeleteObject.
    const gdi::HGDIOBJ previous = gdi::SelectObject(dc, pen);
    for (const auto& stroke : CompassRoseStrokes(anchor, rotation, projection))
        (void)gdi::Polyline(dc, stroke.data(), static_cast<int>(stroke.size()));
    if (previous != nullptr) gdi::SelectObject(dc, previous);
    (void)gdi::DeleteObject(pen);
}
