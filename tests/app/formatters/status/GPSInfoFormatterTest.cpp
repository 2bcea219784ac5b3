/*
 * Checks the texts and states that the GPS info formatter writes into a GPSInfoData record, and
 * the command that makes the current position the last target. Use() puts a fake position behind
 * the formatter and returns the same object, so a test can alter it and read again. Data() asks
 * the formatter for a new record. The position and unit overrides reach beyond the fixture, so
 * TearDown removes them.
 */
#include "app/formatters/status/CGPSInfoFormatter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/formatters/status/GpsPositionSource.h"
#include "app/formatters/text/UnitSettings.h"
#include "libs/hwabstraction/CNavTime.h"
#include "tests/app/shell/controller/FakeGpsPosition.h"
#include "tests/support/SettingsDocuments.h"
#include "tests/support/formatters/FormatterKit.h"

namespace {

using shelldevicetest::FakeGpsPosition;
using shelldevicetest::FakeGpsPositionPtr;

// 2024-07-01 12:00:00 UTC.
constexpr int32_t kNoon = 1719835200;

class GPSInfoTest : public testsupport::FormatterKitTest {
protected:
    void SetUp() override {
        FormatterKitTest::SetUp();
        CNavTime::set24Hours(true);
        LoadSettings({});
    }
    void TearDown() override {
        OverrideGpsPositionForTesting(std::nullopt);
        OverrideUnitSettingsForTesting(std::nullopt);
        FormatterKitTest::TearDown();
    }
    // Writes the documents before Load reads them, and can be called again within a test to change
    // the settings. The ASSERT leaves only this helper: after a failed load the test is marked as
    // failed, but its body goes on.
    void LoadSettings(const SettingsDocumentBodies& bodies) {
        WriteSettingsDocuments(device, L"\\Qelmo\\Settings", bodies);
        store->SetBasePath(L"\\Qelmo\\");
        ASSERT_EQ(store->Load(), SettingsStore::kLoadOk);
    }
    FakeGpsPositionPtr Use(int kind, float longitude, float latitude) {
        FakeGpsPositionPtr position = shelldevicetest::MakeFix(longitude, latitude, 0, kind);
        position->data.time = kNoon;
        position->data.quality = 1.5f;
        position->data.height = 850;
        position->data.speed = 100;
        position->data.heading = 270;
        OverrideGpsPositionForTesting(shelldevicetest::AsPosition(position));
        return position;
    }
    // A fresh record, as the popup's filler passes it, after GetData; valid until the next.
    const GPSInfoData& Data() {
        shown = std::make_unique<GPSInfoData>();
        // No test expects -9, so a formatter that leaves fixState alone is noticed. Because the
        // record is new, address lines of an earlier call can't pile up in it.
        shown->fixState = -9;
        EXPECT_TRUE(formatter.GetData(*shown));
        return *shown;
    }
    static std::string Lines(const StringList& list) {
        std::string text;
        for (auto it = list.Begin(); it.IsValid(); it.Next()) text += std::string(it.Get().GetUtf8()) + "|";
        return text;
    }
    CGPSInfoFormatter formatter{3};
    std::unique_ptr<GPSInfoData> shown;
};

TEST_F(GPSInfoTest, WithoutAPositionTheTextsAreEmpty) {
    // An empty pointer means that there is no position, whereas std::nullopt in TearDown takes the
    // override itself away.
    OverrideGpsPositionForTesting(quor::IntfPtr<IGPSPosition>());
    GPSInfoData data;
    data.longitudeText = CGUIString("old");
    data.speedText = CGUIString("old");
    data.addressLines.PushBack(CGUIString("kept"));
    EXPECT_TRUE(formatter.GetData(data));
    EXPECT_EQ(data.fixState, 1);
    EXPECT_TRUE(data.positionUnusable);
    EXPECT_STREQ(data.longitudeText.GetUtf8(), "");
    EXPECT_STREQ(data.speedText.GetUtf8(), "");
    // Unlike the texts, which are cleared, the address list keeps what the caller had in it.
    EXPECT_EQ(Lines(data.addressLines), "kept|");
}

TEST_F(GPSInfoTest, APartialFixIsUnusableButShown) {
    Use(1, 11.5f, 48.125f)->country = L"Germany";
    const GPSInfoData& data = Data();
    EXPECT_EQ(data.fixState, 1);
    EXPECT_TRUE(data.positionUnusable);
    EXPECT_STREQ(data.gpsTimeText.GetUtf8(), "12:00:00");
    EXPECT_STREQ(data.localTimeText.GetUtf8(), "12:00:00");
    EXPECT_STREQ(data.longitudeText.GetUtf8(), "11.500000");
    EXPECT_STREQ(data.latitudeText.GetUtf8(), "48.125000");
    EXPECT_STREQ(data.heightText.GetUtf8(), "850 m");
    // The two escaped bytes are the degree sign in UTF-8.
    EXPECT_STREQ(data.headingText.GetUtf8(), "270\xc2\xb0");
    EXPECT_STREQ(data.countText.GetUtf8(), "6");
    EXPECT_STREQ(data.qualityText.GetUtf8(), "1.5");
    EXPECT_STREQ(data.speedText.GetUtf8(), "100 km/h");
    EXPECT_EQ(Lines(data.addressLines), "Road|Germany|");
}

TEST_F(GPSInfoTest, AFixWithATargetIsUsableAndGivesTheAddress) {
    FakeGpsPositionPtr position = Use(2, 11.5f, 48.125f);
    // A fix of kind 2 is not enough on its own: the position becomes usable once it has a country,
    // set on the same object below.
    EXPECT_TRUE(Data().positionUnusable);  // no target
    position->country = L"Germany";
    const GPSInfoData& data = Data();
    EXPECT_EQ(data.fixState, 2);
    EXPECT_FALSE(data.positionUnusable);
    EXPECT_EQ(Lines(data.addressLines), "Road|Germany|");
}

TEST_F(GPSInfoTest, OnlyAFixOffTheMapWithBothCoordinatesIsOutside) {
    // The map covers longitudes 5 to 15 and latitudes 45 to 55. Longitude 30 is off it and
    // unusable, and so is 15, since the upper edge no longer belongs to the map. A coordinate of
    // exactly 0 counts as missing, and with quality -1 the map isn't held against the position
    // either; those cases stay usable.
    app.core->mapBounds = GeoRect{5.0f, 45.0f, 15.0f, 55.0f};
    const struct {
        float longitude, latitude, quality;
        bool unusable;
    } cases[] = {
        {10.0f, 50.0f, 1.5f, false}, {30.0f, 51.5f, 1.5f, true}, {0.0f, 51.5f, 1.5f, false},
        {30.0f, 0.0f, 1.5f, false},  {30.0f, 51.5f, -1.0f, false}, {15.0f, 50.0f, 1.5f, true},
    };
    for (const auto& c : cases) {
        FakeGpsPositionPtr position = Use(2, c.longitude, c.latitude);
        position->country = L"Germany";
        position->data.quality = c.quality;
        GPSInfoData data;
        EXPECT_TRUE(formatter.GetData(data));
        EXPECT_EQ(data.positionUnusable, c.unusable) << c.longitude << "," << c.latitude << "," << c.quality;
        EXPECT_EQ(Lines(data.addressLines), "Road|Germany|");
    }
}

TEST_F(GPSInfoTest, HeightAndSpeedFollowTheUnits) {
    // Heights are given in metres and speeds in km/h. 1250 m is 1.25 km and shows as 1.2; 300 m is
    // 984.25 ft, 1700 m about 1.06 miles and 100 km/h about 62.1 mph, all shown without decimals.
    const struct {
        bool imperial;
        int32_t height, speed;
        const char* heightText;
        const char* speedText;
    } cases[] = {
        {false, 850, 100, "850 m", "100 km/h"},
        {false, 1250, 0, "1.2 km", "0 km/h"},
        {true, 300, 100, "984 ft", "62 mph"},
        {true, 1700, 100, "1 mi", "62 mph"},
    };
    for (const auto& c : cases) {
        OverrideUnitSettingsForTesting(UnitSettings{c.imperial, UnitSettings::kUsEnglish});
        FakeGpsPositionPtr position = Use(2, 11.5f, 48.125f);
        position->data.height = c.height;
        position->data.speed = c.speed;
        const GPSInfoData& data = Data();
        EXPECT_STREQ(data.heightText.GetUtf8(), c.heightText) << c.height;
        EXPECT_STREQ(data.speedText.GetUtf8(), c.speedText) << c.speed;
    }
}

TEST_F(GPSInfoTest, ReceiverValuesStayInTheirBuffers) {
    FakeGpsPositionPtr position = Use(2, -179.5f, -89.5f);
    // The float nearest to 1e30 prints as 31 digits, so a buffer needs at least 32 characters with
    // the terminator.
    position->data.quality = 1e30f;
    const GPSInfoData& data = Data();
    EXPECT_STREQ(data.qualityText.GetUtf8(), "1000000015047466219876688855040");
    EXPECT_STREQ(data.longitudeText.GetUtf8(), "-179.500000");
    // 0.25 lies midway between 0.2 and 0.3 and comes out as 0.2. The Data() call below replaces
    // the record that data refers to, so data must not be read after it.
    position->data.quality = 0.25f;
    EXPECT_STREQ(Data().qualityText.GetUtf8(), "0.2");
}

TEST_F(GPSInfoTest, TimesUseTheLongPatternOfTheChosenSetAndTheZone) {
    // The application document defines pattern set 1, and the user document chooses it.
    LoadSettings({.application = "<TimeFormatString ID=\"1\"><Long>%H.%M</Long></TimeFormatString>\n",
                  .user = "<TimeFormat>1</TimeFormat>\n"});
    FakeGpsPositionPtr position = Use(2, 11.5f, 48.125f);
    // POSIX zone names count westwards, so UTC-2 is two hours ahead of UTC: 12.00 becomes 14.00
    // local time.
    position->zone = "UTC-2";
    const GPSInfoData& data = Data();
    EXPECT_STREQ(data.gpsTimeText.GetUtf8(), "12.00");
    EXPECT_STREQ(data.localTimeText.GetUtf8(), "14.00");
    LoadSettings({.user = "<TimeFormat>2</TimeFormat>\n"});
    EXPECT_STREQ(Data().gpsTimeText.GetUtf8(), "12:00:00");
}

TEST_F(GPSInfoTest, TakingThePositionSetsTheLastTargetAndRemovesTheCommand) {
    OverrideGpsPositionForTesting(quor::IntfPtr<IGPSPosition>());
    // Without a position the command still finishes and leaves the queue, but sets no target. A
    // new one is therefore made for the second half.
    CGUICommand* command = new CSelectCurrentPositionCmd();
    Queue(command);
    Pump();
    EXPECT_FALSE(IsHeld(command));
    ITargetPtr last;
    // Passes if the call fails or if it succeeds with an empty target.
    EXPECT_FALSE(controller->GetLastTarget(last) && last);

    Use(2, 11.5f, 48.125f)->country = L"Germany";
    command = new CSelectCurrentPositionCmd();
    Queue(command);
    Pump();
    EXPECT_FALSE(IsHeld(command));
    ASSERT_TRUE(controller->GetLastTarget(last));
    ASSERT_TRUE(last);
    EXPECT_STREQ(last->GetAncestorName(0), L"Germany");
}

}  // namespace
