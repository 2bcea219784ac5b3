// The junction picture of the road ahead: found ahead of the vehicle (pending), shown once
// the vehicle is close enough (active), dropped once the vehicle has passed the junction.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/guidance/advisor/AdviceGenerator.h"
#include "engine/guidance/advisor/JunctionViewTests.h"
#include "engine/routing/position/PositionInfo.h"

namespace {

// The exit road of a picture lies at most this many items after its approach.
constexpr int kMaxStepsToExit = 10;

// Steps from the iterator's item to the first item on the element; 0 when it is the item
// itself or not within reach.
int StepsTo(const RouteIteratorPtr& from, int32_t element) {
    RouteIteratorPtr walk = from->Clone();
    for (int step = 0; step < kMaxStepsToExit && walk->IsValid(); ++step) {
        if (walk->Current()->linkId == element) return step;
        if (!walk->Next()) break;
    }
    return 0;
}

}  // namespace

void AdviceGenerator::UpdateJunctionView(const PositionInfo& position, const RouteIteratorPtr& current,
                                         int32_t nextElement) {
    JunctionViewRecord& r = junctionView_;
    bool found = r.pendingElement != -1;
    while (!found && scanIndex_ < walkCount_ && scan_ && scan_->IsValid()) {
        const RouteItem item = *scan_->Current();
        if (item.linkId == nextElement) break;
        std::vector<JunctionViewEntry> entries;
        if (map_ && map_->GetJunctionViewEntries(item.linkId, entries)) {
            const int count = static_cast<int>(entries.size());
            for (int k = 0; k < count && !found; ++k) {
                const JunctionViewEntry& entry = entries[static_cast<size_t>(k)];
                const int steps = StepsTo(scan_, entry.viewNumber);
                if (steps == 0) continue;
                r.entryValueA = entry.valueB;
                r.entryValueB = entry.valueC;
                r.entryValueD = entry.valueA;
                r.entryFlag = entry.flagD ? 1 : 0;
                std::memset(r.entryBytes, 0, sizeof(r.entryBytes));
                std::memcpy(r.entryBytes, entry.pictureName.data(),
                            std::min(entry.pictureName.size(), sizeof(r.entryBytes)));
                r.entryValueC = entry.flagD ? entries[static_cast<size_t>(count - 1 - k)].viewValue : entry.viewValue;
                r.activeElement = -1;
                r.pendingElement = item.linkId;
                r.endIndex = scanIndex_ + steps;
                const GuidanceTextMap& properties = *tables_->generalProperties;
                if (IsTunnelElement(*map_, item.linkId, properties)) {
                    r.environment = kJunctionInTunnel;
                } else {
                    r.environment = IsUrbanItem(*map_, rules_, item, properties) ? kJunctionUrban : kJunctionOther;
                }
                triggerDistance_ =
                    static_cast<int32_t>(static_cast<float>(composer_.Distance2()) * JunctionViewFactor(properties));
                found = true;
            }
        }
        scan_->Next();
        ++scanIndex_;
    }

    if (r.pendingElement != -1 && r.activeElement == -1) {
        const Measure m = MeasureTo(position.matchedPoint, current, r.pendingElement, true);
        if (m.distance >= 0 && m.distance < triggerDistance_) r.activeElement = r.pendingElement;
    }
    if (r.activeElement != -1) {
        const int index = analyser_.RouteIndexOf(position.segmentId);
        if (index < 0 || index >= r.endIndex) {
            r.activeElement = -1;
            r.pendingElement = -1;
        }
    }
}
