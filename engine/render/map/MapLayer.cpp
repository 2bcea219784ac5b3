/*
 * Draws one frame through a drawing context. BeginDraw decides what can be kept of the last frame
 * and prepares labels and clipping, callers then add lines and labels, and EndDraw adds the sky,
 * the collected labels and the compass rose. The options and frame resources are reached through
 * the context, so methods test for them before use. BeginDraw raises a pending flag each for
 * background, sky and labels; drawing one lowers its flag, so that a second call in the same frame
 * does nothing.
 */
#include "engine/render/map/MapLayer.h"

#include <new>

#include "engine/mapdb/mapinfo/NameMarkers.h"
#include "engine/render/canvas/DrawingContext.h"
#include "engine/render/map/CompassRose.h"
#include "engine/render/map/MapDrawResources.h"
#include "engine/render/style/MapStyleSheet.h"
#include "engine/render/style/RoadShields.h"
#include "engine/render/view/IProjection.h"
#include "engine/render/view/ScreenRounding.h"
#include "foundation/gfx/IBitmapContext.h"
#include "platform/gdi/Gdi.h"
#include "platform/gfx/IntRect.h"

namespace gdi = platform::gdi;

namespace {

// An empty view rectangle is drawn as this one.
constexpr ScreenRect kSmallestView{0, 0, 2, 2};

// Each start is the value of the top row, each rise the amount gained down to the horizon, and
// each cap the ceiling. By day blue climbs from 204 to 255 and grey from 0 to 190; by night grey
// stays 0 and only blue climbs, from 50 to 150.
struct SkyRamp {
    int32_t blueStart, blueRise, blueCap;
    int32_t greyRise, greyCap;  // red and green together, from 0
};
constexpr SkyRamp kDaySky{204, 51, 255, 190, 190};
constexpr SkyRamp kNightSky{50, 100, 150, 0, 0};

// The rise is cut to a whole number before it is added. With 10 rows the day's blue step is 5.1,
// so row 5 gives 204 + 25 = 229.
int32_t RampValue(int32_t start, float step, int32_t row, int32_t cap) {
    const auto rise = static_cast<int32_t>(static_cast<float>(row) * step);
    return std::min(start + rise, cap);
}

// Static because GetMatrix returns a reference, which must outlive the call even when there is no
// context.
const kit::KitMatrix& NoMatrix() {
    static const kit::KitMatrix m{};
    return m;
}
const kit::KitVector& NoVector() {
    static const kit::KitVector v{};
    return v;
}

}  // namespace

MapLayer::MapLayer() : context_(CreateDrawingContext()) {}

MapLayer::~MapLayer() {
    skyPanorama_ = nullptr;
    context_ = nullptr;
    nameSource_ = nullptr;
}

quor::IntfPtr<IMapLayer> CreateMapLayer() {
    // The constructor cannot report a missing context, so it is tested here; on failure the
    // counted pointer releases the layer and the caller gets an empty one.
    quor::RefCntPtr<MapLayer> layer(new (std::nothrow) MapLayer());
    if (!layer || layer->GetDrawingContext() == nullptr) return quor::IntfPtr<IMapLayer>();
    return quor::MakeIntfPtr<IMapLayer>(layer);
}

// Null when there is no context, when the context has no options, or when their resources have
// been released. A non-null result therefore also proves that context_ exists, which the label
// methods rely on.
MapDrawResources* MapLayer::Resources() const {
    if (!context_) return nullptr;
    const MapDrawOptionsPtr* options = context_->GetOptionsRef();
    return options != nullptr && *options ? (*options)->GetResources() : nullptr;
}

int MapLayer::BeginDraw(const MapDrawOptionsPtr& options, const ScreenRect& viewRect, const IProjection& projection,
                        bool forceComplex) {
    // Without a context or resources the frame is refused before any flag or draw type changes.
    MapDrawResources* r = options ? options->GetResources() : nullptr;
    if (!context_ || r == nullptr) return 0;
    int32_t w = 0, h = 0;
    projection.GetScreenSize(w, h);
    labelsPending_ = skyPending_ = backgroundPending_ = true;
    drawType_ = forceComplex ? eDT_Complex : DecideDrawType(*r, viewRect, projection);
    r->drawType = drawType_;
    ScreenRect view = viewRect;
    // The first four types leave the placed labels alone, scrolling and panning move them, and all
    // others, the forced complex one included, start with an empty label set.
    switch (drawType_) {
        case eDT_First:
        case eDT_Same:
        case eDT_ClipChanged:
        case eDT_Broken:
            if (view.left >= view.right || view.top >= view.bottom) view = kSmallestView;
            break;
        case eDT_Scroll:
        case eDT_Pan: {
            // Labels can only be moved from a known earlier projection; without one they are
            // dropped and placed anew.
            if (!r->previousProjection) {
                r->labelSet.Clear();
                break;
            }
            // The part of the previous frame, in its own pixels, that stays on the screen.
            const int32_t dx = RoundHundredths(r->scrollOffset.x), dy = RoundHundredths(r->scrollOffset.y);
            // Starts as the whole screen and loses the strip that scrolls off. At a width of 800,
            // dx = 30 keeps columns 0 to 770 and dx = -30 keeps 30 to 800.
            LabelRect kept{0, 0, w, h};
            if (dx > 0) kept.x1 = w - dx; else kept.x0 = -dx;
            if (dy > 0) kept.y1 = h - dy; else kept.y0 = -dy;
            // Shifted by the scroll, the rectangle is now in the new frame's pixels: 0 to 770
            // becomes 30 to 800, and 30 to 800 becomes 0 to 770.
            kept = LabelRect{kept.x0 + dx, kept.y0 + dy, kept.x1 + dx, kept.y1 + dy};
            r->labelSet.MoveLabels(*r->previousProjection, projection, kept);
            break;
        }
        default: r->labelSet.Clear(); break;
    }
    const int result = context_->BeginDraw(options, view, projection) ? 1 : 0;
    // A region fits only the rectangle it was made for, so a changed view deletes it and the next
    // step makes another. If creation fails the handle stays null, and the next frame tries again.
    if (r->clipRegion != nullptr && !(r->clipRegionRect == view)) {
        (void)gdi::DeleteObject(r->clipRegion);
        r->clipRegion = nullptr;
    }
    if (r->clipRegion == nullptr) {
        r->clipRegion = gdi::CreateRectRgn(view.left, view.top, view.right, view.bottom);
        r->clipRegionRect = view;
    }
    if (r->clipRegion != nullptr) (void)gdi::SelectClipRgn(GetDeviceContext(), r->clipRegion);
    return result;
}

int MapLayer::EndDraw(IBitmapContext& target) {
    // Sky and labels must go in before the context ends the frame, and the labels after the sky so
    // that they lie on top of it.
    DrawSky();
    (void)FlushLabels();
    const int result = context_ && context_->EndDraw(target) ? 1 : 0;
    const MapDrawOptionsPtr options = GetDrawOptions();
    const MapDrawResources* r = Resources();
    const IProjection* projection = GetProjection();
    // The compass is drawn straight onto the target once the frame has been handed over, so it
    // covers everything else.
    if (options && options->showCompass && r != nullptr && projection != nullptr)
        DrawCompassRose(target.GetDC(), gdi::Point{r->compassAnchor.x, r->compassAnchor.y},
                        static_cast<double>(r->rotation), *projection);
    return result;
}

void MapLayer::SetDayMode(bool day) {
    if (MapDrawResources* r = Resources()) r->labelSet.SetDayMode(day);
}

void MapLayer::ClearBackground() {
    if (backgroundPending_ && sheet_ != nullptr)
        if (kit::KitTarget* target = GetKitTarget(); target != nullptr && Resources() != nullptr) {
            const ScreenRect& v = Resources()->viewRect;
            sheet_->FillBackground(*target, gfx::IntRect{v.left, v.top, v.right, v.bottom});
        }
    // Lowered even when a missing sheet or target prevented the fill; SetBackgroundPending can
    // raise it again.
    backgroundPending_ = false;
}

void MapLayer::SetSkyPanorama(const IBitmapContextFPtr& panorama) { skyPanorama_ = panorama; }

void MapLayer::DrawSky() {
    if (!skyPending_ || !context_) return;
    const int32_t rows = context_->GetHorizon();
    // With no rows above the horizon the flag stays raised, so a later call in the frame asks
    // again.
    if (rows <= 0) return;
    // The gradient stands in when there is no panorama or its pieces cannot be copied.
    if (!DrawPanorama(rows)) DrawGradient(rows);
    skyPending_ = false;
}

void MapLayer::DrawGradient(int32_t n) {
    const MapDrawResources* r = Resources();
    // Without resources the day colours are used.
    const SkyRamp& ramp = r == nullptr || r->labelSet.IsDayMode() ? kDaySky : kNightSky;
    const float blueStep = static_cast<float>(ramp.blueRise) / static_cast<float>(n);
    const float greyStep = static_cast<float>(ramp.greyRise) / static_cast<float>(n);
    // Coordinates are in hundredths of a pixel; the saturating product keeps a very wide context
    // from overflowing.
    const int32_t right = SaturatingMultiply(context_->GetWidth(), 100);
    (void)context_->SetLineWidth(1);
    // Runs to n inclusive, so the horizon row is painted too: n + 1 rows, as many as the panorama
    // bitmap has.
    for (int32_t i = 0; i <= n; ++i) {
        const auto blue = static_cast<uint8_t>(RampValue(ramp.blueStart, blueStep, i, ramp.blueCap));
        const auto grey = static_cast<uint8_t>(RampValue(0, greyStep, i, ramp.greyCap));
        (void)context_->SetLineColor(gdi::Rgb(grey, grey, blue));
        context_->DrawLine(ViewPoint{0, i * 100}, ViewPoint{right, i * 100}, DrawFlagScreen | DrawFlagNoClip);
    }
}

bool MapLayer::DrawPanorama(int32_t n) {
    if (!skyPanorama_ || n < 1) return false;
    const int32_t w = skyPanorama_->GetWidth(), h = skyPanorama_->GetHeight();
    const int32_t c = context_->GetWidth();
    const int32_t q = w / 4;  // a quarter turn
    if (c <= 0 || q <= 0) return false;
    IBitmapContextFPtr sky = CreateBitmapContext(c, n + 1);
    if (!sky) return false;
    // The panorama turns against the map's rotation: at 45 degrees a is 315, and a panorama 3600
    // wide, at 10 columns a degree, is read from column 3150. The remainder below brings a full
    // 360 back to column 0.
    const int32_t a = TruncToInt32(360.0 - GetProjection()->GetRotation());
    const int32_t x0 = (a % 360) * (w / 360);
    // Takes source rows at the same scale as the columns, to keep the proportions: a quarter of
    // 900 columns on a context 1800 wide halves the size, so 200 sky rows need 100 source rows.
    int32_t u = static_cast<int32_t>(static_cast<float>(q) / static_cast<float>(c) * static_cast<float>(n + 1));
    // A panorama with too few rows is used at about its full height and stretched. The copies
    // below read from its bottom up, so its lower edge meets the horizon.
    if (h < u) u = static_cast<int32_t>(static_cast<float>(h) / static_cast<float>(n + 1) * static_cast<float>(n + 1));
    bool blitted = false;
    // With 3600 columns, x0 = 3150 and a quarter of 900, the first piece is the last 450 columns
    // and the second the first 450. On a context 1800 wide b is 900; the second piece gets c - b,
    // so rounding leaves no gap between them.
    if (w < q + x0) {
        // The quarter crosses the panorama's right edge: its two pieces side by side.
        const auto b = static_cast<int32_t>(static_cast<float>(c) / static_cast<float>(q) * static_cast<float>(w - x0));
        blitted = sky->Blit(*skyPanorama_, x0, h - u, w - x0, u, 0, 0, b, n + 1, 0.0f) &&
                  sky->Blit(*skyPanorama_, 0, h - u, q + x0 - w, u, b, 0, c - b, n + 1, 0.0f);
    } else {
        blitted = sky->Blit(*skyPanorama_, x0, h - u, q, u, 0, 0, c, n + 1, 0.0f);
    }
    if (!blitted) return false;
    (void)context_->ResetClip(false);
    (void)context_->DrawBitmap(ViewPoint{c / 2 * 100, (n + 1) / 2 * 100}, sky, 0.0f);
    return true;
}

int MapLayer::FlushLabels() {
    // The label methods only collect; this draws the whole set, once a frame.
    if (!labelsPending_) return 0;
    MapDrawResources* r = Resources();
    if (context_) (void)context_->ResetClip(false);
    const gdi::HDC dc = GetDeviceContext();
    // The reset above removed the clipping, so the frame's own region is selected again to hold
    // the labels inside the view.
    if (r != nullptr && r->clipRegion != nullptr) {
        if (dc != nullptr) (void)gdi::SelectClipRgn(dc, r->clipRegion);
    }
    int result = 0;
    if (r != nullptr && dc != nullptr) {
        const MapDrawOptionsPtr options = GetDrawOptions();
        r->labelSet.DrawAll(*this, options && options->haloText);
        result = 1;
    }
    labelsPending_ = false;
    return result;
}

void MapLayer::DrawPendingPolyline(uint32_t pass, bool clear) {
    MapDrawResources* r = Resources();
    if (r == nullptr) return;
    if (clear)
        r->polylineAccumulator.Flush(*this, pass);
    else
        r->polylineAccumulator.Draw(*this, pass);
}

// Needs nameSource_, which both callers test first. Looks in the kept texts, then reads the plain
// name, then the full one if the plain one will not do.
bool MapLayer::LabelText(int32_t nameId, std::wstring& text) {
    if (const std::wstring* kept = labelTexts_.Find(nameId)) {
        text.assign(*kept);
        return true;
    }
    if (!nameSource_->GetName(nameId, text, true)) return false;
    // The full name only stands in for an empty or route-only one.
    if (text.empty() || text[0] == NameMarkers::RouteName()) {
        // Shares its buffer with the shield method, so the content is not valid beyond one call.
        std::wstring& full = shieldFullName_;
        // Kept only when the full name was read too: a failing read is asked again.
        if (!nameSource_->GetFullName(nameId, full)) return true;
        text = full;
    }
    // What is kept is the text after any replacement, so the next request for this name needs no
    // read.
    labelTexts_.Keep(nameId, text);
    return true;
}

bool MapLayer::ScreenPoints(const ScreenPoint* points, size_t count, std::vector<ScreenPoint>& out) {
    // TiltSegments writes straight into the buffer, so it needs room for all points beforehand and
    // is cut to the n reported afterwards. After false the content is not to be used.
    out.resize(count);
    size_t n = 0;
    if (count < 2 || !context_->TiltSegments(points, count, out.data(), n) || n < 2) return false;
    out.resize(n);
    return true;
}

int MapLayer::DrawLineLabel(int32_t nameId, const ScreenPoint* points, size_t count, uint32_t styleClass) {
    const MapDrawOptionsPtr options = GetDrawOptions();
    MapDrawResources* r = Resources();
    if (!options || !options->showLabels || !options->showStreetNames || !nameSource_ || r == nullptr ||
        points == nullptr)
        return 0;
    std::wstring& text = labelText_;
    if (!LabelText(nameId, text)) return 0;
    std::span<const ScreenPoint> line(points, count);
    // The placer is given screen points, so a 3-D line is tilted first. The span then refers to
    // tilted_, which the next tilted label overwrites.
    if (context_->Is3D()) {
        if (!ScreenPoints(points, count, tilted_)) return 0;
        line = tilted_;
    }
    return r->labelSet.AddPolylineLabel(line, text, styleClass, context_->GetHorizon()) ? 1 : 0;
}

int MapLayer::DrawPointLabel(int32_t nameId, ScreenPoint anchor, gdi::Point offset, uint32_t styleClass,
                             const gdi::LogFont* font, uint32_t textColour, uint32_t haloColour,
                             std::vector<std::wstring>* texts, bool* sameText) {
    const MapDrawOptionsPtr options = GetDrawOptions();
    MapDrawResources* r = Resources();
    std::wstring& text = labelText_;
    // LabelText stands last because it needs the name source tested before it. On failure the
    // caller's list is emptied, so no text of an earlier label remains in it.
    if (!options || !options->showLabels || !nameSource_ || r == nullptr || !LabelText(nameId, text)) {
        if (texts != nullptr) texts->clear();
        return 0;
    }
    if (texts != nullptr) {
        // The first text keeps its storage from call to call.
        texts->resize(1);
        texts->front().assign(text);
    }
    // The anchor is passed on as given, without the tilting that line points get.
    return r->labelSet.AddPointLabel(anchor, offset, 0.0, text, styleClass, font, textColour, haloColour,
                                     context_->GetHorizon(), texts, sameText)
               ? 1
               : 0;
}

int MapLayer::DrawRouteNumberShield(int32_t nameId, const ScreenPoint* points, size_t count, int32_t country,
                                    uint32_t roadClass) {
    const MapDrawOptionsPtr options = GetDrawOptions();
    MapDrawResources* r = Resources();
    if (!options || !options->showLabels || !nameSource_ || r == nullptr || points == nullptr) return 0;
    std::wstring& full = shieldFullName_;
    // Route numbers are picked from the full name, read from the source each time and not from the
    // kept label texts.
    if (!nameSource_->GetFullName(nameId, full)) return 0;
    const float scale = GetScale();
    // Captures by value small enough for the function's own storage.
    const MapStyleSheet* sheet = sheet_;
    ShieldNumbers& picked = shieldNumbers_;
    // The callback lets only road classes through whose line labels the sheet shows at this scale
    // and in this country; without a sheet none pass.
    PickShieldNumbers(
        full, country, roadClass,
        [sheet, scale, country](uint32_t cls) {
            return sheet != nullptr && sheet->IsLineLabelShown(cls, scale, static_cast<uint16_t>(country));
        },
        shieldScratch_, picked);
    // Leaves before the points are tilted, which would be wasted on a name without a shield to
    // show.
    if (picked.numbers.empty()) return 0;
    // Only this country's shields have pictures; the others get null here and are described by
    // their colours alone.
    IShieldDrawer* picture =
        country == kCountryUsa && sheet_ != nullptr ? sheet_->FindShieldPicture(picked.roadClass) : nullptr;
    const ShieldColours colours = GetShieldColours(country, picked.roadClass);
    std::span<const ScreenPoint> line(points, count);
    if (context_->Is3D()) {
        if (!ScreenPoints(points, count, tilted_)) return 0;
        line = tilted_;
    }
    return r->labelSet.AddShieldLabel(line, picked.numbers, colours, picked.roadClass, picture,
                                      context_->GetHorizon())
               ? 1
               : 0;
}

void MapLayer::SetNameSource(const IMapDataAccessPtr& source) {
    // Setting the same source again keeps the texts read so far. A different one must clear them,
    // since the same id may name something else there.
    if (nameSource_ == source) return;
    nameSource_ = source;
    labelTexts_.Clear();
}

void MapLayer::SetStyleSheet(MapStyleSheet* sheet) {
    // Only a plain pointer is kept, so the sheet's owner must keep it alive until another is set.
    // The context gets the same sheet, so that both draw in one style.
    sheet_ = sheet;
    if (context_) context_->SetStyleSheet(sheet);
}

float MapLayer::GetScale() const { return context_ ? context_->GetScale() : 0.0f; }

PolylineAccumulator* MapLayer::GetPolylineAccumulator() {
    MapDrawResources* r = Resources();
    return r ? &r->polylineAccumulator : nullptr;
}

MapDrawOptionsPtr MapLayer::GetDrawOptions() const {
    const MapDrawOptionsPtr* options = context_ ? context_->GetOptionsRef() : nullptr;
    // A counted copy, which keeps the options alive for as long as the caller holds it.
    return options ? *options : MapDrawOptionsPtr();
}

const ScreenRect* MapLayer::GetViewRect() const {
    const MapDrawResources* r = Resources();
    // Points into the resources and is valid only as long as they are.
    return r ? &r->viewRect : nullptr;
}

kit::KitTarget* MapLayer::GetKitTarget() const { return context_ ? context_->GetRenderTarget() : nullptr; }
kit::KitVertexBuffer* MapLayer::GetVertexBuffer() const { return context_ ? context_->GetVertexBuffer() : nullptr; }
const kit::KitMatrix& MapLayer::GetMatrix() const { return context_ ? context_->GetCameraRotation() : NoMatrix(); }
const kit::KitVector& MapLayer::GetVector() const { return context_ ? context_->GetCameraTranslation() : NoVector(); }
gdi::HDC MapLayer::GetDeviceContext() { return context_ ? context_->GetDC() : nullptr; }
const IProjection* MapLayer::GetProjection() const { return context_ ? context_->GetProjection() : nullptr; }
bool MapLayer::AreArrowsEnabled() const { return sheet_ != nullptr && sheet_->AreArrowsEnabled(); }

void MapLayer::DrawBatch(uint16_t lineClass, uint32_t pass, uint16_t kind, const std::vector<ScreenPoint>& points) {
    // Without a sheet the batch is dropped.
    if (sheet_ != nullptr) sheet_->DrawBatch(*this, lineClass, pass, kind, points);
}
