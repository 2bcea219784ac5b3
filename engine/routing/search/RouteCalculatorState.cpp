// The search state that the zone-bounded search steps work on, and progress reports.
#include <cmath>

#include "engine/mapdb/network/LinkCursor.h"
#include "engine/mapdb/network/NodeCursor.h"
#include "engine/mapdb/network/RoutingNetwork.h"
#include "engine/routing/search/JoinedPath.h"
#include "engine/routing/search/LabelDepthRegistry.h"
#include "engine/routing/search/RouteCalculator.h"
#include "platform/time/Clock.h"

namespace {

constexpr uint32_t kProgressInterval = 200;  // ms between progress reports

}  // namespace

void RouteCalculator::SetNodeProperties(const SearchNodeProperties* properties) {
    properties_ = properties != nullptr ? properties : &defaultProperties_;
}

LabelCursor* RouteCalculator::SpareCursor(int level) {
    if (!cursors_[level]) return nullptr;  // no table set up for the level yet
    if (!spareCursors_[level]) {
        spareCursors_[level] = std::make_unique<LabelCursor>(network_.get(), &tables_[level], AccessMode());
    }
    return spareCursors_[level].get();
}

NodeTableEntry* RouteCalculator::OwnEntry(int level, uint32_t nodeIndex) {
    if (level < 0 || level >= kLevels) return LabelEntry::Exhausted();
    return tables_[level].GetEntry(nodeIndex);
}

const NodeTableEntry* RouteCalculator::OtherEntry(int level, bool forward, uint32_t nodeIndex) {
    if (level < 0 || level >= kLevels) return nullptr;
    LabelTable& table = forward && level < storedLevels_ ? stored_[level] : tables_[level];
    const LabelEntry* entry = table.GetEntry(nodeIndex);
    return LabelEntry::IsExhausted(entry) ? nullptr : entry;
}

void RouteCalculator::ReleaseItem(QueueItem* item) { LabelDepthRegistry::Unhold(item); }

QueueItem* RouteCalculator::OpenItem(int level, uint32_t nodeIndex, const NodeTableEntry& entry) {
    if (entry.word == LabelEntry::kNoLabel) return nullptr;
    SearchLabel* label = labels_.At(entry.LabelIndex());
    // The word may hold a settled cost; only a live label of this node in a heap counts.
    if (label == nullptr || label->pool != &labels_ || label->nodeIndex != nodeIndex || label->key.level != level ||
        label->heapPosition == 0) {
        return nullptr;
    }
    return label;
}

bool RouteCalculator::PushNewItem(int level, const NodeRef& key, uint32_t nodeIndex, SearchCost cost, int32_t depth,
                                  NodeTableEntry* attachTo) {
    SearchLabel* label = labels_.Allocate();
    if (label == nullptr) return false;
    label->key = key;
    label->nodeIndex = nodeIndex;
    label->cost = cost;
    LabelDepthRegistry::SetDepth(label, depth);
    if (!heaps_[level].Push(label)) {
        LabelDepthRegistry::ReleaseLabel(label);
        return false;
    }
    if (attachTo != nullptr) attachTo->SetLabelIndex(label->poolIndex);
    return true;
}

SearchCost RouteCalculator::LinkCost(const LinkIterator& link, bool forward) {
    return GetLinkCost(static_cast<const TurnIterator&>(link).Cursor(), forward);
}

SearchCost RouteCalculator::StartRemainderCost(const NodeRef& node) {
    for (const StartLinkEnd& end : startEnds_) {
        if (end.node.address == node.address && end.node.level == node.level) {
            return GetStartRemainderCost(node, end.linkIndex);
        }
    }
    return 0.0f;
}

namespace {

// Whether the restricted cursor from the node, entered over entry, offers the exit link.
bool Offers(const NodeCursor& node, int entry, int exit, int accessMode, PathSource* path) {
    LinkCursor link;
    for (link.ResetRestricted(node, true, entry, accessMode, path); link.IsValid(); link.Next()) {
        if (link.GetIndex() == exit) return true;
    }
    return false;
}

}  // namespace

bool RouteCalculator::JoinedPathAllowed(int level, const NodeRef& pathEnd, const NodeRef& node, int entryIndex,
                                        int accessMode) {
    LabelCursor* tail = level >= 0 && level < kLevels ? SpareCursor(level) : nullptr;
    if (!network_ || tail == nullptr) return true;
    const bool linkMeeting = !(pathEnd == node);
    // The destination side's nodes from the meeting on, as far as a manoeuvre reaches.
    struct Step {
        NodeRef node;
        int entry;
        int exit;
    };
    std::array<Step, JoinedPath::kMaxLinks - 1> steps;
    int count = 0;
    NodeCursor cursor(network_.get(), node);
    NodeRef at = node;
    int entry = entryIndex;
    while (count < static_cast<int>(steps.size()) && cursor.IsValid()) {
        const int32_t number = cursor.GetNodeNumber();
        const LabelEntry* other = number >= 0 ? OtherEntry(level, true, static_cast<uint32_t>(number)) : nullptr;
        if (other == nullptr || !other->IsSettled(false) || !other->HasPredecessor()) break;
        steps[count++] = Step{at, entry, other->Predecessor()};
        if (other->IsOrigin()) break;  // its exit is the destination link
        LinkCursor link;
        link.Reset(cursor, other->Predecessor(), AccessMode());
        if (!link.IsValid()) break;
        entry = link.GetReverseIndex();
        at = link.GetTargetRef();
        cursor.MoveToLinkTarget(link);
    }
    for (int i = 0; i < count; ++i) {
        const Step& step = steps[i];
        JoinedPath path(tail);
        for (int k = i; k > 0; --k) path.Push(static_cast<uint16_t>(steps[k].entry));
        if (linkMeeting) path.Push(static_cast<uint16_t>(steps[0].entry));
        tail->SetNode(pathEnd);
        const NodeCursor here(network_.get(), step.node);
        // Only what the joined path adds counts: turns and links the sides checked stay theirs.
        if (Offers(here, step.entry, step.exit, accessMode, nullptr) &&
            !Offers(here, step.entry, step.exit, accessMode, &path)) {
            return false;
        }
    }
    return true;
}

void RouteCalculator::RecordMeeting(const LinkIterator&) {
    // The meeting link and its far node are in the state's fields; the route items of the
    // meeting link are built with the route.
}

bool RouteCalculator::ReportProgress() {
    if (listener_ == nullptr) return true;
    if (listener_->IsCancelled()) return false;
    const uint32_t now = platform::GetTickCount();
    if (now - lastProgressTick_ < kProgressInterval) return true;
    lastProgressTick_ = now;
    if (estimatedTotal_ == 0.0f) return true;
    // An impassable current cost would not fit an int.
    const double ratio = std::fabs(static_cast<double>(progressShare_) * currentCost / estimatedTotal_);
    const int p = ratio < 100.0 ? static_cast<int>(ratio) : 100;
    if (p > lastProgress_) {
        lastProgress_ = p;
        NotifyProgress(p < progressShare_ ? p : static_cast<int>(progressShare_));
    }
    return true;
}
