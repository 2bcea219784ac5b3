/*
 * Rebuilds a page of graph records at full size: node numbers left out after the first record are
 * counted up, and short links become page and offset pairs. UnpackGraphPage reads from a copy and
 * writes over the original, with TailSize measuring the parts that are copied as they are and
 * PackedLinkTarget resolving the short links. Distances count from unpacked positions, so records
 * must be laid out in order and without gaps.
 */
#include "engine/mapdb/network/UnpackGraphPage.h"

#include <cstring>

#include "engine/mapdb/network/NodeRecord.h"
#include "foundation/util/ByteReader.h"

namespace {

constexpr uint8_t kEndMarker = 0xCD;
constexpr uint32_t kPackedLinkSize = 6;

void PutU16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

void PutU32(uint8_t* p, uint32_t v) {
    PutU16(p, static_cast<uint16_t>(v));
    PutU16(p + 2, static_cast<uint16_t>(v >> 16));
}

// Bytes of the parts after the links (turn table, attribute block, upper address, link ids),
// which are stored the same way packed and unpacked; 0 when the input does not hold them.
uint32_t TailSize(ByteReader in, uint32_t header) {
    const size_t start = in.Position();
    if (header & NodeRecord::kTurnTableBit) {
        uint8_t k = 0;
        // The table fills whole groups of four bytes, count byte included: k = 4 skips 4 * 2 - 1 =
        // 7 bytes after the count, 8 in all. k = 0 still takes 4, because -1 / 3 is 0.
        if (!in.ReadU8(k) || !in.Skip(4 * ((static_cast<int>(k) - 1) / 3 + 1) - 1)) return 0;
    }
    if (header & NodeRecord::kAttributeBlockBit) {
        uint8_t m = 0;
        if (!in.ReadU8(m) || !in.Skip(3 + 4u * m)) return 0;
    }
    if ((header & NodeRecord::kUpperAddressBit) && !in.Skip(4)) return 0;
    // The caller has already turned away records without links, so a complete tail is at least 4
    // bytes long and 0 can stand for failure.
    if (!in.Skip(4u * NodeRecord::LinkCountOf(header))) return 0;
    return static_cast<uint32_t>(in.Position() - start);
}

}  // namespace

void UnpackGraphPage(uint8_t* page, uint32_t pageSize, uint16_t pageNumber, std::vector<uint8_t>& scratch) {
    if (!page || pageSize == 0) return;
    // Unpacked records can outgrow their packed form and overtake the read position, so the input
    // is copied before the page is cleared.
    scratch.assign(page, page + pageSize);
    std::memset(page, 0, pageSize);
    ByteReader in(scratch.data(), scratch.size());
    const uint64_t pageStart = static_cast<uint64_t>(pageNumber) * pageSize;
    uint32_t out = 0;
    uint32_t previousNumber = 0;
    for (bool first = true;; first = false) {
        uint32_t header = 0;
        uint8_t top = 0;
        if (first) {
            if (!in.ReadU32LE(header)) return;
            top = static_cast<uint8_t>(header >> 24);
        } else {
            if (!in.ReadU8(top)) return;
            // Later records store the top byte alone: after node 0x41 the number is 0x42, and
            // after 0xFFFFFF it wraps to 0.
            header = (static_cast<uint32_t>(top) << 24) | ((previousNumber + 1) & 0xFFFFFF);
        }
        const int links = NodeRecord::LinkCountOf(header);
        if (links == 0) {
            // An empty first record leaves the page all zero; the marker is written only after at
            // least one record.
            if (!first && pageSize - out >= 4) {
                page[out] = page[out + 1] = page[out + 2] = kEndMarker;
                page[out + 3] = top;
            }
            return;
        }
        const bool packedLinks = header & NodeRecord::kPackedLinksBit;
        const uint32_t linksIn = links * (packedLinks ? kPackedLinkSize : NodeRecord::kLinkSize);
        // This copy stays at the links while the main reader moves on to the tail. Both lengths
        // are checked before anything is written, which is why the later reads ignore their
        // results.
        ByteReader linkBytes = in;
        if (!in.Skip(linksIn)) return;
        const uint32_t tail = TailSize(in, header);
        if (tail == 0) return;
        const uint64_t size = 4 + NodeRecord::kLinkSize * links + tail;
        if (out + size > pageSize) return;

        uint8_t* record = page + out;
        PutU32(record, header);
        for (int i = 0; i < links; ++i) {
            uint8_t* link = record + 4 + NodeRecord::kLinkSize * i;
            if (!packedLinks) {
                (void)linkBytes.ReadBytes(link, NodeRecord::kLinkSize);
                continue;
            }
            int16_t distance = 0;
            (void)linkBytes.ReadI16LE(distance);
            (void)linkBytes.ReadBytes(link + 4, 4);
            const GraphAddress address = PackedLinkTarget(pageStart + out, distance, pageSize);
            PutU16(link, address.page);
            PutU16(link + 2, address.offset);
        }
        (void)in.ReadBytes(record + 4 + NodeRecord::kLinkSize * links, tail);
        previousNumber = header & 0xFFFFFF;
        out += static_cast<uint32_t>(size);
        if (out + 4 >= pageSize) return;
    }
}

GraphAddress PackedLinkTarget(uint64_t recordPosition, int16_t distance, uint32_t pageSize) {
    // With 4096-byte pages, position 5000 and distance -1000 give 4000, which is page 0, offset
    // 4000. The sum is signed so that a target before the file shows as negative.
    const int64_t target = static_cast<int64_t>(recordPosition) + distance;
    GraphAddress address;
    if (pageSize == 0 || target < 0 || target / pageSize >= GraphAddress::kNone) return address;
    address.page = static_cast<uint16_t>(target / pageSize);
    address.offset = static_cast<uint16_t>(target % pageSize);
    return address;
}
