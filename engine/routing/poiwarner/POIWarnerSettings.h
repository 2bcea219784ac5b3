#pragma once
// The POI warner's tuning from its section of the navigation library's configuration file,
// with the corrections that keep every value usable.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

class POIWarnerSettings {
public:
    static constexpr const wchar_t* kSection = L"POIWarner";

    virtual ~POIWarnerSettings() = default;

    // Missing keys (or a file that cannot be opened) give the defaults.
    void Load(const std::wstring& configFile, const std::wstring& section);

    // The non-negative decimal ids of a comma-separated list, in its order.
    static std::vector<int32_t> ParseIds(const std::wstring& text);

    std::vector<int32_t> interestingTypeIds{610};
    bool typeIdsAreRanges = false;
    float scanWidthInTown = 15.0f;     // metres
    float scanWidthOutOfTown = 50.0f;  // metres
    bool issueVoiceWarnings = true;
    float lookAheadSeconds = 40.0f;
    int32_t demoLevel = 0;
    int32_t demoLevelAtLeastOne = 1;
    float warningCourseDifference = 40.0f;  // degrees
    float warningDistance = -1.0f;          // metres
    bool simpleCache = false;
    bool useRouteInfo = true;
    bool useSpeedRectangle = true;
    bool useMatchedRectangle = true;
    // The cosine of the direction margin.
    double directionMarginCos = 0.8660254037844387;  // 30 degrees
    std::set<uint16_t> interestingTrafficEventIds{1477};
    bool processTrafficMessages = false;
};
