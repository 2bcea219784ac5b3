// Link marks of the routing network: marking and unmarking the links of street segments
// in every level, and the passability questions of the route calculation.
#include <algorithm>
#include <cmath>

#include "engine/mapdb/network/LinkCursor.h"
#include "engine/mapdb/network/NodeCursor.h"
#include "engine/mapdb/network/RoadGraphStore.h"
#include "engine/mapdb/network/RoutingNetwork.h"
#include "engine/mapdb/network/StreetGeometryService.h"
#include "foundation/geo/GeoDistance.h"
#include "foundation/geo/GeoOffset.h"

namespace {

// A direction seen from the other end of a link is the opposite one; types 0 and 3 read the same
// from both ends.
int SwapOneTwo(int type) { return type == 1 ? 2 : type == 2 ? 1 : type; }

// Bit 7 is not part of the value: 0x85 gives 5 and 0x80 gives 0.
int Passability(const uint8_t* value) { return value[0] & 0x7F; }

// Places the cursor on the node's first link with that id; false when there is none.
bool FindLinkOnNode(const NodeCursor& node, uint32_t id, LinkCursor& link) {
    if (!node.IsValid()) return false;
    for (link.Reset(node, 0, 0); link.IsValid(); link.Next()) {
        if (link.GetLinkId() == id) return true;
    }
    return false;
}

// Any link of the node whose id equals id apart from bit 0.
bool FindLinkPairOnNode(const NodeCursor& node, uint32_t id, LinkCursor& link) {
    if (!node.IsValid()) return false;
    for (link.Reset(node, 0, 0); link.IsValid(); link.Next()) {
        // Setting bit 0 on both sides makes 6 and 7 compare equal.
        if ((link.GetLinkId() | 1u) == (id | 1u)) return true;
    }
    return false;
}

bool IsMajorStreet(int streetClass, int level) {
    static constexpr int kLevel2[] = {1010, 1020, 1030, 1400};
    static constexpr int kLevel1[] = {1010, 1020, 1030, 1040, 1050, 1060, 1400};
    // Level 2 accepts the shorter list; any other level gets the longer one.
    if (level == 2) return std::find(std::begin(kLevel2), std::end(kLevel2), streetClass) != std::end(kLevel2);
    return std::find(std::begin(kLevel1), std::end(kLevel1), streetClass) != std::end(kLevel1);
}

}  // namespace

// Finds the mark that applies to a link in the given direction, or null if there is none. The
// look-up uses the record stored at the link's target node, keyed by the target's offset and the
// reverse index.
const uint8_t* RoutingNetwork::GetLinkMark(const LinkCursor& link, int directionType) const {
    if (markTables_.empty() || !link.IsValid()) return nullptr;
    const NodeRef target = link.GetTargetRef();
    // The mark count of a level lets unmarked levels return before any page is looked up, so
    // AddOrRemoveMark must keep it exact.
    if (target.level >= markTables_.size() || markCounts_[target.level] == 0) return nullptr;
    const LinkMarkTable::PageMarks* page = markTables_[target.level]->Page(target.address.page);
    if (page == nullptr || page->empty()) return nullptr;
    const LinkMarkKey key{target.address.offset, static_cast<uint8_t>(link.GetReverseIndex())};
    // AddOrRemoveMark stores the swapped type at the target, so the question is swapped as well. A
    // mark added with type 1 lies there as 2; asking for direction 1 becomes query 2 and finds it,
    // while asking for 2 becomes query 1 and does not.
    const int query = SwapOneTwo(directionType);
    const uint8_t* best = nullptr;
    auto [it, end] = page->equal_range(key);
    for (; it != end; ++it) {
        const LinkMark& mark = it->second;
        if (mark.value == nullptr) continue;
        const bool qualifies = mark.type == 0 || mark.type == 3 || (mark.type == 1 && query != 2) ||
                               (mark.type == 2 && query != 1);
        // Of several fitting marks the one with the lowest passability wins, so the strictest
        // counts. Equal values keep the first.
        if (qualifies && (best == nullptr || Passability(mark.value) < Passability(best))) best = mark.value;
    }
    return best;
}

// Moves or creates the cursor at the node nearest to the entry that has its link. If the search
// finds nothing, a cursor passed in stays in place and the result is still true, so a caller that
// reuses a cursor has to look for the link again.
bool RoutingNetwork::LocateSegmentNode(std::unique_ptr<NodeCursor>& node, const SegmentEntry& entry, int level) const {
    NearestNodeQuery query;
    query.position = GeoPoint{entry.x, entry.y};
    query.radius = 100.0f;
    query.filter = entry.segmentId;
    query.level = static_cast<int16_t>(level);
    if (FindNearestNode(query)) {
        const NodeRef ref{query.address, -1, static_cast<uint16_t>(level)};
        if (node) {
            node->MoveTo(ref);
        } else {
            node = CreateNodeCursor(ref);
        }
    }
    return node != nullptr;
}

// Writes or removes the two records of a link, one at each end, so that it is found from both
// directions. On success the cursor stands on the link's far node, where a following segment can
// continue.
bool RoutingNetwork::AddOrRemoveMark(bool add, const SegmentEntry& entry, const uint8_t* value,
                                     std::unique_ptr<NodeCursor>& node, int type) {
    if (!node) return false;
    LinkCursor link;
    const auto id = static_cast<uint32_t>(entry.segmentId);
    if (!FindLinkOnNode(*node, id, link)) {
        // The cursor may stand on a node without this link; one search by the entry's position
        // gives it a second chance.
        if (!LocateSegmentNode(node, entry, node->Level()) || !FindLinkOnNode(*node, id, link)) return false;
    }
    const int level = node->Level();
    if (level < 0 || static_cast<size_t>(level) >= markTables_.size()) return false;
    LinkMarkTable& table = *markTables_[level];
    // Both addresses and keys are taken before the cursor moves, since afterwards the node is the
    // far end.
    const NodeRef here = node->GetNodeRef();
    const NodeRef target = link.GetTargetRef();
    const int reverse = link.GetReverseIndex();
    const LinkMarkKey atTarget{target.address.offset, static_cast<uint8_t>(reverse)};
    const LinkMarkKey atHere{here.address.offset, static_cast<uint8_t>(link.GetIndex())};
    if (add) {
        // The count rises only when the table reports an added record, and falls below only for a
        // removed one.
        if (table.Add(target.address.page, atTarget, LinkMark{value, SwapOneTwo(type)})) ++markCounts_[level];
        node->MoveToLinkTarget(link);
        if (table.Add(here.address.page, atHere, LinkMark{value, type})) ++markCounts_[level];
    } else {
        // Removal goes by key and value; the type plays no part.
        if (table.Remove(target.address.page, atTarget, value)) --markCounts_[level];
        node->MoveToLinkTarget(link);
        if (table.Remove(here.address.page, atHere, value)) --markCounts_[level];
    }
    return true;
}

// Looks the link up in the copy of the last expansion that MarkAll makes when adding. The first
// match counts. During removal this call takes no such copy.
bool RoutingNetwork::FindInScratchList(int32_t linkId, GeoPoint& position, NodeRef& node) const {
    for (const RouteElement& e : scratch_.elements) {
        if (e.linkId != linkId) continue;
        position = e.position;
        node = e.node;
        return true;
    }
    return false;
}

// Searches near the first point of the segment's polyline, then near the last. The filter may be
// another id than the segment, such as the merged link that contains it. The query is reset for
// each try, so on success it holds the hit alone.
bool RoutingNetwork::NodeFromPolyline(int32_t segmentId, int32_t filter, int level, NearestNodeQuery& query) const {
    if (!service_) return false;
    const std::shared_ptr<StreetObject> street = service_->GetStreetObject(segmentId);
    if (!street) return false;
    std::vector<GeoPoint> points;
    street->GetPolyline(points);
    if (points.empty()) return false;
    for (const GeoPoint& p : {points.front(), points.back()}) {
        query = NearestNodeQuery{};
        query.position = p;
        query.radius = 1000.0f;
        query.filter = filter;
        query.level = static_cast<int16_t>(level);
        if (FindNearestNode(query)) return true;
    }
    return false;
}

// Gives 0 when the class is unknown, which is in neither list of IsMajorStreet.
int RoutingNetwork::StreetClassOf(int32_t segmentId) const {
    if (!service_) return 0;
    const std::shared_ptr<StreetObject> street = service_->GetStreetObject(segmentId);
    return street ? street->StreetClass() : 0;
}

// Marks one segment in the level given by pass. It takes a precomputed node if the entry has one,
// then the merged links containing the segment, then the segment itself. The state carries the
// cursor and the recently handled merged links from entry to entry, so it must not be shared
// between levels.
bool RoutingNetwork::MarkEntry(const SegmentEntry& entry, int pass, bool add, const uint8_t* value, int type,
                               PassState& state) {
    auto remember = [&state](int32_t u) {
        // Several segments can belong to one merged link. Remembering the last two ids keeps the
        // link from being marked again: if segments A and B both lie in u, A marks u and B finds
        // it handled.
        state.handled[1] = state.handled[0];
        state.handled[0] = u;
    };
    auto handled = [&state](int32_t u) { return u == state.handled[0] || u == state.handled[1]; };
    const auto uLevel = static_cast<uint16_t>(pass);
    std::vector<int32_t> merged;
    if (pass > 0) {
        std::vector<int32_t> links;
        GetLinksOfSegment(links, entry.segmentId);
        for (int32_t u : links) {
            if (LevelOfLink(u) == pass && IsMergedLink(u)) merged.push_back(u);
        }
    }
    const int32_t precomputed = entry.levelNodes[pass];
    if (precomputed != SegmentEntry::kNoNode) {
        // The level was found to hold nothing for this segment, which is a success and leaves the
        // cursor alone.
        if (precomputed == SegmentEntry::kNothingToDo) return true;
        state.node = CreateNodeCursor(NodeRef{SegmentEntry::UnpackAddress(precomputed), -1, uLevel});
        if (!state.node) return false;
        bool met = false;
        bool result = false;
        for (int32_t u : merged) {
            if (handled(u)) continue;
            met = true;
            LinkCursor link;
            if (!FindLinkOnNode(*state.node, static_cast<uint32_t>(u), link)) {
                // Only the partner id, differing in bit 0, leaves this node. Crossing it puts the
                // cursor at the other end, where the wanted id is looked for next.
                if (!FindLinkPairOnNode(*state.node, static_cast<uint32_t>(u), link)) return false;
                state.node->MoveToLinkTarget(link);
            }
            const GeoPoint at = state.node->GetPosition();
            result = AddOrRemoveMark(add, SegmentEntry{u, at.x, at.y, {}}, value, state.node, type);
            remember(u);
        }
        if (met) return result;
        LinkCursor link;
        if (!FindLinkOnNode(*state.node, static_cast<uint32_t>(entry.segmentId), link)) return false;
        // The entry's position tells from which end the direction type is meant. If the node lies
        // at the other end, the cursor crosses the link first; otherwise the type would be stored
        // the wrong way round.
        if (!(state.node->GetPosition() == GeoPoint{entry.x, entry.y})) state.node->MoveToLinkTarget(link);
        return AddOrRemoveMark(add, entry, value, state.node, type);
    }
    if (pass > 0) {
        bool met = false;
        bool lastOk = false;
        for (int32_t u : merged) {
            // Already done for an earlier segment, so it counts as success here too.
            if (handled(u)) {
                met = true;
                lastOk = true;
                continue;
            }
            const std::vector<LinkSegmentView> segments = GetSegmentsOfLink(u);
            if (segments.empty()) continue;
            met = true;
            GeoPoint at;
            NodeRef ref;
            NearestNodeQuery query;
            // The last expansion may already know the node of the link's first segment, which
            // saves the geometry search.
            bool haveNode = FindInScratchList(segments.front().segmentId, at, ref) && !ref.address.IsNone();
            if (!haveNode && NodeFromPolyline(segments.front().segmentId, u, pass, query)) {
                at = query.result;
                ref = NodeRef{query.address, -1, uLevel};
                haveNode = true;
            }
            bool found = false;
            if (haveNode) {
                std::unique_ptr<NodeCursor> candidate = CreateNodeCursor(ref);
                LinkCursor link;
                // Tests the node itself and then up to two nodes reached through
                // GetUpperLevelNode, because the merged link may be absent from the node found
                // first.
                for (int step = 0; candidate && step < 3 && !found; ++step) {
                    found = FindLinkOnNode(*candidate, static_cast<uint32_t>(u), link);
                    if (!found) candidate = GetUpperLevelNode(*candidate);
                }
                if (found) {
                    state.node = std::move(candidate);
                    at = state.node->GetPosition();
                }
            }
            const SegmentEntry uEntry{u, at.x, at.y, {}};
            if (!found && !LocateSegmentNode(state.node, uEntry, pass)) return false;
            lastOk = AddOrRemoveMark(add, uEntry, value, state.node, type);
            remember(u);
        }
        // If no merged link was met, or the last one could not be marked, the segment's own link
        // is tried below.
        if (met && lastOk) return true;
    } else if (state.node) {
        LinkCursor link;
        // The cursor left by the previous entry is useful only if this segment starts or ends
        // there; otherwise it is dropped and a new node is looked up.
        if (!FindLinkOnNode(*state.node, static_cast<uint32_t>(entry.segmentId), link)) state.node.reset();
    }
    if (pass == 0 && !state.node) {
        GeoPoint at;
        NodeRef ref;
        if (FindInScratchList(entry.segmentId, at, ref) && !ref.address.IsNone()) {
            std::unique_ptr<NodeCursor> candidate = CreateNodeCursor(ref);
            LinkCursor link;
            if (candidate && FindLinkOnNode(*candidate, static_cast<uint32_t>(entry.segmentId), link)) {
                state.node = std::move(candidate);
            }
        }
    }
    if (pass == 0) {
        if (!state.node && !LocateSegmentNode(state.node, entry, 0)) return false;
        return AddOrRemoveMark(add, entry, value, state.node, type);
    }
    // The class only spares minor streets the look-up; without a street-geometry service
    // nothing tells them apart, and skipping would leave every upper level unmarked.
    if (service_ && !IsMajorStreet(StreetClassOf(entry.segmentId), pass)) return true;
    // A separate empty cursor makes a failed search visible, since LocateSegmentNode also accepts
    // an existing one. A segment missing on this level is no error and leaves the state untouched.
    std::unique_ptr<NodeCursor> located;
    if (!LocateSegmentNode(located, entry, pass)) return true;
    state.node = std::move(located);
    (void)AddOrRemoveMark(add, entry, value, state.node, type);
    // The outcome of the mark is ignored: a street that cannot be marked here must not stop the
    // entries after it.
    return true;
}

// Runs one pass for each of levels 0 to 2 and stops at the first failure; marks made until then
// stay. An empty list fails.
bool RoutingNetwork::MarkAll(const SegmentList& list, bool add) {
    if (add) scratch_.elements = last_.elements;
    bool ok = true;
    for (int pass = 0; pass < 3 && ok; ++pass) {
        if (list.entries.empty()) {
            ok = false;
            break;
        }
        std::vector<SegmentEntry> sorted = list.entries;
        // Orders a copy by distance from the point (0, 0), so entries are not handled in list
        // order. Equal distances keep the order of the list.
        std::stable_sort(sorted.begin(), sorted.end(), [](const SegmentEntry& a, const SegmentEntry& b) {
            return GeoDistanceFlat(GeoPoint{a.x, a.y}, 0.0f, 0.0f) < GeoDistanceFlat(GeoPoint{b.x, b.y}, 0.0f, 0.0f);
        });
        // New for each pass, because cursor and handled ids belong to one level.
        PassState state;
        for (const SegmentEntry& entry : sorted) {
            if (!MarkEntry(entry, pass, add, list.value, add ? list.directionType : 0, state)) {
                ok = false;
                break;
            }
        }
    }
    scratch_.Clear();
    return ok;
}

bool RoutingNetwork::MarkSegmentsAlongRoute(const SegmentList& list) { return MarkAll(list, true); }

bool RoutingNetwork::UnmarkSegments(const SegmentList& list) { return MarkAll(list, false); }

// Answers two questions on level 0. With link id -1 it looks for the nearest node having a usable
// link and writes its position to both a and b. With a link id it tells whether that link, near b,
// is passable.
bool RoutingNetwork::CheckLinkPassable(PassableQuery& query) const {
    if (!GetStore(0)) return false;
    // With id -1 one usable link is enough; with an id that link alone decides. sawLink separates
    // a blocked link from one that is not on the node.
    auto usable = [this](const NodeCursor& node, int32_t onlyId, bool& sawLink) {
        LinkCursor link;
        for (link.Reset(node, 0, 0); link.IsValid(); link.Next()) {
            if (onlyId != -1 && link.GetLinkId() != static_cast<uint32_t>(onlyId)) continue;
            sawLink = true;
            const uint8_t* mark = GetLinkMark(link, 0);
            // A link without a mark is passable. A mark blocks it when its low seven bits are 0,
            // so 0x80 blocks as well.
            if (mark == nullptr || Passability(mark) != 0) return true;
            if (onlyId != -1) return false;
        }
        return false;
    };
    if (query.linkId == -1) {
        bool found = false;
        GeoPoint best = RoadGraphStore::NoPosition();
        // Tries 500, 1500, 2500, 3500 and 4500 and stops at the first area with a hit.
        for (int radius = 500; radius <= 4500 && !found; radius += 1000) {
            std::unique_ptr<NodeCursor> area = CreateAreaCursor(GeoRectAround(query.a, radius), 0);
            // Starting at the radius rejects nodes in the corners of the rectangle, which lie
            // farther away than the radius.
            double bestDistance = radius;
            for (; area && area->IsValid(); area->Next()) {
                const GeoPoint p = area->GetPosition();
                // Whole units are compared: 12.9 and 12.1 both become 12, and the node met first
                // stays.
                const double d = std::trunc(GeoDistanceFlat(query.a, p.x, p.y));
                bool saw = false;
                if (d < bestDistance && usable(*area, -1, saw)) {
                    bestDistance = d;
                    best = p;
                    found = true;
                }
            }
        }
        query.a = best;
        query.b = best;
        query.result = 0;
        return found;
    }
    std::unique_ptr<NodeCursor> area = CreateAreaCursor(GeoRectAround(query.b, 100), 0);
    for (; area && area->IsValid(); area->Next()) {
        bool saw = false;
        const bool ok = usable(*area, query.linkId, saw);
        // The first node carrying the link settles the answer; nodes without it are passed over.
        if (saw) return ok;
    }
    return false;
}
