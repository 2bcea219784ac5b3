/*
 * Finds the parts of a node record by walking them in stored order: header word, links, optional
 * turn table, optional attribute block, optional upper address, link ids. Frame does the bounds
 * checks once, and the accessors then read at the saved offsets without checking, so they need a
 * valid view and a link index below the count. A view does not own its bytes and must not outlive
 * the page buffer.
 */
#include "engine/mapdb/network/NodeRecord.h"

namespace {

struct Framing {
    uint32_t header = 0;
    uint32_t turnTableOffset = 0, turnTableSize = 0;
    uint32_t attributeOffset = 0, attributeSize = 0;
    uint32_t upperOffset = 0;
    uint32_t linkIdsOffset = 0;
    uint32_t size = 0;
};

bool Frame(const uint8_t* data, uint32_t available, Framing& f) {
    if (!data) return false;
    ByteReader r(data, available);
    if (!r.ReadU32LE(f.header)) return false;
    const uint32_t links = NodeRecord::LinkCountOf(f.header);
    if (!r.Skip(NodeRecord::kLinkSize * links)) return false;
    if (f.header & NodeRecord::kTurnTableBit) {
        f.turnTableOffset = static_cast<uint32_t>(r.Position());
        uint8_t k = 0;
        if (!r.ReadU8(k)) return false;
        // An empty table still takes one word.
        f.turnTableSize = 4 * ((static_cast<int>(k) - 1) / 3 + 1);
        // The size counts from the table's first byte, so the reader goes back over the count byte
        // before skipping.
        if (!r.Seek(f.turnTableOffset) || !r.Skip(f.turnTableSize)) return false;
    }
    if (f.header & NodeRecord::kAttributeBlockBit) {
        f.attributeOffset = static_cast<uint32_t>(r.Position());
        uint8_t m = 0;
        if (!r.ReadU8(m)) return false;
        // m counts the words after the first: m = 2 gives 12 bytes.
        f.attributeSize = 4 + 4u * m;
        if (!r.Seek(f.attributeOffset) || !r.Skip(f.attributeSize)) return false;
    }
    if (f.header & NodeRecord::kUpperAddressBit) {
        f.upperOffset = static_cast<uint32_t>(r.Position());
        if (!r.Skip(4)) return false;
    }
    f.linkIdsOffset = static_cast<uint32_t>(r.Position());
    if (!r.Skip(4 * links)) return false;
    f.size = static_cast<uint32_t>(r.Position());
    return true;
}

}  // namespace

NodeRecord::NodeRecord(uint8_t* data, uint32_t available) {
    Framing f;
    // Leaves data_ null, which is what IsValid tests.
    if (!Frame(data, available, f)) return;
    data_ = data;
    header_ = f.header;
    size_ = f.size;
    turnTableOffset_ = f.turnTableOffset;
    turnTableSize_ = f.turnTableSize;
    attributeOffset_ = f.attributeOffset;
    attributeSize_ = f.attributeSize;
    upperOffset_ = f.upperOffset;
    linkIdsOffset_ = f.linkIdsOffset;
}

uint32_t NodeRecord::FramedSize(const uint8_t* data, uint32_t available) {
    Framing f;
    return Frame(data, available, f) ? f.size : 0;
}

GraphAddress NodeRecord::LinkTarget(int i) const {
    // Links follow the four header bytes, so link 2 starts at 4 + 8 * 2 = 20.
    const uint32_t at = 4 + kLinkSize * i;
    return GraphAddress{U16(at), U16(at + 2)};
}

// Const because only the buffer changes, not the view; other views of the same bytes see the new
// value.
void NodeRecord::SetLinkAttributes(int i, uint16_t value) const {
    uint8_t* p = data_ + 4 + kLinkSize * i + 6;
    p[0] = static_cast<uint8_t>(value);
    p[1] = static_cast<uint8_t>(value >> 8);
}

uint32_t NodeRecord::LinkId(int i) const {
    const uint8_t* p = LinkIdAt(i);
    // The top byte is widened to unsigned first, since as an int a value of 0x80 or more would be
    // shifted into the sign bit.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

GraphAddress NodeRecord::UpperAddress() const {
    if (!HasUpperAddress()) return GraphAddress{};
    return GraphAddress{U16(upperOffset_), U16(upperOffset_ + 2)};
}
