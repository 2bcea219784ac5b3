#pragma once
// What an area walk learns about each page of a level: how many records the page holds and
// the rectangle around their positions. A walk that meets a page again passes it without
// reading when the page cannot hold a node of its query. Filled on demand; readers on other
// threads see an entry only once it is whole.
#include <atomic>
#include <cstdint>
#include <memory>

#include "foundation/geo/GeoRectMicro.h"
#include "platform/threads/Sync.h"

class PageExtentTable {
public:
    struct Extent {
        GeoRectMicro box;  // around every record's position
        int records = 0;
    };

    explicit PageExtentTable(uint32_t pages);
    PageExtentTable(const PageExtentTable&) = delete;
    PageExtentTable& operator=(const PageExtentTable&) = delete;

    // False while the page is unmeasured.
    bool IsMeasured(uint16_t page) const;
    // True with the extent when the page was measured and every record on it had a position.
    bool Find(uint16_t page, Extent& out) const;
    // Records a measurement; whole=false when a record could not be read or located.
    void Store(uint16_t page, const Extent& extent, bool whole);
    // The pages first to first + kSpanPages - 1 together (first a multiple of kSpanPages):
    // true with their joint extent once all of them were measured whole.
    bool FindSpan(uint16_t first, Extent& out);

    static constexpr uint32_t kSpanPages = 64;

private:
    enum : uint8_t { kUnmeasured = 0, kPartial = 1, kWhole = 2 };
    struct Entry {
        std::atomic<uint8_t> state{kUnmeasured};
        Extent extent;
    };

    uint32_t pages_;
    std::unique_ptr<Entry[]> entries_;
    std::unique_ptr<Entry[]> spans_;
    platform::CriticalSection writeLock_;
};
