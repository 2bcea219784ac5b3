#pragma once
// Which lanes to take before the next junction with lane data. Where such junctions follow
// each other directly, the lanes are worked out backwards from the last of them, so that the
// lanes recommended at the first also lead onto those recommended at the next.
#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/guidance/Forward.h"
#include "engine/guidance/rules/GuidanceMap.h"
#include "engine/mapdb/route/IRouteIterator.h"
#include "engine/routing/display/LaneInfo.h"
#include "foundation/records/LaneConnectivityRecord.h"

class LaneInfoCollector {
public:
    // (fromId, toId), compared as unsigned numbers.
    using LaneKey = std::pair<uint32_t, uint32_t>;
    // The lane offsets o1 to o4 of a junction whose lanes do not map one to one.
    using LaneOffsets = std::array<uint8_t, 4>;

    LaneInfoCollector() = default;
    LaneInfoCollector(const LaneInfoCollector&) = default;
    LaneInfoCollector& operator=(const LaneInfoCollector&) = default;
    virtual ~LaneInfoCollector() = default;

    void Reset();
    // The map's lane data is not gathered along the route in this system: the containers
    // stay empty and every query answers an empty LaneInfo.
    void CollectRouteItem(const GuidanceMapPtr& /*map*/, const RouteIteratorPtr& /*cursor*/,
                          const ManoeuvreAnalyser& /*owner*/) {}
    bool IsIncomplete() const { return incomplete_ != 0; }
    int32_t GetNextFromId() const { return fromIds_.size() < 2 ? -1 : fromIds_[1]; }
    int32_t GetChainElement() const { return chainElement_; }
    LaneInfo GetLaneInfo(RouteIteratorPtr it);

    // The lanes of the junction whose from element is the iterator's, toward toId.
    LaneInfo ComputeLanes(const RouteIteratorPtr& it, int32_t toId);
    static LaneInfo CombineLanes(const LaneInfo& earlier, const LaneConnectivityRecordPtr& earlierRecord,
                                 const LaneInfo& later, const LaneConnectivityRecordPtr& laterRecord, uint8_t shift,
                                 uint8_t laterShift);
    static LaneOffsets AlignLanes(const LaneConnectivityRecordPtr& record, uint8_t shift);
    static bool IsLaneIdentity(const LaneConnectivityRecordPtr& record);

    // Lane data handed in directly, as a collection along the route would gather it.
    void AddRecord(const LaneConnectivityRecordPtr& record);
    void AddJunction(int32_t fromId, int32_t toId);
    void AddStartElement(int32_t elementId) { startElements_.emplace(elementId, elementId); }

    const LaneInfo& CachedLanes() const { return cachedLanes_; }
    const std::vector<int32_t>& FromIds() const { return fromIds_; }

private:
    LaneConnectivityRecordPtr Record(int32_t fromId, int32_t toId) const;
    void DropFirstJunction();

    std::map<LaneKey, LaneConnectivityRecordPtr> laneRecords_;
    std::map<int32_t, int32_t> startElements_;  // only the keys are read
    std::vector<int32_t> fromIds_;
    std::vector<int32_t> toIds_;
    LaneInfo cachedLanes_;
    int32_t lastNextElement_ = -1;
    int32_t lastCurrentElement_ = -1;
    int32_t chainElement_ = -1;
    uint8_t incomplete_ = 0;
};
