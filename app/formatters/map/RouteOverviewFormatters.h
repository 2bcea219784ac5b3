#pragma once
// The map screen's route displays: the overview of the whole plan in route-planning mode,
// the trip indicator of the route being driven and the distance and pictures of the
// schematic view; and the clock and duration texts they share with the route strip.
#include <cstdint>
#include <string>

#include "app/shell/CFormatter.h"
#include "foundation/strings/CGUIString.h"

class CNavTime;

struct CalculateRouteModeData : FormatterRecord {
    bool noRoute = false;
    bool moving = false;
    bool calculating = false;
    bool startDisabled = false;
    bool alwaysFalse1 = false;
    bool alwaysFalse2 = false;
    bool calculatingToo = false;
    int32_t centreX = 0;
    int32_t centreY = 0;
    bool hideLength = false;
    bool hideLength2 = false;
    CGUIString lengthValue;
    CGUIString lengthUnit;
    bool hideDuration = false;
    CGUIString duration;
    bool hideArrival = false;
    CGUIString arrivalTime;
    CGUIString amPm;
    CGUIString stopsText;
};

struct TripIndicatorGroup {
    bool hidden = false;
    bool second = false;
    CGUIString textA;
    CGUIString textB;
    bool beforeC = false;
    CGUIString textC;
    bool beforeD = false;
    CGUIString textD;
    CGUIString textE;
};

struct TripIndicatorData : FormatterRecord {
    TripIndicatorGroup first;
    TripIndicatorGroup second;
};

struct SchematicData : FormatterRecord {
    bool noPicture = false;
    CGUIString distanceValue;
    CGUIString distanceUnit;
    uint32_t state = 2;  // 0 after the route ended, 1 at the final advice, 2 otherwise
    float fraction = 0.0f;
    bool noFraction = false;
    bool noSecondPicture = false;
};

// The schematic view's distance: the rounded value of the unit system, with the decimal
// forms in the middle ranges.
struct DistanceText {
    explicit DistanceText(int32_t metres);

    int32_t metres;
    std::wstring valueText;
    std::wstring unitText;
};

class CCalculateRouteModeFormatter final : public CFormatter {
public:
    static constexpr int32_t kStopsText = 964;
    // km/h above which the vehicle counts as moving.
    static constexpr int32_t kMovingSpeed = 7;
    bool GetData(FormatterRecord& record) override;
};

class CTripIndicatorFormatter final : public CFormatter {
public:
    bool GetData(FormatterRecord& record) override;
};

// False while the route's guidance is not active.
class CSchematicFormatter final : public CFormatter {
public:
    bool GetData(FormatterRecord& record) override;
};

struct ClockTexts {
    std::wstring time;
    std::wstring amPm;
};
// "%H:%M" and a blank with the 24-hour clock; "%h:%M" and the upper-case "%p" with the
// 12-hour one.
ClockTexts MakeClockTexts(const CNavTime& time, bool twentyFourHours);
// "%hh%M'" below 10 hours, "%hh" below a day, "%dd%Hh" below 10 days, "%dd" above.
std::wstring DurationText(uint32_t seconds);
