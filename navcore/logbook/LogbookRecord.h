#pragma once
// The fixed binary form of one logbook record, as it is signed and appended to the
// signed-record file: little-endian fields, texts as a 16-bit byte count and UTF-16LE.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct LogbookRecordValues {
    static constexpr uint8_t kStart = 0;
    static constexpr uint8_t kIntermediate = 1;
    static constexpr uint8_t kEnd = 255;
    static constexpr size_t kIdentificationBytes = 7;

    uint8_t kind = kStart;
    std::wstring comment;
    int32_t mileage = 0;
    int32_t category = 0;
    std::wstring city;
    std::wstring street;
    uint32_t timeStamp = 0;  // seconds since 1970 on the local clock
    int32_t sectionSeconds = 0;
    int32_t tripSeconds = 0;
    float sectionDistance = 0.0f;  // km or miles
    float totalDistance = 0.0f;
    float averageSpeed = 0.0f;  // km/h or mph
    float maximumSpeed = 0.0f;
    float longitude = 0.0f;
    float latitude = 0.0f;
    bool usesMiles = false;
    std::array<uint8_t, kIdentificationBytes> identification{};
};

// The largest padded length the 16-bit length field of the signature can carry.
inline constexpr size_t kMaxLogbookRecordBytes = 0xFFF8;

// The record with zero padding up to the next multiple of 8 (none when it is one).
// False, out empty, when a text or the padded record does not fit 16 bits.
[[nodiscard]] bool BuildLogbookRecord(const LogbookRecordValues& values, std::vector<uint8_t>& out);
