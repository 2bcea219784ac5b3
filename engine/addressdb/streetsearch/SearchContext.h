#pragma once
// What the next-character queries of the address database search in: an area, a postal
// area, a rectangle or around a point, chosen by the mode.
#include <array>
#include <cstdint>

#include "foundation/geo/GeoPoint.h"
#include "foundation/geo/GeoRect.h"

struct SearchContext {
    static constexpr int32_t kArea = 1;
    static constexpr int32_t kPostalArea = 2;
    static constexpr int32_t kRect = 3;
    static constexpr int32_t kAround = 4;
    static constexpr size_t kNameSize = 16;

    // The postal lookup's number (mode 2), the group code of global POIs, the postal codes'
    // number.
    int32_t id = 0;
    uint16_t secondId = 0;
    // The postal code (mode 2); at most 15 characters, always terminated.
    std::array<wchar_t, kNameSize> name{};
    // The area (mode 1) or the sub-area (mode 2).
    int32_t area = -1;
    GeoRect rect;
    GeoPoint point{0.0f, 0.0f};
    int32_t radius = -1;
    int32_t mode = -1;

    // Longer texts are cut to their first 15 characters; null is the empty name.
    void SetName(const wchar_t* text) {
        name.fill(0);
        for (size_t i = 0; text != nullptr && i + 1 < kNameSize && text[i] != 0; ++i) name[i] = text[i];
    }
    const wchar_t* Name() const { return name.data(); }
};
