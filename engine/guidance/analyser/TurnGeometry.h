#pragma once
// The pure measurements of a junction: the attribute bits of a route item, the turn angle
// between two segments, its direction sector and the fork marks. Angles are degrees in
// -180..180, positive for a turn to the right.
#include <array>
#include <cstdint>
#include <string>

#include "foundation/geo/GeoPoint.h"

namespace RouteItemBits {
inline constexpr uint32_t City = 1u << 0;
inline constexpr uint32_t RoundAbout = 1u << 4;
inline constexpr uint32_t ParkingPlace = 1u << 6;
inline constexpr uint32_t ParallelRoad = 1u << 7;
inline constexpr uint32_t SlipRoad = 1u << 8;
inline constexpr uint32_t PluralJunction = 1u << 11;
inline constexpr uint32_t PartOfIntersection = 1u << 25;
inline constexpr uint32_t DestinationSideFlag = 1u << 27;
inline constexpr uint32_t MinorRoad = ParkingPlace | ParallelRoad | SlipRoad;

inline uint32_t BifurcationCode(uint32_t attributes) { return (attributes >> 12) & 0xFFu; }
inline uint32_t PriorityManoeuvreCode(uint32_t attributes) { return (attributes >> 20) & 0xFu; }
// Inside a junction complex but not a named intersection.
inline bool IsShortConnector(uint32_t attributes) {
    return (attributes & PluralJunction) != 0 && (attributes & PartOfIntersection) == 0;
}
}  // namespace RouteItemBits

// Bounds of the eight direction sectors, in the order of the settings.
struct SectorBounds {
    enum Sector { StraightAhead, SlightRight, ToTheRight, HardRight, HardLeft, ToTheLeft, SlightLeft, Return, Count };
    struct Range {
        float min = 0.0f;
        float max = 0.0f;
    };
    std::array<Range, Count> sectors{};
};

// False for a segment that has no length once the coordinates are cut to five decimals (or
// any result that is not a number); angle and word are then left alone. Otherwise the angle
// is written and the word becomes "Right" or "Left" (unchanged at exactly 0).
[[nodiscard]] bool ComputeTurnAngle(const GeoPoint& p1, const GeoPoint& p2, const GeoPoint& p3, const GeoPoint& p4,
                                    float& angle, std::wstring& word);

// The sector code 1..8 with its word, or -1 with the word unchanged. The Hard sectors say
// "UTurn" only when the caller asks for it.
int ClassifySector(const SectorBounds& bounds, float angle, const std::wstring& side, bool uTurn, std::wstring& word);

// "StraightAhead" within 5 degrees, else "Left" or "Right".
std::wstring GetDirectionByAngle(float angle);

// The fork marks of a route item's code (bifurcation or priority code).
bool HasForkMark2(uint32_t attributes, bool flag, bool usePriority);
bool HasForkMark4(uint32_t attributes, bool flag, bool usePriority);
