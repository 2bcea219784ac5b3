#pragma once
// The logbook's 19 column titles. An empty title leaves its column out of the text; titles
// 1 to 3 are the values of column 0 for start, intermediate and end records.
#include <array>
#include <cstddef>
#include <string>

struct LogbookColumnTitles {
    static constexpr size_t kCount = 19;
    enum Index : size_t {
        kPoints, kStart, kIntermediate, kEnd, kComments, kMileage, kPurpose, kCity, kStreet, kDate, kTime,
        kSectionDuration, kTotalDuration, kSectionDistance, kTotalDistance, kAverageSpeed, kMaxSpeed, kLon, kLat,
    };

    std::array<std::wstring, kCount> titles = {
        L"Points", L"Start", L"Intermediate point", L"End", L"Comments", L"Mileage", L"Purpose",
        L"City", L"Street", L"Date", L"Time", L"Duration (section)", L"Duration (total)",
        L"Distance (section)", L"Distance (total)", L"Average speed", L"Max. speed", L"Lon", L"Lat",
    };
};
