/*
 * Counts combination and child bits, and decodes a node's children the first time they are asked
 * for. The decoded chain is kept in the node, so later calls return it without reading the file.
 */
#include "engine/addressdb/nameindex/PrefixTreeNodeRef.h"

#include "engine/addressdb/nameindex/PrefixTreeDecoder.h"

uint32_t PrefixTreeNode::SetCombinationCount() const {
    uint32_t n = 0;
    for (uint8_t b : combinations_) n += static_cast<uint32_t>(__builtin_popcount(b));
    return n;
}

PrefixTreeNodeRef::PrefixTreeNodeRef(PrefixTreeNodePtr node, PrefixTreeDecoderPtr decoder, uint32_t childrenOffset,
                                     std::vector<bool> childBits)
    : node_(std::move(node)), decoder_(std::move(decoder)), childrenOffset_(childrenOffset),
      childBits_(std::move(childBits)) {}

PrefixTreeNodeRef::~PrefixTreeNodeRef() = default;

uint32_t PrefixTreeNodeRef::ChildCount() const {
    uint32_t n = 0;
    for (bool b : childBits_) n += b ? 1 : 0;
    return n;
}

PrefixTreeNodeRefPtr PrefixTreeNodeRef::FirstChild() {
    if (node_->FirstChild() || childrenOffset_ == 0 || unreadable_ || ChildCount() == 0) return node_->FirstChild();
    PrefixTreeNodeRefPtr first = decoder_ ? decoder_->DecodeChildren(*this) : nullptr;
    if (!first) {
        // Remembered so that later calls return null without repeating the read. It also tells
        // this null apart from that of a node without children.
        unreadable_ = true;
        return nullptr;
    }
    node_->SetFirstChild(first);
    return first;
}
