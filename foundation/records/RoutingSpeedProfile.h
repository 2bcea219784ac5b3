#pragma once
// The speed profile the route calculation gets per routing option: vehicle type and two
// rows of eight speeds, read from "|"-separated settings texts.
#include <cstdint>
#include <string>

class RoutingSpeedProfile {
public:
    static constexpr int kSpeeds = 8;

    // Reads "<vehicle type>|<city text>|<open-road text>|" with an empty name; true.
    bool Fill(int32_t vehicleType, const std::wstring& cityText, const std::wstring& openRoadText);
    // Vehicle type, 8 city speeds, 8 open-road speeds, then the name (may be missing).
    // A missing speed ends the parse invalid, keeping what was read. Returns valid.
    bool Parse(const std::wstring& text);

    std::wstring name;
    bool valid = false;
    int16_t citySpeeds[kSpeeds] = {};
    int16_t openRoadSpeeds[kSpeeds] = {};
    int32_t vehicleType = 1;
};
