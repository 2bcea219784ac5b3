/*
 * Follows recorded predecessor links from node to node, doing no lookup until the path is first
 * read. SetNode only notes the node; IsValid and CurrentLinkIndex call Settle, which positions the
 * node cursor and reads the table entry. Advance changes key_ but not start_, so Reset can return
 * to the beginning.
 */
#include "engine/routing/search/LabelCursor.h"

#include "engine/mapdb/network/NodeCursor.h"
#include "engine/routing/search/LabelTable.h"

LabelCursor::LabelCursor(const RoadGraphLevels* network, LabelTable* table, int accessMode)
    : network_(network), table_(table), accessMode_(accessMode) {}

LabelCursor::~LabelCursor() = default;

void LabelCursor::SetNode(const NodeRef& key) {
    start_ = key;
    key_ = key;
    hasKey_ = true;
    settled_ = false;
}

void LabelCursor::Settle() const {
    if (settled_) return;
    settled_ = true;
    if (node_) {
        node_->MoveTo(key_);
    } else {
        node_ = std::make_unique<NodeCursor>(network_, key_);
    }
    ReadEntry();
}

void LabelCursor::ReadEntry() const {
    const int32_t number = node_ && node_->IsValid() ? node_->GetNodeNumber() : -1;
    const LabelEntry* entry = number >= 0 && table_ != nullptr ? table_->GetEntry(static_cast<uint32_t>(number))
                                                              : LabelEntry::Exhausted();
    // A missing node, table or entry leaves a default entry instead of the previous node's.
    entry_ = LabelEntry::IsExhausted(entry) ? LabelEntry{} : *entry;
}

void LabelCursor::Advance() {
    if (!IsValid()) return;  // settles
    link_.Reset(*node_, entry_.Predecessor(), accessMode_);
    if (!link_.IsValid()) {
        entry_ = LabelEntry{};
        return;
    }
    key_ = link_.GetTargetRef();
    // The node has to move before ReadEntry, which looks up the entry by the node's number.
    node_->MoveToLinkTarget(link_);
    ReadEntry();
}

bool LabelCursor::IsValid() const {
    Settle();
    // A predecessor is a link index from 0 to 15; a greater value ends the chain.
    return hasKey_ && node_ && node_->IsValid() && entry_.Predecessor() <= 15;
}

void LabelCursor::Reset() {
    if (hasKey_) SetNode(start_);
}
