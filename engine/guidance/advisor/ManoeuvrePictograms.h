#pragma once
// The small manoeuvre drawings of an advice: the kind of picture, the direction of the
// road to take and the directions of the other roads (degrees, 0 ahead, positive right).
#include <optional>

#include "engine/guidance/advice/AdviceRecord.h"
#include "engine/guidance/rules/GuidanceMap.h"

class ManoeuvreAnalyser;

// Kinds of drawing.
namespace PictogramKind {
inline constexpr int32_t Junction = 0;
inline constexpr int32_t PluralJunction = 3;
inline constexpr int32_t ForkLeft = 4;
inline constexpr int32_t ForkRight = 5;
inline constexpr int32_t LeftNotStraight = 8;
inline constexpr int32_t RightNotStraight = 9;
inline constexpr int32_t Roundabout = 10;
inline constexpr int32_t Arrival = 11;
inline constexpr int32_t UTurn = 12;
}  // namespace PictogramKind

// The drawing of one advice; none when its cursor is not valid or its geometry fails.
std::optional<Pictogram> PictogramOf(const AdviceRecord& advice, const ManoeuvreAnalyser& analyser,
                                     IGuidanceMap* map);
// The advice's drawing, and the next one's when the advice is linked with it; empty when
// either fails.
PictogramList PictogramsOfPair(const AdviceRecord& advice, const AdviceRecord* next,
                               const ManoeuvreAnalyser& analyser, IGuidanceMap* map);

// Bearing from p to q in degrees (north 0, east 90) plus the rotation, brought into
// (-180, 180]; none for equal points.
std::optional<float> PictogramBearing(GeoPoint p, GeoPoint q, float rotation);
