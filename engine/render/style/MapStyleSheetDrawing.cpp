// How a style sheet draws map elements onto a map layer.
#include <algorithm>
#include <cmath>

#include "engine/mapdb/elements/ElementType.h"
#include "engine/mapdb/overlay/IMapShape.h"
#include "engine/render/map/ElementPointIterator.h"
#include "engine/render/map/IMapLayer.h"
#include "engine/render/style/IconTiltScale.h"
#include "engine/render/style/MapStyleSheet.h"
#include "engine/render/style/OneWayArrows.h"
#include "engine/render/style/PolylineAccumulator.h"
#include "engine/render/style/StyleUnits.h"
#include "engine/render/view/IProjection.h"
#include "engine/render/view/ScreenRounding.h"
#include "foundation/gfx/IBitmapContext.h"
#include "platform/gfx/Fixed16.h"
#include "platform/kit/KitModes.h"
#include "platform/kit/KitTarget.h"
#include "platform/kit/KitTexture.h"

namespace gdi = platform::gdi;

namespace {

// Drawing-context flag words of the sheet's primitives.
constexpr uint32_t kMainLineFlags = DrawFlagKitAntiAliased | DrawFlagFlat | DrawFlagFixedWidth;  // 52
// No fixed-width flag here: DrawInnerLine passes the record's inner width unscaled, while for the
// main line LineWidth has already worked the zoom into the width.
constexpr uint32_t kInnerLineFlags = DrawFlagKitAntiAliased | DrawFlagFlat;                      // 20
constexpr uint32_t kShadowFlags = DrawFlagScreen | DrawFlagFixedWidth;                           // 33
constexpr uint32_t kMarkerFlags = DrawFlagKitAntiAliased | DrawFlagFixedWidth;                   // 36

// Icons of exactly this size in both directions get no shadow and are not rescaled in the 3-D
// view.
constexpr int32_t kPlainIconSize = 16;
// Up to this class a point with a visible label goes through DrawDeferred, and its icon waits for
// DrawDeferredIcons.
constexpr uint32_t kDeferredIconMaxClass = 30;
constexpr uint16_t kRouteClass = 1100;
constexpr uint16_t kWaterClass = 1400;
constexpr uint16_t kWaterEdgeClass = 1410;
constexpr int32_t kShadowOpacity = 128;
constexpr int32_t kOpaque = 255;
constexpr uint32_t kBoxShadowFlat = 0x202020;
constexpr uint32_t kBoxShadowShrunk = 0x0F0F0F;
constexpr uint32_t kGroundShadow = 0x3C3C3C;
constexpr int32_t kBoxShadowOffset = 3;
constexpr float kGroundSlant = 0.7071f;
constexpr float kShadowGroundLimit = 0.4f;
constexpr uint32_t kArrowFill = 0x00FFFFFF;
constexpr uint32_t kArrowOutline = 0;
constexpr uint32_t kArrowFillMode = kit::kModeAntiAliased | kit::kModeConvexHint | kit::kModeFill;  // 0x10104
constexpr uint32_t kArrowOutlineMode = kit::kModeAntiAliased | kit::kModeClose | kit::kModeOutline;  // 0x1000A
constexpr int32_t kRampScaleWater = 20 << 16;
constexpr int32_t kRampScaleRoute = 40 << 16;
constexpr uint32_t kNoTextHalo = 0x00FFFFFF;

ElementType TypeOf(const IMapShape& element) {
    const uint8_t* record = element.GetAttributes();
    return record ? ElementType::FromBytes(record) : ElementType{};
}

// The element's points as one array: its own when they lie together, else copied.
const GeoPointMicro* PointsOf(const IMapShape& element, std::vector<GeoPointMicro>& scratch) {
    const int count = element.GetPointCount();
    if (count <= 0) return nullptr;
    const GeoPointMicro* first = element.GetPoint(0);
    // Only the ends are compared: a last point count - 1 places after the first is taken to mean
    // one contiguous run. Otherwise the result points into scratch and holds until scratch is next
    // changed.
    if (first != nullptr && element.GetPoint(count - 1) == first + (count - 1)) return first;
    scratch.clear();
    for (int i = 0; i < count; ++i)
        if (const GeoPointMicro* p = element.GetPoint(i)) scratch.push_back(*p);
    // One missing point rejects the whole element, so the caller can rely on GetPointCount()
    // points in the array.
    return scratch.size() == static_cast<size_t>(count) ? scratch.data() : nullptr;
}

// The icon's rectangle moved k pixels right and down, half transparent.
void BoxShadow(IDrawingContext& dc, int32_t w, int32_t h, ScreenPoint p, uint32_t colour, int32_t k) {
    (void)dc.SetOpacity(kShadowOpacity);
    (void)dc.SetFillColor(colour);
    (void)dc.SetLineColor(colour);
    (void)dc.SetLineWidth(1);
    // Coordinates are hundredths of a pixel, so 50 per pixel of size is half the extent. With w =
    // 24 and k = 3 the left edge lies 18 * 50 = 900, or 9 pixels, left of the centre instead of
    // 12, which is the shift of 3 to the right.
    const int32_t x0 = p.x - (w - 2 * k) * 50, y0 = p.y - (h - 2 * k) * 50;
    const ViewPoint box[] = {{x0, y0}, {x0 + 100 * w, y0}, {x0 + 100 * w, y0 + 100 * h}, {x0, y0 + 100 * h}};
    dc.DrawPolygon(box, 4, kShadowFlags);
    (void)dc.SetOpacity(kOpaque);
}

// A parallelogram of the icon's width slanted by 45 degrees, 4 pixels below the icon.
void GroundShadow(IDrawingContext& dc, int32_t w, int32_t h, ScreenPoint p, uint32_t colour) {
    (void)dc.SetFillColor(colour);
    (void)dc.SetLineColor(colour);
    (void)dc.SetOpacity(kShadowOpacity);
    (void)dc.SetLineWidth(1);
    // For h = 20 the lower edge lies 28 * 50 = 1400, or 14 pixels, below the centre: 10 to the
    // icon's bottom and 4 more. The left end is likewise moved 4 pixels to the right.
    const int32_t x0 = p.x - (w - 8) * 50, y0 = p.y + (h + 8) * 50;
    // The same distance is used sideways and upwards, which gives the 45 degrees. For h = 20 it is
    // 1000 * 0.7071, cut to 707, so the slanted side is about 10 pixels long, half the icon's
    // height.
    const auto d = static_cast<int32_t>(static_cast<float>(50 * h) * kGroundSlant);
    const ViewPoint shape[] = {{x0, y0}, {x0 + d, y0 - d}, {x0 + d + 100 * w, y0 - d}, {x0 + 100 * w, y0}};
    dc.DrawPolygon(shape, 4, kShadowFlags);
    (void)dc.SetOpacity(kOpaque);
}

// The label stands above the icon.
gdi::Point LabelOffset(const IconStyle& icon, const IDrawingContext& dc) {
    // Negative y is upwards: half the height and 2 pixels more. Height 24 gives -12 - 2 = -14; at
    // a device scale of 1.5 it first becomes 36 and gives -20. The division cuts towards zero, so
    // height 17 gives -10.
    int32_t a = icon.height;
    const CanvasDeviceScale* scale = dc.GetDeviceScale();
    if (scale != nullptr && (scale->x != 1.0f || scale->y != 1.0f))
        a = static_cast<int32_t>(static_cast<float>(a) * scale->y + 0.5f);
    return gdi::Point{0, a / -2 - 2};
}

// The first point on the screen (tilted in the 3-D view); false when it has none.
bool ProjectFirst(IDrawingContext& dc, const IMapShape& element, ScreenPoint& out) {
    const GeoPointMicro* first = element.GetPointCount() > 0 ? element.GetPoint(0) : nullptr;
    return first != nullptr && dc.ProjectPoint(*first, out, kProjectToScreen);
}

// Draws the icon at the element's first point; false when that point is not on the screen.
bool DrawIcon(const IconStyle& icon, IMapLayer& layer, IDrawingContext& dc, const IMapShape& element,
              ScreenPoint& p) {
    // The projected point is also the caller's label position, so p is set even when no icon
    // follows.
    if (!ProjectFirst(dc, element, p)) return false;
    // A style without an image still answers true, so the point can have its label.
    if (!icon.image) return true;
    int32_t w = icon.image->GetWidth(), h = icon.image->GetHeight();
    const bool plain = w == kPlainIconSize && h == kPlainIconSize;
    if (dc.Is3D() && !plain) {
        const IProjection* projection = layer.GetProjection();
        const IconTiltView view{dc.GetHorizon(), dc.GetHeight(), dc.GetWidth(),
                                       projection ? projection->GetTilt() : 0};
        const IconTiltResult scaled = TiltedIconScale(p, w, h, view);
        // A fully transparent or zero-width result draws nothing, but the answer stays true and
        // the label is still tried.
        if (scaled.transparency < 1.0f && scaled.width != 0) {
            // The ground shadow is left out once the icon is 40 % transparent or more. Shadows are
            // drawn first so that the icon covers them.
            if (scaled.transparency < kShadowGroundLimit)
                GroundShadow(dc, scaled.width, scaled.height, p, kGroundShadow);
            if (scaled.shrunk) BoxShadow(dc, scaled.width, scaled.height, p, kBoxShadowShrunk, 0);
            (void)dc.DrawBitmapScaled(p, icon.image, scaled.width, scaled.height, scaled.transparency);
        }
        return true;
    }
    if (!plain) BoxShadow(dc, w, h, p, kBoxShadowFlat, kBoxShadowOffset);
    (void)dc.DrawBitmap(p, icon.image, 0.0f);
    return true;
}

// Line ramps: on for the water and route classes' textured strokes.
void TextureOn(IMapLayer& layer, const kit::KitTexture* ramp, int32_t scale) {
    kit::KitTarget* target = layer.GetKitTarget();
    // Without a target or ramp no state is touched, and the stroke that follows is drawn with the
    // state as it stands.
    if (target == nullptr || ramp == nullptr) return;
    (void)target->SetState(kit::kStateLineTexturing, 1);
    (void)target->SetState(kit::kStateLineTexture, ramp);
    (void)target->SetState(kit::kStateTextureScaleU, scale);
    (void)target->SetState(kit::kStateTextureScaleV, 0);
}

void TextureOff(IMapLayer& layer) {
    // The state stays on the target between strokes, so each textured stroke has to end with this
    // or later lines would be textured too.
    if (kit::KitTarget* target = layer.GetKitTarget()) (void)target->SetState(kit::kStateLineTexturing, 0);
}

// 80 % of a width in 16.16, rounded.
int32_t ReducedWidth(int32_t width) {
    // Width 7 gives 56 / 10 = 5.6 and rounds to 6; widths 1 and 2 come out unchanged. The product
    // fits 16.16 for widths up to 4095.
    const int32_t product = gfx::Mul16(gfx::ToFixed(width), gfx::ToFixed(8));
    // Widened to 64 bits because the shift by 16 would push a 16.16 value out of 32 bits.
    const int64_t quotient = (int64_t{product} << 16) / gfx::ToFixed(10);
    return static_cast<int32_t>((quotient + 0x8000) >> 16);
}

void DrawArrows(IMapLayer& layer, uint16_t kind, const std::vector<ScreenPoint>& points) {
    kit::KitTarget* target = layer.GetKitTarget();
    kit::KitVertexBuffer* buffer = layer.GetVertexBuffer();
    IDrawingContext* dc = layer.GetDrawingContext();
    if (target == nullptr || buffer == nullptr || dc == nullptr) return;
    // The batch is in flat view points: in the 3-D view the arrows follow their lines
    // through the camera.
    const bool camera = dc->Is3D();
    auto draw = [&](uint32_t mode) {
        if (camera)
            target->DrawBuffer(*buffer, mode | kit::kModeCamera, layer.GetMatrix(), layer.GetVector());
        else
            target->DrawBuffer(*buffer, mode);
    };
    // Each index names the end point of a segment, so the arrow lies between points i - 1 and i.
    for (size_t i : ArrowSegments(points)) {
        const auto shape = ArrowShape(PixelOf(points[i - 1]), PixelOf(points[i]), kind == 1);
        // The layer's one vertex buffer is refilled for each arrow, so an arrow must be committed
        // and drawn before the next. When the buffer cannot take the count, the remaining arrows
        // are dropped.
        if (!buffer->SetCount(shape.size())) return;
        std::copy(shape.begin(), shape.end(), buffer->Vertices());
        buffer->Commit();
        (void)target->SetState(kit::kStateColour, static_cast<int32_t>(target->MakeColour(KitRgb(kArrowFill))));
        // Fill first and outline second from the same vertices, so that the outline stays visible
        // on top.
        draw(kArrowFillMode);
        (void)target->SetState(kit::kStateLineWidth, gfx::kFixedOne);
        (void)target->SetState(kit::kStateColour, static_cast<int32_t>(target->MakeColour(KitRgb(kArrowOutline))));
        draw(kArrowOutlineMode);
    }
}

// The process-wide text list and result byte of point labels whose texts are not needed.
std::vector<std::wstring>& UnusedTexts() {
    static std::vector<std::wstring> texts;
    return texts;
}

}  // namespace

gdi::Point IconStyle::DrawAt(IMapLayer& layer, gdi::Point pixel) const {
    // Pixels become hundredths of a pixel; the multiplication saturates, so a far-off position
    // cannot wrap round into view.
    if (image)
        if (IDrawingContext* dc = layer.GetDrawingContext())
            (void)dc->DrawBitmap(ViewPoint{SaturatingMultiply(pixel.x, 100), SaturatingMultiply(pixel.y, 100)}, image,
                                 0.0f);
    return pixel;
}

void IconStyle::DrawAt(ILabelLayer& layer, gdi::Point pixel) {
    // The const cast selects the map-layer overload, which is the const one; this method is not
    // const and so cannot call itself here.
    if (auto* map = dynamic_cast<IMapLayer*>(&layer)) (void)static_cast<const IconStyle&>(*this).DrawAt(*map, pixel);
}

void MapStyleSheet::DrawPoint(IMapLayer& layer, const IMapShape& element) {
    IDrawingContext* dc = layer.GetDrawingContext();
    if (dc == nullptr || !iconStyles_ || element.GetPointCount() <= 0) return;
    const uint16_t c = element.GetTypeCode();
    const IconStyle& icon = iconStyles_->Resolve(c);
    if (dc->Is3D()) {
        const IProjection* projection = layer.GetProjection();
        const int32_t band = TruncToInt32(visibility_.Entry(c).detailLimit);
        // In the 3-D view points at or above the top of their detail band are left out. The top is
        // in pixels and s.y in hundredths: a top of 120 drops points with y up to 12000. Without a
        // projection the limit is 0.
        const int32_t top = projection ? projection->GetDetailBandTop(band) : 0;
        ScreenPoint s;
        if (!ProjectFirst(*dc, element, s) || s.y <= SaturatingMultiply(top, 100)) return;
    }
    const bool shown = IsLabelShown(c, layer.GetScale());
    // Such a point draws no icon now. With its label hidden at this scale it takes the path below,
    // and its icon is drawn at once.
    if (shown && c <= kDeferredIconMaxClass) {
        DrawDeferred(layer, element, icon);
        return;
    }
    ScreenPoint p;
    // DrawIcon has to come first in this test: it draws the icon even when the label is not shown,
    // and it sets p for the label.
    if (!DrawIcon(icon, layer, *dc, element, p) || !shown) return;
    // Null only outside the table's range; a gap inside it gives the default text style.
    const TextStyle* text = textStyles_ ? textStyles_->Find(c) : nullptr;
    bool unusedResult = false;
    (void)layer.DrawPointLabel(TypeOf(element).nameRef, p, LabelOffset(icon, *dc), c, text ? &text->font : nullptr,
                               text ? text->textColour : 0, text ? text->haloColour : kNoTextHalo, &UnusedTexts(),
                               &unusedResult);
}

void MapStyleSheet::DrawDeferred(IMapLayer& layer, const IMapShape& element, const IconStyle& icon) {
    IDrawingContext* dc = layer.GetDrawingContext();
    ScreenPoint p;
    // The drawing context is not tested here: DrawPoint has done so before calling.
    if (!ProjectFirst(*dc, element, p)) return;
    const uint16_t c = element.GetTypeCode();
    const TextStyle* text = textStyles_ ? textStyles_->Find(c) : nullptr;
    std::vector<std::wstring>& texts = deferredTexts_;
    bool same = false;
    const int placed =
        layer.DrawPointLabel(TypeOf(element).nameRef, p, LabelOffset(icon, *dc), c, text ? &text->font : nullptr,
                             text ? text->textColour : 0, text ? text->haloColour : kNoTextHalo, &texts, &same);
    if (texts.empty()) return;
    size_t next = 0;
    // The list starts with the label's own text only when it was placed or was already there.
    // Otherwise next stays 0 and each text counts as pushed out.
    if (placed != 0 || same) {
        // An entry past this frame's keeps its text's storage.
        if (deferredCount_ == deferredIcons_.size()) deferredIcons_.emplace_back();
        // Strings are assigned into the old entry, which reuses the memory they got in earlier
        // frames.
        DeferredIcon& d = deferredIcons_[deferredCount_++];
        d.styleClass = c;
        d.position = p;
        d.text.assign(texts[next++]);
    }
    // The labels this one pushed out take their icons with them (the others keep their order).
    for (; next < texts.size(); ++next) {
        const auto end = deferredIcons_.begin() + static_cast<ptrdiff_t>(deferredCount_);
        const auto found =
            std::find_if(deferredIcons_.begin(), end, [&](const DeferredIcon& d) { return d.text == texts[next]; });
        if (found == end) continue;
        // The removed entry moves just behind the live ones and keeps its string memory for reuse:
        // dropping B from A, B, C gives A, C, B with a count of 2.
        std::rotate(found, found + 1, end);
        --deferredCount_;
    }
}

void MapStyleSheet::DrawDeferredIcons(IMapLayer& layer) {
    if (iconStyles_)
        for (const DeferredIcon& d : DeferredIcons())
            (void)iconStyles_->Resolve(d.styleClass).DrawAt(layer, PixelOf(d.position));
    // Run this after the frame's points, since a later label can still remove a waiting icon. Only
    // the count is reset; the entries stay for the next frame.
    deferredCount_ = 0;
}

bool MapStyleSheet::LineLabelsAndAnswer(IMapLayer& layer, const IMapShape& element, const ScreenPoint* points,
                                        size_t count, uint32_t pass, uint16_t labelClass) {
    const uint16_t c = element.GetTypeCode();
    const float s = layer.GetScale();
    const MapDrawOptionsPtr options = layer.GetDrawOptions();
    const IProjection* projection = layer.GetProjection();
    const int32_t tilt = projection ? projection->GetTilt() : 0;
    const int32_t tiltLimit = options ? options->streetNameLimit : kStreetNameLimitAfterSetting;
    // Labels belong to the first pass only, or an element with an inner line would be labelled
    // twice. They also stop when the view is tilted past the limit.
    if (pass == 0 && points != nullptr && tilt <= tiltLimit) {
        const float divisor = options ? options->widthBase : 1.0f;
        const int32_t nameId = TypeOf(element).nameRef;
        // A line gets a shield or a name, not both; the name is tested against the scale divided
        // by the options' width base.
        if (IsLineLabelShown(c, s, labelClass))
            (void)layer.DrawRouteNumberShield(nameId, points, count, labelClass, c);
        else if (IsLabelShown(c, s / divisor))
            (void)layer.DrawLineLabel(nameId, points, count, c);
    }
    // Beyond its limit a class is drawn as a thin main line only, so no second pass is asked for.
    if (IsBeyondLimit(c, s) || !lineStyles_) return true;
    // False asks for the second pass. The route class is left out because DrawBatch draws its
    // inner part already in the first pass.
    return !(lineStyles_->Resolve(c).hasInner && c != kRouteClass);
}

bool MapStyleSheet::DrawLine(IMapLayer& layer, const IMapShape& element, uint32_t pass, uint16_t labelClass) {
    const IProjection* projection = layer.GetProjection();
    PolylineAccumulator* batch = layer.GetPolylineAccumulator();
    if (projection == nullptr || batch == nullptr || element.GetPointCount() < 2) return true;
    const GeoPointMicro* p0 = element.GetPoint(0);
    const GeoPointMicro* p1 = element.GetPoint(1);
    ScreenPoint s[2];
    // Segments that cannot be projected or shrink to one point count as finished, so they are not
    // offered again.
    if (p0 == nullptr || p1 == nullptr || !projection->ProjectSegment(*p0, *p1, s[0], s[1], false) || s[0] == s[1])
        return true;
    const uint16_t c = element.GetTypeCode();
    // Packs the kind bits of the attribute word and the pass into one word, so segments that
    // differ in either have different keys.
    const uint32_t key = (element.GetAttributeWord() & kBatchKindMask) | (pass << kBatchPassShift);
    batch->AppendSegment(layer, key, s[0], s[1], c);
    if (pass != 0) return true;
    return LineLabelsAndAnswer(layer, element, s, 2, pass, labelClass);
}

bool MapStyleSheet::DrawPolyline(IMapLayer& layer, const IMapShape& element, ElementPointIterator& cursor,
                                 uint32_t pass, uint16_t labelClass) {
    PolylineAccumulator* batch = layer.GetPolylineAccumulator();
    if (cursor.Count() < 2 || batch == nullptr) return true;
    elementPoints_.clear();
    // This runs the cursor to its end, so a second pass needs a cursor set back to the start.
    for (; cursor.HasMore(); cursor.Next()) elementPoints_.push_back(cursor.Current());
    const uint16_t c = element.GetTypeCode();
    size_t first = 0, count = 0;
    const uint32_t key = (element.GetAttributeWord() & kBatchKindMask) | (pass << kBatchPassShift);
    const bool appended = batch->AppendPolyline(layer, key, elementPoints_, c, first, count);
    // Points into the accumulator's own storage and must be used before more is appended. Null
    // when nothing was appended: the labels are then skipped, but the pass answer is still worked
    // out.
    const ScreenPoint* points = appended ? batch->Points().data() + first : nullptr;
    return LineLabelsAndAnswer(layer, element, points, count, pass, labelClass);
}

void MapStyleSheet::DrawArea(IMapLayer& layer, const IMapShape& element) {
    IDrawingContext* dc = layer.GetDrawingContext();
    if (dc == nullptr || !areaStyles_) return;
    // The scratch array is the one DrawPolyline uses, so its contents do not outlast this call.
    const GeoPointMicro* points = PointsOf(element, elementPoints_);
    if (points == nullptr) return;
    (void)dc->SetFillColor(areaStyles_->Resolve(element.GetTypeCode()).colour);
    dc->DrawPolygon(points, static_cast<size_t>(element.GetPointCount()), 0);
}

bool MapStyleSheet::DrawCircleMarker(IMapLayer& layer, GeoPointMicro point, int32_t radius, uint32_t colour) {
    if (IDrawingContext* dc = layer.GetDrawingContext()) {
        (void)dc->SetFillColor(colour);
        dc->DrawCircle(point, radius, kMarkerFlags);
    }
    return true;
}

void MapStyleSheet::LineWidth(IMapLayer& layer, uint16_t lineClass, int32_t& width, uint32_t& colour) const {
    const LineStyle& line = lineStyles_->Resolve(lineClass);
    colour = line.record.colour;
    const float s = layer.GetScale();
    const bool beyond = IsBeyondLimit(lineClass, s);
    const MapDrawOptionsPtr options = layer.GetDrawOptions();
    // Widths grow only when the scale is below the reference scale and the class is within its
    // limit; a class beyond its limit is always 1 pixel wide.
    const bool zoom = options && options->scaleLineWidths && s < options->referenceScale && !beyond;
    if (!zoom) {
        width = beyond ? 1 : line.record.width;
        return;
    }
    const float k = options->referenceScale / s;
    // Only the inner part grows, and the border keeps its pixel width. With a reference scale of
    // 10, scale 5, width 7 and inner width 5, k is 2 and the result is 10 + 2 = 12; without an
    // inner line it would be 14.
    if (line.hasInner)
        width = static_cast<int32_t>(k * line.record.innerWidth + 0.5f) +
                static_cast<int16_t>(line.record.width - line.record.innerWidth);
    else
        width = static_cast<int32_t>(k * line.record.width + 0.5f);
}

void MapStyleSheet::DrawMainLine(IMapLayer& layer, uint16_t lineClass, const std::vector<ScreenPoint>& points) {
    IDrawingContext* dc = layer.GetDrawingContext();
    if (dc == nullptr) return;
    int32_t width = penWidth_;
    uint32_t colour = lineStyles_->Resolve(lineClass).record.colour;
    // The cache is keyed by class alone, so a change of scale or a switch between main and inner
    // line of one class needs ResetPenCache first. DrawBatch also uses this to pass in a width of
    // its own.
    if (lineClass != penClass_) {
        LineWidth(layer, lineClass, width, colour);
        penClass_ = lineClass;
        penWidth_ = width;
    }
    (void)dc->SetLineWidth(width);
    (void)dc->SetLineColor(colour);
    dc->DrawPolyline(points.data(), points.size(), kMainLineFlags);
}

bool MapStyleSheet::DrawInnerLine(IMapLayer& layer, uint16_t lineClass, const std::vector<ScreenPoint>& points) {
    const LineStyle& line = lineStyles_->Resolve(lineClass);
    IDrawingContext* dc = layer.GetDrawingContext();
    // False tells DrawBatch that nothing was drawn, which also keeps the arrows away.
    if (!line.hasInner || dc == nullptr) return false;
    int32_t width = penWidth_;
    // Shares the cache with DrawMainLine: right after a main line of the same class this would
    // keep the main line's width unless the cache was reset.
    if (lineClass != penClass_) {
        width = line.record.innerWidth;
        penClass_ = lineClass;
        penWidth_ = width;
    }
    (void)dc->SetLineWidth(width);
    (void)dc->SetLineColor(line.record.innerColour);
    dc->DrawPolyline(points.data(), points.size(), kInnerLineFlags);
    return true;
}

void MapStyleSheet::DrawBatch(IMapLayer& layer, uint16_t lineClass, uint32_t pass, uint16_t kind,
                              const std::vector<ScreenPoint>& points) {
    if (points.size() < 2 || !lineStyles_) return;
    if (pass != 0) {
        // Arrows go on top of the inner line, so a class without one gets none. Only kinds 1 and 2
        // have arrows, and DrawArrows tells them apart by direction.
        if (DrawInnerLine(layer, lineClass, points) && arrowsEnabled_ && (kind == 1 || kind == 2)) {
            // DrawArrows sets line width and colour directly on the kit target, so the cached pen
            // is dropped.
            ResetPen();
            DrawArrows(layer, kind, points);
        }
        return;
    }
    if (lineClass == kWaterClass || lineClass == kWaterEdgeClass) {
        const MapDrawOptionsPtr options = layer.GetDrawOptions();
        TextureOn(layer, ramp1400_.get(), kRampScaleWater);
        const bool scaling = options && options->scaleLineWidths;
        // LineWidth reads this flag from the layer's options, so water keeps its record width at
        // each zoom. The old value is put back below, or the lines that follow would stop scaling
        // too.
        if (options) options->scaleLineWidths = false;
        DrawMainLine(layer, lineClass, points);
        if (options) options->scaleLineWidths = scaling;
        TextureOff(layer);
        return;
    }
    // A route beyond its limit falls through to the plain main line at the end, 1 pixel wide.
    if (lineClass == kRouteClass && !IsBeyondLimit(kRouteClass, layer.GetScale())) {
        // The full-width line goes first and the narrower textured one over it, so its edges
        // remain as a border.
        DrawMainLine(layer, lineClass, points);
        if (routeWithoutInner_) {
            // The call above left the route as the cached class, so the next DrawMainLine takes
            // this width as it is: 10 becomes 8.
            penWidth_ = ReducedWidth(penWidth_);
            TextureOn(layer, ramp1100_.get(), kRampScaleRoute);
            DrawMainLine(layer, lineClass, points);
        } else {
            // Without this DrawInnerLine would find the route cached and draw at the main line's
            // width, covering the border.
            ResetPenCache();
            TextureOn(layer, ramp1100_.get(), kRampScaleRoute);
            (void)DrawInnerLine(layer, lineClass, points);
        }
        TextureOff(layer);
        // The cache now holds the reduced or inner width; left in place, the next route batch
        // would draw its main line with it.
        ResetPenCache();
        return;
    }
    DrawMainLine(layer, lineClass, points);
}
