#pragma once
// The street index table ("CStreets.itbl"): per street record number, the offsets of the
// street's records in the area list, crossing list and house-number files (0 = none).
// Records are fixed-size slots on 32 KB pages; page 0 starts with a 20-byte header and no
// slot crosses a page. One page is buffered.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/pointers/CountedPtr.h"

class IDataFile;

class StreetIndexTable {
public:
    static constexpr uint32_t kPageSize = 32768;
    static constexpr uint32_t kHeaderSize = 20;
    static constexpr uint32_t kFieldCount = 3;

    StreetIndexTable();
    ~StreetIndexTable();
    StreetIndexTable(const StreetIndexTable&) = delete;
    StreetIndexTable& operator=(const StreetIndexTable&) = delete;

    bool IsOpen() const { return static_cast<bool>(file_); }
    // Opens basePath + ".itbl" and reads its header; closed again on any failure. A header
    // whose field count is not 3 fails without an error record.
    [[nodiscard]] bool Open(const std::wstring& basePath);
    // The three list offsets of one street. False for a number not below the record count
    // and, with code 18, when its page cannot be read whole or the slot does not decode.
    [[nodiscard]] bool ReadRecord(uint32_t recordNumber, uint32_t fields[kFieldCount]);

    uint32_t GetRecordCount() const { return recordCount_; }
    uint32_t GetSlotSize() const { return slotSize_; }

private:
    [[nodiscard]] bool LoadPage(uint32_t page);

    CountedPtr<IDataFile> file_;
    uint32_t recordCount_ = 0;
    uint32_t slotSize_ = 0;
    uint8_t descriptors_[kFieldCount] = {};
    std::unique_ptr<uint8_t[]> page_;
    int32_t pageNumber_ = -1;
};
