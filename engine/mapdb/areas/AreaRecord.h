#pragma once
// One record of an area tree page, read in place (no alignment) from the page's bytes.
// The page stays loaded while the record holds it.
#include <cstdint>
#include <string_view>

#include "engine/mapdb/Forward.h"
#include "foundation/geo/GeoRectMicro.h"

struct AreaRecord {
    // Record types with a meaning of their own.
    static constexpr int32_t kFederalState = 8;
    static constexpr int32_t kCountry = 10;
    static constexpr int32_t kGroup = 20;  // and above: groups walked through

    uint16_t length = 0;
    int32_t type = -1;
    int32_t parent = -1;  // -1 ends the chain
    int32_t link = 0;     // N tree: position of the related E record, 0 none
    GeoRectMicro rect;
    std::string_view name;  // 8-bit text without its terminator
    const uint8_t* members = nullptr;
    uint32_t memberCount = 0;
    FsrPagePtr page;  // keeps the bytes above loaded

    int32_t Member(uint32_t i) const;

    // The record at offset of a page of which available bytes are loaded. False when its
    // length is 0, it does not fit the page, is too short for its fields, or its name has
    // no terminator inside it.
    [[nodiscard]] static bool Parse(const uint8_t* data, uint32_t available, uint32_t offset, bool nTree,
                                    AreaRecord& out);
};

// The bytes of one record as its page holds them: from its length word up to the length it
// states, cut at the end of the loaded page. Readers that take fields by offset (the place
// records of the address view) read through this view.
struct AreaRawRecord {
    const uint8_t* data = nullptr;
    uint32_t size = 0;
    FsrPagePtr page;  // keeps the bytes above loaded
};
