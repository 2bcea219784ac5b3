/*
 * Checks the parameter block that turns a link's attribute word into speeds and cost factors.
 * Class speeds are the input; BuildSpeedTable folds them with the factors of the flag bits into a
 * table indexed by the attribute word, so tests that change a class speed or the restricted-kinds
 * switch rebuild it before reading. Preference factors are worked out separately from index fields
 * and a scale. The last tests convert the block from and to RoutingOptions.
 */
#include "engine/routing/search/RouteSearchParams.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/routing/RoutingOptions.h"

namespace {

constexpr uint16_t kBit10 = 0x400;
constexpr uint16_t kToll = 0x20;

RouteSearchParams Defaults() {
    RouteSearchParams p;
    p.SetDefaults();
    return p;
}

TEST(RouteSearchParamsTest, DefaultsGiveMarkerAndClassSpeeds) {
    const RouteSearchParams p = Defaults();
    EXPECT_EQ(p.marker, 0x15061999u);
    // Classes 0-15 have their own speeds; classes 16-31 all get 10.
    const float speeds[16] = {120, 100, 95, 85, 75, 65, 40, 30, 90, 45, 35, 30, 25, 20, 15, 10};
    for (int c = 0; c < 32; ++c) {
        const float expected = c < 16 ? speeds[c] : 10.0f;
        EXPECT_EQ(p.classSpeed[c], expected) << c;
        EXPECT_EQ(p.speedTable[c], static_cast<int16_t>(expected)) << c;
    }
    EXPECT_EQ(p.routeType, 1);
    EXPECT_FLOAT_EQ(p.lambda, 0.3f);
    EXPECT_EQ(p.vehicleType, 1);
    // Link kind bit 7 (factor 0.6) on class 0: 120 * 0.6.
    EXPECT_EQ(p.speedTable[0x80], 72);
    // Zeroed whole: two default blocks compare equal byte for byte.
    EXPECT_TRUE(Defaults() == p);
}

TEST(RouteSearchParamsTest, ZeroClassSpeedIsRaisedForLinksButNotForItems) {
    RouteSearchParams p = Defaults();
    p.classSpeed[3] = 0.0f;
    // The table does not follow changes to the class speeds by itself, so it must be rebuilt after
    // each one.
    p.BuildSpeedTable();
    EXPECT_EQ(p.speedTable[3], 0);
    EXPECT_EQ(p.speedTable[3 | kToll], 0);  // below 64: the class speed as it is
    // GetLinkSpeed raises the table's 0 to 10, whereas the item speed stays 0. Vehicle type 12
    // below switches the raise off.
    EXPECT_FLOAT_EQ(p.GetLinkSpeed(3, false), 10.0f);
    const uint8_t item[3] = {3, 3, 0};
    EXPECT_FLOAT_EQ(p.GetItemSpeed(item), 0.0f);
    p.vehicleType = 12;
    EXPECT_FLOAT_EQ(p.GetLinkSpeed(3, false), 0.0f);
}

TEST(RouteSearchParamsTest, FlaggedSpeedsTruncateToAtLeastOne) {
    RouteSearchParams p = Defaults();
    p.classSpeed[3] = 1.0f;
    p.classSpeed[1] = 1.0f;
    p.BuildSpeedTable();
    // Flagged entries never drop to 0 here, unlike the plain class entry with speed 0 in the test
    // above.
    EXPECT_EQ(p.speedTable[1 | 0x80], 1);  // 1 * 0.6 truncates to 0
    EXPECT_EQ(p.speedTable[3 | 0x40], 1);  // 1 * 0.75
}

TEST(RouteSearchParamsTest, Bit10FactorDependsOnClassAndSwitch) {
    RouteSearchParams p = Defaults();
    // With the switch off, class 3 keeps its 85 despite bit 10, while classes 1 and 9 are already
    // reduced: 100 * 0.6 = 60 and 45 * 0.6 = 27.
    EXPECT_EQ(p.speedTable[3 | kBit10], 85);
    EXPECT_EQ(p.speedTable[1 | kBit10], 60);
    EXPECT_EQ(p.speedTable[9 | kBit10], 27);
    p.restrictedKinds = 1;
    p.BuildSpeedTable();
    // The switch brings class 3 under the same factor: 85 * 0.6 = 51.
    EXPECT_EQ(p.speedTable[3 | kBit10], 51);
    // Several kinds: the smallest factor wins.
    EXPECT_EQ(p.speedTable[0 | 0x40 | 0x80], 72);
}

TEST(RouteSearchParamsTest, DistanceWeightByRouteType) {
    RouteSearchParams p = Defaults();
    // A value other than the default 0.3 shows that route type 2 reads the current field. Types
    // outside 0-2 weigh distance at 0.
    p.lambda = 0.4f;
    const struct {
        int32_t type;
        float weight;
    } cases[] = {{0, 1.0f}, {1, 0.0f}, {2, 0.4f}, {3, 0.0f}, {-1, 0.0f}};
    for (const auto& c : cases) {
        p.routeType = c.type;
        EXPECT_FLOAT_EQ(p.GetDistanceWeight(), c.weight) << c.type;
    }
}

TEST(RouteSearchParamsTest, PreferenceFactors) {
    RouteSearchParams p = Defaults();
    p.preference[0] = 2.0f;
    p.preference[8] = 3.0f;
    p.preference[16] = 0.5f;
    p.preference[17] = 0.1f;
    // An avoided class scales by 0.25, so class 8 gives 100 * 0.25 * 3 = 75, while class 24 shares
    // the index but not the preference and gives 25.
    p.priorityIndex[8] = RouteSearchParams::kAvoid;
    p.ferryIndex = RouteSearchParams::kPrefer;
    // Ferry: its own index and preference, never the class one.
    EXPECT_FLOAT_EQ(p.GetPreferenceFactor(16, 100.0f), 100.0f * 1.3f * 0.5f);
    // Classes 17-31: the scale entry of c & 15 only.
    EXPECT_FLOAT_EQ(p.GetPreferenceFactor(24, 100.0f), 25.0f);
    // The 0.1 in preference slot 17 has no effect on class 17; it belongs to the toll factor used
    // below.
    EXPECT_FLOAT_EQ(p.GetPreferenceFactor(17, 100.0f), 100.0f);
    EXPECT_FLOAT_EQ(p.GetPreferenceFactor(0, 100.0f), 200.0f);
    EXPECT_FLOAT_EQ(p.GetPreferenceFactor(8, 100.0f), 75.0f);
    // Toll: the smaller of the toll factor and the class factor.
    EXPECT_FLOAT_EQ(p.GetPreferenceFactor(0 | kToll, 100.0f), 10.0f);
    // Bit 11 takes the prefer entry only with the class-0 avoidance switch.
    EXPECT_FLOAT_EQ(p.GetPreferenceFactor(2 | 0x800, 100.0f), 100.0f);
    p.avoidClassZero = 1;
    // The prefer entry is 1.3, so 100 becomes 130 once the switch is on.
    EXPECT_FLOAT_EQ(p.GetPreferenceFactor(2 | 0x800, 100.0f), 130.0f);
    p.bit12Index = RouteSearchParams::kForbid;
    // The forbid entry is 0, which wipes out the speed whatever the class.
    EXPECT_FLOAT_EQ(p.GetPreferenceFactor(2 | 0x1000, 100.0f), 0.0f);
    // An index from outside the scale reads as normal instead of beyond the array.
    p.tollIndex = 99;
    EXPECT_FLOAT_EQ(p.GetPreferenceFactor(2 | kToll, 100.0f), 100.0f * 0.1f);
    // The second argument applies the preference to the speed: class 0 has 120 and a preference of
    // 2.
    EXPECT_FLOAT_EQ(p.GetLinkSpeed(0, true), 240.0f);
}

TEST(RouteSearchParamsTest, ItemSpeedFromPackedBytes) {
    RouteSearchParams p = Defaults();
    p.restrictedKinds = 1;
    p.BuildSpeedTable();
    // Class 1 with bit 10 (byte 2 bit 5): 60; a special kind below 24 ignores byte 2.
    const uint8_t kinded[3] = {1, 1, 0x04 << 3};
    EXPECT_FLOAT_EQ(p.GetItemSpeed(kinded), 60.0f);
    const uint8_t special[3] = {17, 17 | 0x10, 0x04 << 3};
    // Applying the bit-10 factor would have given 6, so 10 shows that the third byte was not used.
    EXPECT_FLOAT_EQ(p.GetItemSpeed(special), 10.0f);
}

TEST(RouteSearchParamsTest, RouteTypeWeightAndCarriedFloats) {
    RouteSearchParams p = Defaults();
    p.SetRouteTypeWeight(0.25f);
    EXPECT_FLOAT_EQ(p.GetLambda(), 0.25f);
    EXPECT_FLOAT_EQ(p.GetFirstCarried(), 0.25f);
    // The second carried value is the rest to 1: 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(p.GetSecondCarried(), 0.75f);
    EXPECT_EQ(p.carried[2], 0.0f);
    EXPECT_EQ(p.carried[3], 0.0f);
}

TEST(RouteSearchParamsTest, FromOptionsOfDefaultOptions) {
    const RoutingOptions options;
    const RouteSearchParams p = RouteSearchParams::FromOptions(options);
    RouteSearchParams expected = Defaults();
    expected.classSpeed[4] = 30.0f;
    expected.classSpeed[14] = 35.0f;
    expected.classSpeed[15] = 25.0f;
    expected.routeType = 2;
    expected.carriedFloat = 0.25f;
    expected.carriedWord = 0;
    // Lambda and the first carried value differ here, unlike after SetRouteTypeWeight, which sets
    // both to the same number.
    expected.lambda = 0.1f;
    expected.carried[0] = 0.3f;
    expected.carried[1] = 0.7f;
    expected.carried[2] = 0.0f;
    expected.carried[3] = 0.0f;
    // The comparison covers the speed table as well, so it has to be rebuilt from the changed
    // class speeds first.
    expected.BuildSpeedTable();
    EXPECT_TRUE(p == expected);
    EXPECT_EQ(p.speedTable[4], 30);
    EXPECT_EQ(p.speedTable[14], 35);
}

TEST(RouteSearchParamsTest, OptionsRoundTrip) {
    RoutingOptions options;
    options.routerTableA[3] = 2;
    // The second table fills the upper half of the priority indices: entry 7 lands at 8 + 7 = 15.
    options.routerTableB[7] = 4;
    options.routerWords[0] = 1;
    options.routerWords[1] = 3;
    options.routerWords[2] = 1;
    options.routerWords[3] = 2;
    options.routerInt = 0;
    options.routerWeights[0] = 0.9f;
    options.routerInts[0] = 5;
    options.vehicleType = 9;
    options.word = 77;
    options.routeTypeValue = 0.6f;
    const RouteSearchParams p = RouteSearchParams::FromOptions(options);
    EXPECT_EQ(p.priorityIndex[3], 2);
    EXPECT_EQ(p.priorityIndex[15], 4);
    EXPECT_EQ(p.ferryIndex, 1);
    EXPECT_EQ(p.avoidClassZero, 1);
    EXPECT_EQ(p.carriedWord, 77);
    const RoutingOptions back = p.ToOptions();
    EXPECT_EQ(back.routerInt, 0);
    EXPECT_EQ(back.vehicleType, 9);
    EXPECT_EQ(back.word, 77u);
    EXPECT_FLOAT_EQ(back.routerWeights[0], 0.9f);
    EXPECT_FLOAT_EQ(back.routerWeights[1], 0.3f);
    EXPECT_FLOAT_EQ(back.routeTypeValue, 0.6f);
    // Whole arrays are compared, so entries left at their defaults must come back unchanged too.
    EXPECT_EQ(std::memcmp(back.routerWords, options.routerWords, sizeof(back.routerWords)), 0);
    EXPECT_EQ(std::memcmp(back.routerTableA, options.routerTableA, sizeof(back.routerTableA)), 0);
    EXPECT_EQ(back.routerInts[0], 5);
    EXPECT_EQ(back.openRoadSpeeds[4], 0);
    EXPECT_EQ(back.citySpeeds[6], 0);
}

}  // namespace
