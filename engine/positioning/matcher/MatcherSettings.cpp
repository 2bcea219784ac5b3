/*
 * Reads the matcher's thresholds from one section of the ini file and then checks their lower
 * limits. A value that is too low is replaced by its default, so the matching code gets usable
 * counts and distances from a faulty file.
 */
#include "engine/positioning/matcher/MatcherSettings.h"

#include "foundation/profile/Profile.h"

namespace {

constexpr const wchar_t* kSnapSection = L"Snaping";

// Falls back to the default, not to the limit: an AreaSize of 5 becomes 400, while 10 stays 10.
void KeepAtLeast(int32_t& value, int32_t lowest, int32_t fallback) {
    if (value < lowest) value = fallback;
}

}  // namespace

void MatcherSettings::Read(const std::wstring& iniPath) {
    const auto get = [&](const wchar_t* key, int32_t fallback) {
        return ProfileGetInt(kSnapSection, key, iniPath, fallback);
    };
    areaSize = get(L"AreaSize", kDefaultAreaSize);
    maxTryMapDataLoad = get(L"MaxTryMapDataLoad", kDefaultMaxTryMapDataLoad);
    numberMapSegmentCheck = get(L"NumberMapSegmentCheck", kDefaultNumberMapSegmentCheck);
    maxDistToNonDigitized = get(L"MaxDistToNonDigitized", kDefaultMaxDistToNonDigitized);
    numberNonDigitized = get(L"NumberNonDigitized", kDefaultNumberNonDigitized);
    minGpsSpeed = get(L"MinGpsSpeed", kDefaultMinGpsSpeed);
    maxValidGpsHdop = get(L"MaxValidGpsHdop", kDefaultMaxValidGpsHdop);
    maxValidGpsHdopForTunnel = get(L"MaxValidGpsHdopForTunnel", kDefaultMaxValidGpsHdopForTunnel);
    tunnelAreaSize = get(L"TunnelAreaSize", kDefaultTunnelAreaSize);
    // Only the value 1 switches this on; a missing key or another number leaves it off.
    reCalcSpeed = get(L"ReCalcSpeed", 0) == 1;
    ApplyLimits();
}

// Sizes of areas and counts need at least 1, or 10 for areaSize, while zero is a valid distance,
// speed or HDOP limit.
void MatcherSettings::ApplyLimits() {
    KeepAtLeast(areaSize, 10, kDefaultAreaSize);
    KeepAtLeast(maxTryMapDataLoad, 1, kDefaultMaxTryMapDataLoad);
    KeepAtLeast(numberMapSegmentCheck, 1, kDefaultNumberMapSegmentCheck);
    KeepAtLeast(numberNonDigitized, 1, kDefaultNumberNonDigitized);
    KeepAtLeast(tunnelAreaSize, 1, kDefaultTunnelAreaSize);
    KeepAtLeast(maxDistToNonDigitized, 0, kDefaultMaxDistToNonDigitized);
    KeepAtLeast(minGpsSpeed, 0, kDefaultMinGpsSpeed);
    KeepAtLeast(maxValidGpsHdop, 0, kDefaultMaxValidGpsHdop);
    KeepAtLeast(maxValidGpsHdopForTunnel, 0, kDefaultMaxValidGpsHdopForTunnel);
}
