/*
 * Sorts POI type entries, packs each into a 74-byte record and lets FsrFileWriter build the file
 * bytes. The vector is taken by value, so sorting leaves the caller's order alone.
 */
#include "tests/support/writers/PoiTypeIndexWriter.h"

#include <algorithm>

#include "tests/support/writers/ByteWriter.h"
#include "tests/support/writers/FsrFileWriter.h"

namespace testsupport {

namespace {

constexpr uint16_t kU16 = 3;
constexpr uint16_t kU32 = 5;
constexpr uint16_t kText64 = 11;
constexpr size_t kNameBytes = 64;
// 2 + 2 + 64 + 4 + 2, the sum of the packed fields; it must change with them.
constexpr uint16_t kRecordSize = 74;

}  // namespace

std::vector<uint8_t> BuildPoiTypeIndex(std::vector<PoiTypeEntry> entries) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const PoiTypeEntry& a, const PoiTypeEntry& b) { return a.typeNumber < b.typeNumber; });
    FsrFileWriter writer;
    writer.types = {kU16, kU16, kText64, kU32, kU16};
    writer.recordSize = kRecordSize;
    writer.keyFields = 1;
    for (const PoiTypeEntry& e : entries) {
        ByteWriter w;
        w.U16(e.typeNumber).U16(e.code);
        // Longer names are cut to 63 bytes, so at least one zero always ends the field.
        const size_t n = std::min(e.name.size(), kNameBytes - 1);
        w.Bytes(e.name.data(), n).Zeros(kNameBytes - n);
        w.U32(e.id).U16(e.poiClass);
        writer.records.push_back(w.Data());
    }
    return writer.Build();
}

}  // namespace testsupport
