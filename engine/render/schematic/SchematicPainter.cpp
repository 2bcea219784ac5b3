/*
 * Sketches an advice's pictograms into two bitmaps the painter owns and copies the finished result
 * to the caller's targets. Draw copies the pictogram list, opens both kit images, clears them and
 * hands each element to DrawElement, which reduces most kinds to one Junction call with suitable
 * angles. Junction and UTurn build their figures from Line, Arc and the arrow helpers, where later
 * strokes cover earlier ones, so the order of the calls is part of the result. The element,
 * branch, chord and vertex buffers are members reused by each draw, and nothing here locks them,
 * so calls to Draw must not overlap.
 */
#include "engine/render/schematic/SchematicPainter.h"

#include "engine/routing/component/IAdvice.h"
#include "foundation/gfx/IBitmapContext.h"
#include "platform/gfx/Fixed16.h"
#include "platform/kit/KitModes.h"
#include "platform/kit/KitRenderState.h"
#include "platform/kit/KitTarget.h"

namespace {
constexpr uint32_t kLineFlags = kit::kModeAntiAliased | kit::kModeRoundLineCaps;
constexpr uint32_t kOutlineFlags = kit::kModeAntiAliased | kit::kModeRoundLineCaps | kit::kModeOutline;
constexpr uint32_t kFillFlags = kit::kModeAntiAliased;
// The width comes from the render state, so Arc has to set kStateLineWidth before it draws with
// these flags.
constexpr uint32_t kArcFlags = kit::kModeAntiAliased | kit::kModeRoundLineCaps | kit::kModeOutline | kit::kModeWidthFromState;
constexpr uint32_t kClearColour = 0;

// The pictogram kinds the painter tells apart.
enum Kind : int32_t {
    kJunction = 0,
    kApproach = 1,
    kReach = 2,
    kPluralJunction = 3,
    kKeepLeft = 4,
    kKeepRight = 5,
    kExitLeft = 6,
    kExitRight = 7,
    kForkLeft = 8,
    kForkRight = 9,
    kRoundabout = 10,
    kStraight = 11,
    kUTurn = 12,
};
// Down on the screen: the driver enters from the bottom edge. Running from here to kFullCircleEnd
// in mode 0 gives the whole roundabout circle, 180 chords of 2 degrees.
constexpr int32_t kEntry = 180;
constexpr int32_t kFullCircleEnd = -180;
constexpr int32_t kSlight = 35;
constexpr int32_t kFork = 45;

// Cuts towards zero, so 44.9 becomes 44 and -44.9 becomes -44. The old contents of the buffer are
// replaced.
void Truncated(const std::vector<float>& angles, std::vector<int32_t>& out) {
    out.clear();
    for (float a : angles) out.push_back(static_cast<int32_t>(a));
}
}  // namespace

SchematicPainter::~SchematicPainter() = default;

void SchematicPainter::SetStyles(const SchematicStyle& primary, const SchematicStyle& secondary) {
    primaryStyle_ = primary;
    secondaryStyle_ = secondary;
}

// Keeps a bitmap of the right size, otherwise drops it before making the new one. A failure leaves
// a null bitmap and a zero size, so the next draw tries again. After true, GetKitImage has been
// checked, which is why Draw and Clear dereference it directly.
bool SchematicPainter::EnsureBitmap(IBitmapContextFPtr& bitmap, PictureSize& have, PictureSize wanted) {
    if (bitmap && have == wanted) return true;
    bitmap = nullptr;
    have = PictureSize{};
    bitmap = CreateBitmapContext(wanted.width, wanted.height);
    if (!bitmap || !bitmap->GetKitImage()) {
        bitmap = nullptr;
        return false;
    }
    have = wanted;
    return true;
}

int32_t SchematicPainter::Draw(const IAdvice* advice, IBitmapContext* primaryTarget, PictureSize primarySize,
                               IBitmapContext* secondaryTarget, PictureSize secondarySize) {
    const PictogramList* list = advice ? advice->GetPictograms() : nullptr;
    // The list is copied into a member whose storage stays for the next draw. An advice that is
    // null or has no pictograms ends here, before any bitmap is touched.
    elements_.clear();
    if (list) elements_.assign(list->begin(), list->end());
    if (elements_.empty()) return 0;
    // Both bitmaps are required, even for an advice with a single pictogram.
    if (!EnsureBitmap(primary_, primarySize_, primarySize) || !EnsureBitmap(secondary_, secondarySize_, secondarySize))
        return 0;
    kit::KitTarget& first = *primary_->GetKitImage();
    kit::KitTarget& rest = *secondary_->GetKitImage();
    if (!first.BeginDraw()) return 0;
    // Each successful BeginDraw needs its EndDraw, so the first picture is closed again when the
    // second cannot be opened.
    if (!rest.BeginDraw()) {
        first.EndDraw();
        return 0;
    }
    const bool withSecondary = elements_.size() >= 2;
    Clear(*primary_, &primaryStyle_);
    Clear(*secondary_, withSecondary ? &secondaryStyle_ : nullptr);
    // The halves are whole pixels: a width of 45 puts the centre at 22.
    Pen primaryPen{first, primaryStyle_, gfx::Point16{gfx::ToFixed(primarySize.width / 2), gfx::ToFixed(primarySize.height / 2)}};
    Pen secondaryPen{rest, secondaryStyle_,
                     gfx::Point16{gfx::ToFixed(secondarySize.width / 2), gfx::ToFixed(secondarySize.height / 2)}};
    for (size_t i = 0; i < elements_.size(); ++i) {
        // A null entry is skipped but keeps its index, so a null at place 0 leaves the primary
        // picture with its background only. Entries from place 2 on are drawn over entry 1 in the
        // same secondary picture.
        if (!elements_[i]) continue;
        if (i == 0) {
            DrawElement(primaryPen, *primary_, *elements_[i]);
        } else {
            DrawElement(secondaryPen, *secondary_, *elements_[i]);
        }
    }
    // Both drawings are closed before the bitmaps serve as sources for the copies below.
    rest.EndDraw();
    first.EndDraw();
    if (primaryTarget)
        (void)primaryTarget->Blit(*primary_, 0, 0, primarySize.width, primarySize.height, 0, 0, primarySize.width,
                                  primarySize.height, 0.0f);
    if (withSecondary && secondaryTarget)
        (void)secondaryTarget->Blit(*secondary_, 0, 0, secondarySize.width, secondarySize.height, 0, 0,
                                    secondarySize.width, secondarySize.height, 0.0f);
    // This is the length of the list, null entries included, and does not depend on whether a
    // target was given.
    return static_cast<int32_t>(elements_.size());
}

// Null style: the plain colour value 0 (a secondary picture nobody shows).
void SchematicPainter::Clear(IBitmapContext& bitmap, const SchematicStyle* style) {
    kit::KitTarget& target = *bitmap.GetKitImage();
    if (!style) {
        target.Clear(kClearColour);
        return;
    }
    const uint32_t v = style->backgroundColor;
    // Red is the low byte: 0xDEDAD5 gives red 0xD5, green 0xDA and blue 0xDE. The fill comes
    // before the background picture, which may be smaller than the bitmap.
    target.Clear(target.MakeColour(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF));
    Picture(bitmap, style->backgroundPicture);
}

// Translates a pictogram kind into angles for Junction, or into a U-turn or a configured picture.
// Only the junction and roundabout kinds use the element's own arms; keep, exit and fork kinds use
// fixed angles. An unknown kind leaves just the background.
void SchematicPainter::DrawElement(Pen& pen, IBitmapContext& bitmap, const Pictogram& e) {
    const auto exit = static_cast<int32_t>(e.angle);
    switch (e.kind) {
        case kJunction:
        case kPluralJunction:
            Truncated(e.armsA, branches_);
            Truncated(e.armsB, second_);
            Junction(pen, exit, branches_, second_, kNoRoundabout);
            return;
        case kApproach: Picture(bitmap, pen.style.approachPicture); return;
        case kReach: Picture(bitmap, pen.style.reachPicture); return;
        case kKeepLeft:
        case kExitLeft:
            // The route bends 35 degrees left and the road not taken 35 degrees right; the
            // keep-right and exit-right kinds mirror this.
            branches_.assign({kSlight});
            second_.clear();
            Junction(pen, -kSlight, branches_, second_, kNoRoundabout);
            return;
        case kKeepRight:
        case kExitRight:
            branches_.assign({-kSlight});
            second_.clear();
            Junction(pen, kSlight, branches_, second_, kNoRoundabout);
            return;
        case kForkLeft:
        case kForkRight:
            // The other road runs straight on at 0 while the route leaves it at 45 degrees to one
            // side.
            branches_.assign({0});
            second_.clear();
            Junction(pen, e.kind == kForkLeft ? -kFork : kFork, branches_, second_, kNoRoundabout);
            return;
        case kRoundabout:
            Truncated(e.armsA, branches_);
            second_.clear();
            // The value is also the arc mode of the route. With 1 the arc counts down from the
            // entry at 180, passing 90 on the right first; with 2 it runs by way of the left. An
            // exit of 180 gives no arc in mode 1 but a full circle in mode 2, and -180 the
            // reverse.
            Junction(pen, exit, branches_, second_, e.rightHandTraffic ? 1 : 2);
            return;
        case kStraight:
            branches_.clear();
            second_.clear();
            Junction(pen, 0, branches_, second_, kNoRoundabout);
            return;
        // The sign alone picks the side; an angle of 0 counts as right.
        case kUTurn: UTurn(pen, e.angle >= 0.0f); return;
        default: return;
    }
}

// Borders first (every road widened by the border on both sides), then the fills over them.
void SchematicPainter::Junction(Pen& pen, int32_t exit, const std::vector<int32_t>& branches,
                                const std::vector<int32_t>& second, int32_t roundabout) {
    const SchematicStyle& s = pen.style;
    const gfx::Point16 c = pen.centre;
    const int32_t b = s.lineBorderWidth;
    // Arms begin on the roundabout's circle when there is one, otherwise in the centre.
    const auto inner = [&](int32_t a) { return roundabout != kNoRoundabout ? SchematicPoint(c, a, s.raRadius) : c; };
    const uint32_t border = Colour(pen, s.lineBorderColor);
    const uint32_t route = Colour(pen, s.routeColor);

    if (s.allWidth >= 1) {
        // The border is a wider line beneath the fill: with the primary defaults a road of width 1
        // and border 2 gets a line of width 5.
        for (int32_t a : branches) Line(pen, inner(a), SchematicPoint(c, a, s.radius), s.allWidth + 2 * b, border);
        if (roundabout != kNoRoundabout) Arc(pen, c, s.raRadius, kEntry, kFullCircleEnd, 0, s.allWidth + 2 * b, border);
    }
    if (s.forWidth > 0)
        for (int32_t a : second) Line(pen, inner(a), SchematicPoint(c, a, s.radius), s.forWidth + 2 * b, border);
    if (s.routeWidth >= 1) {
        Line(pen, inner(kEntry), SchematicPoint(c, kEntry, s.radius), s.routeWidth + 2 * b, border);
        if (roundabout != kNoRoundabout) Arc(pen, c, s.raRadius, kEntry, exit, roundabout, s.routeWidth + 2 * b, border);
    }
    const gfx::Point16 tip = SchematicPoint(c, exit, s.radius);
    // Stops the shaft at the back of the arrow head instead of its tip. With the primary defaults
    // this is 20 - 8 + 2 = 14, exactly the notch, which lies three quarters of 8 behind 20.
    const gfx::Point16 end = SchematicPoint(c, exit, s.radius - s.arrowSize + 2);
    if (s.routeWidth > 0) Line(pen, inner(exit), end, s.routeWidth + 2 * b, border);

    if (s.allWidth > 0) {
        const uint32_t all = Colour(pen, s.allColor);
        // The fill ends one border width earlier than the line beneath it, so the border also
        // shows round the outer end of the road.
        for (int32_t a : branches) Line(pen, inner(a), SchematicPoint(c, a, s.radius - b), s.allWidth, all);
        if (roundabout != kNoRoundabout) Arc(pen, c, s.raRadius, kEntry, kFullCircleEnd, 0, s.allWidth, all);
    }
    if (s.forWidth > 0) {
        const uint32_t other = Colour(pen, s.forColor);
        for (int32_t a : second) Line(pen, inner(a), SchematicPoint(c, a, s.radius - b), s.forWidth, other);
    }
    const std::array<gfx::Point16, 5> head = SchematicArrowHead(tip, exit, s.arrowSize);
    ArrowFill(pen, head, route);
    // Without a route width the head is still filled, but gets neither outline nor shaft.
    if (s.routeWidth < 1) return;
    Line(pen, inner(kEntry), SchematicPoint(c, kEntry, s.radius - b), s.routeWidth, route);
    ArrowOutline(pen, head, b, border);
    // Drawn after the outline so that the shaft covers the border strokes at the notch and runs
    // into the head unbroken.
    Line(pen, end, inner(exit), s.routeWidth, route);
    if (roundabout != kNoRoundabout) Arc(pen, c, s.raRadius, kEntry, exit, roundabout, s.routeWidth, route);
}

void SchematicPainter::UTurn(Pen& pen, bool right) {
    const SchematicStyle& s = pen.style;
    // Unlike Junction, this draws nothing at all without a route width, not even the head.
    if (s.routeWidth < 1) return;
    const UTurnGeometry g = SchematicUTurn(pen.centre, s.radius, s.raRadius, right);
    const int32_t w = s.routeWidth;
    const int32_t b = s.lineBorderWidth;
    const uint32_t border = Colour(pen, s.lineBorderColor);
    const uint32_t route = Colour(pen, s.routeColor);
    Line(pen, g.p2, g.p1, w + 2 * b, border);
    Arc(pen, g.arcCentre, g.arcRadius, g.arcFrom, g.arcTo, g.arcMode, w + 2 * b, border);
    Line(pen, g.p4, g.p3, w + 2 * b, border);
    const std::array<gfx::Point16, 5> head = SchematicArrowHead(g.p4, kEntry, s.arrowSize);
    ArrowFill(pen, head, route);
    // Stops one border width above the lower end of the entry leg, leaving the border visible
    // there.
    Line(pen, g.p2, gfx::Point16{g.p1.x, g.p1.y - gfx::ToFixed(b)}, w, route);
    Arc(pen, g.arcCentre, g.arcRadius, g.arcFrom, g.arcTo, g.arcMode, w, route);
    ArrowOutline(pen, head, b, border);
    // Comes after the outline, as in Junction, to join the leg to the head.
    Line(pen, g.p4, g.p3, w, route);
}

// 1:1 at the top-left corner, cut to the bitmap.
void SchematicPainter::Picture(IBitmapContext& bitmap, const IBitmapContextFPtr& picture) {
    if (!picture) return;
    const gfx::IntRect size = picture->GetValidRect();
    (void)bitmap.Blit(*picture, 0, 0, size.Width(), size.Height(), 0, 0, size.Width(), size.Height(), 0.0f);
}

// The chords go to the kit as one stroke: a circle is 180 chords, and a stroke of each
// with its own round caps costs the kit a hundred times more than the joined line.
void SchematicPainter::Arc(Pen& pen, gfx::Point16 centre, int32_t radius, int32_t from, int32_t to, int32_t mode,
                           int32_t width, uint32_t colour) {
    SchematicArcChords(from, to, mode, chords_);
    // Equal start and end angles can give no chords, and then nothing is drawn; the same holds
    // when the vertex buffer cannot grow.
    if (chords_.empty() || !arcPoints_.SetCount(chords_.size() + 1)) return;
    kit::KitVertex* v = arcPoints_.Vertices();
    const gfx::Point16 start = SchematicPoint(centre, chords_.front().from, radius);
    v[0] = kit::KitVertex{start.x, start.y, 0};
    for (size_t i = 0; i < chords_.size(); ++i) {
        // Each chord starts where the previous one ended, so only its end is added: 180 chords
        // make 181 vertices.
        const gfx::Point16 end = SchematicPoint(centre, chords_[i].to, radius);
        v[i + 1] = kit::KitVertex{end.x, end.y, 0};
    }
    // The vertices must be complete before the commit, and committed before DrawBuffer reads them.
    arcPoints_.Commit();
    (void)pen.target.SetState(kit::kStateColour, static_cast<int32_t>(colour));
    (void)pen.target.SetState(kit::kStateLineWidth, gfx::ToFixed(width));
    pen.target.DrawBuffer(arcPoints_, kArcFlags);
}

void SchematicPainter::Line(Pen& pen, gfx::Point16 from, gfx::Point16 to, int32_t width, uint32_t colour) {
    pen.target.DrawLine(from, to, colour, kLineFlags, gfx::ToFixed(width), 0);
}

void SchematicPainter::ArrowFill(Pen& pen, const std::array<gfx::Point16, 5>& head, uint32_t colour) {
    // Only four corners are passed; the repeated fifth point serves the outline.
    pen.target.FillPolygon(head.data(), 4, colour, kFillFlags);
}

void SchematicPainter::ArrowOutline(Pen& pen, const std::array<gfx::Point16, 5>& head, int32_t width,
                                    uint32_t colour) {
    // The fifth point repeats the first, so the last side closes the head.
    for (size_t i = 0; i < 4; ++i)
        pen.target.DrawLine(head[i], head[i + 1], colour, kOutlineFlags, gfx::ToFixed(width), 0);
}

uint32_t SchematicPainter::Colour(const Pen& pen, uint32_t bgr) {
    return pen.target.MakeColour(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}
