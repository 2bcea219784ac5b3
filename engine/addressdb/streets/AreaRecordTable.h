#pragma once
// The area record table ("AreaRecsFull.bin"), held whole in memory: records of a header
// word (bits 0-25 area number, bits 26-31 payload word count) and the payload, the city
// numbers of the area, in ascending area order. A cursor makes ascending runs of lookups
// cost one pass.
#include <cstdint>
#include <string>
#include <vector>

class AreaRecordTable {
public:
    static constexpr uint32_t kAreaMask = 0x03FFFFFFu;
    static constexpr uint32_t kCountShift = 26;

    // Reads the whole file (17 no room, 18 open or read failed); a previous table is dropped first.
    [[nodiscard]] bool Load(const std::wstring& path);
    bool IsLoaded() const { return !words_.empty(); }

    // The payload of an area. False when the area is absent, and for a record whose payload
    // would run past the end of the table.
    [[nodiscard]] bool Find(uint32_t area, const uint32_t*& payload, uint32_t& count);

    uint32_t GetWordCount() const { return static_cast<uint32_t>(words_.size()); }
    // Word index of the header where the last lookup stopped.
    uint32_t GetCursor() const { return cursor_; }

private:
    // Steps from `from` over the headers whose area is below `area`, not reaching `end`.
    size_t Scan(size_t from, size_t end, uint32_t area) const;
    bool Hit(size_t at, uint32_t area, const uint32_t*& payload, uint32_t& count);

    std::vector<uint32_t> words_;
    uint32_t cursor_ = 0;
};
