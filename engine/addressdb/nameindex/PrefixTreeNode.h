/*
 * Holds a node's state in memory while the tree is explored. Combinations are a bitmap that the
 * decoder fills from the file and that its children's decoding and the walk then consult. Sibling
 * and child links are counted pointers that own what they point to, and there is no link back to
 * the parent, so the links form no ownership cycle.
 */
#pragma once
// One decoded node of a prefix tree: its character, its links and the attribute
// combinations that occur among the names below it.
#include <cstdint>
#include <vector>

#include "engine/addressdb/nameindex/Forward.h"

class PrefixTreeNode {
public:
    static constexpr uint8_t kLeafFlag = 0x80;
    static constexpr uint8_t kTruncatedFlag = 0x40;

    PrefixTreeNode(uint8_t character, uint32_t combinationCount)
        : character_(character), combinations_((combinationCount + 7) / 8, 0), combinationCount_(combinationCount) {}

    uint8_t Character() const { return character_; }
    void SetNextSibling(PrefixTreeNodeRefPtr sibling) { nextSibling_ = std::move(sibling); }
    const PrefixTreeNodeRefPtr& NextSibling() const { return nextSibling_; }
    void SetFirstChild(PrefixTreeNodeRefPtr child) { firstChild_ = std::move(child); }
    const PrefixTreeNodeRefPtr& FirstChild() const { return firstChild_; }

    uint32_t CombinationBitCount() const { return combinationCount_; }
    // Equals the number of combination bits stored for each child of this node. Unused bits of the
    // last byte stay clear, since SetCombination ignores indices past the count, so they never add
    // to it.
    uint32_t SetCombinationCount() const;
    const std::vector<uint8_t>& CombinationBytes() const { return combinations_; }
    // Bit 0 is the highest bit of the first byte: combination 10 is mask 0x20 in byte 1.
    void SetCombination(uint32_t i) {
        if (i < combinationCount_) combinations_[i / 8] |= static_cast<uint8_t>(0x80u >> (i % 8));
    }
    bool HasCombination(uint32_t i) const {
        return i < combinationCount_ && (combinations_[i / 8] & (0x80u >> (i % 8))) != 0;
    }

    void SetLeaf(bool on) { SetFlag(kLeafFlag, on); }
    bool IsLeaf() const { return (flags_ & kLeafFlag) != 0; }
    void SetTruncated(bool on) { SetFlag(kTruncatedFlag, on); }
    bool IsTruncated() const { return (flags_ & kTruncatedFlag) != 0; }

    // Slots the reader does not fill; kept for the tools that build trees.
    void SetValue(uint32_t v) { value_ = v; }
    uint32_t Value() const { return value_; }
    void SetByteValue(uint8_t v) { byteValue_ = v; }
    uint8_t ByteValue() const { return byteValue_; }
    void SetIntValue(int32_t v) { intValue_ = v; }
    int32_t IntValue() const { return intValue_; }

private:
    void SetFlag(uint8_t flag, bool on) { flags_ = on ? (flags_ | flag) : (flags_ & ~flag); }

    uint8_t character_;
    PrefixTreeNodeRefPtr nextSibling_;
    PrefixTreeNodeRefPtr firstChild_;
    std::vector<uint8_t> combinations_;
    uint32_t combinationCount_;
    // A new node is a leaf until SetLeaf(false), so one without children needs no further call.
    uint8_t flags_ = kLeafFlag;
    uint32_t value_ = 0;
    uint8_t byteValue_ = 0;
    int32_t intValue_ = 0;
};
