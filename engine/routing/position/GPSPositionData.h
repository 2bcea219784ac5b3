#pragma once
// The compact record that a position object hands out: where the fix is, when it was
// taken and how good it is.
#include <cstdint>

struct GPSPositionData {
    float longitude = 0.0f;  // degrees
    float latitude = 0.0f;   // degrees
    int32_t count = 0;
    int32_t time = 0;         // GPS seconds
    int16_t timeBlock[6] = {};  // year in century, month, day, hour, minute, second (UTC)
    float quality = -1.0f;
    int32_t height = 0;  // whole metres; -5000 when the receiver gave none
    int32_t extra = 0;
    int32_t speed = 0;    // km/h
    int32_t heading = 0;  // degrees
};
