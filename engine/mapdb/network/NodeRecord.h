#pragma once
// A view of one node record in a page buffer. The framing (links, turn table, attribute
// block, upper-level address, link ids) is checked against the bytes left in the page when
// the view is made: a record that would cross the page end gives an invalid view.
#include <cstdint>

#include "engine/mapdb/network/GraphAddress.h"
#include "foundation/util/ByteReader.h"

class NodeRecord {
public:
    static constexpr uint32_t kTurnTableBit = 1u << 29;
    static constexpr uint32_t kUpperAddressBit = 1u << 30;
    static constexpr uint32_t kAttributeBlockBit = 1u << 31;
    static constexpr uint32_t kPackedLinksBit = 1u << 28;
    static constexpr uint32_t kLinkSize = 8;

    NodeRecord() = default;
    // data: the record's first byte; available: bytes from there to the page end.
    NodeRecord(uint8_t* data, uint32_t available);

    // Size of the record whose framing starts at data, 0 when it does not fit.
    static uint32_t FramedSize(const uint8_t* data, uint32_t available);
    static int LinkCountOf(uint32_t header) { return static_cast<int>((header >> 24) & 0xF); }

    bool IsValid() const { return data_ != nullptr; }
    uint8_t* Data() const { return data_; }
    uint32_t Size() const { return size_; }
    uint32_t Header() const { return header_; }
    uint32_t NodeNumber() const { return header_ & 0xFFFFFF; }
    int LinkCount() const { return LinkCountOf(header_); }
    bool HasTurnTable() const { return header_ & kTurnTableBit; }
    bool HasUpperAddress() const { return header_ & kUpperAddressBit; }
    bool HasAttributeBlock() const { return header_ & kAttributeBlockBit; }

    // Link i must be below LinkCount.
    GraphAddress LinkTarget(int i) const;
    uint16_t LinkLengthField(int i) const { return U16(4 + kLinkSize * i + 4); }
    uint16_t LinkAttributes(int i) const { return U16(4 + kLinkSize * i + 6); }
    // Writes the page buffer (in memory only).
    void SetLinkAttributes(int i, uint16_t value) const;
    uint32_t LinkId(int i) const;
    const uint8_t* LinkIdAt(int i) const { return data_ + linkIdsOffset_ + 4 * i; }

    // Empty cursors when the part is missing.
    ByteReader TurnTable() const { return Part(turnTableOffset_, turnTableSize_); }
    ByteReader AttributeBlockBytes() const { return Part(attributeOffset_, attributeSize_); }
    // Page 0xFFFF when the record names no upper-level node.
    GraphAddress UpperAddress() const;

private:
    uint16_t U16(uint32_t at) const { return static_cast<uint16_t>(data_[at] | (data_[at + 1] << 8)); }
    ByteReader Part(uint32_t offset, uint32_t size) const {
        return size ? ByteReader(data_ + offset, size) : ByteReader();
    }

    uint8_t* data_ = nullptr;
    uint32_t header_ = 0;
    uint32_t size_ = 0;
    uint32_t turnTableOffset_ = 0;
    uint32_t turnTableSize_ = 0;
    uint32_t attributeOffset_ = 0;
    uint32_t attributeSize_ = 0;
    uint32_t upperOffset_ = 0;
    uint32_t linkIdsOffset_ = 0;
};
