#pragma once
// One TMC message as the RDS decoder assembles it from one 8A group or from a multi-group
// sequence. Receivers hand listeners a pointer that stays valid only until the decoder
// assembles its next message, on the receiver's own thread: a listener that keeps a
// record must copy it.
#include <cstdint>

#include "engine/tmc/TmcConstants.h"

struct RdsTmcRecord {
    int32_t sourceTag = 0;
    uint16_t piCode = 0;
    uint8_t countryCode = 0;          // PI >> 12
    uint8_t locationTableNumber = 0;  // 0 = unknown
    uint8_t serviceId = 0;
    bool singleGroup = false;
    uint8_t continuityIndex = 0;      // multi-group messages only
    uint8_t durationPersistence = 0;  // single-group messages only
    uint8_t diversion = 0;
    uint8_t direction = 0;
    uint8_t extent = 0;
    uint16_t event = 0;
    uint16_t location = 0;
    // Free-format bits of the later groups of a multi-group message, most significant
    // bit first, 28 per group; bits past the count are zero.
    uint8_t freeFormatBitCount = 0;
    uint8_t freeFormatBits[(tmc::kMaxFreeFormatBits + 7) / 8] = {};

    bool operator==(const RdsTmcRecord&) const = default;
};
