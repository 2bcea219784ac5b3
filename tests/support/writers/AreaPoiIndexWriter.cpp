/*
 * Lays the areas out one after another in ascending ID order, as the map keeps them, and reports
 * where each block starts.
 */
#include "tests/support/writers/AreaPoiIndexWriter.h"

#include "tests/support/writers/ByteWriter.h"

namespace testsupport {

std::vector<uint8_t> AreaPoiIndexWriter::Build(std::map<int32_t, uint32_t>& offsets) const {
    ByteWriter w;
    for (uint32_t i = 0; i < leadingBytes; ++i) w.U8(0);
    for (const auto& [area, entries] : areas_) {
        // Counted from the start of the file, leading bytes included. Entries already in offsets
        // for other areas are left alone.
        offsets[area] = static_cast<uint32_t>(w.Size());
        w.U32(static_cast<uint32_t>(entries.size()));
        if (!shortHeader) w.U32(0xA5A5A5A5u);
        for (const AreaPoiEntry& e : entries) {
            w.U16(e.flags);
            w.U16(e.code);
            w.U32(e.id);
            // The length is a single byte and no terminator follows the name.
            w.U8(static_cast<uint8_t>(e.name.size()));
            w.Bytes(e.name.data(), e.name.size());
        }
    }
    return w.Data();
}

}  // namespace testsupport
