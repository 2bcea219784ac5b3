#pragma once
// The settings every street query of the address database copies: what the name matcher
// gets, which candidates the cursors let through, and what the candidate lookup reads.
#include <cstdint>
#include <set>

struct QuerySettings {
    // Carried into every query; the candidate lookup does not use them.
    int32_t firstId = -1;
    int32_t secondId = -1;
    // When not empty, only candidates of these type codes are looked up.
    std::set<uint16_t> codes;
    // The stage mask of the name matcher.
    int32_t matchMode = 1;
    // With kind 2 or 3: one pass over all match levels instead of level by level.
    uint8_t flagA = 0;
    // Overmap elements are looked up too.
    uint8_t flagB = 1;
    // Area and postal-area queries record last query kind 0.
    uint8_t areaKindFlag = 0;
    // Route names (road numbers) never pass.
    uint8_t flagC = 0;
    // 0: the matcher's flag is true.
    int32_t matcherOption = 0;
    // Global POI queries take only records of this class; -1 takes all.
    int32_t poiValue = -1;

    bool MatcherFlag() const { return matcherOption == 0; }
    bool operator==(const QuerySettings&) const = default;
};
