#pragma once
// The junction picture that guidance holds for the road ahead: pending once a junction with
// a picture is found, active while the vehicle is close enough, and the values of the
// map's junction-view entry that the drawer needs (carried unread).
#include <cstdint>

struct JunctionViewRecord {
    // Element of the junction's approach while the picture is shown, else -1.
    int32_t activeElement = -1;
    // 4 tunnel, 0 urban, 2 other; -1 before the first picture.
    int32_t environment = -1;
    int32_t entryValueA = 0;
    int32_t entryValueB = 0;
    int32_t entryValueC = 0;
    uint8_t entryFlag = 0;
    int32_t entryValueD = 0;
    uint8_t entryBytes[16] = {};
    uint8_t reserved[16] = {};
    int32_t pendingElement = -1;
    // Route item (counted from the start) at which the picture ends, or -1.
    int32_t endIndex = -1;

    bool operator==(const JunctionViewRecord&) const = default;
};
