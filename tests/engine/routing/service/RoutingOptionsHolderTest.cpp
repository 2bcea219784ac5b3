#include "engine/routing/service/RoutingOptionsHolder.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class RoutingOptionsHolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        holder_.SetOptionsChangedCallback([this] { ++changes_; });
    }

    RoutingOptionsHolder holder_;
    int changes_ = 0;
};

TEST_F(RoutingOptionsHolderTest, DefaultsOfTheRoutingComponent) {
    const RoutingOptions& o = holder_.GetOptions();
    const int16_t city[8] = {0, 0, 0, 0, 0, 0, 35, 25};
    const int16_t open[8] = {0, 0, 0, 0, 30, 0, 0, 0};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(o.citySpeeds[i], city[i]);
        EXPECT_EQ(o.openRoadSpeeds[i], open[i]);
        EXPECT_EQ(o.routerTableA[i], 0);
        EXPECT_EQ(o.routerTableB[i], 0);
    }
    for (float f : o.preferenceFactors) EXPECT_EQ(f, 1.0f);
    EXPECT_EQ(o.wordsA[0] | o.wordsA[1] | o.wordsB[0] | o.wordsB[1] | o.word, 0u);
    EXPECT_EQ(o.routerWords[0] | o.routerWords[1] | o.routerWords[2] | o.routerWords[3], 0);
    EXPECT_EQ(o.routerInt, 2);
    EXPECT_EQ(o.routerWeights[0], 0.25f);
    EXPECT_EQ(o.routerWeights[1], 0.3f);
    EXPECT_EQ(o.routerWeights[2], 0.7f);
    EXPECT_EQ(o.routerInts[0] | o.routerInts[1], 0);
    EXPECT_EQ(o.routeTypeValue, 0.1f);
    EXPECT_EQ(o.vehicleType, 1);
    EXPECT_EQ(o.calculationFlag, 1);
    EXPECT_EQ(o.reservedFlag, 0);
    EXPECT_EQ(holder_.GetRouteTypeSettings()->value, 0.1f);
    EXPECT_TRUE(holder_.GetRouteTypeSettings()->considerTraffic);
    EXPECT_FALSE(holder_.ArePreferenceFactorsSet());
}

TEST_F(RoutingOptionsHolderTest, RouteTypeSettingsRaiseOnlyOnChange) {
    holder_.SetRouteTypeSettings(RouteTypeSettings{0.1f, true});
    EXPECT_EQ(changes_, 0);
    holder_.GetOptions().routeTypeValue = 0.9f;  // copied again on any change
    holder_.SetRouteTypeSettings(RouteTypeSettings{0.1f, false});
    EXPECT_EQ(changes_, 1);
    EXPECT_EQ(holder_.GetOptions().routeTypeValue, 0.1f);
    holder_.SetRouteTypeSettings(RouteTypeSettings{0.6f, false});
    EXPECT_EQ(changes_, 2);
    EXPECT_EQ(holder_.GetOptions().routeTypeValue, 0.6f);
    EXPECT_FALSE(holder_.GetRouteTypeSettings()->considerTraffic);
}

TEST_F(RoutingOptionsHolderTest, VehicleProfileKeepsSpeedsAndTypeOnly) {
    VehicleProfile in;
    in.name = L"Truck";
    in.valid = true;
    for (int i = 0; i < 8; ++i) {
        in.citySpeeds[i] = static_cast<int16_t>(10 + i);
        in.openRoadSpeeds[i] = static_cast<int16_t>(50 + i);
    }
    in.vehicleType = 12;
    holder_.SetVehicleProfile(in);
    EXPECT_EQ(changes_, 0);
    VehicleProfile out;
    out.name = L"old";
    out.valid = true;
    holder_.GetVehicleProfile(out);
    EXPECT_EQ(out.name, L"");
    EXPECT_FALSE(out.valid);
    EXPECT_EQ(out.vehicleType, 12);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(out.citySpeeds[i], 10 + i);
        EXPECT_EQ(out.openRoadSpeeds[i], 50 + i);
    }
}

TEST_F(RoutingOptionsHolderTest, PreferenceFactorsSetFlagAndRaiseOnChange) {
    PreferenceFactors same;
    same.valid = false;
    holder_.SetPreferenceFactors(same);
    EXPECT_TRUE(holder_.ArePreferenceFactorsSet());
    EXPECT_EQ(changes_, 0);
    PreferenceFactors other;
    other.factors[19] = 0.5f;
    holder_.SetPreferenceFactors(other);
    EXPECT_EQ(changes_, 1);
    PreferenceFactors out;
    out.valid = true;
    holder_.GetPreferenceFactors(out);
    EXPECT_FALSE(out.valid);
    EXPECT_EQ(out.factors[19], 0.5f);
}

TEST_F(RoutingOptionsHolderTest, SingleFactorIgnoresIndexesOutsideTheTable) {
    holder_.SetPreferenceFactor(3, 1.0f);
    EXPECT_EQ(changes_, 0);
    holder_.SetPreferenceFactor(3, 2.0f);
    EXPECT_EQ(changes_, 1);
    EXPECT_EQ(holder_.GetPreferenceFactor(3), 2.0f);
    const RoutingOptions before = holder_.GetOptions();
    for (int index : {20, 21, -1, -1000}) {
        holder_.SetPreferenceFactor(index, 7.0f);
        EXPECT_EQ(holder_.GetPreferenceFactor(index), 0.0f);
    }
    EXPECT_EQ(changes_, 1);
    EXPECT_EQ(std::memcmp(&before, &holder_.GetOptions(), sizeof(RoutingOptions)), 0);
}

TEST_F(RoutingOptionsHolderTest, DerivedFlagFollowsFactor18AtTheNextCalculation) {
    holder_.SetPreferenceFactor(18, 1.0f);
    EXPECT_EQ(holder_.PrepareForCalculation().routerWords[2], 0);
    holder_.SetPreferenceFactor(18, 1.5f);
    EXPECT_EQ(holder_.GetOptions().routerWords[2], 0);
    EXPECT_EQ(holder_.PrepareForCalculation().routerWords[2], 1);
    holder_.SetPreferenceFactor(18, 0.5f);
    EXPECT_EQ(holder_.GetOptions().routerWords[2], 1);
    EXPECT_EQ(holder_.PrepareForCalculation().routerWords[2], 0);
}

}  // namespace
