#pragma once
// Writes keyed record files (.fsr) byte-exact to the format: a 550-byte header in page 0,
// the records packed into pages in the order given (the caller sorts them), the page
// index behind the last data page, optionally scrambled.
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

class FsrFileWriter {
public:
    uint32_t magic = 19641129;
    uint32_t version = 9021997;
    uint16_t pageSize = 600;  // at least the 550 header bytes
    uint16_t recordSize = 0;
    uint16_t entrySize = 0;  // 0: the record size
    std::vector<uint16_t> types;
    uint16_t keyFields = 0;  // 0: every field
    bool scramble = false;
    uint16_t scrambleWord = 0;  // written at 548 when scramble is false (to test the version rule)
    // Overrides for damaged headers; 0xFFFFFFFF keeps the real value.
    uint32_t statedCount = 0xFFFFFFFF;
    uint32_t statedFieldCount = 0xFFFFFFFF;
    std::vector<std::vector<uint8_t>> records;  // each recordSize bytes (shorter ones padded)

    uint32_t RecordsPerPage() const { return recordSize != 0 ? pageSize / recordSize : 0; }
    uint32_t DataPageCount() const;
    std::vector<uint8_t> Build() const;
};

// The format's scrambling: each whole 32-bit word XORed with the next generator value.
void FsrScrambleBytes(uint8_t* data, size_t length, uint32_t seed);

// A record laid out as a 16-bit code followed by a 16-byte text (or any other text width).
std::vector<uint8_t> CodeTextRecord(uint16_t code, const std::string& text, size_t textWidth = 16);

}  // namespace testsupport
