#pragma once
// Writes the paged street list files ("CStreetAreas.lst", "CStreetCross.lst", "CStreetHN.bin",
// "CStreetAreaReps.bin", "CStreetCrossReps.bin"): the format byte, then records at the offsets
// Add returns, none across a 32 KB page, the file padded to whole pages. The record bytes
// come from the encoders of PackedIdListWriter.h, HouseNumberRecordWriter.h and
// CrossingRecordWriter.h.
#include <cstdint>
#include <vector>

#include "tests/support/writers/ByteWriter.h"

namespace testsupport {

class StreetListWriter {
public:
    static constexpr size_t kPageSize = 32768;

    explicit StreetListWriter(uint8_t formatByte = 1) { out_.U8(formatByte); }

    // The record's offset; a record that would cross a page starts on the next one.
    uint32_t Add(const std::vector<uint8_t>& record) {
        const size_t inPage = out_.Size() % kPageSize;
        if (inPage + record.size() > kPageSize) out_.PadTo(out_.Size() - inPage + kPageSize);
        const auto at = static_cast<uint32_t>(out_.Size());
        out_.Bytes(record);
        return at;
    }
    // Zeros up to the offset (to place a record at the end of a page).
    StreetListWriter& PadTo(size_t offset) {
        out_.PadTo(offset);
        return *this;
    }
    std::vector<uint8_t> Build() const {
        std::vector<uint8_t> bytes = out_.Data();
        bytes.resize((bytes.size() + kPageSize - 1) / kPageSize * kPageSize, 0);
        return bytes;
    }

private:
    ByteWriter out_;
};

}  // namespace testsupport
