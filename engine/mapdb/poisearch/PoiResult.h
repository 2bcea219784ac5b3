#pragma once
// One hit of a POI search. The name lives in the result list's string pool.
#include <cstdint>

#include "engine/mapdb/poisearch/Forward.h"

struct PoiResult {
    // Flag bits; 0-3 hold the name part index.
    static constexpr uint16_t kPartMask = 0x0F;
    static constexpr uint16_t kBaseOnce = 0x20;
    static constexpr uint16_t kBaseTwice = 0x30;
    static constexpr uint16_t kBaseMarks = 0x30;
    static constexpr uint16_t kBaseSecond = 0x10;
    static constexpr uint16_t kAlternate = 0x40;
    static constexpr uint16_t kRouteNumber = 0x80;
    static constexpr uint16_t kExcluded = 0x100;
    static constexpr uint16_t kFromAreaIndex = 0x200;
    static constexpr uint16_t kFinished = 0x400;

    // Match-state word: one 4-bit cell per typed character, the newest lowest; a cell holds
    // the level (bits 0-2) and whether it was computed (bit 3).
    static constexpr uint32_t kLevelMask = 7;
    static constexpr uint32_t kComputed = 8;

    const char* name = nullptr;
    uint32_t id = 0;
    PoiOvermap* overmap = nullptr;  // null: the map itself
    uint16_t code = 0;
    uint16_t flags = 0;
    float distance = -1.0f;  // -1: none
    uint32_t state = 0;
};
