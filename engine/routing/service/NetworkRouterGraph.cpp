/*
 * Translates the router service's block sets into segment marks on the routing network and reads a
 * link's attributes and the region flag back; without a network each call returns false.
 */
#include "engine/routing/service/NetworkRouterGraph.h"

#include "engine/mapdb/network/RoutingNetwork.h"
#include "engine/mapdb/route/SegmentList.h"
#include "engine/routing/service/BlockSet.h"

namespace {

// The marks point at the set's shared flag byte, which lives as long as the set is listed.
SegmentList MarksOf(const BlockSet& set) {
    SegmentList list;
    list.entries.reserve(set.records.size());
    for (const BlockRecord& record : set.records) {
        SegmentEntry entry;
        entry.segmentId = record.linkId;
        entry.x = record.x;
        entry.y = record.y;
        // The three values keep their order, so adding and removing one set produce equal marks.
        for (int i = 0; i < 3; ++i) entry.levelNodes[i] = record.values[i];
        list.entries.push_back(entry);
    }
    list.value = set.flags.get();
    list.directionType = set.mixedEnds;
    return list;
}

}  // namespace

bool NetworkRouterGraph::AddBlockSet(const BlockSet& set) {
    // The flag byte is required because the marks carry its address, not a copy of its value.
    return network_ && set.flags && network_->MarkSegmentsAlongRoute(MarksOf(set));
}

bool NetworkRouterGraph::RemoveBlockSet(const BlockSet& set) {
    return network_ && set.flags && network_->UnmarkSegments(MarksOf(set));
}

bool NetworkRouterGraph::GetDynamicLinkInfo(int32_t linkId, GeoPoint firstPoint, uint32_t& word) const {
    TurnInfo info;
    if (!network_ || !network_->GetTurnInfo(linkId, firstPoint, info)) return false;
    // Written on success alone; when the result is false the caller's word is unchanged.
    word = info.attributes;
    return true;
}

bool NetworkRouterGraph::GetRegionFlag() const { return network_ && network_->GetRegionFlag(); }
