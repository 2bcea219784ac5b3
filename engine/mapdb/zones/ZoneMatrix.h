#pragma once
// The zone rectangles and the switch matrix of "zonedef.zdf": for each pair of zones, the
// zones a route between them may use.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/geo/GeoRect.h"

class ZoneMatrix {
public:
    // Fails (with a debug line) on a file that cannot be opened or read, a zone count
    // out of range, a missing "S:" header, or a switch line naming a zone that does not exist.
    [[nodiscard]] bool Load(const std::wstring& path);

    int32_t ZoneCount() const { return count_; }
    const GeoRect& InnerRect(int32_t zone) const { return inner_[static_cast<size_t>(zone)]; }
    const GeoRect& OuterRect(int32_t zone) const { return outer_[static_cast<size_t>(zone)]; }
    // 1 when routes between from and to may use zone; 0 also for numbers out of range.
    uint8_t UsesZone(int32_t from, int32_t to, int32_t zone) const;

private:
    [[nodiscard]] bool Parse(const char* text);

    int32_t count_ = 0;
    std::vector<GeoRect> inner_;
    std::vector<GeoRect> outer_;
    std::vector<uint8_t> switches_;
};
