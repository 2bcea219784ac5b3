#pragma once
// What walkers of a prefix tree hold: a node with where its children lie. The first child
// is decoded on demand, one children block per read.
#include <cstdint>
#include <vector>

#include "engine/addressdb/nameindex/Forward.h"
#include "engine/addressdb/nameindex/PrefixTreeNode.h"

class PrefixTreeDecoder;
using PrefixTreeDecoderPtr = quor::RefCntPtr<PrefixTreeDecoder>;

class PrefixTreeNodeRef {
public:
    PrefixTreeNodeRef(PrefixTreeNodePtr node, PrefixTreeDecoderPtr decoder, uint32_t childrenOffset,
                      std::vector<bool> childBits);
    ~PrefixTreeNodeRef();

    PrefixTreeNode& Node() const { return *node_; }
    uint8_t Character() const { return node_->Character(); }
    uint32_t ChildrenOffset() const { return childrenOffset_; }
    const std::vector<bool>& ChildBits() const { return childBits_; }
    uint32_t ChildCount() const;
    const PrefixTreeDecoderPtr& Decoder() const { return decoder_; }

    // Decodes the children block on first use; null for a node without children or when the
    // block cannot be decoded (ChildrenUnreadable tells).
    PrefixTreeNodeRefPtr FirstChild();
    bool ChildrenUnreadable() const { return unreadable_; }
    const PrefixTreeNodeRefPtr& NextSibling() const { return node_->NextSibling(); }
    void SetNextSibling(PrefixTreeNodeRefPtr sibling) { node_->SetNextSibling(std::move(sibling)); }

    uint32_t SetCombinationCount() const { return node_->SetCombinationCount(); }
    bool HasCombination(uint32_t i) const { return node_->HasCombination(i); }
    bool IsLeaf() const { return node_->IsLeaf(); }
    bool IsTruncated() const { return node_->IsTruncated(); }
    // The 32-bit value slot answers its argument here.
    uint32_t SetValue(uint32_t v) { return v; }
    uint32_t Value() const { return 0; }

private:
    PrefixTreeNodePtr node_;
    PrefixTreeDecoderPtr decoder_;
    uint32_t childrenOffset_;
    std::vector<bool> childBits_;
    bool unreadable_ = false;
};
