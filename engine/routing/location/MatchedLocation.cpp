/*
 * Turns a link id, a point, a vehicle position or an address into positions on map links. The
 * public constructors delegate to the protected one, which clones the handle and lays down the
 * sentinel, and then add their positions. AddPosition picks the way by what the map gives for the
 * link: a shape, a point list or neither, the last leading to a search for the nearest road. The
 * original points go into inputs_ at the same index as their positions, because the side
 * operations compare the two. Every add sets kind_ anew, so after several adds it describes the
 * last one.
 */
#include "engine/routing/location/MatchedLocation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/mapdb/overlay/IElementIterator.h"
#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/routing/location/ILinkIdIterator.h"
#include "engine/routing/location/IServerObject.h"
#include "engine/routing/location/ShapeMatching.h"
#include "engine/routing/position/PositionInfo.h"

namespace {

constexpr int kAddressLimit = 5000;
constexpr int32_t kKindMask = 0xFF;

double Manhattan(GeoPoint a, GeoPoint b) {
    return std::fabs(static_cast<double>(a.x) - b.x) + std::fabs(static_cast<double>(a.y) - b.y);
}

// Anything but Left becomes Left, so callers sort out OnRoad before they mirror.
RoadSide Mirrored(RoadSide side) { return side == RoadSide::Left ? RoadSide::Right : RoadSide::Left; }

}  // namespace

// The one default element is the sentinel that GetPositionCount subtracts; without it the count of
// an empty location would wrap around.
MatchedLocation::MatchedLocation(std::unique_ptr<IServerObject> handle) : positions_(1) {
    if (handle) handle_ = handle->Clone();
}

MatchedLocation::MatchedLocation(std::unique_ptr<IServerObject> handle, int32_t linkId)
    : MatchedLocation(std::move(handle)) {
    IMapElementPtr element;
    std::vector<GeoPoint> shape;
    // The middle vertex stands for the link: index 2 of five vertices, but index 1 of two, which
    // is the end vertex. AddLinkPosition makes the snap move such an end to the middle of its
    // segment.
    if (ShapeOf(linkId, element, shape)) AddLinkPosition(linkId, shape[shape.size() / 2]);
}

MatchedLocation::MatchedLocation(std::unique_ptr<IServerObject> handle, GeoPoint point, int32_t linkId)
    : MatchedLocation(std::move(handle)) {
    AddPosition(linkId, point);
}

MatchedLocation::MatchedLocation(std::unique_ptr<IServerObject> handle, std::unique_ptr<ILinkIdIterator> links)
    : MatchedLocation(std::move(handle)) {
    for (; links && links->IsValid(); links->Next()) {
        const int32_t id = links->Current();
        IMapElementPtr element;
        std::vector<GeoPoint> shape;
        // Links without an element or a shape are skipped, so there may be fewer positions than
        // ids.
        if (ShapeOf(id, element, shape)) AddLinkPosition(id, shape[shape.size() / 2]);
    }
}

MatchedLocation::MatchedLocation(std::unique_ptr<IServerObject> handle, const PositionInfo& vehicle)
    : MatchedLocation(std::move(handle)) {
    AddVehicle(vehicle);
}

MatchedLocation::MatchedLocation(std::unique_ptr<IServerObject> handle, const IAddressSourcePtr& source,
                                 const HouseNumberKey* key)
    : MatchedLocation(std::move(handle)) {
    if (!source || key == nullptr) return;
    std::vector<AddressPositionPtr> found;
    source->GetPositions(*key, kAddressLimit, found);
    if (found.empty() || !found.front()) return;
    // Set before AddPosition, because the side worked out there takes the address's own side
    // first.
    address_ = found.front();
    AddPosition(address_->linkId, address_->point);
    // Only the kind byte of an on-link match is replaced and the side bits stay: a house number on
    // the right gives 0x100 | 6 = 0x106. A point matched by the nearest-link search keeps its
    // kind.
    if ((kind_ & kKindMask) == static_cast<int32_t>(LocationKind::OnLink)) {
        const LocationKind kind = key->number != 0 ? LocationKind::HouseAddress : LocationKind::StreetAddress;
        kind_ = (kind_ & ~kKindMask) | static_cast<int32_t>(kind);
    }
}

MatchedLocation::MatchedLocation(std::unique_ptr<IServerObject> handle, const AddressPositionPtr& address)
    : MatchedLocation(std::move(handle)) {
    address_ = address;
    if (!address_) return;
    // The id -1 sends the point straight to the nearest-link search, whatever link the address
    // names. The kind set afterwards stands even when no link was found; GetLinkId then gives -1.
    AddPosition(-1, address_->point);
    kind_ = (kind_ & ~kKindMask) | static_cast<int32_t>(LocationKind::HouseAddress);
}

MatchedLocation::~MatchedLocation() = default;

bool MatchedLocation::ShapeOf(int32_t id, IMapElementPtr& element, std::vector<GeoPoint>& shape) {
    if (id == -1 || !handle_) return false;
    element = handle_->GetElement(id);
    if (!element) return false;
    return handle_->GetShape(*element, shape) && !shape.empty();
}

// Replaces the sentinel with the entry and adds a new one, which keeps PositionsEnd pointing at a
// real element. Growth may move the array, so pointers from PositionsBegin do not survive an add.
void MatchedLocation::Append(const LinkPosition& entry) {
    positions_.pop_back();
    positions_.push_back(entry);
    positions_.emplace_back();
}

void MatchedLocation::AddLinkPosition(int32_t linkId, GeoPoint vertex) {
    // The flag reaches SnapOntoShape through AddPosition and AddOnShape and must be down again
    // before an ordinary point is added, or that point would be moved off end vertices too.
    wholeLink_ = true;
    AddPosition(linkId, vertex);
    wholeLink_ = false;
}

void MatchedLocation::AddPosition(int32_t linkId, GeoPoint point) {
    IMapElementPtr element;
    std::vector<GeoPoint> shape;
    if (ShapeOf(linkId, element, shape)) {
        // One vertex gives no segment to snap to or to take a side from, so such an element goes
        // by its point list, or failing that as a free point.
        if (shape.size() >= 2) {
            AddOnShape(linkId, point, shape);
            return;
        }
        std::vector<GeoPoint> list;
        if (handle_->GetPointList(*element, list)) {
            AddPointList(point, shape, list, true);
            return;
        }
    }
    AddFreePoint(point);
}

void MatchedLocation::AddOnShape(int32_t linkId, GeoPoint point, const std::vector<GeoPoint>& shape) {
    SetKind(LocationKind::OnLink);
    // The position and its input are both stored before the side is asked for, since
    // GetLastSideOfShape reads the last entry of each.
    Append(SnapOntoShape(point, shape, linkId, wholeLink_));
    inputs_.push_back(point);
    const RoadSide d = GetLastSideOfShape(shape);
    // A single position has no direction of travel to compare with, and OnRoad has no mirror
    // image.
    if (GetPositionCount() == 1 || d == RoadSide::OnRoad) {
        OrSide(d);
        return;
    }
    // Which way from the first position to this one: against the digitising order the
    // side of the shape is the mirrored side of travel.
    const GeoPoint first = positions_.front().matched;
    const GeoPoint last = positions_[GetPositionCount() - 1].matched;
    float bestFirst = std::numeric_limits<float>::max();
    float bestLast = std::numeric_limits<float>::max();
    size_t indexFirst = 0;
    size_t indexLast = 0;
    // Finds the segment start nearest to each of the two positions; on a tie the lower index
    // stays. If the first position is nearest to vertex 3 and the new one to vertex 1, travel runs
    // against the shape and Left becomes Right. Equal indices count as along the shape.
    for (size_t i = 0; i + 1 < shape.size(); ++i) {
        const float toFirst = static_cast<float>(Manhattan(shape[i], first));
        const float toLast = static_cast<float>(Manhattan(shape[i], last));
        if (toFirst < bestFirst) {
            bestFirst = toFirst;
            indexFirst = i;
        }
        if (toLast < bestLast) {
            bestLast = toLast;
            indexLast = i;
        }
    }
    OrSide(indexLast >= indexFirst ? d : Mirrored(d));
}

void MatchedLocation::AddPointList(GeoPoint point, const std::vector<GeoPoint>& shape,
                                   const std::vector<GeoPoint>& list, bool keepInput) {
    // An empty list matched nothing.
    SetKind(list.empty() ? LocationKind::None : LocationKind::PointList);
    // Each listed point is matched to its nearest link by itself and becomes a position of its
    // own, all sharing the one original input point. A listed point without a link clears the kind
    // and any side bits gathered so far.
    for (const GeoPoint& listed : list) {
        const LinkPosition entry = FreePointPosition(listed);
        Append(entry);
        if (entry.linkId == -1) kind_ = 0;
        // Without an input the side operations have nothing to compare, so a position added for a
        // vehicle gets no side here.
        if (!keepInput) continue;
        inputs_.push_back(point);
        const RoadSide g = GetLastSideOfShape(shape);
        if (g != RoadSide::OnRoad && !shape.empty() && shape.back() == entry.reference) {
            OrSide(Mirrored(g));
        } else {
            OrSide(g);
        }
    }
}

void MatchedLocation::AddFreePoint(GeoPoint point) {
    SetKind(LocationKind::NearestLink);
    const LinkPosition entry = FreePointPosition(point);
    Append(entry);
    // The entry stays in the list even without a link, holding the raw point; a kind of 0 marks
    // the failure.
    if (entry.linkId == -1) kind_ = 0;
    inputs_.push_back(point);
}

void MatchedLocation::AddVehicle(const PositionInfo& vehicle) {
    SetKind(LocationKind::VehiclePosition);
    // A zero in either coordinate counts as no fix. The matched point then takes its place and the
    // segment id is ignored.
    const bool validFix = vehicle.longitude != 0.0f && vehicle.latitude != 0.0f;
    const GeoPoint point = validFix ? GeoPoint{vehicle.longitude, vehicle.latitude} : vehicle.matchedPoint;
    IMapElementPtr element;
    std::vector<GeoPoint> shape;
    if (validFix && vehicle.segmentId != -1 && ShapeOf(vehicle.segmentId, element, shape)) {
        if (shape.size() >= 2) {
            // Orient the shape in the direction of travel.
            for (const GeoPoint& v : shape) {
                // Whichever segment end comes first in the shape decides. For vertices A B C D and
                // travel from C to B, B is met first, so the shape becomes D C B A and the offset
                // is measured from D. If neither is found the order stays. The loop must end right
                // after the reversal, which changes the vertices it walks over.
                if (v == vehicle.segmentStart) break;
                if (v == vehicle.segmentEnd) {
                    std::reverse(shape.begin(), shape.end());
                    break;
                }
            }
            LinkPosition entry;
            // The matched point is taken as given, not snapped again, and no input is stored, so
            // side queries by shape answer Unknown for it.
            entry.matched = vehicle.matchedPoint;
            entry.reference = shape.front();
            entry.linkId = vehicle.segmentId;
            entry.offset = static_cast<float>(OffsetAlongShape(vehicle.matchedPoint, shape));
            entry.tag = 0;
            entry.shapeLength = static_cast<float>(ShapeLength(shape));
            Append(entry);
            return;
        }
        std::vector<GeoPoint> list;
        if (handle_->GetPointList(*element, list)) {
            AddPointList(point, shape, list, false);
            return;
        }
    }
    // AddPosition sets its own kind, which replaces VehiclePosition.
    AddPosition(validFix ? vehicle.segmentId : -1, point);
}

// Without a link the point itself serves as matched and reference point, with offset 0; with one,
// the result is the snap onto that link's shape.
LinkPosition MatchedLocation::FreePointPosition(GeoPoint point) {
    LinkPosition entry;
    entry.matched = point;
    entry.reference = point;
    entry.linkId = -1;
    if (!handle_) return entry;
    entry.linkId = FindNearestLink(point);
    IMapElementPtr element;
    std::vector<GeoPoint> shape;
    if (ShapeOf(entry.linkId, element, shape)) return SnapOntoShape(point, shape, entry.linkId);
    return entry;
}

int32_t MatchedLocation::FindNearestLink(GeoPoint p) {
    if (p.x == 0.0f || p.y == 0.0f || !handle_) return -1;
    const GeoRect bounds = handle_->GetBounds();
    // Written as a negated test so that a NaN coordinate is turned away as well.
    if (!(bounds.x0 <= p.x && p.x <= bounds.x1 && bounds.y0 <= p.y && p.y <= bounds.y1)) return -1;
    std::vector<GeoPoint> shape;
    for (const double size : kPassSizes) {
        // The half sizes used are 0.005, 0.05, 0.5 and then 1.0, as the cap cuts the last from
        // 5.0. The first square that yields a link ends the search, so the large and costly
        // queries run only where roads are sparse.
        const float h = static_cast<float>(std::min(size, kMaxHalfSize));
        GeoRect rect{p.x - h, p.y - h, p.x + h, p.y + h};
        rect.Normalize();
        IElementIteratorPtr it =
            handle_->GetElementsInRect(rect, IServerObject::kFirstRoadKind, IServerObject::kLastRoadKind);
        double best = std::numeric_limits<float>::max();
        int32_t result = -1;
        for (; it && it->IsValid(); it->Next()) {
            IMapElementPtr element = it->Current();
            if (!element || !handle_->GetShape(*element, shape) || shape.empty()) continue;
            const double d = DistanceToShape(p, shape);
            // An element with id -1 cannot win, since -1 is the answer for no link.
            if (d < best && element->GetId() != -1) {
                best = d;
                result = element->GetId();
            }
        }
        if (result != -1) return result;
    }
    return -1;
}

int32_t MatchedLocation::GetLinkId() const { return GetPositionCount() == 1 ? positions_[0].linkId : -1; }

GeoPoint MatchedLocation::GetPoint(GeoPoint& out) const {
    out = GetPositionCount() == 1 ? positions_[0].matched : GeoPoint{0.0f, 0.0f};
    return out;
}

int32_t MatchedLocation::GetTag() const { return GetPositionCount() == 1 ? positions_[0].tag : 0; }
