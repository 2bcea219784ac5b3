// Matcher settings from the "Snaping" section, their lower limits, and the falloffs.
#include "engine/positioning/matcher/MatcherSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/engine/positioning/support/PosSysFixture.h"

namespace {

// Writes small ini files, reads them into fresh settings objects and compares single fields, then
// checks the two falloff curves on their own. A value below its field's limit is replaced by the
// default and not raised to the limit. A missing key, section or file ends in the same defaults,
// and Read overwrites whatever the field held before.
class MatcherSettingsTest : public PosSysFixture {};

TEST_F(MatcherSettingsTest, ReadsTheSectionAndAppliesTheLowerLimits) {
    struct Case {
        std::string line;
        // A pointer to member lets one loop check a different field in each row.
        int32_t MatcherSettings::*field;
        int32_t expected;
    };
    // Limits differ by field: AreaSize takes 10 but turns 5 into 400, MaxDistToNonDigitized and
    // MinGpsSpeed accept 0, and MaxTryMapDataLoad turns 0 into 3. The row with 100000 shows that a
    // large area size is not cut.
    const std::vector<Case> cases = {
        {"AreaSize=5", &MatcherSettings::areaSize, 400},
        {"AreaSize=10", &MatcherSettings::areaSize, 10},
        {"AreaSize=100000", &MatcherSettings::areaSize, 100000},
        {"MaxDistToNonDigitized=0", &MatcherSettings::maxDistToNonDigitized, 0},
        {"MaxDistToNonDigitized=-1", &MatcherSettings::maxDistToNonDigitized, 70},
        {"MaxTryMapDataLoad=0", &MatcherSettings::maxTryMapDataLoad, 3},
        {"NumberMapSegmentCheck=7", &MatcherSettings::numberMapSegmentCheck, 7},
        {"NumberNonDigitized=0", &MatcherSettings::numberNonDigitized, 3},
        {"MinGpsSpeed=0", &MatcherSettings::minGpsSpeed, 0},
        {"MaxValidGpsHdop=-5", &MatcherSettings::maxValidGpsHdop, 51},
        {"MaxValidGpsHdopForTunnel=12", &MatcherSettings::maxValidGpsHdopForTunnel, 12},
        {"TunnelAreaSize=0", &MatcherSettings::tunnelAreaSize, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        WriteIni(kProgramIni, {"[Snaping]", c.line});
        MatcherSettings settings;
        settings.Read(kProgramIni);
        EXPECT_EQ(settings.*c.field, c.expected);
    }
}

TEST_F(MatcherSettingsTest, ReCalcSpeedOnlyForOne) {
    // Only 1 switches the option on; 2 is not zero and still reads as false.
    const std::vector<std::pair<std::string, bool>> cases = {{"1", true}, {"2", false}, {"0", false}};
    for (const auto& [value, expected] : cases) {
        WriteIni(kProgramIni, {"[Snaping]", "ReCalcSpeed=" + value});
        MatcherSettings settings;
        settings.Read(kProgramIni);
        EXPECT_EQ(settings.reCalcSpeed, expected) << value;
    }
}

TEST_F(MatcherSettingsTest, MissingSectionKeepsEveryDefault) {
    // The key is present but under another section, so its 50 must not be picked up.
    WriteIni(kProgramIni, {"[Other]", "AreaSize=50"});
    MatcherSettings settings;
    settings.areaSize = 77;  // replaced by the read default
    settings.Read(kProgramIni);
    const MatcherSettings defaults;
    EXPECT_EQ(settings.areaSize, 400);
    EXPECT_EQ(settings.maxTryMapDataLoad, defaults.maxTryMapDataLoad);
    EXPECT_EQ(settings.numberMapSegmentCheck, 20);
    EXPECT_EQ(settings.maxDistToNonDigitized, 70);
    EXPECT_EQ(settings.inPathThreshold, 50);
    EXPECT_EQ(settings.numberNonDigitized, 3);
    EXPECT_EQ(settings.minGpsSpeed, 3);
    EXPECT_EQ(settings.maxValidGpsHdop, 51);
    EXPECT_EQ(settings.maxValidGpsHdopForTunnel, 40);
    EXPECT_EQ(settings.tunnelAreaSize, 20);
    EXPECT_FALSE(settings.reCalcSpeed);
    EXPECT_FLOAT_EQ(settings.highSpeedWeights.courseWeight, 0.35f);
    EXPECT_FLOAT_EQ(settings.lowSpeedWeights.distanceWeight, 0.50f);
    EXPECT_FLOAT_EQ(settings.pedestrianWeights.routeWeight, 0.30f);
    // A file that is not there at all reads the same.
    MatcherSettings absent;
    absent.Read(L"\\Prog\\nothing.ini");
    EXPECT_EQ(absent.areaSize, 400);
}

TEST(LinearFalloffTest, FallsLinearlyAndClamps) {
    const MatchWeights weights;
    // Addresses are compared, not curves: the weights point to one shared falloff object, so
    // copies of the weights refer to the same one.
    EXPECT_EQ(weights.courseFalloff, &LinearFalloff::Course());
    EXPECT_EQ(MatcherSettings().lowSpeedWeights.distanceFalloff, MatcherSettings().highSpeedWeights.distanceFalloff);
    struct Case {
        const LinearFalloff& f;
        float x;
        float expected;
    };
    // Course falls to zero at 90 and distance at 80, so 45 gives 1 - 45/90 = 0.5 and 20 gives 1 -
    // 20/80 = 0.75. Course at 120 would be negative and is held at 0; distance at -10 would be
    // 1.125 and is held at 1.
    for (const Case& c : {Case{LinearFalloff::Course(), 45.0f, 0.5f}, Case{LinearFalloff::Course(), 0.0f, 1.0f},
                          Case{LinearFalloff::Course(), 120.0f, 0.0f}, Case{LinearFalloff::Distance(), 20.0f, 0.75f},
                          Case{LinearFalloff::Distance(), -10.0f, 1.0f}, Case{LinearFalloff::Distance(), 80.0f, 0.0f}})
        EXPECT_NEAR(c.f.Evaluate(c.x), c.expected, 1e-6f) << c.x;
}

}  // namespace
