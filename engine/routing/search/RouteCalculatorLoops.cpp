// The hierarchical search loops: level choice, settling, climbing to the next level, the
// stop tests and the meeting on the top level.
#include <algorithm>
#include <cmath>

#include "engine/mapdb/network/LinkCursor.h"
#include "engine/mapdb/network/NodeCursor.h"
#include "engine/mapdb/network/RoutingNetwork.h"
#include "engine/mapdb/zones/search/RouteSearchStep.h"
#include "engine/routing/search/LabelDepthRegistry.h"
#include "engine/routing/search/RouteCalculator.h"
#include "foundation/geo/GeoDistance.h"
#include "platform/time/Clock.h"

namespace {

// Exclusive upper bounds on the distance given to ChooseLevel: below 5000 the search stays on
// level 0, below 40000 it goes no higher than level 1, and below 250000 no higher than level 2.
constexpr float kLevelZeroDistance = 5000.0f;
constexpr float kLevelOneDistance = 40000.0f;
constexpr float kLevelTwoDistance = 250000.0f;
constexpr float kSlowClassZeroDistance = 80000.0f;
constexpr int16_t kSlowClassZeroSpeed = 10;
constexpr float kLowPreference = 0.35f;
constexpr float kHighDistanceWeight = 0.9f;
// With more than 200 climbs, ShouldSwitchLevel leaves a level without looking at the cost. The two
// smaller counts apply together with the cost threshold, 30 on levels 0 and 1 and 100 on level 2.
constexpr int kManyTransitions = 200;
constexpr int kTransitionsUpper = 100;
constexpr int kTransitionsLower = 30;
constexpr double kEntryNear = 10000.0;
constexpr float kMinimumReference = 250.0f;
constexpr float kRestrictedKindExtra = 1000.0f;
constexpr uint32_t kMeetingRefineMs = 100;

}  // namespace

// Starts from the network's highest level and lowers it with each condition that applies, so the
// strictest cap wins whatever the order of the tests. Without a network the count is taken as 1,
// which gives level 0. With four levels and d = 300000 the result is 3, unless one of the later
// caps brings it down to 2.
int RouteCalculator::ChooseLevel(float d) const {
    const int levels = network_ ? network_->GetLevelCount() : 1;
    int level = std::max(levels - 1, 0);
    if (d < kLevelZeroDistance) return 0;
    if (d < kLevelOneDistance) {
        level = std::min(level, 1);
    } else if (d < kLevelTwoDistance) {
        level = std::min(level, 2);
    }
    // The slow class-zero speed caps even long routes at level 2, and shorter ones at level 1. At
    // d = 60000 the distance test alone would allow level 2, but 60000 is below 80000, so the
    // result is 1.
    if (params_.speedTable[0] == kSlowClassZeroSpeed) level = std::min(level, d < kSlowClassZeroDistance ? 1 : 2);
    if (request_.kind != 1 && considerTraffic_ != 0) level = std::min(level, 2);
    if (params_.preference[0] < kLowPreference ||
        params_.preference[RouteSearchParams::kFerryPreference] < kLowPreference ||
        params_.preference[RouteSearchParams::kTollPreference] < kLowPreference) {
        level = std::min(level, 2);
    }
    if (params_.GetDistanceWeight() > kHighDistanceWeight) level = std::min(level, 2);
    return level;
}

// In each pair the first triple holds the costs and the second the settled-node counts, both
// indexed by the level being left. Profile 1 on level 0, for example, means cost 120 and 300
// settled nodes.
RouteCalculator::LevelThresholds RouteCalculator::ThresholdsFor(int profile) {
    switch (profile) {
        case 0: return {{150, 600, 1200}, {500, 500, 750}};
        case 1: return {{120, 600, 1000}, {300, 300, 600}};
        case 2: return {{100, 400, 900}, {200, 200, 500}};
        default: return {{120, 400, 1000}, {300, 300, 600}};
    }
}

void RouteCalculator::SetThresholds() {
    const LevelThresholds t = ThresholdsFor(params_.thresholdProfile);
    const int levels = network_ ? network_->GetLevelCount() : 0;
    for (int k = 0; k < 3; ++k) {
        // With three levels or fewer the third pair is not written, so thresholds_ keeps the
        // values it already had at index 2.
        if (k == 2 && levels <= 3) continue;
        thresholds_.cost[k] = t.cost[k];
        thresholds_.settled[k] = t.settled[k];
    }
}

// True one page before the budget is reached, so a search can leave the level while a page is
// still to be had. With a budget of 10 it turns true at 9 pages in use; with a budget of 0 it is
// true from the start.
bool RouteCalculator::TablePagesNearlyUsed(int level) const {
    const LabelTable& table = tables_[level];
    return table.PagesInUse() + 1u >= table.PageBudget();
}

// Takes the next label from the level's heap and makes its node the current one for the climb and
// the expansion that follow. A popped label has to be given back with Unhold on every way out, and
// after that it must not be read, which is why the depth and the node index are copied first.
int RouteCalculator::PopAndSettle(bool startSide, int level) {
    SearchLabel* label = heaps_[level].Pop();
    if (label == nullptr) return kHeapEmpty;
    currentCost = label->cost;
    currentNode = label->key;
    currentNodeIndex = label->nodeIndex;
    LabelEntry* entry = tables_[level].GetEntry(label->nodeIndex);
    if (LabelEntry::IsExhausted(entry)) {
        LabelDepthRegistry::Unhold(label);
        return kOverBudget;
    }
    currentDepth = LabelDepthRegistry::GetDepth(label);
    currentEntry = entry;
    SetCurrentNode(currentNode, entry);
    // From here the entry's word holds the final cost instead of the index of a label.
    // SelectTopLevelMeeting adds that cost to the start side's, and DropUnsettledClimbs tells by
    // the word whether a climb was ever popped.
    entry->MarkSettled(startSide);
    entry->SetCost(currentCost);
    // The other side has settled this node too, so the two searches touch here. The later of two
    // such nodes replaces the earlier one and restarts the clock, so the refinement time in
    // SearchTopLevel runs from the last meeting.
    if (entry->IsSettled(!startSide)) {
        bool counts = true;
        if (searchLevel_ == 0 && start_.HasLink()) {
            // Only where the start link may be taken after the way the node was reached.
            counts = false;
            for (first_.Start(currentNode, startSide, entry->Predecessor(), AccessMode()); first_.IsValid();
                 first_.Next()) {
                if (first_.LinkId() == start_.linkId) {
                    counts = true;
                    break;
                }
            }
        }
        if (counts) {
            meetingNode = currentNode;
            timeLimitTick_ = platform::GetTickCount();
            timeLimit_ = true;
        }
    }
    LabelDepthRegistry::Unhold(label);
    return kNodeDone;
}

// One cursor is held per level, so a node and its counterpart on another level can be used
// together. The next call for the same level reseats or replaces that cursor, so the returned
// pointer must not be kept across it. The caller has to make sure that network_ is set.
NodeCursor* RouteCalculator::HeldCursor(const NodeRef& ref) {
    if (ref.level >= kLevels || ref.level >= network_->GetLevelCount()) return nullptr;
    std::unique_ptr<NodeCursor>& held = heldCursors_[ref.level];
    if (held && held->Reseat(ref)) return held.get();
    held = network_->CreateNodeCursor(ref);
    return held.get();
}

// Answers from a direct-mapped memo: the top bits of the hashed link id choose one slot, and
// another link falling into that slot simply overwrites it. A link that is not merged counts as
// its own single segment.
bool RouteCalculator::IsSegmentOfMergedLink(int32_t segmentId, int32_t linkId) {
    if (segmentMemo_.empty()) segmentMemo_.resize(size_t{1} << kSegmentMemoBits);
    const uint64_t hash = uint64_t{static_cast<uint32_t>(linkId)} * 0x9E3779B97F4A7C15ull;
    SegmentMemoEntry* entry = &segmentMemo_[hash >> (64 - kSegmentMemoBits)];
    if (!entry->valid || entry->linkId != linkId) {
        // Memo entries refer to the pool by offset, so emptying the pool must invalidate them all
        // in the same step; a surviving entry would point at segments of some other link.
        if (segmentPool_.size() >= kSegmentPoolLimit) {
            segmentPool_.clear();
            std::fill(segmentMemo_.begin(), segmentMemo_.end(), SegmentMemoEntry{});
        }
        // An offset is kept rather than an iterator because push_back may move the pool. If the
        // pool holds 40 ids and the link has segments 9, 4 and 7, the entry becomes first 40,
        // count 3, and the range is sorted to 4, 7, 9.
        const auto first = static_cast<uint32_t>(segmentPool_.size());
        if (!network_->IsMergedLink(linkId)) {
            segmentPool_.push_back(linkId);
        } else {
            for (const LinkSegmentView& view : network_->GetSegmentsOfLink(linkId)) segmentPool_.push_back(view.segmentId);
        }
        // The binary search below needs this order, and sorting from first onwards leaves the
        // ranges of other links untouched.
        std::sort(segmentPool_.begin() + first, segmentPool_.end());
        *entry = {linkId, first, static_cast<uint32_t>(segmentPool_.size()) - first, true};
    }
    const auto begin = segmentPool_.begin() + entry->first;
    return std::binary_search(begin, begin + entry->count, segmentId);
}

// Settles one node on the level and, where its counterpart above may be used, pushes a label for
// it into the next level's heap at the same cost. kNodeDone also covers a node that cannot climb:
// the caller then expands it on its own level, just as it does after a climb that did not end the
// level.
int RouteCalculator::TryLevelUp(bool startSide, int level, int nextLevel) {
    const int settled = PopAndSettle(startSide, level);
    if (settled != kNodeDone) return settled;
    if (!network_ || nextLevel >= kLevels) return kNodeDone;
    if (properties_->IsNoTransfer(currentNode)) return kNodeDone;
    NodeCursor* node = HeldCursor(currentNode);
    if (!node || !node->IsValid()) return kNodeDone;
    const int predecessor = currentEntry->Predecessor();
    if (predecessor != LabelEntry::kNoPredecessor) {
        LinkCursor link;
        link.Reset(*node, predecessor, AccessMode());
        // A node reached over a flagged link does not climb if another of its links is flagged as
        // well. The count includes the arriving link itself, so 1 lets the climb go on and 2 stops
        // it.
        if (link.IsValid() && link.HasPathRestrictionFlag()) {
            int flagged = 0;
            LinkCursor each;
            for (each.Reset(*node, 0, AccessMode()); each.IsValid(); each.Next()) flagged += each.HasPathRestrictionFlag();
            if (flagged > 1) return kNodeDone;
        }
    }
    NodeRef upperRef;
    NodeCursor* upper = network_->GetUpperLevelRef(*node, upperRef) ? HeldCursor(upperRef) : nullptr;
    if (!upper || !upper->IsValid()) {
        // Even a node without a counterpart may end the level once the table is nearly full,
        // provided an earlier node has climbed and so left the next level something to work with.
        return transitionCount_ > 0 && TablePagesNearlyUsed(level) ? kLevelSwitched : kNodeDone;
    }
    if (properties_->HasApplicableConnector(currentNode)) return kNodeDone;
    const NodeRef upperKey = upper->GetNodeRef();
    const int32_t upperNumber = upper->GetNodeNumber();
    LabelEntry* upperEntry =
        upperNumber < 0 ? LabelEntry::Exhausted() : tables_[nextLevel].GetEntry(static_cast<uint32_t>(upperNumber));
    if (LabelEntry::IsExhausted(upperEntry)) return kOverBudget;
    upperEntry->MarkSettled(startSide);

    // On the start side's last climb, only nodes that the destination side has settled above are
    // of use, since they are the candidates for the meeting. The tests below also drop a node
    // where both sides arrived over the same link, as joining them there would mean turning back
    // on it.
    if (topFlag_) {
        if (!upperEntry->IsSettled(!startSide)) return kNodeDone;
        if (!upperEntry->HasPredecessor()) {
            const LabelEntry* stored = level < storedLevels_ ? stored_[level].GetEntry(currentNodeIndex) : nullptr;
            if (LabelEntry::IsExhausted(stored) || stored->Predecessor() == currentEntry->Predecessor()) {
                return kNodeDone;
            }
        } else {
            // No matching link above, or the very link the destination side used, means no usable
            // meeting at this node.
            const UpperPredecessor up = UpperPredecessorIndex(*node, *upper);
            if (up.exhausted) return kOverBudget;
            if (up.index == LabelEntry::kNoPredecessor || up.index == upperEntry->Predecessor()) return kNodeDone;
        }
    }
    // An entry the other side has settled keeps its predecessor, because the route beyond the
    // meeting is described by it.
    if (!upperEntry->IsSettled(!startSide)) {
        const UpperPredecessor up = UpperPredecessorIndex(*node, *upper);
        if (up.exhausted) return kOverBudget;
        upperEntry->SetPredecessor(up.index);
    }
    // On the last climb of the start side no entry is passed, so the destination side's cost stays
    // in it for SelectTopLevelMeeting to read.
    if (!PushNewItem(nextLevel, upperKey, static_cast<uint32_t>(upperNumber), currentCost, 0,
                     topFlag_ ? nullptr : upperEntry)) {
        return kHeapFull;
    }
    if (!topFlag_) upperEntry->flags |= LabelEntry::kOrigin;
    const Side side = startSide ? kStartSide : kDestinationSide;
    // Each climb is recorded in both directions under its own side, so a node on either level
    // leads to its partner on the other.
    transitions_[side][kUp].AddPair(currentNode, upperKey);
    transitions_[side][kDown].AddPair(upperKey, currentNode);
    ++transitionCount_;
    return ShouldSwitchLevel(startSide, level) ? kLevelSwitched : kNodeDone;
}

// Decides whether enough nodes have climbed to give up the level. With cost threshold 120 and
// settled threshold 300 on level 0, it takes 301 settled nodes, 31 climbs and a cost above 120.
// Under page shortage a single climb is enough.
bool RouteCalculator::ShouldSwitchLevel(bool, int level) const {
    if (searchLevel_ == 0 || level < 0 || level > 2) return false;
    if (TablePagesNearlyUsed(level)) return transitionCount_ >= 1;
    if (settledCount_ <= thresholds_.settled[level]) return false;
    if (transitionCount_ > kManyTransitions) return true;
    const int needed = level > 1 ? kTransitionsUpper : kTransitionsLower;
    // The sign of a cost marks avoided links, as PartialLinkCost shows, so the size is compared
    // without it.
    return std::fabs(currentCost) > thresholds_.cost[level] && transitionCount_ > needed;
}

// The search ends once costs have grown clearly past the cost at which the start's entry node was
// reached. A reference of 1500 gets the factor 1.05, so the search goes on until a popped cost is
// worse than 1575.
bool RouteCalculator::ShouldStopTopLevel(bool, int level) {
    if (searchLevel_ == 0) return false;
    // Once: the destination side has reached the start's entry to the top level.
    if (terminationPending_ && hasEntry_ && currentNode.address == entryKey_.address &&
        currentNode.level == entryKey_.level && network_) {
        const GeoPoint here = NodeCursor(network_.get(), currentNode).GetPosition();
        const double d = GeoDistanceFlat(here, entryPosition_.x, entryPosition_.y);
        referenceCost_ = params_.restrictedKinds ? AddCost(currentCost, kRestrictedKindExtra) : currentCost;
        // The reference is accepted only when the node really lies close to the entry position.
        // Small references are raised to 250 with their sign kept, and with the initial factor of
        // 1.2 the search then runs to 300 instead of stopping almost at once.
        if (d < kEntryNear) {
            if (std::fabs(referenceCost_) < kMinimumReference) {
                referenceCost_ = std::copysign(kMinimumReference, referenceCost_);
            } else if (level == 3) {
                terminationFactor_ = 1.2f;
            } else if (std::fabs(referenceCost_) > 2000.0f) {
                terminationFactor_ = 1.03f;
            } else if (std::fabs(referenceCost_) > 1000.0f) {
                terminationFactor_ = 1.05f;
            }
            terminationPending_ = false;
        }
    }
    // Nothing is left to expand, so a recorded reference is enough to call the side found, even
    // one that was not accepted above.
    if (heaps_[level].IsEmpty()) return referenceCost_ != kImpassable;
    if (!TablePagesNearlyUsed(level)) {
        return !terminationPending_ && IsBetterCost(terminationFactor_ * referenceCost_, currentCost);
    }
    return !terminationPending_;
}

// Works upwards from level to level. With searchLevel_ 2 it climbs from 0 to 1, then from 1 to 2,
// and returns kLevelSwitched with the labels for level 2 waiting in that level's heap; they are
// left for the caller to pop.
int RouteCalculator::SearchLevels(bool startSide, int level, int nextLevel, bool topWanted) {
    if (heaps_[level].IsEmpty()) return kHeapEmpty;
    transitionCount_ = 0;
    topFlag_ = topWanted && nextLevel == searchLevel_;
    for (;;) {
        int r = TryLevelUp(startSide, level, nextLevel);
        if (r == kNodeDone) {
            const int expanded = RouteSearchStep::ExpandNode(*this, startSide, level, false);
            if (expanded == kOverBudget) return kOverBudget;
            ++settledCount_;
            if (expanded == kHierarchyUnusable) return kHierarchyUnusable;
        } else if (r == kFound) {
            return kFound;
        } else if (r == kOverBudget) {
            return kOverBudget;
        }
        // A level searched whole before its thresholds were met (a small map) goes on above
        // from where it climbed, instead of ending the side without a route.
        if (r != kLevelSwitched && transitionCount_ > 0 && nextLevel < kLevels && heaps_[level].IsEmpty() &&
            !heaps_[nextLevel].IsEmpty()) {
            r = kLevelSwitched;
        }
        if (r == kLevelSwitched) {
            // Labels still waiting below are given up here, as the search goes on solely from the
            // nodes that climbed. Both counters restart because the thresholds apply to each level
            // separately.
            heaps_[level].Clear();
            transitionCount_ = 0;
            settledCount_ = 0;
            level = nextLevel;
            ++nextLevel;
            topFlag_ = topWanted && nextLevel == searchLevel_;
            if (nextLevel > searchLevel_) return kLevelSwitched;
        }
        // kHeapFull: the transferred label was dropped; the search goes on.
        if (heaps_[level].IsEmpty()) return kHeapEmpty;
        if (!ReportProgress()) return kCancelled;
    }
}

// Runs the destination side on the top level until the stop test holds or 100 ms have passed since
// the last meeting. Both tests come before the expansion, so the node that ends the search is
// settled but not expanded.
int RouteCalculator::SearchTopLevel(bool startSide, int level) {
    if (heaps_[level].IsEmpty()) return kHeapEmpty;
    while (!heaps_[level].IsEmpty()) {
        if (PopAndSettle(startSide, level) == kOverBudget) return kOverBudget;
        if (ShouldStopTopLevel(startSide, level)) return kFound;
        if (timeLimit_ && platform::GetTickCount() - timeLimitTick_ > kMeetingRefineMs) return kFound;
        if (RouteSearchStep::ExpandNode(*this, startSide, level, false) == kOverBudget) return kOverBudget;
        if (!ReportProgress()) return kCancelled;
    }
    return kHeapEmpty;
}

int RouteCalculator::SearchDestinationSide() {
    for (auto& side : transitions_) {
        for (LevelTransitionMap& map : side) map.Clear();
    }
    terminationPending_ = true;
    referenceCost_ = kImpassable;
    terminationFactor_ = 1.2f;
    timeLimit_ = false;
    int r;
    if (searchLevel_ == 0) {
        r = RouteSearchStep::ExpandUntilMeet(*this, false, 0);
        heaps_[0].Clear();
    } else {
        r = SearchLevels(false, 0, 1, false);
        if (r != kLevelSwitched) return r;
        r = SearchTopLevel(false, searchLevel_);
        // The heap runs dry without kFound only if no reference was recorded, meaning the start's
        // entry node was not reached. That is reported apart from a lower level running dry.
        if (r == kHeapEmpty) r = kHeapFull;
        // This has to happen before the start side climbs into the same table, which
        // KeepDestinationSide leaves in place.
        if (r == kFound) DropUnsettledClimbs(searchLevel_);
    }
    if (r == kFound) KeepDestinationSide();
    return r;
}

void RouteCalculator::DropUnsettledClimbs(int level) {
    // A climb marks the upper entry settled at once, so that the level's own relaxation never
    // replaces its cost; a climb the search stopped before popping holds a label in its word,
    // not a cost, and the start side would meet there at a cost of nothing.
    while (SearchLabel* label = heaps_[level].Pop()) {
        LabelEntry* entry = tables_[level].GetEntry(label->nodeIndex);
        // The word still naming this very label shows that the entry was not popped since its
        // climb. An entry with a final cost keeps its mark.
        if (!LabelEntry::IsExhausted(entry) && entry->IsSettled(false) && entry->word == label->poolIndex) {
            entry->flags &= static_cast<uint8_t>(~LabelEntry::kDestinationSettled);
        }
        LabelDepthRegistry::Unhold(label);
    }
}

int RouteCalculator::SearchStartSide() {
    timeLimit_ = false;
    int r;
    if (searchLevel_ == 0) {
        r = RouteSearchStep::ExpandUntilMeet(*this, true, 0);
        heaps_[0].Clear();
    } else {
        r = SearchLevels(true, 0, 1, true);
        // On the last climb the start side pushes only nodes settled by the other side, so the
        // top-level heap holds the meeting candidates and no further expansion is needed.
        if (r == kLevelSwitched) r = SelectTopLevelMeeting(true, searchLevel_) ? kFound : 19;
    }
    return r == kHeapEmpty ? 19 : r;
}

// Drains the whole heap, since the cheapest label of the start side need not give the cheapest
// sum: 400 + 900 = 1300 is popped first, yet 500 + 700 = 1200 wins. With no meeting
// bestMeetingCost ends up as kImpassable.
bool RouteCalculator::SelectTopLevelMeeting(bool startSide, int level) {
    float best = kImpassable;
    bool found = false;
    while (SearchLabel* label = heaps_[level].Pop()) {
        const LabelEntry* entry = tables_[level].GetEntry(label->nodeIndex);
        if (LabelEntry::IsExhausted(entry)) {
            LabelDepthRegistry::Unhold(label);
            heaps_[level].Clear();
            return false;
        }
        if (entry->IsSettled(!startSide)) {
            const float total = AddCost(label->cost, entry->Cost());
            if (IsBetterCost(total, best)) {
                best = total;
                meetingNode = label->key;
                found = true;
            }
        }
        LabelDepthRegistry::Unhold(label);
    }
    bestMeetingCost = best;
    return found;
}

RouteCalculator::UpperPredecessor RouteCalculator::UpperPredecessorIndex(const NodeRef& lower, const NodeRef& upper) {
    UpperPredecessor out;
    if (!network_ || lower.level >= kLevels) return out;
    std::unique_ptr<NodeCursor> lowerNode = network_->CreateNodeCursor(lower);
    std::unique_ptr<NodeCursor> upperNode = network_->CreateNodeCursor(upper);
    if (!lowerNode || !lowerNode->IsValid() || !upperNode || !upperNode->IsValid()) return out;
    return UpperPredecessorIndex(*lowerNode, *upperNode);
}

// Finds the link at the upper node that stands for the link by which the lower node was reached.
// The result has no index if there is no such link, and exhausted is set if the lower node's entry
// could not be had.
RouteCalculator::UpperPredecessor RouteCalculator::UpperPredecessorIndex(const NodeCursor& lowerNode,
                                                                         const NodeCursor& upperNode) {
    UpperPredecessor out;
    const LabelEntry* entry = tables_[lowerNode.Level()].GetEntry(static_cast<uint32_t>(lowerNode.GetNodeNumber()));
    if (LabelEntry::IsExhausted(entry)) {
        out.exhausted = true;
        return out;
    }
    if (!entry->HasPredecessor()) return out;
    LinkCursor previous;
    previous.Reset(lowerNode, entry->Predecessor(), AccessMode());
    if (!previous.IsValid()) return out;
    const int attributes = previous.GetClassAndFlags();
    const int direction = previous.GetDirection();
    const int length = previous.GetLength();
    const int32_t id = static_cast<int32_t>(previous.GetLinkId());
    LinkCursor link;
    for (link.Reset(upperNode, 0, AccessMode()); link.IsValid(); link.Next()) {
        const int32_t upperId = static_cast<int32_t>(link.GetLinkId());
        const bool same = link.GetClassAndFlags() == attributes && link.GetDirection() == direction &&
                          link.GetLength() == length;
        const bool shortcut = link.IsMergedLink() && IsSegmentOfMergedLink(id, upperId);
        // A link that merely looks the same is kept as a fallback while the loop goes on. If upper
        // link 0 matches in class, direction and length and link 2 is a merged link containing the
        // segment, index 0 is noted first and then replaced by 2, which ends the loop.
        if (shortcut || (same && (out.index == LabelEntry::kNoPredecessor || upperId == id))) {
            out.index = link.GetIndex();
            if (shortcut || upperId == id) break;
        }
    }
    return out;
}

void RouteCalculator::KeepDestinationSide() {
    RememberDestinationSide();
    // Levels below the top one; the top level's table stays where the start side meets it.
    storedLevels_ = std::max(1, std::min(searchLevel_, 3));
    for (int k = 0; k < 3; ++k) {
        if (k < storedLevels_) {
            tables_[k].MoveTo(stored_[k]);
        } else {
            stored_[k].Recycle();
        }
    }
}
