#pragma once
// Writes extended keyed record files (.fsx) byte-exact to the format: a 152-byte header
// in page 0, data pages laid out as given (each a chain of length-prefixed records closed
// by a zero length), and the page index of first keys behind the last page.
#include <cstdint>
#include <vector>

namespace testsupport {

class FsxFileWriter {
public:
    using Record = std::vector<uint8_t>;
    using Page = std::vector<Record>;

    uint32_t magic = 0x012CC174;
    uint32_t version = 4022002;
    uint16_t pageSize = 256;
    uint16_t entrySize = 4;
    std::vector<uint16_t> types;
    uint16_t compareKind = 6;
    bool terminate = true;  // false leaves out the zero length (a damaged file)
    uint32_t statedRecordCount = 0xFFFFFFFF;  // 0xFFFFFFFF: the real count
    uint32_t statedFieldCount = 0xFFFFFFFF;
    uint32_t statedPageCount = 0xFFFFFFFF;
    std::vector<Page> pages;

    // Fills pages in order with as many records as fit (the terminator included).
    void Pack(const std::vector<Record>& records);
    std::vector<uint8_t> Build() const;
};

}  // namespace testsupport
