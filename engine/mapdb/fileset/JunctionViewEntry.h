#pragma once
// One used view slot of a junction-view record, with the record's common values.
#include <cstdint>
#include <string>

struct JunctionViewEntry {
    int32_t viewNumber = -1;
    std::string pictureName;  // 8-bit, at most 16 characters
    int32_t viewValue = 0;
    int32_t valueA = 0;
    int32_t valueB = 0;
    int32_t valueC = 0;
    bool flagD = false;
};
