#include "tests/support/writers/FsrFileWriter.h"

#include <cstring>

#include "foundation/FormatConstants.h"
#include "tests/support/writers/ByteWriter.h"

namespace testsupport {

void FsrScrambleBytes(uint8_t* data, size_t length, uint32_t seed) {
    uint32_t state = seed;
    for (size_t at = 0; at + 4 <= length; at += 4) {
        state = state * formats::kFsrScrambleMultiplier + formats::kFsrScrambleIncrement;
        for (int i = 0; i < 4; ++i) data[at + i] ^= static_cast<uint8_t>(state >> (8 * i));
    }
}

std::vector<uint8_t> CodeTextRecord(uint16_t code, const std::string& text, size_t textWidth) {
    ByteWriter w;
    w.U16(code).Str(text.substr(0, textWidth)).PadTo(2 + textWidth);
    return w.Data();
}

uint32_t FsrFileWriter::DataPageCount() const {
    const uint32_t perPage = RecordsPerPage();
    return perPage == 0 ? 0 : static_cast<uint32_t>((records.size() + perPage - 1) / perPage);
}

std::vector<uint8_t> FsrFileWriter::Build() const {
    const uint16_t entry = entrySize != 0 ? entrySize : recordSize;
    const uint32_t pages = DataPageCount();
    ByteWriter w;
    w.U16(0).U32(magic).U32(version).U16(pageSize).U16(recordSize).U16(entry);
    w.U32(statedCount != 0xFFFFFFFF ? statedCount : static_cast<uint32_t>(records.size()));
    w.Zeros(6);
    w.U16(static_cast<uint16_t>(statedFieldCount != 0xFFFFFFFF ? statedFieldCount : types.size()));
    w.U16(keyFields != 0 ? keyFields : static_cast<uint16_t>(types.size()));
    for (uint16_t t : types) w.U16(t);
    w.PadTo(548);
    w.U16(scramble ? 1 : scrambleWord);
    w.PadTo(pageSize > 550 ? pageSize : 550);

    const uint32_t perPage = RecordsPerPage();
    std::vector<uint8_t> index;
    for (uint32_t page = 1; page <= pages; ++page) {
        std::vector<uint8_t> bytes(pageSize, 0);
        for (uint32_t i = 0; i < perPage; ++i) {
            const size_t r = static_cast<size_t>(page - 1) * perPage + i;
            if (r >= records.size()) break;
            const auto& rec = records[r];
            std::memcpy(bytes.data() + i * recordSize, rec.data(), rec.size() < recordSize ? rec.size() : recordSize);
        }
        std::vector<uint8_t> first(bytes.begin(), bytes.begin() + (entry < recordSize ? entry : recordSize));
        first.resize(entry, 0);
        index.insert(index.end(), first.begin(), first.end());
        if (scramble) FsrScrambleBytes(bytes.data(), bytes.size(), page - 1);
        w.Bytes(bytes);
    }
    if (scramble) FsrScrambleBytes(index.data(), index.size(), formats::kFsrScrambleIndexSeed);
    w.Bytes(index);
    return w.Data();
}

}  // namespace testsupport
