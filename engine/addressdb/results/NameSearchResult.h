#pragma once
// One match of a name search: the record's name and where the search found it.
#include <cstdint>
#include <string>

struct NameSearchResult {
    static constexpr int kMatchValueCount = 8;

    std::wstring name;
    // Filled by the name matcher for this name; the character positions that matched.
    uint32_t matchValues[kMatchValueCount] = {};
    uint32_t recordValue = 0;
    uint8_t firstAttribute = 0;
    uint8_t secondAttribute = 0;
    uint8_t thirdAttribute = 0;
    uint8_t noneFlag = 0;
    uint8_t priorityFlag = 0;
    uint32_t recordInBlock = 0;
    uint32_t recordInIndex = 0;
    int32_t stage = 0;
    uint32_t candidatesChecked = 0;
    uint32_t groupsRead = 0;
};
