#pragma once
// The calculations behind a logbook record's figures: durations between file times,
// section speeds and the unit conversions of a trip in miles.
#include <cstdint>
#include <string>

struct ElapsedDuration {
    int32_t hours = 0;  // all of them: a day and an hour are 25
    int32_t minutes = 0;
    int32_t seconds = 0;
    int32_t TotalSeconds() const { return hours * 3600 + minutes * 60 + seconds; }
};

// Between two file times (100 ns units), in whole seconds, whichever comes first.
ElapsedDuration ElapsedTime(uint64_t a, uint64_t b);
// km/h over the section; 0 for no time or no distance.
float AverageSpeed(double metres, const ElapsedDuration& time);
double ToDistanceUnit(double metres, bool miles);
float ToSpeedUnit(float kmh, bool miles);
// The first '.' of a number text becomes ','.
std::wstring UseDecimalComma(std::wstring text);
