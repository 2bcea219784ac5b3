/*
 * Reads a level's graph file, and its position file when that is separate, into two heap buffers
 * and answers requests by arithmetic on page and offset. Open works in a fixed order: graph bytes,
 * unpacking in place, positions, page index. The lookups test each address against the sizes
 * recorded there before they form a pointer into a buffer.
 */
#include "engine/mapdb/network/LoadedRoadGraphStore.h"

#include <new>
#include <vector>

#include "engine/mapdb/network/IMapFileStream.h"
#include "engine/mapdb/network/UnpackGraphPage.h"

namespace {

// Reads size bytes from the start into a new zero-filled buffer; complete tells whether all came.
std::unique_ptr<uint8_t[]> ReadWhole(IMapFileStream& stream, uint64_t size, bool& complete) {
    complete = false;
    if (size > UINT32_MAX) return nullptr;
    // At least one byte is allocated, so null means a refused size or a failed allocation; a short
    // read still returns the buffer, with complete false.
    std::unique_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[size ? size : 1]());
    if (!buffer) return nullptr;
    complete = stream.Seek(0, 0) && stream.Read(buffer.get(), static_cast<uint32_t>(size));
    return buffer;
}

}  // namespace

LoadedRoadGraphStore::LoadedRoadGraphStore() = default;

LoadedRoadGraphStore::~LoadedRoadGraphStore() = default;

bool LoadedRoadGraphStore::Open(const GraphLevelFiles& files) {
    graph_.reset();
    positions_.reset();
    graphSize_ = positionsSize_ = 0;
    auto stream = BeginOpen(files);
    if (!stream) return false;
    bool complete = true;
    // lastPage is an index: lastPage 2 with 4096-byte pages gives 3 pages and 12288 bytes.
    const uint64_t pages = static_cast<uint64_t>(files.lastPage) + 1;
    graphSize_ = pages * pageSize_;
    graph_ = ReadWhole(*stream, graphSize_, complete);
    stream->Close();
    if (!graph_) return false;
    bool allRead = complete;
    if (files.packed) {
        std::vector<uint8_t> scratch;
        for (uint64_t page = 0; page < pages; ++page) {
            // Each page is unpacked within its own slot, so page n still starts at n * pageSize_
            // as GetRecord expects.
            UnpackGraphPage(graph_.get() + page * pageSize_, pageSize_, static_cast<uint16_t>(page), scratch);
        }
    }
    if (files.separated) {
        auto positions = OpenPositionFile();
        if (positions->IsOpen()) {
            // Unlike the graph file, this one is sized to end inside its last page: lastPage 2,
            // lastOffset 100 and 4096-byte pages give 8292 bytes.
            positionsSize_ = static_cast<uint64_t>(files.lastPage) * pageSize_ + files.lastOffset;
            positions_ = ReadWhole(*positions, positionsSize_, complete);
            positions->Close();
            if (!positions_) return false;
            allRead = allRead && complete;
        } else if (!AcceptMissingPositions()) {
            return false;
        }
    }
    LoadPageIndex();
    open_ = true;
    return allRead;
}

NodeRecord LoadedRoadGraphStore::GetRecord(GraphAddress address) {
    if (!graph_ || address.offset >= pageSize_) return NodeRecord();
    const uint64_t at = static_cast<uint64_t>(address.page) * pageSize_ + address.offset;
    if (at >= graphSize_) return NodeRecord();
    // The view gets only the bytes left in its page, although the next page follows directly in
    // memory.
    return NodeRecord(graph_.get() + at, pageSize_ - address.offset);
}

const uint8_t* LoadedRoadGraphStore::GetNodeExtra(const NodeRecord& record) {
    if (!files_.separated || !positions_ || !record.IsValid()) return nullptr;
    uint32_t page = 0, offset = 0;
    if (!ExtraLocation(record.NodeNumber(), page, offset)) return nullptr;
    const uint64_t at = static_cast<uint64_t>(page) * pageSize_ + offset;
    return at + 12 <= positionsSize_ ? positions_.get() + at : nullptr;
}

const uint8_t* LoadedRoadGraphStore::PositionAt(GraphAddress address) {
    // The 8 bytes of a position may not cross a page end: with 4096-byte pages, 4088 is the last
    // accepted offset.
    if (!positions_ || address.offset + 8u > pageSize_) return nullptr;
    const uint64_t at = static_cast<uint64_t>(address.page) * pageSize_ + address.offset;
    return at + 8 <= positionsSize_ ? positions_.get() + at : nullptr;
}
