// Route expansion (merged links into street segments, nodes, attributes, polylines) and
// the junction questions of the guidance.
#include <algorithm>
#include <cfloat>

#include "engine/mapdb/network/LinkCursor.h"
#include "engine/mapdb/network/NodeCursor.h"
#include "engine/mapdb/network/RoadGraphStore.h"
#include "engine/mapdb/network/RoutingNetwork.h"
#include "engine/mapdb/network/StreetGeometryService.h"
#include "engine/mapdb/route/FlipAttributeDirection.h"
#include "engine/mapdb/route/RouteProgress.h"
#include "foundation/geo/GeoDistance.h"
#include "platform/time/Clock.h"

namespace {

// Returned when a walk over the graph fails; callers detect it by testing address.IsNone().
constexpr NodeRef kNoTarget{GraphAddress{GraphAddress::kNone, 0}, -1, 0};

uint32_t Bit(uint32_t value, int bit) { return (value >> bit) & 1u; }

// Side road word from a link's class and flags (link type t sits at bit 5 + t).
uint32_t SideRoadWord(uint32_t cf) {
    // Bits 5 and 6 of the source have no place in the result. Example: 0x88 has bits 3 and 7 set,
    // which gives 1 | 1 << 4 = 0x11.
    return Bit(cf, 3) | Bit(cf, 4) << 1 | Bit(cf, 7) << 4 | Bit(cf, 8) << 6 | Bit(cf, 9) << 7 | Bit(cf, 10) << 8 |
           Bit(cf, 11) << 28 | Bit(cf, 12) << 29;
}

// On success the cursor stays on the first link with that id, so callers read length, target or
// index straight from it. On an invalid node the cursor is not touched.
bool FindLinkIndex(const NodeCursor& node, uint32_t id, LinkCursor& link) {
    if (!node.IsValid()) return false;
    for (link.Reset(node, 0, 0); link.IsValid(); link.Next()) {
        if (link.GetLinkId() == id) return true;
    }
    return false;
}

}  // namespace

// Crosses one link and returns the node at its far end. An empty address, a node that cannot be
// opened and a link that is not on the node all give kNoTarget, so one test on the address covers
// every failure.
NodeRef RoutingNetwork::FollowLink(const NodeRef& node, int32_t linkId) const {
    if (node.address.IsNone()) return kNoTarget;
    std::unique_ptr<NodeCursor> cursor = CreateNodeCursor(node);
    LinkCursor link;
    if (!cursor || !FindLinkIndex(*cursor, static_cast<uint32_t>(linkId), link)) return kNoTarget;
    return link.GetTargetRef();
}

// A link that is not on the node counts as length 0, which callers cannot tell from a link stored
// with length 0.
int RoutingNetwork::LinkLength(const NodeCursor& node, int32_t linkId) const {
    LinkCursor link;
    return FindLinkIndex(node, static_cast<uint32_t>(linkId), link) ? link.GetLength() : 0;
}

GeoPoint RoutingNetwork::PositionOf(const NodeRef& node) const {
    std::unique_ptr<NodeCursor> cursor = node.address.IsNone() ? nullptr : CreateNodeCursor(node);
    return cursor && cursor->IsValid() ? cursor->GetPosition() : RoadGraphStore::NoPosition();
}

// Fills attributes and polyline of one expanded element from the street object. Without a service,
// a link id or a street object the element stays as it is.
void RoutingNetwork::ApplyStreetAttributes(RouteElement& e) const {
    if (!service_ || e.linkId == 0) return;
    const std::shared_ptr<StreetObject> street = service_->GetStreetObject(e.linkId);
    if (!street) return;
    const uint32_t b1 = e.street[0];
    const uint32_t b2 = e.street[1];
    const uint32_t b3 = e.street[2];
    uint32_t word = street->AttributeWord();
    // Clears bits 0 to 10 and 28 to 29 of the street's word. The lines below refill exactly these
    // from the three street bytes; the other bits come from the street unchanged.
    word &= ~(0x7FFu | 3u << 28);
    word |= Bit(b2, 3);
    // Bit 1 stays 0 when the low five bits of b1 exceed 23: with b1 = 24 it is 0 even if b2 has
    // bit 4 set.
    word |= ((b1 & 0x1F) <= 23 ? Bit(b2, 4) : 0u) << 1;
    word |= ((b2 >> 5) & 7u) << 2;
    // Byte b3 is spread over three places. For b3 = 0xC6, bits 2 to 5 give 1 << 5 = 0x20, bits 0
    // to 1 give 2 << 9 = 0x400 and bits 6 to 7 give 3 << 28.
    word |= ((b3 >> 2) & 0xFu) << 5;
    word |= (b3 & 3u) << 9;
    word |= ((b3 >> 6) & 3u) << 28;
    e.attributes = word;
    street->GetPolyline(e.polyline);
    // Fewer than two points have no direction to correct; the attributes are already set by now.
    if (e.polyline.size() < 2) return;
    const GeoPoint first = e.polyline.front();
    const GeoPoint last = e.polyline.back();
    // The element's position is where the link is entered, so a polyline whose last point is
    // nearer runs against the travel. Points and direction attributes must be turned together, or
    // they would contradict each other. Equal distances keep the stored order.
    if (GeoDistanceFlat(e.position, last.x, last.y) < GeoDistanceFlat(e.position, first.x, first.y)) {
        std::reverse(e.polyline.begin(), e.polyline.end());
        e.attributes = FlipAttributeDirection(e.attributes);
    }
}

// Replaces the route's elements by their expansion and keeps a copy in last_, from which the next
// call can reuse the tail. The result is false only when a merged link has no segments; a
// cancelled run shows in status 0 instead.
bool RoutingNetwork::ExpandRoute(RouteElementList& route, RouteProgress* progress, int startPercent, bool limit,
                                 bool reuse, bool streetAttributes) {
    std::vector<RouteElement>& in = route.elements;
    const size_t n = in.size();
    // Tail reuse: the end of the new route that equals the end of the last expansion.
    int64_t g = -1;
    int64_t i = -1;
    bool reusing = false;
    if (reuse && n != 0 && !last_.empty()) {
        const int64_t m = static_cast<int64_t>(last_.size());
        g = static_cast<int64_t>(n) - 1;
        i = m - 1;
        // Compares both lists from the end: g runs over the new input, i over the last expansion.
        // One input link may have produced several elements, so i skips the whole run with that
        // source while g moves by one. Example: sources 7, 8, 8, 9 against input 5, 8, 9 end with
        // g = 0 and i = 0, so input from 1 on equals the old elements from 1 on.
        while (g > 0) {
            if (progress && progress->IsCancelled()) {
                last_.status = 0;
                break;
            }
            if (i <= 0 || in[g].linkId != last_.elements[i].sourceLinkId) break;
            const int32_t source = last_.elements[i].sourceLinkId;
            while (i >= 0 && last_.elements[i].sourceLinkId == source) --i;
            --g;
        }
        // The matching tail has m - i - 1 elements, so it is reused from five elements upward. The
        // old list must move to previous_ first, because last_ is emptied and rebuilt below.
        if (i != -1 && m - i > 5) {
            previous_ = std::move(last_);
            reusing = true;
        } else {
            previous_.Clear();
        }
    }
    last_.Clear();
    scratch_.Clear();
    std::copy(std::begin(route.extra), std::end(route.extra), std::begin(last_.extra));

    // A start of 100 or more would leave no room for steps: report per element then.
    const uint32_t room = startPercent < 100 ? static_cast<uint32_t>(100 - startPercent) : 1u;
    // Number of input elements per percent. With 500 elements and a start of 50, room is 50 and
    // step 10; with 20 elements the quotient is 0, and the minimum of 1 keeps the modulo below
    // valid.
    const size_t step = std::max<size_t>(n / room, 1);
    uint32_t lastReport = platform::GetTickCount();
    int reported = 0;

    bool ok = true;
    NodeRef current = n != 0 ? in[0].node : kNoTarget;
    int32_t previousLink = -1;
    auto followable = [this](const NodeRef& from, int32_t link) { return !FollowLink(from, link).address.IsNone(); };
    // Moves the current node over the previous link unless the next link cannot leave there.
    auto advance = [&](int32_t next) {
        if (previousLink == -1 || current.address.IsNone()) return;
        const NodeRef advanced = FollowLink(current, previousLink);
        // If the next link is missing at the reached node, current stays where it was, so the
        // element gets the earlier node rather than none.
        if (!advanced.address.IsNone() && followable(advanced, next)) current = advanced;
    };
    for (size_t h = 0; h < n; ++h) {
        if (progress) {
            if (progress->IsCancelled()) {
                // Leaving by break still runs the code after the loop, so the route receives the
                // elements expanded so far together with status 0.
                last_.status = 0;
                break;
            }
            if (h % step == 0) {
                const uint32_t now = platform::GetTickCount();
                // The unsigned difference stays right when the tick counter wraps. The percentage
                // counter below rises even when no report is due, so a later report shows the true
                // state; 100 is not reported from here.
                if (now - lastReport > 200) {
                    progress->SetProgress(std::min(startPercent + reported, 99));
                    lastReport = now;
                }
                ++reported;
            }
        }
        const RouteElement& element = in[h];
        if (element.linkId == -1) continue;
        // A limited expansion ends at index 31 unless that is the last input element: a route of
        // 32 goes through whole.
        if (limit && h == 31 && h != n - 1) break;
        // From here on the input equals the old tail, so the finished elements are copied with
        // their nodes, attributes and polylines, and nothing is left to expand.
        if (reusing && static_cast<int64_t>(h) == g + 1) {
            for (size_t k = static_cast<size_t>(i + 1); k < previous_.size(); ++k) {
                last_.elements.push_back(previous_.elements[k]);
            }
            break;
        }
        // Both flags refer to input elements. All segments of a merged first or last link
        // therefore go without street attributes too.
        const bool first = h == 0;
        const bool lastOne = h + 1 == n;
        if (IsMergedLink(element.linkId)) {
            const std::vector<LinkSegmentView> views = GetSegmentsOfLink(element.linkId);
            if (views.empty()) ok = false;
            for (const LinkSegmentView& view : views) {
                // Length 500 and time 20 give 90. Time 0 would divide by zero and takes 100
                // instead. All segments share the speed of their merged link.
                const float speed = element.time == 0 ? 100.0f : element.length * 3.6f / element.time;
                // Must come before the cursor is created: position and length are read at the node
                // where this segment starts.
                advance(view.segmentId);
                GeoPoint at = view.position;
                std::unique_ptr<NodeCursor> node = current.address.IsNone() ? nullptr : CreateNodeCursor(current);
                // FLT_MAX in x marks a segment view without a position of its own; the node's
                // position then takes its place.
                if (at.x == FLT_MAX) at = node && node->IsValid() ? node->GetPosition() : RoadGraphStore::NoPosition();
                const int length = node ? LinkLength(*node, view.segmentId) : 0;
                RouteElement out(view.segmentId, static_cast<float>(length), element.street, at, speed);
                out.node = current;
                out.sourceLinkId = element.linkId;
                if (streetAttributes && !first && !lastOne) ApplyStreetAttributes(out);
                last_.elements.push_back(std::move(out));
                previousLink = view.segmentId;
            }
            continue;
        }
        RouteElement out = element;
        if (out.node.address.IsNone()) {
            advance(out.linkId);
            out.node = current;
        } else {
            const NodeRef before = current;
            const int32_t beforeLink = previousLink;
            current = out.node;
            // The element brought its own node, but its link does not leave there. If walking the
            // previous link from the previous node reaches one where it does, that node and its
            // position replace the given ones; otherwise the given node stays.
            if (h > 0 && !followable(current, out.linkId) && beforeLink != -1 && !before.address.IsNone()) {
                const NodeRef reached = FollowLink(before, beforeLink);
                if (!reached.address.IsNone() && followable(reached, out.linkId)) {
                    current = reached;
                    out.node = reached;
                    out.position = PositionOf(reached);
                }
            }
        }
        // A plain link is its own source, so the tail comparison treats plain and merged links
        // alike.
        out.sourceLinkId = out.linkId;
        if (streetAttributes && !first && !lastOne) ApplyStreetAttributes(out);
        last_.elements.push_back(std::move(out));
        previousLink = element.linkId;
    }
    // Copied, not moved, because last_ must survive for the tail comparison of the next call.
    route.elements = last_.elements;
    route.status = last_.status;
    previous_.Clear();
    for (int level = 0; level < levelCount_; ++level) {
        if (level != 3) SetStoreCache(level, level == 0 ? 384 : 96);
    }
    return ok;
}

// Appends the segments of a merged link and moves node to its far end. On failure the elements
// appended so far remain in the list. A link without segments succeeds and leaves node unchanged.
bool RoutingNetwork::ExpandMergedLink(int32_t linkId, NodeRef& node, RouteElementList& list) const {
    if (node.address.IsNone()) return false;
    for (const LinkSegmentView& view : GetSegmentsOfLink(linkId)) {
        std::unique_ptr<NodeCursor> cursor = CreateNodeCursor(node);
        if (!cursor) return false;
        const int length = LinkLength(*cursor, view.segmentId);
        const uint8_t none[3] = {};
        // The position belongs to the segment's start, so it is read before node advances.
        list.elements.emplace_back(view.segmentId, static_cast<float>(length), none, cursor->GetPosition(), 1.0f);
        node = FollowLink(node, view.segmentId);
        if (node.address.IsNone()) return false;
    }
    return true;
}

// Finds the junction at an end of the entry link. Level 0 takes it from the c2kwa_ data when that
// is present; otherwise a nearest-node search filtered by the link runs, first closely and then in
// a wide radius.
bool RoutingNetwork::FindJunctionNode(int level, int32_t entryLink, GeoPoint position, GraphAddress& out) const {
    RoadGraphStore* store = GetStore(level);
    if (!store) return false;
    if (level == 0 && c2kwa_) {
        GraphAddress first;
        GraphAddress second;
        if (!ReadC2kwa(entryLink, first, second)) return false;
        out = first.IsNone() ? second : first;
        return true;
    }
    for (int radius : {10, 10000}) {
        // A fresh copy per radius lets the second search start from the caller's position,
        // whatever the first did to its argument.
        GeoPoint at = position;
        if (!store->FindNearestNode(out, at, radius, entryLink).IsNone()) return true;
    }
    return false;
}

// Sorts the links at the junction, apart from entry and exit, into allowed and forbidden side
// roads. Entries are appended to the lists in the query, and exitTarget is written only if the
// exit link is met on this node.
bool RoutingNetwork::GetJunctionInfo(JunctionQuery& query, int vehicleType) const {
    if (query.level < 0 || !GetStore(query.level)) return false;
    GraphAddress address = query.node;
    if (address.IsNone() && !FindJunctionNode(query.level, query.entryLinkId, query.position, address)) return false;
    const NodeCursor node(this, NodeRef{address, -1, static_cast<uint16_t>(query.level)});
    LinkCursor link;
    if (!FindLinkIndex(node, static_cast<uint32_t>(query.entryLinkId), link)) return false;
    const int entryIndex = link.GetIndex();
    std::vector<uint32_t> allowed;
    LinkCursor restricted;
    // Collects the ids that the restricted cursor yields for this entry link and vehicle type. The
    // second loop visits every link and calls forbidden whatever is not among them.
    for (restricted.ResetRestricted(node, true, entryIndex, vehicleType, nullptr); restricted.IsValid();
         restricted.Next()) {
        const uint32_t id = restricted.GetLinkId();
        if (id != static_cast<uint32_t>(query.entryLinkId) && id != static_cast<uint32_t>(query.exitLinkId)) {
            allowed.push_back(id);
        }
    }
    const GeoPoint at = node.GetPosition();
    for (link.Reset(node, 0, 0); link.IsValid(); link.Next()) {
        const uint32_t id = link.GetLinkId();
        if (id == static_cast<uint32_t>(query.exitLinkId)) {
            query.exitTarget = link.GetTargetRef();
            continue;
        }
        if (id == static_cast<uint32_t>(query.entryLinkId)) continue;
        SideRoadEntry side;
        side.position = at;
        side.linkId = static_cast<int32_t>(id);
        side.attributes = SideRoadWord(static_cast<uint32_t>(link.GetClassAndFlags()));
        const bool may = std::find(allowed.begin(), allowed.end(), id) != allowed.end();
        (may ? query.allowed : query.forbidden).push_back(side);
    }
    return true;
}

bool RoutingNetwork::GetTurnInfo(int32_t linkId, GeoPoint position, TurnInfo& out) const {
    GraphAddress address;
    if (!GetStore(0) || !FindJunctionNode(0, linkId, position, address)) return false;
    const NodeCursor node(this, NodeRef{address, -1, 0});
    LinkCursor link;
    if (!FindLinkIndex(node, static_cast<uint32_t>(linkId), link)) return false;
    LinkCursor car;
    LinkCursor other;
    car.Reset(node, link.GetIndex(), 1);
    other.Reset(node, link.GetIndex(), 2);
    const bool same = car.GetDirection() == other.GetDirection();
    const auto cf = static_cast<uint32_t>(link.GetClassAndFlags());
    // Written only after every look-up has succeeded, so a failed call leaves the caller's value
    // untouched.
    out = TurnInfo{};
    out.position = node.GetPosition();
    out.linkId = linkId;
    // Example: cf = 0x908 has bits 3, 8 and 11 set, giving 1, 1 << 6 and 1 << 28, together
    // 0x10000041. Bit 30 is added when the link's direction differs between types 1 and 2.
    out.attributes = ((cf >> 3) & 0x1Fu) | ((cf >> 8) & 7u) << 6 | ((cf >> 11) & 3u) << 28 | uint32_t{!same} << 30;
    return true;
}

// Yields a packed node address, the form MarkEntry unpacks from levelNodes. On upper levels the
// first merged link of that level decides; if its node cannot be found, the call fails without
// trying the others.
bool RoutingNetwork::FindSegmentNode(int32_t segmentId, int level, int32_t& out) const {
    if (level == 0) {
        GeoPoint first{-1.0f, -1.0f};
        if (service_) {
            if (const std::shared_ptr<StreetObject> street = service_->GetStreetObject(segmentId)) {
                std::vector<GeoPoint> points;
                street->GetPolyline(points);
                if (!points.empty()) first = points.front();
            }
        }
        std::unique_ptr<NodeCursor> node;
        if (!LocateSegmentNode(node, SegmentEntry{segmentId, first.x, first.y, {}}, 0)) return false;
        out = SegmentEntry::PackAddress(node->GetNodeRef().address);
        return true;
    }
    std::vector<int32_t> links;
    GetLinksOfSegment(links, segmentId);
    for (int32_t b : links) {
        if (!IsMergedLink(b) || LevelOfLink(b) != level) continue;
        const std::vector<LinkSegmentView> segments = GetSegmentsOfLink(b);
        NearestNodeQuery query;
        if (segments.empty() || !NodeFromPolyline(segments.front().segmentId, b, level, query)) return false;
        std::unique_ptr<NodeCursor> node;
        if (!LocateSegmentNode(node, SegmentEntry{b, query.result.x, query.result.y, {}}, level)) return false;
        out = SegmentEntry::PackAddress(node->GetNodeRef().address);
        return true;
    }
    // No merged link of this level contains the segment. That counts as success, and MarkEntry
    // returns at once on this value.
    out = SegmentEntry::kNothingToDo;
    return true;
}
