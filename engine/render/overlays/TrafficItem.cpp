/*
 * Draws one traffic message in two passes. DrawLines draws the visible elements as shapes and
 * gathers their on-screen points in screenLines_; DrawDecorations then puts arrows and event icons
 * on those lines and empties the list, so it shows nothing unless DrawLines ran before it. Element
 * data comes from a TrafficElementSet filled at construction, and icon pictures are cached by name
 * between frames.
 */
#include "engine/render/overlays/TrafficItem.h"

#include <cmath>
#include <new>
#include <utility>

#include "engine/mapdb/database/MapDatabase.h"
#include "engine/render/canvas/IDrawingContext.h"
#include "engine/render/control/MapViewSettings.h"
#include "engine/render/engine/MapDrawingEngine.h"
#include "engine/render/overlays/IconBitmapContext.h"
#include "engine/render/overlays/TrafficArrows.h"
#include "engine/tmc/TmcMessage.h"
#include "engine/tmc/icons/TmcEventIconStore.h"
#include "engine/tmc/service/TmcMessageService.h"
#include "foundation/gfx/IBitmapContext.h"
#include "foundation/icons/IconBitmap.h"

namespace {

// A lone arrow over a whole line needs ends at least this far apart (pixels).
constexpr double kMinLoneArrowLength = 3.0;
// Space between neighbouring event icons (pixels).
constexpr int32_t kIconGap = 5;
constexpr uint32_t kTrafficArrowFlags = DrawFlagScreen | DrawFlagKitAntiAliased;

// Half-open: a point exactly on x1 or y1 counts as outside.
bool InsideView(const GeoPoint& p, const GeoRect& v) { return v.x0 <= p.x && p.x < v.x1 && v.y0 <= p.y && p.y < v.y1; }

TmcMessagePtr FindMessage(MapDrawingEngine& engine, int32_t messageId) {
    const quor::RefCntPtr<TmcMessageService> service = engine.GetTrafficService();
    return service ? service->GetMessage(messageId) : TmcMessagePtr();
}

}  // namespace

TrafficItem::TrafficItem(int32_t messageId, MapDrawingEngine& engine, MapDatabasePtr levelDatabase)
    : TrafficItem(FindMessage(engine, messageId), messageId, engine, std::move(levelDatabase)) {}

TrafficItem::TrafficItem(const TmcMessagePtr& message, int32_t messageId, MapDrawingEngine& engine,
                         MapDatabasePtr levelDatabase)
    : engine_(engine), messageId_(messageId), levelDatabase_(std::move(levelDatabase)) {
    // Without a message there are no elements, so both drawing passes return early.
    if (!message) return;
    // Sized from the list itself, whatever count the message might claim.
    eventIcons_.reserve(message->GetEvents().size());
    for (const TmcEvent& event : message->GetEvents()) eventIcons_.push_back(event.GetIconName());
    if (!message->GetLocations().empty()) {
        elements_ = std::make_unique<TrafficElementSet>(levelDatabase_);
        for (const RouteBlockEntry& location : message->GetLocations()) static_cast<void>(elements_->Insert(location));
    }
    bounds_ = message->GetBoundingRect();
    primaryStyle_ = message->IsPrimaryStyle();
    doubleArrows_ = message->HasDoubleArrows();
}

TrafficItem::~TrafficItem() = default;

void TrafficItem::DrawLines(IDrawingContext*, int displayFlags) {
    // Cleared ahead of the early returns, so lines from an earlier pass cannot be decorated after
    // the item went out of view or its lines were switched off.
    screenLines_.clear();
    if (!elements_ || (displayFlags & kShowLines) == 0) return;
    const GeoRect view = engine_.GetVisibleArea();
    if (!view.Intersects(bounds_)) {
        // Out of view only the points are dropped; rectangles and directions stay for the next
        // test.
        elements_->FreePoints();
        return;
    }
    const uint16_t style = primaryStyle_ ? kPrimaryStyle : kSecondaryStyle;
    for (auto& [id, entry] : elements_->Entries()) {
        elements_->LoadBounds(entry);
        // The cheap rectangle test comes before LoadPoints, so elements outside the view cost no
        // point lookup.
        if (!entry.known || !entry.bounds.Intersects(view)) continue;
        elements_->LoadPoints(entry);
        if (entry.points.size() < 2) continue;
        CollectLine(entry, view);
        engine_.DrawShape(entry.points, style);
    }
    // Above this scale the points are loaded afresh for each pass instead of being held between
    // frames.
    if (engine_.GetScale() > kKeepPointsScale) elements_->FreePoints();
}

// Turns an element's points into pixels in the order of travel, which sets the way its arrows
// point. Points outside the view are left out, not clipped to its edge: if the third of five is
// outside, the kept line runs straight from the second to the fourth.
void TrafficItem::CollectLine(TrafficElementSet::Entry& entry, const GeoRect& view) {
    std::vector<ScreenPoint> line;
    auto keep = [&](const GeoPoint& p) {
        if (!InsideView(p, view)) return;
        const ScreenPoint pixel = engine_.GeoToScreen(p);
        if (engine_.IsOnScreen(pixel)) line.push_back(pixel);
    };
    if (TrafficElementSet::Direction(entry) == TrafficElementSet::kReversed) {
        for (auto it = entry.points.rbegin(); it != entry.points.rend(); ++it) keep(*it);
    } else {
        for (const GeoPoint& p : entry.points) keep(p);
    }
    // DrawArrows and DrawIcons take front, back and middle points without a check and rely on this
    // minimum.
    if (line.size() >= 2) screenLines_.push_back(std::move(line));
}

void TrafficItem::DrawDecorations(IDrawingContext* target, int displayFlags) {
    if (screenLines_.empty()) return;
    if ((displayFlags & kShowArrows) != 0) DrawArrows(target);
    if ((displayFlags & kShowIcons) != 0) DrawIcons(target);
    screenLines_.clear();
}

void TrafficItem::DrawArrows(IDrawingContext* target) {
    auto draw = [&](ScreenPoint from, ScreenPoint to) { DrawTrafficArrow(target, from, to); };
    bool placed = false;
    // The call stands left of the ||, as the other order would skip the remaining lines once one
    // had an arrow.
    for (const std::vector<ScreenPoint>& line : screenLines_) placed = PlaceTrafficArrows(line, draw) || placed;
    if (placed) return;
    // Too short for spaced arrows: one over the whole of the first line, and of the last.
    auto lone = [&](const std::vector<ScreenPoint>& line) {
        const ScreenPoint a = line.front(), b = line.back();
        // Measured between the ends, not along the line, because the arrow's direction comes from
        // those two points alone.
        if (std::hypot(static_cast<double>(b.x - a.x), static_cast<double>(b.y - a.y)) >= kMinLoneArrowLength) {
            draw(a, b);
        }
    };
    lone(screenLines_.front());
    // With a single line, front and back are the same, and its arrow would be drawn twice.
    if (screenLines_.size() > 1) lone(screenLines_.back());
}

void TrafficItem::DrawTrafficArrow(IDrawingContext* target, ScreenPoint from, ScreenPoint to) {
    if (target == nullptr) return;
    std::vector<ViewPoint> outline = TrafficArrowOutline(from, to, doubleArrows_);
    const std::shared_ptr<const MapViewSettings> settings = engine_.GetViewSettings();
    target->SetLineWidth(settings->trafficLineWidth);
    target->SetLineColor(settings->trafficLineColour);
    target->SetFillColor(settings->trafficFillColour);
    // The filling goes first so that the border lies on top of it.
    target->DrawPolygon(outline.data(), outline.size(), kTrafficArrowFlags);
    // The polyline needs its first point again to close the border; the polygon was passed without
    // it.
    outline.push_back(outline.front());
    target->DrawPolyline(outline.data(), outline.size(), kTrafficArrowFlags | DrawFlagFixedWidth);
}

void TrafficItem::DrawIcons(IDrawingContext* target) {
    if (target == nullptr || TmcEventIconStore::GetInstance() == nullptr) return;
    const std::vector<ScreenPoint>& middle = screenLines_[screenLines_.size() / 2];
    const ScreenPoint start = middle[middle.size() / 2];
    int32_t offset = 0;
    for (const std::wstring& name : eventIcons_) {
        int32_t width = 0;
        const IBitmapContextFPtr picture = IconPicture(name, width);
        // A missing icon leaves no gap.
        if (!picture) continue;
        // Icons run to the right from the start point: widths of 16 and 20 put the first three at
        // offsets 0, 21 and 46. Pixels become hundredths here.
        static_cast<void>(target->DrawBitmap(ViewPoint{(start.x + offset) * 100, start.y * 100}, picture, 0.0f));
        offset += width + kIconGap;
    }
}

IBitmapContextFPtr TrafficItem::IconPicture(const std::wstring& name, int32_t& width) {
    TmcEventIconStore* store = TmcEventIconStore::GetInstance();
    const CountedPtr<IconBitmap> icon = store != nullptr ? store->Get(name) : CountedPtr<IconBitmap>();
    if (!icon) return IBitmapContextFPtr();
    width = icon->image.width;
    CachedIcon& cached = icons_[name];
    // The picture is rebuilt when the store returns a different bitmap object for the name. A
    // failed conversion is remembered as an empty picture and not tried again while the icon stays
    // the same.
    if (cached.source.Get() != icon.Get()) {
        cached.source = icon;
        cached.picture = MakeIconBitmapContext(*icon);
    }
    return cached.picture;
}

std::unique_ptr<ITrafficItem> MakeTrafficItem(int32_t messageId, MapDrawingEngine& engine,
                                              const MapDatabasePtr& levelDatabase) {
    // If the item itself cannot be allocated, the result is null instead of an exception.
    return std::unique_ptr<ITrafficItem>(new (std::nothrow) TrafficItem(messageId, engine, levelDatabase));
}
