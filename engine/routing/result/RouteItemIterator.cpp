/*
 * Walks a calculated route and fills in its elements as the walk reaches them. Next and Previous
 * move the index and leave the rest to Complete, which refreshes the junction record in current_
 * and, under the list's lock, has CompleteItem and BuildShape derive the polyline and attribute
 * word. Junction links are fetched later, when GetJunctionLinks first asks for them at an element,
 * so GetShape can look through their polylines only after that call. The element list is shared,
 * while the index, the junction record and the junction polylines belong to one iterator.
 */
#include "engine/routing/result/RouteItemIterator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/mapdb/route/FlipAttributeDirection.h"
#include "engine/routing/result/IRouteRoadGraph.h"
#include "engine/routing/result/RouteShape.h"
#include "foundation/geo/GeoDistance.h"
#include "foundation/threads/RecursiveLock.h"

namespace {

constexpr double kTurnReach = 5.0;  // metres between the first link's end and the second element

double Flat(GeoPoint a, GeoPoint b) { return GeoDistanceFlat(a, b.x, b.y); }

// Seconds for a length at a speed, 0 where the speed gives no sensible time.
int32_t TravelTime(int32_t length, double speed) {
    // The negated test also catches NaN, which a plain speed <= 0.0 would let through.
    if (!(speed > 0.0) || !std::isfinite(speed)) return 0;
    const double seconds = length / speed;
    // Converting a double outside the int32_t range is undefined, so the range is checked first.
    // The cast then drops the fraction: 250 m at 12 m/s is 20.83 s and gives 20.
    if (!(std::fabs(seconds) < static_cast<double>(std::numeric_limits<int32_t>::max()))) return 0;
    return static_cast<int32_t>(seconds);
}

// Appends shape to out, leaving out points equal to the one appended before them.
void AppendDistinct(const std::vector<GeoPoint>& shape, GeoPoint& last, std::vector<GeoPoint>& out) {
    // Only neighbours are compared: A, A, B, A becomes A, B, A, so a line that returns to an
    // earlier point keeps its form.
    for (const GeoPoint& p : shape) {
        if (p == last) continue;
        out.push_back(p);
        last = p;
    }
}

}  // namespace

// One object serves all callers, so Current and PeekNext can return its address where there is no
// element and the result can be dereferenced without a null test.
const RouteElement& RouteItemIterator::NullItem() {
    static const RouteElement item = [] {
        RouteElement e;
        e.node = NodeRef{GraphAddress{0, 0}, 0, 0};
        return e;
    }();
    return item;
}

RouteItemIterator::RouteItemIterator(RouteCalculationPtr route, MapDatabasePtr engine, int32_t vehicleType)
    : route_(std::move(route)), engine_(std::move(engine)), vehicleType_(vehicleType) {
    // Without a route items_ stays null, which IsValid and Count report as an iterator without
    // elements.
    if (route_) items_ = route_->GetItemList(IRouteCalculation::kRouteItems);
}

RouteIteratorPtr RouteItemIterator::Create(RouteCalculationPtr route, MapDatabasePtr engine, int32_t vehicleType,
                                           bool splitTurn) {
    auto* raw = new (std::nothrow) RouteItemIterator(std::move(route), std::move(engine), vehicleType);
    RouteIteratorPtr result(raw);
    if (!result) return result;
    // The split has to come before the first Complete: it copies the first element, and a polyline
    // already stored there would be carried into both parts and not be built again, because
    // Complete skips elements that have one.
    if (splitTurn && raw->engine_ && raw->items_ != nullptr) raw->SplitTurn();
    // Completing the first element also sets the junction record: its point, no previous link.
    static_cast<void>(raw->Complete(true));
    return result;
}

// A route that starts with a turn onto its second link: the first element covers the
// whole first link, so the part up to the turn becomes an element of its own.
void RouteItemIterator::SplitTurn() {
    std::vector<RouteElement>& items = items_->elements;
    if (items.size() < 2) return;
    const IMapElementPtr link = GetLink(items[0].linkId);
    std::vector<GeoPoint> shape;
    if (!link || !link->GetPoints(shape) || shape.empty()) return;

    const GeoPoint next = items[1].position;
    const double d1 = Flat(next, shape.front());
    const double d2 = Flat(next, shape.back());
    // Neither end of the link lies near the second element's point, so the direction of travel
    // can't be told and the element stays whole.
    if (!(d1 < kTurnReach) && !(d2 < kTurnReach)) return;
    // From here the polyline ends near the second element, and its front is the far end where the
    // vehicle turns.
    if (d1 < d2) std::reverse(shape.begin(), shape.end());
    const auto length = static_cast<int32_t>(ShapeLengthToEnd(shape, shape.front()));

    RouteElement head = items[0];
    // Without a duration there is no speed: both parts keep duration 0.
    const double speed = items[0].time != 0 ? static_cast<double>(items[0].length) / items[0].time : 0.0;
    // The head runs from the start to the far end, the new second element from there over the
    // whole link. For a 300 m link with 200 m and 20 s in the first element, the speed is 10 m/s,
    // the head gets 100 m and 10 s, the second part 300 m and 30 s. The old length is needed here
    // and for the speed, so it is overwritten only afterwards.
    head.length = length - items[0].length;
    items[0].position = shape.front();
    items[0].length = length;
    items.insert(items.begin(), head);
    items[0].time = TravelTime(items[0].length, speed);
    items[1].time = TravelTime(items[1].length, speed);
}

IMapElementPtr RouteItemIterator::GetLink(int32_t linkId) const {
    // Link id 0 stands for no link, as in the entry link of the first element.
    if (!engine_ || linkId == 0) return IMapElementPtr();
    return engine_->GetElement(linkId);
}

bool RouteItemIterator::IsValid() const {
    return route_ && items_ != nullptr && index_ >= 0 && static_cast<size_t>(index_) < items_->elements.size();
}

int RouteItemIterator::Count() const { return items_ != nullptr ? static_cast<int>(items_->elements.size()) : 0; }

const RouteElement* RouteItemIterator::Current() {
    return IsValid() ? &items_->elements[static_cast<size_t>(index_)] : &NullItem();
}

const RouteElement* RouteItemIterator::PeekNext() {
    // Before the first element this gives the null item too, not the first element.
    if (!IsValid() || index_ + 1 >= Count()) return &NullItem();
    return &items_->elements[static_cast<size_t>(index_) + 1];
}

bool RouteItemIterator::Next() {
    // The index may run past either end; a step back from just behind the last element stands on
    // that element again.
    ++index_;
    return Complete(true);
}

bool RouteItemIterator::Previous() {
    --index_;
    return Complete(false);
}

bool RouteItemIterator::Complete(bool forward) {
    const bool hadDetails = detailsLoaded_;
    // The junction links belong to the element being left; clearing the flag makes
    // GetJunctionLinks fetch them anew.
    detailsLoaded_ = false;
    if (!IsValid()) return false;
    RouteElement& item = items_->elements[static_cast<size_t>(index_)];
    current_.position = item.position;
    current_.entryLinkId = index_ > 0 ? items_->elements[static_cast<size_t>(index_) - 1].linkId : 0;
    current_.exitLinkId = item.linkId;
    current_.node = item.node.address;
    current_.word = forward && hadDetails ? current_.exitLinkId : item.node.word;
    current_.level = static_cast<int16_t>(item.node.level);
    {
        // Another iterator of the route may be completing the same element, so both the test for
        // an empty polyline and the writing happen under the lock.
        RecursiveLockGuard guard(items_->completion.Get());
        if (item.polyline.empty()) CompleteItem(item);
    }
    allowedShapes_.clear();
    forbiddenShapes_.clear();
    return true;
}

// Runs again on every visit to an element whose link has no polyline; it then writes
// nothing, so readers of such an element never race with a writer.
void RouteItemIterator::CompleteItem(RouteElement& item) {
    const IMapElementPtr link = GetLink(item.linkId);
    // The word starts afresh from the map on each run, so the flip for a reversed polyline can't
    // pile up over repeated visits. The merge comes before BuildShape because the flip applies to
    // the merged word.
    uint32_t word = MergeElementFlags(link ? link->GetAttributes() : 0u, item.street);
    std::vector<GeoPoint> shape;
    BuildShape(item.position, item.linkId, link, word, shape);
    if (item.attributes != word) item.attributes = word;
    if (!shape.empty()) item.polyline = std::move(shape);
}

// Needs a non-empty element list, because it reads the first and last elements; CompleteItem and
// LoadDetails are reached only at a valid index. A missing link or polyline leaves shape empty and
// word unchanged.
void RouteItemIterator::BuildShape(GeoPoint point, int32_t linkId, const IMapElementPtr& link, uint32_t& word,
                                   std::vector<GeoPoint>& shape) const {
    shape.clear();
    if (!link || linkId == 0) return;
    if (!link->GetPoints(shape)) {
        shape.clear();
        return;
    }
    if (shape.empty()) return;
    const std::vector<RouteElement>& items = items_->elements;
    const GeoPoint destination = items_->destination;
    auto reverse = [&] {
        std::reverse(shape.begin(), shape.end());
        word = FlipAttributeDirection(word);
    };
    // The first element is known by link and point together, since after a split the second
    // element lies on the same link.
    if (linkId == items.front().linkId && point == items.front().position) {
        if (items.size() == 1) {
            // Start and destination share the link, so their distances to its end give the
            // direction. With the start 30 m and the destination 80 m from the end of a 100 m
            // link, the line is reversed; they are then 70 m and 20 m from the end, and the cuts
            // leave the 50 m between them.
            if (ShapeLengthToEnd(shape, point) < ShapeLengthToEnd(shape, destination)) reverse();
            CutShapeStart(shape, point);
            CutShapeEnd(shape, destination);
        } else {
            const GeoPoint next = items[1].position;
            // The first element starts somewhere along its link, so its direction comes from the
            // end that lies nearer to the next element.
            if (Flat(next, shape.front()) < Flat(next, shape.back())) reverse();
            CutShapeStart(shape, point);
        }
        return;
    }
    // Other links are entered at an end, so the line is turned to begin at the end nearer to
    // point; at equal distances it keeps the map's order.
    if (Flat(point, shape.back()) < Flat(point, shape.front())) reverse();
    if (linkId == items.back().linkId) CutShapeEnd(shape, destination);
}

void RouteItemIterator::GetJunctionLinks(std::list<SideRoadEntry>& allowed, std::list<SideRoadEntry>& forbidden) {
    allowed.clear();
    forbidden.clear();
    // The first element has no entry link and so no junction; both lists come back empty.
    if (!IsValid() || current_.entryLinkId == 0) return;
    if (!detailsLoaded_) LoadDetails();
    allowed = current_.allowed;
    forbidden = current_.forbidden;
}

// Expects a valid position, as route_ is used without a test. The flag is set even if the graph
// delivers nothing, so the query is not repeated until the iterator moves.
void RouteItemIterator::LoadDetails() {
    current_.allowed.clear();
    current_.forbidden.clear();
    allowedShapes_.clear();
    forbiddenShapes_.clear();
    if (IRouteRoadGraph* graph = route_->GetRoadGraph()) static_cast<void>(graph->GetJunctionLinks(current_, vehicleType_));
    LoadJunctionShapes(current_.allowed, allowedShapes_);
    LoadJunctionShapes(current_.forbidden, forbiddenShapes_);
    detailsLoaded_ = true;
}

void RouteItemIterator::LoadJunctionShapes(std::list<SideRoadEntry>& links, std::vector<std::vector<GeoPoint>>& shapes) {
    // The map knows the link; the graph knows better how the route search may use it.
    for (SideRoadEntry& entry : links) {
        const uint32_t fromGraph = entry.attributes;
        const IMapElementPtr link = GetLink(entry.linkId);
        uint32_t word = link ? link->GetAttributes() : 0u;
        // Junction bits come from the graph, the others from the map: map word 0x0B keeps 0x08,
        // graph word 0x04 adds its bit, and the result is 0x0C.
        word = (word & ~kGraphJunctionBits) | (fromGraph & kGraphJunctionBits);
        // A shape is added even for a link without a polyline, because GetShape pairs links and
        // shapes by position.
        shapes.emplace_back();
        BuildShape(entry.position, entry.linkId, link, word, shapes.back());
        entry.attributes = word;
    }
}

bool RouteItemIterator::GetShape(const RouteShapeKey& key, std::vector<GeoPoint>& out) {
    out.clear();
    GeoPoint last{-1.0f, -1.0f};
    if (items_ != nullptr) {
        RecursiveLockGuard guard(items_->completion.Get());
        const std::vector<RouteElement>& items = items_->elements;
        // Searches from the current element back to the first, so the latest match wins and
        // elements further ahead are not found. The index may stand behind the last element, hence
        // the min.
        for (int32_t i = std::min(index_, Count() - 1); i >= 0; --i) {
            const RouteElement& item = items[static_cast<size_t>(i)];
            if (item.linkId == key.linkId && item.position == key.point) {
                AppendDistinct(item.polyline, last, out);
                return true;
            }
        }
    }
    // Only the links of the current junction whose polylines are loaded.
    auto search = [&](const std::list<SideRoadEntry>& links, const std::vector<std::vector<GeoPoint>>& shapes) {
        size_t i = 0;
        // Complete empties the shapes but leaves the link lists in current_ filled; the bound on i
        // keeps those left-over links from matching.
        for (auto it = links.begin(); it != links.end() && i < shapes.size(); ++it, ++i) {
            if (it->linkId == key.linkId && it->position == key.point) {
                AppendDistinct(shapes[i], last, out);
                return true;
            }
        }
        return false;
    };
    return search(current_.allowed, allowedShapes_) || search(current_.forbidden, forbiddenShapes_);
}

// Doesn't split the first element: a split made by Create already stands in the shared list, and a
// second one would add another element.
RouteIteratorPtr RouteItemIterator::CreateIterator() {
    auto* raw = new (std::nothrow) RouteItemIterator(route_, engine_, vehicleType_);
    RouteIteratorPtr result(raw);
    if (result) static_cast<void>(raw->Complete(true));
    return result;
}

// The copy keeps the position and the loaded junction links, unlike CreateIterator, which begins
// at the first element.
RouteIteratorPtr RouteItemIterator::Clone() { return RouteIteratorPtr(new (std::nothrow) RouteItemIterator(*this)); }
