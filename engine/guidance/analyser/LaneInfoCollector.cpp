/*
 * Answers which lanes to take at the next junction that has lane data. Junctions wait in two
 * parallel lists in route order, and their records are looked up by the pair of ids. GetLaneInfo
 * compares the position with what the last query stored, drops a junction already passed and
 * reuses the cached answer while the front junction is unchanged. Otherwise ComputeLanes follows
 * the directly linked junctions to the last one and works back, while CombineLanes, with offsets
 * from AlignLanes, narrows the lanes step by step.
 */
#include "engine/guidance/analyser/LaneInfoCollector.h"

#include <bit>

#include "engine/guidance/analyser/ManoeuvreAnalyser.h"

namespace {

// Items looked at for a start element by the first query.
constexpr int kLaneStartSearchItems = 10;
// Lanes are numbered 1 to 9 when asking a record for connections, but are bits 0 to 8 in the
// masks.
constexpr int kLaneSlots = 9;

// 0 for a mask of 0, so that no count runs on without end.
uint8_t LaneLowZeroBits(uint32_t mask) { return mask == 0 ? 0 : static_cast<uint8_t>(std::countr_zero(mask)); }

int LaneSetBits(uint32_t mask) { return std::popcount(mask); }

int32_t LaneElementOf(const RouteIteratorPtr& it) { return it->Current()->linkId; }

// One entry per lane of the mask (shifted down by its low zero bits), recommended when the
// lane leads anywhere.
void AppendLanes(LaneInfo& info, const LaneConnectivityRecordPtr& record, uint32_t lanes, uint8_t shift) {
    for (int g = 0; g < LaneSetBits(lanes); ++g) {
        // Undoes the shift: entry g stands for bit g + shift, which is lane g + shift + 1. This
        // relies on the set bits being adjacent. From mask 0b0110 gives shift 1 and two entries,
        // read from lanes 2 and 3.
        info.lanes.push_back(LaneEntry{0, static_cast<uint8_t>(record.Connections(g + shift + 1) != 0 ? 1 : 0)});
    }
}

// The smallest d >= 1 with value * 2^d >= bound (value is odd, so not 0).
int LaneDoublingsToReach(uint32_t value, uint32_t bound) {
    // For value 3 and bound 12, 6 is too small and 12 is enough, so the result is 2. The 64-bit
    // shift keeps a large value from overflowing; a value of 0 would never end the loop.
    int d = 1;
    while ((uint64_t{value} << d) < bound) ++d;
    return d;
}

}  // namespace

void LaneInfoCollector::Reset() {
    laneRecords_.clear();
    startElements_.clear();
    fromIds_.clear();
    toIds_.clear();
    cachedLanes_ = LaneInfo();
    lastNextElement_ = -1;
    incomplete_ = 0;
}

// An empty record is ignored, and a second record for the same pair of ids replaces the first.
void LaneInfoCollector::AddRecord(const LaneConnectivityRecordPtr& record) {
    if (record) laneRecords_[LaneKey{record.FromId(), record.ToId()}] = record;
}

// Must be called in route order, since queries use and drop junctions from the front. Both lists
// grow and shrink together, so one index names one junction.
void LaneInfoCollector::AddJunction(int32_t fromId, int32_t toId) {
    fromIds_.push_back(fromId);
    toIds_.push_back(toId);
}

LaneConnectivityRecordPtr LaneInfoCollector::Record(int32_t fromId, int32_t toId) const {
    const auto it = laneRecords_.find(LaneKey{static_cast<uint32_t>(fromId), static_cast<uint32_t>(toId)});
    return it != laneRecords_.end() ? it->second : LaneConnectivityRecordPtr();
}

// The lists must not be empty; erasing at the start of an empty vector is undefined.
void LaneInfoCollector::DropFirstJunction() {
    fromIds_.erase(fromIds_.begin());
    toIds_.erase(toIds_.begin());
}

LaneInfo LaneInfoCollector::GetLaneInfo(RouteIteratorPtr it) {
    LaneInfo result;
    if (fromIds_.empty() || !it) return result;
    RouteIteratorPtr walk = it->Clone();
    RouteIteratorPtr walkedBack;
    const int32_t here = LaneElementOf(walk);
    // The position is neither where the last query stood nor the element expected after it, so the
    // walk goes back to that expected element.
    if (lastNextElement_ != -1 && here != lastNextElement_ && here != lastCurrentElement_) {
        while (walk->IsValid() && LaneElementOf(walk) != lastNextElement_) walk->Previous();
        walkedBack = walk->Clone();
    } else if (lastCurrentElement_ == -1 && lastNextElement_ == -1) {
        // First query: a start element must lie among the next few items, and junctions before it
        // are then dropped.
        bool found = false;
        for (int n = 0; n < kLaneStartSearchItems && walk->IsValid() && !found; ++n) {
            found = startElements_.count(LaneElementOf(walk)) != 0;
            if (!found) walk->Next();
        }
        // Both remembered elements are still -1 here, so the next query searches afresh.
        if (!found) return result;
        while (!fromIds_.empty() && fromIds_.front() != LaneElementOf(walk)) DropFirstJunction();
    }

    // A junction passed since the last query.
    const int32_t cachedTo = cachedLanes_.toElement;
    // The last query already stood on the cached junction's to element, so that junction is
    // behind. The second case drops it one query sooner when the next junction starts there: with
    // 10 to 20 and 20 to 30 listed, reaching 20 makes 20 to 30 the front at once.
    if (lastCurrentElement_ != -1 && lastCurrentElement_ == cachedTo && !fromIds_.empty()) {
        DropFirstJunction();
    } else if (LaneElementOf(walk) == cachedTo && fromIds_.size() > 1 && fromIds_[1] == cachedTo) {
        DropFirstJunction();
    }
    lastCurrentElement_ = LaneElementOf(walk);

    if (!fromIds_.empty()) {
        const int32_t from = fromIds_.front();
        const int32_t to = toIds_.front();
        if (cachedLanes_.fromElement == from && cachedLanes_.toElement == to) {
            result = cachedLanes_;
        } else {
            while (walk->IsValid() && LaneElementOf(walk) != from) walk->Next();
            LaneInfo computed = ComputeLanes(walk->Clone(), to);
            // A failed computation leaves toElement at -1 and is not cached, so a later query
            // tries again.
            if (computed.toElement != -1) {
                cachedLanes_ = computed;
                result = std::move(computed);
            }
        }
        // After a walk back, the next element is taken from the place walked back to, not from the
        // caller's position.
        const int32_t next = (walkedBack ? walkedBack : it)->PeekNext()->linkId;
        if (next != 0 && next != -1) lastNextElement_ = next;
    }

    // A single lane leaves nothing to choose. The answer then has no lanes and names only the from
    // element of the following junction, if there is one; the cached copy keeps its lane.
    if (result.lanes.size() == 1) {
        result = LaneInfo();
        if (fromIds_.size() > 1) result.fromElement = fromIds_[1];
    }
    if (result.fromElement == -1) chainElement_ = -1;
    return result;
}

LaneInfo LaneInfoCollector::ComputeLanes(const RouteIteratorPtr& it, int32_t toId) {
    LaneInfo lanes;
    if (!it || toIds_.empty()) return lanes;
    const int32_t start = LaneElementOf(it);
    const LaneConnectivityRecordPtr first = Record(start, toId);
    if (!first) return lanes;
    bool passedStart = false;
    int32_t count = 0;
    (void)ManoeuvreAnalyser::CountItemsToElement(toIds_.front(), it->Clone(), passedStart, count);
    if (passedStart) return lanes;
    lanes.fromElement = start;

    // The chain of junctions that follow directly, and how far the route must reach beyond
    // the first of them.
    size_t d = 0;
    LaneConnectivityRecordPtr current = first;
    LaneConnectivityRecordPtr lastAdded = first;
    // A lone junction of span s gives (s - 1) + (2 - s) = 1, so the route is not stepped at all.
    // Two junctions, the first of span 3, give 2 + 2 - 1 = 3, which means two steps.
    int32_t lookAhead = first.Span() - 1;
    while (current && d + 1 < fromIds_.size() && fromIds_[d + 1] == toIds_[d]) {
        lookAhead += current.Span() - 1;
        lastAdded = current;
        ++d;
        current = Record(fromIds_[d], toIds_[d]);
    }
    lookAhead += 2 - lastAdded.Span();
    const size_t chainLength = d + 1;
    // A chain of 5 picks the to element at index 1, a chain of 6 the one at index 2; chains of 2
    // to 4 pick the first. A lone junction leaves the old value in place.
    if (chainLength >= 5) {
        chainElement_ = toIds_[chainLength - 4];
    } else if (chainLength >= 2) {
        chainElement_ = toIds_[0];
    }

    RouteIteratorPtr reach = it->Clone();
    for (int32_t i = 0; i < lookAhead - 1; ++i) {
        const int32_t before = LaneElementOf(reach);
        reach->Next();
        // An element that stays the same after a step is taken as the end of the route. toElement
        // is not set yet, which tells GetLaneInfo that there is no answer.
        if (LaneElementOf(reach) == before) return lanes;
    }

    // Backwards along the chain: the last junction's lanes first, then each earlier
    // junction's lanes narrowed to those that lead onto the lanes already recommended.
    uint32_t kept = 0;
    uint8_t shift = 0;
    LaneConnectivityRecordPtr previous = first;
    LaneConnectivityRecordPtr atStep = first;
    // previous and atStep both start as the first record, so the first pass takes the branch for
    // the last junction. Later passes move previous to the junction just handled and atStep to the
    // one before it.
    for (size_t step = chainLength; step-- > 0;) {
        const uint8_t laterShift = shift;
        if (previous.ToId() == atStep.ToId()) {
            const LaneConnectivityRecordPtr record = Record(fromIds_[step], toIds_[step]);
            // A junction without a record ends the chain but still counts in its length, so it
            // shows up here. The flag makes the analyser collect again.
            if (!record) {
                incomplete_ = 1;
                lanes.fromElement = -1;
                return lanes;
            }
            atStep = record;
            kept = record.FromLaneMask();
            shift = LaneLowZeroBits(kept);
            kept >>= shift;
            AppendLanes(lanes, record, kept, shift);
            lanes.toElement = static_cast<int32_t>(record.ToId());
        } else {
            previous = atStep;
            atStep = Record(fromIds_[step], toIds_[step]);
            // Lanes can be matched only when as many leave this junction as were kept at the later
            // one; otherwise the lanes found so far stay unchanged.
            if (LaneSetBits(kept) != LaneSetBits(atStep.ToLaneMask())) continue;
            kept = atStep.FromLaneMask();
            shift = LaneLowZeroBits(kept);
            kept >>= shift;
            LaneInfo earlier;
            AppendLanes(earlier, atStep, kept, shift);
            earlier.fromElement = lanes.fromElement;
            earlier.toElement = static_cast<int32_t>(atStep.ToId());
            lanes = CombineLanes(earlier, atStep, lanes, previous, shift, laterShift);
        }
    }
    return lanes;
}

LaneInfo LaneInfoCollector::CombineLanes(const LaneInfo& earlier, const LaneConnectivityRecordPtr& earlierRecord,
                                         const LaneInfo& later, const LaneConnectivityRecordPtr& laterRecord,
                                         uint8_t shift, uint8_t laterShift) {
    if (LaneSetBits(earlierRecord.ToLaneMask()) != LaneSetBits(laterRecord.FromLaneMask())) return LaneInfo();
    LaneInfo combined;
    combined.fromElement = earlier.fromElement;
    combined.toElement = earlier.toElement;
    const auto [o1, o2, o3, o4] = AlignLanes(earlierRecord, shift);
    const int sp = laterShift;
    // A lane number outside the later junction's lanes is not recommended.
    const auto laterRecommends = [&later](int lane) {
        return lane >= 0 && static_cast<size_t>(lane) < later.lanes.size() && later.lanes[lane].recommended != 0;
    };
    uint32_t recommended = 0;
    const auto earlierCount = static_cast<uint32_t>(earlier.lanes.size());
    // A lane stays recommended only if it leads onto a later recommended lane. The plain match
    // pairs to-lane j with later lane j - sp, so with a later shift of 1, to-lane 1 meets later
    // lane 0. The variants using o4, o2 and o3 shift that pairing and are tried only until a first
    // lane is found.
    for (size_t i = 0; i < earlier.lanes.size(); ++i) {
        const uint32_t mask = earlierRecord.Connections(static_cast<int>(i) + shift + 1);
        // The first to-lane j from `from` below `end` that lane i leads onto and whose later
        // lane (j - offset) is recommended.
        const auto search = [&](int from, int end, int offset) {
            for (int j = from; j < end; ++j) {
                if ((mask >> j & 1u) != 0 && laterRecommends(j - offset)) return true;
            }
            return false;
        };
        bool found = false;
        if (earlier.lanes[i].recommended != 0) {
            found = recommended == 0 && search(o4 + sp, kLaneSlots - o1, o4 + sp);
            if (!found && recommended < earlierCount - o4) found = search(sp, kLaneSlots - o1, sp);
            if (!found && recommended == 0 && o2 != 0) found = search(sp, kLaneSlots - o2, sp - 1);
            if (!found && recommended == 0 && o3 != 0) found = search(o3 + sp, kLaneSlots, o3 + sp);
        }
        combined.lanes.push_back(LaneEntry{0, static_cast<uint8_t>(found ? 1 : 0)});
        if (found) ++recommended;
    }
    return combined;
}

LaneInfoCollector::LaneOffsets LaneInfoCollector::AlignLanes(const LaneConnectivityRecordPtr& record, uint8_t shift) {
    LaneOffsets o{0, 0, 0, 0};
    if (IsLaneIdentity(record)) return o;
    const uint32_t fromMask = record.FromLaneMask();
    const uint32_t toMask = record.ToLaneMask();
    uint32_t sum = 0;
    bool met = false;
    // Leading lanes without connections count in o4, extra to-lanes of the first connected lane in
    // o3, and those of later lanes in o2. With from 0b011, to 0b111, lane 1 onto 0b001 and lane 2
    // onto 0b110, the result is o2 = 1 and the rest 0.
    for (int i = shift; i < kLaneSlots; ++i) {
        const uint32_t mask = record.Connections(i + 1);
        sum += mask;
        if ((fromMask >> i & 1u) == 0) continue;
        if (mask == 0) {
            if (!met) ++o[3];
        } else if (!met) {
            met = true;
            if (LaneSetBits(mask) > 1) o[2] += static_cast<uint8_t>(LaneSetBits(mask) - 1);
        } else if (LaneSetBits(mask) > 1) {
            o[1] += static_cast<uint8_t>(LaneSetBits(mask) - 1);
        }
    }
    // When no to-lane is reached twice, sum equals the union of the masks. With from 0b111, to
    // 0b011 and only lane 1 connected, onto 0b001, sum is 1; three doublings reach 7, so o1
    // becomes 2.
    const bool even = sum % 2 == 0;
    if (toMask > fromMask) {
        if (even) {
            o[2] += LaneLowZeroBits(sum);
        } else if (sum != toMask) {
            o[1] += static_cast<uint8_t>(LaneDoublingsToReach(sum, toMask) - 1);
        }
    } else if (even) {
        if (o[3] + shift == 0) o[3] += LaneLowZeroBits(sum);
    } else if (sum != toMask) {
        o[0] += static_cast<uint8_t>(LaneDoublingsToReach(sum, fromMask) - 1);
    }
    return o;
}

// Compares whole sets of lanes, not each lane with its own number.
bool LaneInfoCollector::IsLaneIdentity(const LaneConnectivityRecordPtr& record) {
    uint32_t reached = 0;
    for (int lane = 1; lane <= kLaneSlots; ++lane) reached |= record.Connections(lane);
    return record.FromLaneMask() == record.ToLaneMask() && record.FromLaneMask() == reached;
}
