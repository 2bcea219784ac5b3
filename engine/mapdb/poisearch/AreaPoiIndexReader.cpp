/*
 * Loads one area's block from the POI index file and turns its entries into results.
 * ReadAreaPoiIndex looks up the block's offset, reads the count to bound the block's size, then
 * reads the block from its start and hands it to ParseAreaPoiBlock. A missing area or a failed
 * open or seek adds no results; a block that is cut short still yields the entries before the cut.
 */
#include <memory>

#include "engine/mapdb/poisearch/AreaPoiIndexTable.h"
#include "engine/mapdb/poisearch/PoiResultList.h"
#include "engine/mapdb/poisearch/PoiSearch.h"
#include "foundation/files/SfsFile.h"
#include "foundation/files/Win32File.h"
#include "platform/ByteReader.h"

namespace {

constexpr uint16_t kUsableFlagsEnd = 256;
// Count word, optional word, then entries of at most 2 + 2 + 4 + 1 + 255 bytes.
constexpr size_t kHeaderBytes = 8;
constexpr size_t kMaxEntryBytes = 264;

// Open selectors: read access, read sharing, open existing, no attributes.
constexpr uint32_t kRead = 0;
constexpr uint32_t kAreaPoiIndexReaderShareRead = 1;
constexpr uint32_t kAreaPoiIndexReaderOpenExisting = 2;

}  // namespace

void ParseAreaPoiBlock(const uint8_t* data, size_t size, bool shortHeader, const PoiCategory& filter,
                       PoiResultList& pool, std::vector<PoiResult>& out) {
    ByteReader r(data, size);
    uint32_t count = 0;
    if (!r.ReadU32LE(count)) return;
    if (!shortHeader && !r.Skip(4)) return;
    for (uint32_t i = 0; i < count; ++i) {
        uint16_t flags = 0;
        uint16_t code = 0;
        uint32_t id = 0;
        uint8_t length = 0;
        if (!r.ReadU16LE(flags) || !r.ReadU16LE(code) || !r.ReadU32LE(id) || !r.ReadU8(length)) return;
        // The name is taken before the filter is applied, because the reader must move past it
        // even when the entry is dropped.
        const uint8_t* name = r.Take(length);
        if (name == nullptr) return;
        if (flags >= kUsableFlagsEnd || !filter.Passes(code)) continue;
        PoiResult result;
        // The name has no terminator in the block, and the block is gone once ReadAreaPoiIndex
        // returns, so the result takes its pointer from the pool.
        result.name = pool.AddString(std::string_view(reinterpret_cast<const char*>(name), length));
        result.id = id;
        result.code = code;
        // Swaps the two halves of the low byte and adds the source mark: flags 0x12 become 0x21
        // before the mark is set.
        result.flags = static_cast<uint16_t>(((flags & 0x0Fu) << 4) | ((flags >> 4) & 0x0Fu) | PoiResult::kFromAreaIndex);
        out.push_back(result);
    }
}

void PoiSearch::ReadAreaPoiIndex(const AreaPoiIndexTable& table, AreaId area, PoiResultList& list,
                                 std::vector<PoiResult>& results, const PoiQuery& query) {
    const auto at = table.offsets.find(area);
    if (at == table.offsets.end()) return;
    std::unique_ptr<IDataFile> file;
    if (table.inArchive) {
        file = std::make_unique<SfsFile>();
    } else {
        file = std::make_unique<Win32File>();
    }
    if (!file->Open(table.path, kRead, kAreaPoiIndexReaderShareRead, kAreaPoiIndexReaderOpenExisting, 0)) return;
    const uint32_t size = file->GetSize();
    // Seek takes a signed 32-bit position, so larger offsets are refused here. An offset inside
    // the file also means the subtraction below leaves at least one byte.
    if (size == kDataFileSizeFailed || at->second >= size || at->second > 0x7FFFFFFFu) return;
    if (file->Seek(static_cast<int32_t>(at->second), 0) != at->second) return;
    uint8_t header[kHeaderBytes] = {};
    const uint32_t headerRead = file->Read(header, sizeof header);
    // Limited to the bytes really read, so a block at the very end of the file with fewer than
    // four bytes fails the count read.
    ByteReader h(header, headerRead);
    uint32_t count = 0;
    if (!h.ReadU32LE(count)) return;
    // Never more than the file holds, whatever the count says.
    const uint64_t wanted = (table.shortHeader ? 4 : kHeaderBytes) + static_cast<uint64_t>(count) * kMaxEntryBytes;
    const uint64_t available = size - at->second;
    // The bound assumes the longest possible names: 3 entries with the long header want 8 + 3 *
    // 264 = 800 bytes, and if only 500 are left, 500 are read.
    const size_t length = static_cast<size_t>(wanted < available ? wanted : available);
    std::vector<uint8_t> block(length);
    // The header read moved the file position, and the parser expects the block from its count on.
    if (file->Seek(static_cast<int32_t>(at->second), 0) != at->second) return;
    const uint32_t got = file->Read(block.data(), static_cast<uint32_t>(length));
    ParseAreaPoiBlock(block.data(), got, table.shortHeader, query.category, list, results);
}
