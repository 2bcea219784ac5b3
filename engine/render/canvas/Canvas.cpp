/*
 * Turns drawing calls in map coordinates into calls in view coordinates, which are hundredths of a
 * pixel, and looks after the bitmap they draw on. BeginDraw has to come first, since it sets up
 * the options, the projection copy, the bitmap and the clip that the rest relies on; EndDraw
 * copies the picture to the target. The geographic overloads go through ProjectPoint, or through
 * ProjectPoints and a shared scratch buffer, and pass the result to the ViewPoint overloads.
 * Without a projection they draw nothing. Text goes to the label set of the resources instead.
 */
#include "engine/render/canvas/Canvas.h"

#include "engine/render/style/IMapStyleSheet.h"
#include "engine/render/view/IProjection.h"
#include "engine/render/view/ScreenRounding.h"
#include "foundation/gfx/IBitmapContext.h"
#include "platform/gdi/Gdi.h"

namespace {

constexpr size_t kScratchCapacity = 1024;
// Classes from this one on are lines or areas; below it icons.
constexpr uint32_t kFirstLineClass = 1000;
// The 2-D clip lies this many pixels outside the view, so strokes end beyond its edge.
constexpr int32_t kClipMarginPixels = 10;
// In 3-D the clip reaches this many pixels below the view.
constexpr int32_t kTiltedClipDepth = 50;
constexpr int32_t kHundredths = 100;
constexpr int32_t kTextWeightBold = 700;
constexpr int32_t kTextWeightNormal = 400;
constexpr uint32_t kTextPriority = 1;
static constexpr char16_t kTextFace[] = u"Microsoft Sans Serif";

// Pixel 12 becomes 1200. The multiplication saturates, so a coordinate beyond about 21 million
// pixels stays at the limit and does not wrap to the other side.
ViewPoint Hundredths(int32_t x, int32_t y) {
    return ViewPoint{SaturatingMultiply(x, kHundredths), SaturatingMultiply(y, kHundredths)};
}

}  // namespace

Canvas::Canvas() { scratch_.reserve(kScratchCapacity); }

Canvas::~Canvas() = default;

// The lock is taken before the size is looked at and held as long as the lease lives, so another
// thread's lease cannot resize the buffer while its points are in use.
Canvas::ScratchLease::ScratchLease(Canvas& canvas, size_t count) : canvas_(canvas) {
    canvas_.scratchLock_.Enter();
    if (canvas_.scratch_.size() < count) canvas_.scratch_.resize(count);
}

Canvas::ScratchLease::~ScratchLease() {
    if (canvas_.scratchLock_.GetDepth() != 0) canvas_.scratchLock_.Leave();
}

// Like the fill colour and the line width, refused while there is no bitmap, which BeginDraw
// creates.
bool Canvas::SetLineColor(uint32_t colour) {
    if (!bitmap_) return false;
    lineColor_ = colour;
    return true;
}

bool Canvas::SetFillColor(uint32_t colour) {
    if (!bitmap_) return false;
    fillColor_ = colour;
    return true;
}

bool Canvas::SetLineWidth(int32_t pixels) {
    if (!bitmap_) return false;
    lineWidth_ = pixels;
    return true;
}

// Keeps the style found together with its kind for a later TakeStyle. From class 1000 on a line
// style is preferred to an area style of the same class; class 999 is looked up as an icon only.
// When nothing is found, the earlier selection stays.
bool Canvas::SelectStyle(uint32_t styleClass) {
    if (styleSheet_ == nullptr) return false;
    const void* found = nullptr;
    SelectedStyleKind kind = SelectedStyleKind::None;
    if (styleClass >= kFirstLineClass) {
        if (const ILineStyle* line = styleSheet_->FindLineStyle(styleClass)) {
            found = line;
            kind = SelectedStyleKind::Line;
        } else if (const IAreaStyle* area = styleSheet_->FindAreaStyle(styleClass)) {
            found = area;
            kind = SelectedStyleKind::Area;
        }
    } else if (const IIconStyle* icon = styleSheet_->FindIconStyle(styleClass)) {
        found = icon;
        kind = SelectedStyleKind::Icon;
    }
    if (found == nullptr) return false;
    style_ = found;
    styleKind_ = kind;
    return true;
}

// Hands out a selection once: a match clears it, while asking for another kind returns null and
// leaves it in place. The pointer has lost its type, so the caller must cast it back to the
// interface that SelectStyle stored for this kind.
const void* Canvas::TakeStyle(SelectedStyleKind kind) {
    if (styleKind_ != kind) return nullptr;
    const void* style = style_;
    style_ = nullptr;
    styleKind_ = SelectedStyleKind::None;
    return style;
}

uint32_t Canvas::ViewFlags(uint32_t flags) { return (flags & DrawFlagScreen) != 0 ? flags : flags | DrawFlagFlat; }

// The common path of the geographic overloads with several points. The lease lasts until draw
// returns, so draw must not keep the pointer. A buffer of count points is enough because BuildRuns
// puts out no more points than it takes in. A single point draws nothing, as BuildRuns wants at
// least two.
template <class Point, class Draw>
void Canvas::DrawConverted(const Point* points, size_t count, uint32_t flags, Draw draw) {
    if (points == nullptr || count == 0) return;
    ScratchLease lease(*this, count);
    size_t converted = 0;
    if (ProjectPoints(points, count, lease.Data(), converted, NeedsProjection(flags)))
        draw(lease.Data(), converted, ViewFlags(flags));
}

void Canvas::DrawCircle(GeoPoint centre, int32_t radius, uint32_t flags) {
    DrawCircle(GeoPointMicro::FromGeoPoint(centre), radius, flags);
}

void Canvas::DrawCircle(GeoPointMicro centre, int32_t radius, uint32_t flags) {
    ViewPoint view;
    if (ProjectPoint(centre, view, NeedsProjection(flags))) DrawCircle(view, radius, ViewFlags(flags));
}

void Canvas::DrawLine(GeoPoint a, GeoPoint b, uint32_t flags) {
    DrawLine(GeoPointMicro::FromGeoPoint(a), GeoPointMicro::FromGeoPoint(b), flags);
}

void Canvas::DrawLine(GeoPointMicro a, GeoPointMicro b, uint32_t flags) {
    const GeoPointMicro ends[] = {a, b};
    // If both ends fall on the same view point, n is 1 and p[n - 1] is p[0] again, so the index
    // stays valid.
    DrawConverted(ends, 2, flags,
                  [this](const ViewPoint* p, size_t n, uint32_t f) { DrawLine(p[0], p[n - 1], f); });
}

void Canvas::DrawPolyline(const GeoPoint* points, size_t count, uint32_t flags) {
    DrawConverted(points, count, flags, [this](const ViewPoint* p, size_t n, uint32_t f) { DrawPolyline(p, n, f); });
}

void Canvas::DrawPolyline(const GeoPointMicro* points, size_t count, uint32_t flags) {
    DrawConverted(points, count, flags, [this](const ViewPoint* p, size_t n, uint32_t f) { DrawPolyline(p, n, f); });
}

void Canvas::DrawArc(GeoPoint centre, uint32_t start, uint32_t end, int32_t radius, uint32_t flags) {
    DrawArc(GeoPointMicro::FromGeoPoint(centre), start, end, radius, flags);
}

void Canvas::DrawArc(GeoPointMicro centre, uint32_t start, uint32_t end, int32_t radius, uint32_t flags) {
    ViewPoint view;
    if (ProjectPoint(centre, view, NeedsProjection(flags))) DrawArc(view, start, end, radius, ViewFlags(flags));
}

void Canvas::DrawPolygon(const GeoPoint* points, size_t count, uint32_t flags) {
    DrawConverted(points, count, flags, [this](const ViewPoint* p, size_t n, uint32_t f) { DrawPolygon(p, n, f); });
}

void Canvas::DrawPolygon(const GeoPointMicro* points, size_t count, uint32_t flags) {
    DrawConverted(points, count, flags, [this](const ViewPoint* p, size_t n, uint32_t f) { DrawPolygon(p, n, f); });
}

void Canvas::DrawRectangle(GeoPoint corner, int32_t width, int32_t height, uint32_t flags) {
    DrawRectangle(GeoPointMicro::FromGeoPoint(corner), width, height, flags);
}

void Canvas::DrawRectangle(GeoPointMicro corner, int32_t width, int32_t height, uint32_t flags) {
    // Latitude grows northwards, so the opposite corner lies below on the screen.
    const GeoPointMicro corners[] = {corner, {SaturatingAdd(corner.x, width), SaturatingAdd(corner.y, -height)}};
    DrawConverted(corners, 2, flags, [this](const ViewPoint* p, size_t n, uint32_t f) {
        // Corners that meet in one view point come back as a single point, which spans no
        // rectangle.
        if (n < 2) return;
        // The corner stays in hundredths while width and height become whole pixels: x from 1200
        // to 4200 gives a width of 30. The difference is taken in 64 bits, as two far corners
        // could overflow 32.
        DrawRectangle(p[0], RoundHundredths(ClampToInt32(int64_t{p[1].x} - p[0].x)),
                      RoundHundredths(ClampToInt32(int64_t{p[1].y} - p[0].y)), f);
    });
}

void Canvas::DrawText(GeoPoint position, const std::wstring& text, int32_t size, int32_t angle, int32_t bold,
                      uint32_t flags) {
    DrawText(GeoPointMicro::FromGeoPoint(position), text, size, angle, bold, flags);
}

void Canvas::DrawText(GeoPointMicro position, const std::wstring& text, int32_t size, int32_t angle, int32_t bold,
                      uint32_t flags) {
    // Text is projected with kProjectToScreen whatever the flags say, whereas for shapes the flags
    // choose the mode.
    ViewPoint view;
    if (ProjectPoint(position, view, kProjectToScreen)) DrawText(view, text, size, angle, bold, flags);
}

platform::gdi::LogFont Canvas::TextFont(int32_t size, int32_t bold) const {
    platform::gdi::LogFont font;
    // A negative height makes GDI match the character height and not the taller cell height.
    font.lfHeight = -size;
    font.lfWeight = bold != 0 ? kTextWeightBold : kTextWeightNormal;
    static_assert(sizeof kTextFace / sizeof kTextFace[0] <= platform::gdi::kLfFaceSize);
    for (size_t i = 0; kTextFace[i] != 0; ++i) font.lfFaceName[i] = kTextFace[i];
    return font;
}

void Canvas::DrawText(ViewPoint position, const std::wstring& text, int32_t size, int32_t angle, int32_t bold,
                      uint32_t /*flags*/) {
    // The text is handed over as a label with the colours set at this moment, so they must be
    // chosen before the call. Without resources there is no label set to take it, and the text is
    // dropped silently.
    if (!bitmap_ || resources_ == nullptr) return;
    const platform::gdi::LogFont font = TextFont(size, bold);
    (void)resources_->labelSet.AddPointLabel(position, platform::gdi::Point{0, size / 2}, angle, text, kTextPriority,
                                             &font, fillColor_, lineColor_, GetHorizon(), nullptr, nullptr);
}

// Measures with the same TextFont as DrawText, so the extent fits the label. It is reset first and
// stays so when there are no resources or the measuring fails.
CanvasTextSize& Canvas::GetTextExtent(CanvasTextSize& out, const std::wstring& text, int32_t size, int32_t bold) {
    out = CanvasTextSize{};
    if (resources_ == nullptr) return out;
    if (const auto extent = resources_->labelSet.MeasureText(text, TextFont(size, bold)))
        out = CanvasTextSize{extent->cx, extent->cy};
    return out;
}

bool Canvas::DrawBitmap(GeoPoint centre, const IBitmapContextFPtr& image) {
    return DrawBitmap(GeoPointMicro::FromGeoPoint(centre), image);
}

bool Canvas::DrawBitmap(GeoPointMicro centre, const IBitmapContextFPtr& image) {
    ViewPoint view;
    if (!ProjectPoint(centre, view, kProjectToScreen)) return false;
    return DrawBitmap(view, image, 0.0f);
}

// Joins the segments that the callback accepts into one list. The first segment of a run gives
// both its ends, later ones only their end, as their start is already written. With 4 points and
// all 3 segments accepted this makes 2 + 1 + 1 = 4 points; if the middle one is refused, two runs
// of 2 make 4 as well. The runs follow each other in the output without a mark between them.
template <class Point, class Segment>
bool Canvas::BuildRuns(const Point* points, size_t count, ViewPoint* out, size_t& outCount, Segment segment) {
    outCount = 0;
    if (points == nullptr || out == nullptr || count < 2) return false;
    bool inRun = false;
    for (size_t i = 0; i + 1 < count; ++i) {
        ViewPoint a, b;
        if (!segment(points[i], points[i + 1], a, b)) {
            inRun = false;
            continue;
        }
        // A run never produces more points than it consumes; the checks keep it so.
        if (!inRun) {
            if (outCount == count) return false;
            out[outCount++] = a;
            inRun = true;
        }
        // A segment whose ends coincide adds no second point, so a run may consist of one point,
        // which still counts as success below.
        if (!(b == a)) {
            if (outCount == count) return false;
            out[outCount++] = b;
        }
    }
    return outCount >= 1;
}

bool Canvas::ProjectPoints(const GeoPoint* points, size_t count, ViewPoint* out, size_t& outCount, int32_t mode) {
    if (!projection_) {
        outCount = 0;
        return false;
    }
    return BuildRuns(points, count, out, outCount, [this, mode](GeoPoint a, GeoPoint b, ViewPoint& pa, ViewPoint& pb) {
        return projection_->ProjectSegment(GeoPointMicro::FromGeoPoint(a), GeoPointMicro::FromGeoPoint(b), pa, pb,
                                           mode == kProjectToScreen);
    });
}

bool Canvas::ProjectPoints(const GeoPointMicro* points, size_t count, ViewPoint* out, size_t& outCount,
                           int32_t mode) {
    if (!projection_) {
        outCount = 0;
        return false;
    }
    return BuildRuns(points, count, out, outCount,
                     [this, mode](GeoPointMicro a, GeoPointMicro b, ViewPoint& pa, ViewPoint& pb) {
                         return projection_->ProjectSegment(a, b, pa, pb, mode == kProjectToScreen);
                     });
}

// The output must not be the input array: the first segment already writes out[1], and the next
// segment reads points[1] as its start.
bool Canvas::TiltSegments(const ViewPoint* points, size_t count, ViewPoint* out, size_t& outCount) {
    if (!projection_) {
        outCount = 0;
        return false;
    }
    return BuildRuns(points, count, out, outCount, [this](ViewPoint a, ViewPoint b, ViewPoint& pa, ViewPoint& pb) {
        return projection_->ClipAndTiltSegment(a, b, pa, pb);
    });
}

// Works point by point without clipping, so the count stays the same and the output may be the
// input array. Without a projection the points are copied as they are, and the result is still
// true.
bool Canvas::UntiltPoints(const ViewPoint* points, size_t count, ViewPoint* out, size_t& outCount) {
    for (size_t i = 0; i < count; ++i) out[i] = projection_ ? projection_->UntiltPoint(points[i]) : points[i];
    outCount = count;
    return true;
}

bool Canvas::UnprojectPoints(const ViewPoint* points, size_t count, GeoPoint* out, size_t& outCount) {
    outCount = 0;
    if (!projection_) return false;
    // The count doubles as the index, so it ends equal to the number of points converted.
    for (; outCount < count; ++outCount) out[outCount] = projection_->ScreenToGeo(points[outCount]).ToGeoPoint();
    return true;
}

bool Canvas::UnprojectPoints(const ViewPoint* points, size_t count, GeoPointMicro* out, size_t& outCount) {
    outCount = 0;
    if (!projection_) return false;
    for (; outCount < count; ++outCount) out[outCount] = projection_->ScreenToGeo(points[outCount]);
    return true;
}

bool Canvas::ProjectPoint(GeoPoint point, ViewPoint& out, int32_t mode) {
    return ProjectPoint(GeoPointMicro::FromGeoPoint(point), out, mode);
}

bool Canvas::ProjectPoint(GeoPointMicro point, ViewPoint& out, int32_t mode) {
    if (!projection_) return false;
    ViewPoint centre;
    // The point is treated as the far end of a segment from the view centre, so single points take
    // the same conversion as polylines. The converted centre is not needed.
    return projection_->ProjectSegment(projection_->GetCenter(), point, centre, out, mode == kProjectToScreen);
}

bool Canvas::UnprojectPoint(ViewPoint point, GeoPoint& out) {
    GeoPointMicro micro;
    if (!UnprojectPoint(point, micro)) return false;
    out = micro.ToGeoPoint();
    return true;
}

bool Canvas::UnprojectPoint(ViewPoint point, GeoPointMicro& out) {
    if (!projection_) return false;
    out = projection_->ScreenToGeo(point);
    return true;
}

int32_t Canvas::GetHorizon() const { return projection_ ? projection_->GetHorizonRow() : 0; }

// True implies that there is a projection, which SetClipRect relies on when it uses the pointer
// without a check.
bool Canvas::Is3D() const { return projection_ && projection_->GetTilt() != 0; }

bool Canvas::IsVisible(GeoPoint point) { return IsVisible(GeoPointMicro::FromGeoPoint(point)); }

bool Canvas::IsVisible(GeoPointMicro point) {
    ViewPoint view;
    return ProjectPoint(point, view, kProjectToScreen) && IsVisible(view);
}

bool Canvas::IsVisible(ViewPoint point) {
    // The screen test takes whole pixels, so 64000 is tested as pixel 640.
    return projection_ && projection_->IsOnScreen(ScreenPoint{RoundHundredths(point.x), RoundHundredths(point.y)});
}

bool Canvas::SetClipRect(const ScreenRect& rect) {
    if (!Is3D()) {
        // A view from 0 to 800 is clipped at -10 and 810, so at -1000 and 81000 in view units.
        const ViewPoint topLeft = Hundredths(rect.left - kClipMarginPixels, rect.top - kClipMarginPixels);
        const ViewPoint bottomRight = Hundredths(rect.right + kClipMarginPixels, rect.bottom + kClipMarginPixels);
        clipper_.SetRect(ClipRect{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y});
        return true;
    }
    // The flat area that the tilted screen shows, from the horizon down to below the view.
    const int32_t horizon = projection_->GetHorizonRow();
    int32_t top = rect.top;
    int32_t bottom = rect.bottom;
    // Rows above the horizon show no part of the flat map, so the area starts at the horizon: with
    // it at row 120, a top of 0 becomes 120.
    if (horizon > 0 && top < horizon) top = horizon;
    if (horizon != 0) bottom += kTiltedClipDepth;
    const ViewPoint topLeft = projection_->UntiltPoint(Hundredths(rect.left, top));
    const ViewPoint topRight = projection_->UntiltPoint(Hundredths(rect.right, top));
    const ViewPoint bottomRight = projection_->UntiltPoint(Hundredths(rect.right, bottom));
    // Untilting turns the screen rectangle into a trapezoid that is widest at the far edge. The
    // upper corners therefore give left and right, and the lower one only the bottom.
    clipper_.SetRect(ClipRect{topLeft.x, topLeft.y, topRight.x, bottomRight.y});
    return true;
}

// The order matters: the projection gives the size, the size decides about the bitmap, and the
// clip comes last because it reads the tilt of the new projection. After false the frame is not
// ready to be drawn.
bool Canvas::BeginDraw(const MapDrawOptionsPtr& options, const ScreenRect& viewRect, const IProjection& projection) {
    if (!(options_ == options)) options_ = options;
    resources_ = options_ ? options_->GetResources() : nullptr;
    // The kept copy is refilled in place while the view keeps its kind.
    if (!projection_ || !projection_->CopyFrom(projection)) projection_ = projection.Clone();
    if (!projection_) return false;
    projection_->GetScreenSize(width_, height_);
    scale_ = static_cast<float>(projection_->GetScale());
    // A bitmap that is large enough is used again, so it can be larger than the view; width_ and
    // height_ hold the part in use.
    if (!bitmap_ || bitmap_->GetWidth() < width_ || bitmap_->GetHeight() < height_) {
        // Let go before the new one is made, so that this canvas does not hold two bitmaps at
        // once.
        bitmap_ = nullptr;
        bitmap_ = CreateBitmapContext(width_, height_);
        if (!bitmap_) return false;
    }
    if (resources_ != nullptr) resources_->labelSet.InitFonts();
    return SetClipRect(viewRect);
}

bool Canvas::EndDraw(IBitmapContext& target) {
    bool result = false;
    if (bitmap_) {
        ScreenPoint from{0, 0};
        ScreenPoint to{width_, height_};
        if (resources_ != nullptr) {
            from = resources_->compassOffset;
            to = resources_->compassAnchor;
        }
        // The part is copied to the same place at the same size: from (10, 20) to (110, 220) gives
        // 100 by 200 pixels.
        const int32_t w = to.x - from.x, h = to.y - from.y;
        result = target.Blit(*bitmap_, from.x, from.y, w, h, from.x, from.y, w, h, 0.0f);
    }
    if (resources_ != nullptr) {
        if (styleSheet_ != nullptr) resources_->backgroundColour = styleSheet_->GetBackgroundColour();
        // Done whatever the copy returned, so the resources refer to the same bitmap as the
        // canvas, or to none.
        resources_->currentBitmap = bitmap_;
    }
    return result;
}

void Canvas::SetDeviceScale(platform::gdi::HDC referenceDc, platform::gdi::HDC deviceDc) {
    const int refX = platform::gdi::GetDeviceCaps(referenceDc, platform::gdi::kLogPixelsX);
    const int refY = platform::gdi::GetDeviceCaps(referenceDc, platform::gdi::kLogPixelsY);
    // Starts from the present factors, so an axis that is skipped below keeps its old one.
    CanvasDeviceScale scale = deviceScale_;
    // A reference without a resolution would make the factors infinite.
    if (refX > 0) scale.x = static_cast<float>(platform::gdi::GetDeviceCaps(deviceDc, platform::gdi::kLogPixelsX)) / refX;
    // A device of 192 dots per inch against a reference of 96 gives a factor of 2.
    if (refY > 0) scale.y = static_cast<float>(platform::gdi::GetDeviceCaps(deviceDc, platform::gdi::kLogPixelsY)) / refY;
    SetDeviceScale(scale);
}

// The context belongs to the present bitmap, so fetch it again after BeginDraw, which may have
// replaced that bitmap.
platform::gdi::HDC Canvas::GetDC() const { return bitmap_ ? bitmap_->GetDC() : nullptr; }
