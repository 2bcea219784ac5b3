#pragma once
// The map matcher's thresholds and weight records; defaults at construction, ten of them
// replaceable from the "Snaping" section of the positioning configuration file.
#include <cstdint>
#include <string>

#include "engine/positioning/matcher/MatchWeights.h"

struct MatcherSettings {
    static constexpr int32_t kDefaultAreaSize = 400;
    static constexpr int32_t kDefaultMaxTryMapDataLoad = 3;
    static constexpr int32_t kDefaultNumberMapSegmentCheck = 20;
    static constexpr int32_t kDefaultMaxDistToNonDigitized = 70;
    static constexpr int32_t kDefaultNumberNonDigitized = 3;
    static constexpr int32_t kDefaultMinGpsSpeed = 3;
    static constexpr int32_t kDefaultMaxValidGpsHdop = 51;
    static constexpr int32_t kDefaultMaxValidGpsHdopForTunnel = 40;
    static constexpr int32_t kDefaultTunnelAreaSize = 20;

    int32_t areaSize = kDefaultAreaSize;
    int32_t maxTryMapDataLoad = kDefaultMaxTryMapDataLoad;
    int32_t numberMapSegmentCheck = kDefaultNumberMapSegmentCheck;
    int32_t maxDistToNonDigitized = kDefaultMaxDistToNonDigitized;
    int32_t inPathThreshold = 50;
    int32_t numberNonDigitized = kDefaultNumberNonDigitized;
    int32_t minGpsSpeed = kDefaultMinGpsSpeed;
    int32_t maxValidGpsHdop = kDefaultMaxValidGpsHdop;
    int32_t maxValidGpsHdopForTunnel = kDefaultMaxValidGpsHdopForTunnel;
    int32_t tunnelAreaSize = kDefaultTunnelAreaSize;
    bool reCalcSpeed = false;
    MatchWeights highSpeedWeights{0.35f, 0.35f, 0.30f};
    MatchWeights lowSpeedWeights{0.20f, 0.50f, 0.30f};
    MatchWeights pedestrianWeights{0.20f, 0.50f, 0.30f};

    // Missing keys keep their defaults; the weights are not read.
    void Read(const std::wstring& iniPath);
    // Values below their lower limits go back to the defaults; there are no upper limits.
    void ApplyLimits();
};
