// Fix state from the dilution codes, and the record's copying.
#include "engine/routing/position/PositionInfo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// One row: the inputs that decide the fix state, and the state expected from them.
struct FixStateCase {
    float hdop;
    float longitude;
    float latitude;
    int16_t deadReckoned;
    int expected;
};

// The states are 0 for no usable receiver data, 1 for no fix and 2 for a fix. Dead reckoning comes
// first and outweighs both the code in hdop and a position at 0/0.
TEST(PositionInfoTest, FixStateFollowsTheDilutionCodes) {
    EXPECT_EQ(PositionInfo().GetFixState(), 1);
    const FixStateCase cases[] = {
        {1.2f, 0.0f, 0.0f, 0, 1},      // a fix at exactly 0/0 is none
        {1.2f, 0.0f, 48.1f, 0, 2},     //
        {-2.0f, 11.5f, 48.1f, 0, 0},   // no usable receiver data
        {-2.5f, 11.5f, 48.1f, 0, 0},   //
        {-3.0f, 11.5f, 48.1f, 0, 1},   // receiver reports no fix
        {-4.2f, 11.5f, 48.1f, 0, 1},   //
        {-1.0f, 11.5f, 48.1f, 1, 2},   // dead reckoning counts as a fix
        {-2.0f, 0.0f, 0.0f, 1, 2},     //
        {0.0f, 11.5f, 48.1f, 0, 2},    //
        {-1.5f, 11.5f, 48.1f, 0, 1},   //
        {-0.5f, 11.5f, 48.1f, 0, 1},   //
        {-1.9999f, 11.5f, 48.1f, 0, 1},
        {-2.9999f, 11.5f, 48.1f, 0, 0},
        {1e30f, 11.5f, 48.1f, 0, 2},   // no overflow in the truncation
        {-1e30f, 11.5f, 48.1f, 0, 1},
        {std::numeric_limits<float>::quiet_NaN(), 11.5f, 48.1f, 0, 1},
    };
    // Negative codes count by their whole part: -2.9999 still reads as -2 and gives 0, while
    // -1.9999 reads as -1 and gives 1. The sign has to be looked at before cutting, since -0.5
    // would otherwise become 0, which is a fix.
    for (const FixStateCase& c : cases) {
        PositionInfo info;
        info.hdop = c.hdop;
        info.longitude = c.longitude;
        info.latitude = c.latitude;
        info.deadReckoned = c.deadReckoned;
        EXPECT_EQ(info.GetFixState(), c.expected) << "hdop " << c.hdop << " at " << c.longitude << "/" << c.latitude;
    }
}

TEST(PositionInfoTest, DefaultsReadAsUnknown) {
    const PositionInfo info;
    EXPECT_EQ(info.positionState, -1);
    // Unlike the other fields, altitude cannot use -1 for unknown, as that is a possible height.
    EXPECT_EQ(info.altitude, -5000.0f);
    EXPECT_EQ(info.satellites, -1);
    EXPECT_EQ(info.courseState, -1);
    EXPECT_EQ(info.speedState, -1);
    EXPECT_EQ(info.distance, -1.0f);
    EXPECT_EQ(info.segmentId, -1);
    EXPECT_EQ(info.segmentId2, -1);
    EXPECT_FALSE(info.IsMatched());
}

TEST(PositionInfoTest, CopiesCarryEveryField) {
    PositionInfo source;
    source.hdop = 0.9f;
    source.utcYear = 26;
    source.utcSecond = 59;
    source.segmentId = 77;
    source.matchFlag = 1;
    for (int i = 0; i < PositionInfo::kPredictedCount; ++i) {
        // Each index gets its own values, so a copy that shifted, repeated or left out entries
        // would show.
        source.predictedPoints[i] = GeoPoint{11.0f + i * 0.001f, 48.0f - i * 0.002f};
        source.predictedHeadings[i] = static_cast<int16_t>(90 + i);
        source.predictedSpeeds[i] = static_cast<int16_t>(50 - i);
    }
    PositionInfo assigned;
    // Assigning to an existing record runs the assignment operator, while the next line runs the
    // copy constructor; the two are checked separately.
    assigned = source;
    const PositionInfo constructed(source);
    const PositionInfo* const copies[] = {&assigned, &constructed};
    for (const PositionInfo* copy : copies) {
        EXPECT_EQ(copy->predictedPoints, source.predictedPoints);
        EXPECT_EQ(copy->predictedHeadings, source.predictedHeadings);
        EXPECT_EQ(copy->predictedSpeeds, source.predictedSpeeds);
        // Exact comparison is right here, because a copied float keeps its bits.
        EXPECT_EQ(copy->hdop, 0.9f);
        EXPECT_EQ(copy->utcYear, 26);
        EXPECT_EQ(copy->utcSecond, 59);
        EXPECT_TRUE(copy->IsMatched());
    }
}

}  // namespace
