#pragma once
// What the receiver said in one report. A plain value: copied field by field, passed
// freely between threads.
#include <cstdint>

struct GpsFix {
    static constexpr float kUnknownAltitude = -5000.0f;
    // hdop codes below zero.
    static constexpr float kHdopUnknown = -1.0f;
    static constexpr float kHdopNoData = -2.0f;  // (-3, -2]: no usable receiver data
    static constexpr float kHdopNoFix = -3.0f;   // -3 and below: the receiver has no fix

    float longitude = 0.0f;  // degrees, east positive
    float latitude = 0.0f;   // degrees, north positive
    // 0 position valid; -1 none; -2 none, but distance and speed hold a dead-reckoning step
    int16_t positionState = -1;
    float altitude = kUnknownAltitude;  // metres
    int16_t fixReserved16 = -1;
    int16_t satellites = -1;
    int16_t course = 0;  // whole degrees
    int16_t courseState = -1;
    int16_t speed = 0;  // km/h
    int16_t speedState = -1;
    float hdop = kHdopUnknown;
    uint32_t utcTime = 0;  // seconds since 1970-01-01 00:00 UTC; 0 without time
    int16_t utcYear = 0;   // two digits, 0 to 99
    int16_t utcMonth = 0;
    int16_t utcDay = 0;
    int16_t utcHour = 0;
    int16_t utcMinute = 0;
    int16_t utcSecond = 0;
    uint32_t tickCount = 0;  // platform clock, milliseconds, when parsed
    float distance = -1.0f;  // metres, meaningful with positionState -2
    uint32_t reserved1 = 0;
    uint32_t reserved2 = 0;
    int16_t reserved3 = 0;
    int16_t reserved4 = 0;
    int16_t fixQuality = 0;  // as in GGA: 0 none, 1 GPS, 2 differential
};
