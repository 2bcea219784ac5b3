/*
 * Shows one search result on the map and draws it again with each frame. Show clears the previous
 * highlight, checks the result's kind against the request and picks a display method for it. These
 * methods store element ids and up to two markers and move the engine's view. OnBeginClass later
 * copies that state and draws it. The mutex covers only the stored ids and markers, so each step
 * takes it briefly and calls the engine after letting go.
 */
#include "engine/render/mapcontrol/MapHighlight.h"

#include <algorithm>

#include "engine/render/canvas/IDrawingContext.h"
#include "engine/render/control/MapViewSettings.h"
#include "engine/render/engine/MapDrawingEngine.h"
#include "engine/render/mapcontrol/IHighlightResult.h"
#include "engine/render/mapcontrol/IMapControlCore.h"
#include "engine/routing/nearby/GeoResult.h"
#include "foundation/geo/GeoDistance.h"

namespace {

// In metres per pixel, set whenever a marker is placed.
constexpr double kMarkerScale = 0.8;
constexpr float kFitMargin = 0.0008f;
constexpr float kObjectMargin = 0.0001f;
// Limits an object's scale to 1 m per pixel for each 1000 m of its diagonal, so that the diagonal
// spans at least 1000 pixels.
constexpr double kObjectScalePerMetre = 0.001;
constexpr double kOffCentreShare = 0.25;
constexpr int32_t kNearbyRadius = 5000;
constexpr uint32_t kMarkerDrawFlags = 4;

// Null both for an empty result and for one that does not implement the interface, so callers need
// a single check. The pointer is borrowed: the result must be held while it is used.
IHighlightResult* HighlightOf(const GeoResultPtr& result) {
    return result ? dynamic_cast<IHighlightResult*>(result.Get()) : nullptr;
}

bool PositionOf(const GeoResultPtr& result, GeoPoint& out) {
    IHighlightResult* source = HighlightOf(result);
    return source != nullptr && source->GetPosition(out);
}

void DrawMarker(IDrawingContext* context, GeoPoint position, uint32_t colour, int32_t radius) {
    context->SetLineWidth(1);
    context->SetFillColor(colour);
    context->DrawCircle(position, radius, kMarkerDrawFlags);
}

}  // namespace

MapHighlight::MapHighlight(MapDrawingEngine& engine, quor::IntfPtr<IMapControlCore> core)
    : engine_(engine), core_(std::move(core)) {}

MapHighlight::~MapHighlight() { Clear(); }

void MapHighlight::Clear() {
    std::lock_guard<std::mutex> guard(mutex_);
    elementIds_.clear();
    firstMarker_.reset();
    secondMarker_.reset();
}

// The old highlight goes first, even if the new result is then refused. True means that there was
// a result, not that something was shown.
bool MapHighlight::Show(const GeoResultPtr& result, int requestKind) {
    Clear();
    if (!result) return false;
    const int type = result->GetKind();
    // Kinds 1 to 5 accept one result kind each; 6 dispatches by the result's kind.
    static constexpr int kAccepted[] = {6, 8, 11, 16, 15};
    if (requestKind >= 1 && requestKind <= 5) {
        // Request kind 2 reads entry 1 and so takes only result kind 8; kind 4 takes 16 and also
        // 17. Result kind 9 and the default branch below are reached only through request kind 6.
        const bool accepted = type == kAccepted[requestKind - 1] || (requestKind == 4 && type == 17);
        if (!accepted) return true;
    } else if (requestKind != 6) {
        return true;
    }
    switch (type) {
        case 6: FitObject(result); break;
        case 8: (void)HighlightAncestorElements(result, true); break;
        case 9: ShowSingleElement(result); break;
        case 11: ShowElementsAndCentre(result); break;
        case 15: ShowFirstMarker(result); break;
        case 16:
        case 17: ShowElementsAndMarker(result); break;
        default: ShowPosition(result); break;
    }
    return true;
}

// The guard ends before the engine calls: the mutex is not recursive, and OnBeginClass takes it
// too when a frame is drawn.
void MapHighlight::SetMarker(Marker marker, GeoPoint position) {
    {
        std::lock_guard<std::mutex> guard(mutex_);
        (marker == Marker::kFirst ? firstMarker_ : secondMarker_) = position;
    }
    engine_.SetScale(kMarkerScale);
    engine_.SetCenter(position);
}

// An empty list returns before anything is cleared, so the elements already highlighted stay even
// without append. Fitting looks only at the ids passed in, not at those added earlier.
void MapHighlight::AddElements(const std::vector<int32_t>& ids, bool fit, bool append) {
    if (ids.empty() || !core_) return;
    {
        std::lock_guard<std::mutex> guard(mutex_);
        if (!append) elementIds_.clear();
        elementIds_.insert(elementIds_.end(), ids.begin(), ids.end());
    }
    if (!fit) return;
    GeoRect area;
    bool found = false;
    for (int32_t id : ids) {
        GeoRect bounds;
        // Ids without bounds are left out of the fit but stay in the highlighted list.
        if (!core_->GetElementBounds(id, bounds)) continue;
        // The first bounds are taken as they are, so the initial value of area does not enter the
        // union.
        if (found) {
            area.Unite(bounds);
        } else {
            area = bounds;
            found = true;
        }
    }
    // Nothing could be looked up: the view stays where it is.
    if (!found) return;
    area.Inflate(kFitMargin, kFitMargin);
    engine_.ShowArea(area);
}

// Uses the object attached to the street element above the result or, failing that, the object
// that owns the result's first element. False means that no such object was found and the
// highlight is unchanged; callers then fall back to a marker or a single element.
bool MapHighlight::HighlightAncestorElements(const GeoResultPtr& result, bool fit) {
    const GeoResultPtr street = GeoResult::FindAncestor(result, GeoResult::kStreetElement);
    if (!street) return false;
    IHighlightResult* streetSource = HighlightOf(street);
    std::shared_ptr<IResultObject> object = streetSource ? streetSource->GetAttachedObject() : nullptr;
    if (!object && core_) {
        IHighlightResult* source = HighlightOf(result);
        const std::vector<int32_t> names = source ? source->GetElementNameIds() : std::vector<int32_t>();
        if (!names.empty()) object = core_->FindObjectOfElement(names.front());
    }
    if (!object) return false;
    AddElements(object->GetElementIds(), fit, false);
    return true;
}

bool MapHighlight::HighlightFirstName(const GeoResultPtr& result, bool fit, bool append) {
    IHighlightResult* source = HighlightOf(result);
    const std::vector<int32_t> names = source ? source->GetElementNameIds() : std::vector<int32_t>();
    if (names.empty()) return false;
    AddElements({names.front()}, fit, append);
    return true;
}

// Fits an object into view, closer than ShowArea alone would if need be, and keeps its position in
// sight.
void MapHighlight::FitObject(const GeoResultPtr& result) {
    IHighlightResult* source = HighlightOf(result);
    const std::shared_ptr<IResultObject> object = source ? source->GetAttachedObject() : nullptr;
    if (!object) return;
    GeoRect rect = object->GetBounds();
    rect.Inflate(kObjectMargin, kObjectMargin);
    engine_.ShowArea(rect);
    // The diagonal gives the coarsest scale allowed. For 500 m it is 0.5 m per pixel, so a fitted
    // scale of 2 is reduced to 0.5. ShowArea has to run first, since its scale is the one
    // compared.
    const double limit = GeoDistance(rect.x0, rect.y0, rect.x1, rect.y1) * kObjectScalePerMetre;
    if (engine_.GetScale() > limit) engine_.SetScale(limit);
    GeoPoint position;
    if (!source->GetPosition(position)) return;
    const GeoPoint centre = rect.Center();
    // Uses the scale after the possible reduction, at which the object may be larger than the
    // screen. At 0.5 m per pixel, a position 100 m from the centre is 200 pixels away; on an 800
    // by 480 screen the limit is 120, so the map is centred on the position.
    const double pixels = GeoDistance(position.x, position.y, centre.x, centre.y) / engine_.GetScale();
    if (pixels > kOffCentreShare * std::min(engine_.GetWidth(), engine_.GetHeight())) engine_.SetCenter(position);
}

void MapHighlight::ShowSingleElement(const GeoResultPtr& result) {
    IHighlightResult* source = HighlightOf(result);
    // With no element id or several, nothing is highlighted and the view stays.
    if (source == nullptr || source->GetElementNameIds().size() != 1) return;
    const std::shared_ptr<IResultObject> object = source->GetResolvedObject();
    if (object) AddElements(object->GetElementIds(), true, false);
}

// The order matters. The ancestor's elements replace the list, and the first named element is then
// appended and alone decides the fit. Centring comes last, so it keeps the fitted scale but
// overrides the fitted centre. A marker is set only if no ancestor elements were found, a street
// is among the ancestors and a position is known.
void MapHighlight::ShowElementsAndCentre(const GeoResultPtr& result) {
    GeoPoint position;
    const bool hasPosition = PositionOf(result, position);
    if (!HighlightAncestorElements(result, false) && GeoResult::FindAncestor(result, GeoResult::kStreet) &&
        hasPosition) {
        SetMarker(Marker::kSecond, position);
    }
    (void)HighlightFirstName(result, true, true);
    if (hasPosition) engine_.SetCenter(position);
}

// Elements are added without a fit because the marker sets scale and centre. Without a position,
// the view does not move.
void MapHighlight::ShowElementsAndMarker(const GeoResultPtr& result) {
    if (!HighlightAncestorElements(result, false)) (void)HighlightFirstName(result, false, false);
    GeoPoint position;
    if (PositionOf(result, position)) SetMarker(Marker::kSecond, position);
}

void MapHighlight::ShowFirstMarker(const GeoResultPtr& result) {
    IHighlightResult* source = HighlightOf(result);
    if (source == nullptr) return;
    const std::shared_ptr<IResultObject> object = source->GetAttachedObject();
    GeoPoint position;
    if (object) {
        // When an object is attached, the result's own position is not used, even if nothing is
        // found within the radius; there is then no marker.
        if (object->GetFirstNearby(kNearbyRadius, position)) SetMarker(Marker::kFirst, position);
    } else if (source->GetPosition(position)) {
        SetMarker(Marker::kFirst, position);
    }
}

void MapHighlight::ShowPosition(const GeoResultPtr& result) {
    GeoPoint position;
    if (PositionOf(result, position)) SetMarker(Marker::kSecond, position);
}

// Class 1 draws the elements and, after them, the first marker; class 3 draws the second marker.
// Other classes return before taking the lock.
void MapHighlight::OnBeginClass(const MapViewSettings& settings, IDrawingContext* context, uint32_t shapeClass) {
    if (shapeClass != kLineClassStart && shapeClass != kEndKey) return;
    std::vector<int32_t> ids;
    std::optional<GeoPoint> marker;
    {
        std::lock_guard<std::mutex> guard(mutex_);
        if (shapeClass == kLineClassStart) ids = elementIds_;
        marker = shapeClass == kLineClassStart ? firstMarker_ : secondMarker_;
    }
    if (!ids.empty()) {
        engine_.DrawElements(ids, static_cast<uint32_t>(settings.highlightElementWidth),
                             settings.highlightElementColour);
    }
    // Markers vanish once the map is zoomed out beyond the configured scale, whereas the elements
    // above are drawn at any scale.
    if (!marker || context == nullptr || engine_.GetScale() > settings.highlightMaxScale) return;
    if (shapeClass == kLineClassStart) {
        DrawMarker(context, *marker, settings.highlightLineColour, settings.highlightLineWidth);
    } else {
        DrawMarker(context, *marker, settings.highlightSecondColour, settings.highlightSecondWidth);
    }
}

// Returns a copy, since the list may change as soon as the guard is released.
std::vector<int32_t> MapHighlight::GetElementIds() {
    std::lock_guard<std::mutex> guard(mutex_);
    return elementIds_;
}

std::optional<GeoPoint> MapHighlight::GetFirstMarker() {
    std::lock_guard<std::mutex> guard(mutex_);
    return firstMarker_;
}

std::optional<GeoPoint> MapHighlight::GetSecondMarker() {
    std::lock_guard<std::mutex> guard(mutex_);
    return secondMarker_;
}
