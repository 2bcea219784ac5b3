#pragma once
// The test's view of an exported workbook: the compound file's "Workbook" stream cut into
// BIFF records, and the shared-string table read across its CONTINUE records.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace logbooktest {

struct BiffRecord {
    uint16_t type = 0;
    size_t offset = 0;  // of the record header in the stream
    std::vector<uint8_t> data;
};

struct Workbook {
    std::vector<BiffRecord> records;
    std::vector<std::u16string> strings;  // the SST in index order
    std::vector<uint8_t> options;         // each string's option byte
    uint32_t sstTotal = 0;
    // (row, column) -> text of the LABELSST cells
    std::map<std::pair<uint16_t, uint16_t>, std::u16string> cells;
};

// Empty (with a reason in error) when the file, the stream or a record is malformed.
std::optional<Workbook> ReadWorkbook(const std::vector<uint8_t>& file, std::string& error);

std::string ToHex(const std::vector<uint8_t>& bytes);
uint32_t Le32(const std::vector<uint8_t>& data, size_t at);
uint16_t Le16(const std::vector<uint8_t>& data, size_t at);

}  // namespace logbooktest
