// Position objects: the compact data taken from the record, the blank object, and the
// maker that the application side registers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/positioning/manager/GPSPositionImpl.h"

namespace {

// The negative satellites, altitude and speed show that signs survive the copy into the compact
// data. There satellites comes out as count, hdop as quality, course as heading and altitude as
// height.
PositionInfo SampleRecord() {
    PositionInfo record;
    record.longitude = 11.5f;
    record.latitude = -48.25f;
    record.altitude = -12.9f;
    record.satellites = -3;
    record.course = 271;
    record.speed = -5;
    record.hdop = 1.5f;
    // 54860 s of this count lie past midnight UTC, which is 15:14:20, so it agrees with the hour,
    // minute and second fields below.
    record.utcTime = 1219763660u;
    record.utcYear = 8;
    record.utcMonth = 8;
    record.utcDay = 26;
    record.utcHour = 15;
    record.utcMinute = 14;
    record.utcSecond = 20;
    record.segmentId = 4;
    record.matchFlag = 1;
    record.onRoute = 1;
    record.fixQuality = 2;
    return record;
}

TEST(GPSPositionTest, DataIsTakenFromTheRecordOnce) {
    const GPSPositionPtr position = MakeGpsPosition({}, IGPSPosition::kFix, SampleRecord(), 7);
    ASSERT_TRUE(position);
    const GPSPositionData* data = position->GetData();
    ASSERT_NE(data, nullptr);
    // Asking twice must give the same address: the data block stays with the position, and the
    // test reads it without releasing it.
    EXPECT_EQ(position->GetData(), data);
    EXPECT_EQ(data->longitude, 11.5f);
    EXPECT_EQ(data->latitude, -48.25f);
    EXPECT_EQ(data->count, -3);
    EXPECT_EQ(data->time, 1219763660);
    // The block follows the order of the record's fields: index 0 is the year, index 2 the day and
    // index 5 the second.
    EXPECT_EQ(data->timeBlock[0], 8);
    EXPECT_EQ(data->timeBlock[2], 26);
    EXPECT_EQ(data->timeBlock[5], 20);
    EXPECT_EQ(data->quality, 1.5f);
    EXPECT_EQ(data->height, -12);  // toward zero
    EXPECT_EQ(data->extra, 7);
    EXPECT_EQ(data->speed, -5);
    EXPECT_EQ(data->heading, 271);
    EXPECT_TRUE(position->IsMatchedToRoad());
    EXPECT_EQ(position->GetRecordFlag(), 1);
    EXPECT_EQ(position->GetFixQuality(), 2);
    PositionInfo copy;
    position->CopyPositionInfo(copy);
    EXPECT_EQ(copy.segmentId, 4);
    EXPECT_EQ(copy.utcTime, 1219763660u);
}

TEST(GPSPositionTest, BlankObjectAndUnmatchedRecords) {
    const GPSPositionPtr blank = MakeGpsPosition({}, IGPSPosition::kNoFix, PositionInfo(), 0);
    const GPSPositionData* data = blank->GetData();
    EXPECT_EQ(blank->GetFixKind(), 0);
    EXPECT_EQ(data->longitude, 0.0f);
    EXPECT_EQ(data->latitude, 0.0f);
    // Quality -1 and height -5000 mark unknown values, while the coordinates are plain 0. A blank
    // position therefore can't be told from a real one at 0/0 by its coordinates.
    EXPECT_EQ(data->quality, -1.0f);
    EXPECT_EQ(data->height, -5000);
    EXPECT_FALSE(blank->IsMatchedToRoad());
    ITargetPtr target;
    blank->GetTarget(target);
    EXPECT_FALSE(target);
    EXPECT_EQ(blank->GetStreetInfo(), nullptr);

    // A segment without the on-road flag is no road match; heights beyond any road are unknown.
    PositionInfo offRoad = SampleRecord();
    // Segment id 4 stays in place, so the cleared flag alone decides the result.
    offRoad.matchFlag = 0;
    // NaN fails every ordered comparison, and converting it or 1e12 to an integer that can't hold
    // it is undefined in C++. The range check has to come before the conversion.
    offRoad.altitude = std::numeric_limits<float>::quiet_NaN();
    const GPSPositionPtr position = MakeGpsPosition({}, IGPSPosition::kFix, offRoad, 0);
    EXPECT_FALSE(position->IsMatchedToRoad());
    EXPECT_EQ(position->GetData()->height, -5000);
    offRoad.altitude = 1e12f;
    EXPECT_EQ(MakeGpsPosition({}, IGPSPosition::kFix, offRoad, 0)->GetData()->height, -5000);
}

// A default record is unmatched, so an answer of true can come only from this class.
class TaggedPosition final : public GPSPositionImpl {
public:
    using GPSPositionImpl::GPSPositionImpl;
    bool IsMatchedToRoad() const override { return true; }
};

TEST(GPSPositionTest, RegisteredMakerServesTheManagerUntilRemoved) {
    SetGpsPositionFactory([](const quor::IntfPtr<IRariDidCoreLink>& link, int kind, const PositionInfo& record,
                             int32_t extra) { return GPSPositionPtr(new TaggedPosition(link, kind, record, extra)); });
    EXPECT_TRUE(MakeGpsPosition({}, 0, PositionInfo(), 0)->IsMatchedToRoad());
    // The maker is shared state that outlives the test, so leaving it set would hand tagged
    // objects to later tests. The EXPECT above, unlike an ASSERT, lets the test reach this line
    // even when it fails.
    SetGpsPositionFactory(nullptr);
    EXPECT_FALSE(MakeGpsPosition({}, 0, PositionInfo(), 0)->IsMatchedToRoad());
}

}  // namespace
