/*
 * Turns each primitive into vertices in one shared buffer and has the kit draw them onto target_,
 * the kit image of the off-screen bitmap. BeginDraw comes first: it fetches the target, makes the
 * vertex buffer, refreshes the camera when needed and starts the kit's drawing. In a 3-D view,
 * positions are untilted to the flat plane unless the flags forbid it, and the camera tilts them
 * again while drawing. Colour and width are kit state, so they are set just before the draw that
 * uses them. Bitmaps bypass both buffer and camera.
 */
#include "engine/render/canvas/DrawingContext.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <optional>

#include "engine/render/canvas/FixVector.h"
#include "engine/render/style/IMapStyleSheet.h"
#include "engine/render/view/IProjection.h"
#include "engine/render/view/TiltedProjection.h"
#include "engine/render/view/ScreenRounding.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/gfx/IBitmapContext.h"
#include "platform/gfx/Fixed16.h"
#include "platform/gfx/FixedTrig.h"
#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitModes.h"
#include "platform/kit/KitRenderState.h"
#include "platform/kit/KitTarget.h"
#include "platform/kit/KitVertexBuffer.h"

namespace {

constexpr int32_t kRenderComponent = 8;
constexpr int32_t kNoVertexBufferCode = 17;
constexpr int32_t kNoVertexBufferSeverity = 2;

constexpr uint32_t kFillConvex = kit::kModeConvexHint | kit::kModeFill;                        // 0x104
constexpr uint32_t kFillPolygon = kit::kModeFill;                                              // 0x4
// The width comes from kit state, so kStateLineWidth has to be set before a draw in this mode.
constexpr uint32_t kStroke = kit::kModeRoundCaps | kit::kModeRoundJoins | kit::kModeWidthFromState |
                             kit::kModeOutline;                                                 // 0x1812
constexpr uint32_t kOutlineClosed = kStroke | kit::kModeClose;                                 // 0x181A

// Count times step must stay 360: 72 vertices of 5 degrees close the circle.
constexpr int32_t kCircleVertices = 72;
constexpr int32_t kCircleStepDegrees = 5;
constexpr uint32_t kArcStepDegrees = 5;
constexpr uint32_t kArcFullTurn = 360;
constexpr int32_t kFlatViewDistance = 200;  // pixels, for the camera of a 2-D view
// Both planes are whole pixels in 16.16.
constexpr int32_t kNearPlane = 10 << 16;
constexpr int32_t kFarPlane = 2000 << 16;
constexpr uint8_t kOpaque = 255;

// Goes through unsigned so that negative values shift without undefined behaviour. Whole values
// from -32768 to 32767 fit; larger ones lose their high bits.
int32_t Shift16(int32_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v) << 16); }
// 16.16 sums keep their low 32 bits, as the kit's arithmetic does.
int32_t WrapAdd(int32_t a, int64_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }

// Hundredths to the kit's point: whole pixels (toward zero) above, the remainder 0..99
// unscaled below.
int32_t ToKit(int32_t value) {
    // For example 1234 (12.34 pixels) gives whole 12 and rest 34, packed as 0x000C0022.
    const int32_t whole = value / 100;
    const int32_t rest = static_cast<int32_t>(std::abs(static_cast<int64_t>(value) - int64_t{whole} * 100));
    return static_cast<int32_t>(static_cast<uint32_t>(Shift16(whole)) | (static_cast<uint32_t>(rest) & 0xFFFF));
}

// Translates only the flags the kit knows; the others decide geometry and camera use in the
// callers.
uint32_t KitModeOf(uint32_t flags) {
    uint32_t mode = 0;
    if (flags & DrawFlagNoClip) mode |= kit::kModeIgnoreClip;
    if (flags & DrawFlagKitAntiAliased) mode |= kit::kModeAntiAliased;
    if (flags & DrawFlagKitNoEffect) mode |= kit::kModeNoEffect;
    return mode;
}

int32_t DegreesToFixedRadians(uint32_t degrees) { return gfx::Mul16(Shift16(static_cast<int32_t>(degrees)), gfx::kFixedDegree); }

// The half angle of a view side seen from the distance, in 16.16 radians.
int32_t HalfAngle(int32_t halfSide, int32_t distance) {
    // halfSide is 16.16 pixels, distance whole pixels. A half side of 200 pixels at distance 200
    // gives 0.7854 radians, returned as 51471.
    const double radians = std::atan2(gfx::FixedToDouble(halfSide), static_cast<double>(distance));
    return static_cast<int32_t>(static_cast<float>(radians) * 65536.0f);
}

std::unique_ptr<kit::KitVertexBuffer> NewVertexBuffer() {
    // A null result lets BeginDraw report the failure instead of passing an exception to its
    // caller.
    try {
        return std::make_unique<kit::KitVertexBuffer>();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace

DrawingContext::DrawingContext() : DrawingContext(&NewVertexBuffer) {}

// The factory is stored here and runs in BeginDraw, once a target exists.
DrawingContext::DrawingContext(VertexBufferFactory factory) : vertexBufferFactory_(std::move(factory)) {}

DrawingContext::~DrawingContext() = default;

IDrawingContextPtr CreateDrawingContext() {
    try {
        return IDrawingContextPtr(new DrawingContext());
    } catch (const std::bad_alloc&) {
        return IDrawingContextPtr();
    }
}

int32_t DrawingContext::ScaledWidth(int32_t width, uint32_t flags) const {
    // Widths grow only when the view is closer than the reference scale; at or beyond it they stay
    // as given.
    if ((flags & DrawFlagFixedWidth) != 0 || !options_ || !options_->scaleLineWidths ||
        !(scale_ < options_->referenceScale))
        return width;
    const auto reference = static_cast<int32_t>(options_->referenceScale * 65536.0f);
    const auto scale = static_cast<int32_t>(scale_ * 65536.0f);
    // A scale below 1/65536 metre per pixel would divide by zero.
    if (scale <= 0) return width;
    // The ratio is 16.16 and adding 0x8000 rounds to the nearest pixel. With reference 1.5, scale
    // 1.0 and width 3: factor 98304, times 3 is 294912, plus 32768 is 327680, which shifts down to
    // 5.
    const int64_t factor = gfx::Div16(reference, scale);
    return ClampToInt32((factor * static_cast<int16_t>(width) + 0x8000) >> 16);
}

bool DrawingContext::SetOpacity(int32_t alpha) {
    if (target_ == nullptr) return false;
    // Blending is switched only when the request differs from the current state: full opacity
    // turns it off, anything else turns it on and then sets the alpha.
    const bool blending = target_->GetState(kit::kStateBlending) != 0;
    if (!blending) {
        if (alpha == kOpaque) return true;
        (void)target_->SetState(kit::kStateBlending, 1);
    } else if (alpha == kOpaque) {
        (void)target_->SetState(kit::kStateBlending, 0);
        return true;
    }
    (void)target_->SetState(kit::kStateOpacity, alpha);
    return true;
}

bool DrawingContext::PreparePoint(ViewPoint& point, uint32_t flags) {
    if (Untilts(flags)) {
        // Visibility is tested on the tilted position, so this has to happen before untilting.
        if (!IsVisible(point)) return false;
        point = projection_->UntiltPoint(point);
    }
    // The unit changes here: hundredths come in, whole pixels go out, and callers shift the result
    // straight to 16.16.
    point = ViewPoint{RoundHundredths(point.x), RoundHundredths(point.y)};
    return true;
}

bool DrawingContext::SetVertices(std::span<const ViewPoint> points) {
    // An empty list counts as failure so that callers skip the draw and do not repeat the buffer's
    // previous contents.
    if (points.empty() || !vertexBuffer_->SetCount(points.size())) return false;
    kit::KitVertex* vertices = vertexBuffer_->Vertices();
    // Everything lies in the plane z = 0; depth arises only from the camera.
    for (size_t i = 0; i < points.size(); ++i) vertices[i] = kit::KitVertex{ToKit(points[i].x), ToKit(points[i].y), 0};
    vertexBuffer_->Commit();
    return true;
}

bool DrawingContext::PrepareArray(const ViewPoint* points, size_t count, bool closed, uint32_t flags) {
    if (points == nullptr || count < 2) return false;
    std::span<const ViewPoint> input(points, count);
    // Declared outside the branch because input may point into the scratch buffer, which must stay
    // locked until SetVertices has copied it.
    std::optional<ScratchLease> lease;
    if (Untilts(flags)) {
        lease.emplace(*this, count);
        size_t untilted = 0;
        (void)UntiltPoints(points, count, lease->Data(), untilted);
        // Untilting may yield another number of points than it was given. If none are left,
        // SetVertices returns false.
        input = std::span<const ViewPoint>(lease->Data(), untilted);
    }
    // The clip rectangle of the tilted view lies in the flat plane: points that are not
    // to be clipped go as they are.
    if ((flags & DrawFlagNoClip) != 0) return SetVertices(input);
    // Clipping follows untilting because the clipper works on flat view coordinates.
    return SetVertices(ClipPoints(input, closed));
}

void DrawingContext::SetColour(uint32_t colour) {
    // Lowest byte first: 0x00332211 is passed as 0x11, 0x22, 0x33, and the top byte is dropped.
    const uint32_t native = target_->MakeColour(static_cast<uint8_t>(colour), static_cast<uint8_t>(colour >> 8),
                                                static_cast<uint8_t>(colour >> 16));
    (void)target_->SetState(kit::kStateColour, static_cast<int32_t>(native));
}

// Expects a filled vertex buffer and the colour (and width, for strokes) already in kit state.
void DrawingContext::Draw(uint32_t mode, bool camera) {
    if (camera)
        target_->DrawBuffer(*vertexBuffer_, mode | kit::kModeCamera, cameraRotation_, cameraTranslation_);
    else
        target_->DrawBuffer(*vertexBuffer_, mode);
}

void DrawingContext::Stroke(uint32_t mode, uint32_t flags, bool camera) {
    // Taking the style also deselects it, so a selection serves one stroke.
    const ILineStyle* style = TakeLineStyle();
    if (style != nullptr) {
        // The style's values go into the members, so they remain the current colour and width for
        // later strokes without a style.
        lineColor_ = style->GetColour();
        lineWidth_ = style->GetWidth();
    }
    auto pass = [&] {
        SetColour(lineColor_);
        (void)target_->SetState(kit::kStateLineWidth, Shift16(ScaledWidth(lineWidth_, flags)));
        Draw(mode, camera);
    };
    // The wide outer line goes first and the inner one is painted over it, both from the same
    // vertices.
    pass();
    if (style != nullptr && style->HasInner()) {
        lineColor_ = style->GetInnerColour();
        lineWidth_ = style->GetInnerWidth();
        pass();
    }
}

void DrawingContext::DrawCircle(ViewPoint centre, int32_t radius, uint32_t flags) {
    if (!Ready() || !PreparePoint(centre, flags)) return;
    // Whole pixels, narrowed to 16 bits: multiplied by a 16.16 cosine it gives a 16.16 offset
    // directly.
    const auto r = static_cast<int16_t>(ScaledWidth(radius, flags));
    if (!vertexBuffer_->SetCount(kCircleVertices)) return;
    kit::KitVertex* vertices = vertexBuffer_->Vertices();
    for (int32_t i = 0; i < kCircleVertices; ++i) {
        const int32_t angle = gfx::Mul16(Shift16(i * kCircleStepDegrees), gfx::kFixedDegree);
        // Sine is subtracted because y grows downwards on the screen, so angles run
        // counter-clockwise.
        vertices[i] = kit::KitVertex{WrapAdd(Shift16(centre.x), int64_t{gfx::FixedCos(angle)} * r),
                                     WrapAdd(Shift16(centre.y), -int64_t{gfx::FixedSin(angle)} * r), 0};
    }
    vertexBuffer_->Commit();
    // Without an area style the last fill colour is used; with one, its colour becomes the new
    // fillColor_.
    if (const IAreaStyle* style = TakeAreaStyle()) fillColor_ = style->GetColour();
    SetColour(fillColor_);
    Draw(KitModeOf(flags) | kFillConvex, ThroughCamera(flags));
}

void DrawingContext::DrawLine(ViewPoint a, ViewPoint b, uint32_t flags) {
    if (!Ready()) return;
    if (Untilts(flags)) {
        a = projection_->UntiltPoint(a);
        b = projection_->UntiltPoint(b);
    }
    // A single line does not go through the polygon clipper; its ends are kept even when off
    // screen and the kit's clip limits what shows.
    const ViewPoint ends[] = {a, b};
    if (!SetVertices(ends)) return;
    if (flags & DrawFlagNoClip) target_->SetClip(0, 0, target_->Bitmap().Width(), target_->Bitmap().Height());
    Stroke(KitModeOf(flags) | kStroke, flags, ThroughCamera(flags));
}

void DrawingContext::DrawPolyline(const ViewPoint* points, size_t count, uint32_t flags) {
    if (!Ready() || !PrepareArray(points, count, false, flags)) return;
    Stroke(KitModeOf(flags) | kStroke, flags, ThroughCamera(flags));
}

void DrawingContext::DrawArc(ViewPoint centre, uint32_t start, uint32_t end, int32_t radius, uint32_t flags) {
    // Tested before the reduction, so 0 to 360 is still a full circle and not an empty arc.
    if (!Ready() || start == end) return;
    // Reduced until at most a full turn.
    if (start > kArcFullTurn) start = (start - 1) % kArcFullTurn + 1;
    // Maps to 1..360 and not 0..359: 361 becomes 1, while 720 becomes 360 and so still ends a full
    // turn.
    if (end > kArcFullTurn) end = (end - 1) % kArcFullTurn + 1;
    // Ordering the angles makes the arc the same when start and end are swapped. Spans under one
    // 5-degree step, including angles equal after reduction, draw nothing.
    const uint32_t lo = std::min(start, end), hi = std::max(start, end);
    if (static_cast<uint16_t>((hi - lo) / kArcStepDegrees) == 0) return;
    if (!PreparePoint(centre, flags)) return;
    // Upper bound for the loop below: a span of 12 degrees needs all 3 vertices, a span of 10
    // needs only 2 of 3.
    if (!vertexBuffer_->SetCount((hi - lo) / kArcStepDegrees + 1)) return;
    kit::KitVertex* vertices = vertexBuffer_->Vertices();
    // The radius is not scaled by the zoom, unlike that of a circle; only the line width is.
    const int32_t r = Shift16(radius);
    size_t n = 0;
    for (uint32_t a = lo; a < hi;) {
        a = std::min(a + kArcStepDegrees, hi);
        const int32_t angle = DegreesToFixedRadians(a);
        vertices[n++] = kit::KitVertex{Shift16(centre.x) + gfx::Mul16(r, gfx::FixedCos(angle)),
                                       Shift16(centre.y) - gfx::Mul16(r, gfx::FixedSin(angle)), 0};
    }
    // Cuts off the vertex reserved but not filled when the span is a multiple of the step.
    if (!vertexBuffer_->SetCount(n)) return;
    vertexBuffer_->Commit();
    Stroke(KitModeOf(flags) | kStroke, flags, ThroughCamera(flags));
}

void DrawingContext::DrawPolygon(const ViewPoint* points, size_t count, uint32_t flags) {
    // Closed clipping also treats the edge from the last point to the first, so the filled area
    // stays bounded along the clip rectangle.
    if (!Ready() || !PrepareArray(points, count, true, flags)) return;
    if (const IAreaStyle* style = TakeAreaStyle()) fillColor_ = style->GetColour();
    SetColour(fillColor_);
    Draw(KitModeOf(flags) | kFillPolygon, ThroughCamera(flags));
}

void DrawingContext::DrawRectangle(ViewPoint corner, int32_t width, int32_t height, uint32_t flags) {
    if (!Ready() || width == 0 || height == 0) return;
    // Only the corner is untilted; width and height are pixels in the flat plane.
    if (Untilts(flags)) corner = projection_->UntiltPoint(corner);
    const int32_t x = ToKit(corner.x), y = ToKit(corner.y);
    // Added as unsigned so that overflow wraps instead of being undefined.
    const int32_t x2 = static_cast<int32_t>(static_cast<uint32_t>(x) + static_cast<uint32_t>(Shift16(width)));
    const int32_t y2 = static_cast<int32_t>(static_cast<uint32_t>(y) + static_cast<uint32_t>(Shift16(height)));
    if (!vertexBuffer_->SetCount(4)) return;
    kit::KitVertex* vertices = vertexBuffer_->Vertices();
    // Corners follow the perimeter, since the same four vertices serve the fill and the closed
    // outline.
    vertices[0] = {x, y, 0};
    vertices[1] = {x2, y, 0};
    vertices[2] = {x2, y2, 0};
    vertices[3] = {x, y2, 0};
    vertexBuffer_->Commit();
    const uint32_t mode = KitModeOf(flags);
    const bool camera = ThroughCamera(flags);
    // Fill first, so that the outline lies on top. Selected styles are neither used nor dropped
    // here; the current colours and width apply.
    SetColour(fillColor_);
    Draw(mode | kFillConvex, camera);
    SetColour(lineColor_);
    (void)target_->SetState(kit::kStateLineWidth, Shift16(ScaledWidth(lineWidth_, flags)));
    Draw(mode | kOutlineClosed, camera);
}

bool DrawingContext::DrawBitmap(ViewPoint centre, const IBitmapContextFPtr& image, float transparency) {
    if (target_ == nullptr || !image) return false;
    return DrawBitmapScaled(centre, image, image->GetWidth(), image->GetHeight(), transparency);
}

bool DrawingContext::DrawBitmapScaled(ViewPoint centre, const IBitmapContextFPtr& image, int32_t width,
                                      int32_t height, float transparency) {
    // Needs no vertex buffer, so images can be drawn even when the buffer could not be made.
    if (target_ == nullptr || !image || !bitmap_) return false;
    if (deviceScale_.x != 1.0f || deviceScale_.y != 1.0f) {
        // Adding 0.5 before truncating rounds to nearest: 5 pixels at factor 1.5 become 8.
        width = TruncToInt32(static_cast<float>(width) * deviceScale_.x + 0.5f);
        height = TruncToInt32(static_cast<float>(height) * deviceScale_.y + 0.5f);
    }
    // Centre to top left in hundredths, with 64-bit arithmetic against overflow: centre 10000 and
    // width 32 give 10000 - 1600 = 8400, which is pixel 84.
    const int32_t left = RoundHundredths(ClampToInt32(centre.x - int64_t{width} * 100 / 2));
    const int32_t top = RoundHundredths(ClampToInt32(centre.y - int64_t{height} * 100 / 2));
    // The bitmap context blits outside the kit's drawing.
    const bool drawing = target_->IsDrawing();
    // Drawing is resumed after the blit only if it was active before, so the call also works
    // outside a frame.
    if (drawing) target_->EndDraw();
    const bool blitted = bitmap_->Blit(*image, 0, 0, image->GetWidth(), image->GetHeight(), left, top, width, height,
                                       transparency);
    if (drawing) (void)target_->BeginDraw();
    return blitted;
}

bool DrawingContext::SetClipRect(const ScreenRect& rect) {
    // Asks the bitmap and not target_, which BeginDraw updates only after Canvas::BeginDraw has
    // returned.
    kit::KitTarget* kitTarget = bitmap_ ? bitmap_->GetKitImage() : nullptr;
    if (kitTarget != nullptr) {
        int32_t top = rect.top;
        if (Is3D()) {
            // A tilted view shows no ground above the horizon, so the kit's clip starts at that
            // row at the earliest. With the horizon above the screen (negative), the top is only
            // kept from going below 0.
            const int32_t horizon = projection_->GetHorizonRow();
            if (horizon > 0 && top < horizon) top = horizon;
            if (horizon < 0 && top < 0) top = 0;
        }
        kitTarget->SetClip(rect.left, top, rect.right, rect.bottom);
    }
    // The base class gets the unchanged rectangle for its own clipper; the horizon limit applies
    // to the kit's clip alone.
    return Canvas::SetClipRect(rect);
}

bool DrawingContext::ResetClip(bool toTarget) {
    // Without resources the area is the plain view; with them it is the same size, shifted by
    // compassOffset, as UpdateResources computes it.
    ScreenPoint from{0, 0};
    ScreenPoint to{width_, height_};
    if (resources_ != nullptr) {
        from = resources_->compassOffset;
        to = resources_->compassAnchor;
    }
    if (toTarget) return SetClipRect(ScreenRect{from.x, from.y, to.x, to.y});
    // Changes the kit's clip alone; the polygon clipper keeps its rectangle.
    if (target_ != nullptr) target_->SetClip(0, 0, to.x, to.y);
    return true;
}

bool DrawingContext::CameraOutdated(const IProjection& projection) const {
    // With no record of the last frame there is nothing to compare, so the camera is rebuilt.
    if (resources_ == nullptr || !resources_->previousProjection) return true;
    const IProjection& previous = *resources_->previousProjection;
    int32_t w = 0, h = 0;
    previous.GetScreenSize(w, h);
    if (w != width_ || h != height_) return true;
    // A view without tilt can keep the old camera: when a tilt returns, it differs from the stored
    // 0 and the next test asks for a rebuild.
    if (projection.GetTilt() == 0) return false;
    if (projection.GetTilt() != resources_->tilt) return true;
    if (previous.GetTilt() == 0) return false;
    const auto* now = dynamic_cast<const PerspectiveProjection*>(&projection);
    const auto* before = dynamic_cast<const PerspectiveProjection*>(&previous);
    // Compared in whole pixels because SetCamera receives the rounded distance; smaller changes
    // would give the same camera.
    return now != nullptr && before != nullptr &&
           RoundHundredths(now->GetViewDistance()) != RoundHundredths(before->GetViewDistance());
}

void DrawingContext::SetCamera(int32_t distance, int32_t tilt) {
    // The view's sides in 16.16, so each must stay below 32768 pixels.
    const int32_t halfW = Shift16(width_) / 2, halfH = Shift16(height_) / 2;
    // Twice the half angle, divided by one degree in radians, gives the field of view in 16.16
    // degrees. A 400-pixel side at distance 200 gives about 90.
    const int32_t fovX = gfx::Div16(2 * HalfAngle(halfW, distance), gfx::kFixedDegree);
    const int32_t fovY = gfx::Div16(2 * HalfAngle(halfH, distance), gfx::kFixedDegree);
    kit::KitCamera& camera = target_->Camera();
    camera.Perspective(gfx::kFixedOne, gfx::kFixedOne, gfx::kFixedOne, gfx::kFixedOne / 2, gfx::kFixedOne / 2,
                       kNearPlane, kFarPlane, fovX);
    camera.Viewport(width_, height_, camera.NearDistance(), camera.ProjectionFactor(), fovX, fovY);
    const int32_t depth = gfx::Mul16(camera.NearDistance(), camera.ProjectionFactor());
    (void)target_->SetState(kit::kStatePerspectiveDepth, depth);
    // The tilt is in degrees and is negated for the rotation about the first axis.
    cameraRotation_ = kit::KitMath::RotationFromAngles(-gfx::Mul16(Shift16(tilt), gfx::kFixedDegree), 0, 0);
    // The offset of half the view makes its middle the centre of the tilt; it goes through the
    // transposed rotation before depth is added along z.
    FixMatrixApply(cameraTranslation_, kit::KitVector{-halfW, -halfH, 0}, kit::KitMath::Transpose(cameraRotation_));
    FixVectorAdd(cameraTranslation_, cameraTranslation_, kit::KitVector{0, 0, depth});
}

void DrawingContext::UpdateResources(const ScreenRect& viewRect) {
    if (resources_ == nullptr) return;
    MapDrawResources& r = *resources_;
    r.scale = static_cast<float>(projection_->GetScale());
    r.rotation = static_cast<float>(projection_->GetRotation());
    r.tilt = projection_->GetTilt();
    r.center = projection_->GetCenter();
    r.viewRect = viewRect;
    // Clockwise from the top left; cornerPositions keeps this order.
    const ScreenPoint corners[] = {{viewRect.left, viewRect.top},
                                   {viewRect.right, viewRect.top},
                                   {viewRect.right, viewRect.bottom},
                                   {viewRect.left, viewRect.bottom}};
    for (size_t i = 0; i < 4; ++i)
        r.cornerPositions[i] = projection_
                                   ->ScreenToGeo(ScreenPoint{SaturatingMultiply(corners[i].x, 100),
                                                             SaturatingMultiply(corners[i].y, 100)});
    // Refilled in place unless someone else holds the last frame's copy.
    if (!r.previousProjection || r.previousProjection.use_count() != 1 || !r.previousProjection->CopyFrom(*projection_))
        r.previousProjection = std::shared_ptr<IProjection>(projection_->Clone());
    // ResetClip uses this as the lower right corner, so it has to follow every change of the
    // view's size.
    r.compassAnchor = ScreenPoint{r.compassOffset.x + width_, r.compassOffset.y + height_};
}

bool DrawingContext::BeginDraw(const MapDrawOptionsPtr& options, const ScreenRect& viewRect,
                               const IProjection& projection) {
    // Has to succeed first, because bitmap_ and projection_ are used below without a test.
    if (!Canvas::BeginDraw(options, viewRect, projection)) return false;
    // A new target has a camera of its own to set up.
    const bool newTarget = bitmap_->GetKitImage() != target_;
    if (newTarget) {
        target_ = bitmap_->GetKitImage();
        vertexBuffer_.reset();
        // If this fails, the error is recorded but the frame goes on: Ready() stays false,
        // primitives do nothing and images still appear.
        if (target_ != nullptr) vertexBuffer_ = vertexBufferFactory_();
        if (vertexBuffer_ == nullptr)
            SetThreadErrorInfo(kRenderComponent, kNoVertexBufferCode, kNoVertexBufferSeverity, L"", L"", -1);
    }
    if (target_ == nullptr) return false;
    if (newTarget || CameraOutdated(*projection_)) {
        // Label placements belong to the old view and are dropped together with its camera.
        if (resources_ != nullptr) resources_->labelSet.Clear();
        // Stays at the flat value unless the view is 3-D with a perspective projection, which
        // supplies its own distance.
        int32_t distance = kFlatViewDistance;
        if (Is3D())
            if (const auto* perspective = dynamic_cast<const PerspectiveProjection*>(projection_.get()))
                distance = RoundHundredths(perspective->GetViewDistance());
        SetCamera(distance, projection_->GetTilt());
    }
    // Must follow CameraOutdated, which compares with the previous frame's values that this call
    // overwrites.
    UpdateResources(viewRect);
    return target_->BeginDraw();
}

bool DrawingContext::EndDraw(IBitmapContext& target) {
    // The kit's drawing is closed before the base class uses the finished bitmap.
    if (target_ != nullptr) target_->EndDraw();
    return Canvas::EndDraw(target);
}
