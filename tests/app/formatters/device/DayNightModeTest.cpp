/*
 * Checks the command that switches the map between day and night and sets the backlight to match,
 * together with the request record sent to the backlight driver. The fixture arranges stored
 * settings, device type, GPS position and driver answer; Run() then executes a fresh command. Map
 * calls land in the shared log, while the simulator records brightness, requests, opens and
 * closes. Map styles 0 and 1 fix day or night, and style 2 lets the driver decide from the
 * position. The last two tests call the conversion functions directly.
 */
#include "app/formatters/device/CUpdateDayNightModeCmd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

#include "app/formatters/device/DayNightRequest.h"
#include "tests/app/formatters/device/DeviceTestKit.h"

namespace {

using devicekit::CallLog;

// The tests expect the day value 7 as backlight level 70 and the night value 0 as level 0.
// Brightness 2 lets the command set the level; with 1 or no entry it leaves the level alone.
constexpr const char* kBrightnessSettings =
    "<Display><Brightness>2</Brightness><BrightnessDay>7</BrightnessDay><BrightnessNight>0</BrightnessNight>"
    "<Mapstyle>2</Mapstyle></Display>\n";

class DayNightModeTest : public devicekit::DeviceCommandsTest {
protected:
    void SetUp() override {
        DeviceCommandsTest::SetUp();
        LoadUserSettings(kBrightnessSettings);
        // Type 3 is the device whose brightness the command controls; with type 1 and the same
        // settings it does not.
        UseDeviceType(3);
        ResetCase();
    }
    // A fix at 48.1375 N 1.5 W, the driver answering day, every component there.
    void ResetCase() {
        // The failure table calls this before each row, so it must undo whatever a row can
        // arrange. The new position object also clears a changed fix kind or latitude.
        UseComponents(true, true, true, true);
        backlight->SetOpenFails(false);
        backlight->SetDayNightAnswer(1);
        gpsFake->restartPending = false;
        gpsFake->position = std::make_shared<devicekit::FakePosition>();
        GPSPositionData& data = gpsFake->position->data;
        data.latitude = 48.1375f;
        data.longitude = -1.5f;
        data.height = 520;
        const int16_t time[6] = {26, 12, 19, 20, 5, 33};
        std::copy(std::begin(time), std::end(time), data.timeBlock);
    }
    void UseMapStyle(int32_t style) {
        ASSERT_TRUE(store->SetInt(SettingsStore::kUserSettings, L"/Settings/Display/Mapstyle", style));
    }
    bool Run() {
        // Clears the map log and the recorded driver calls and requests, so a test sees one run
        // only. The open and close counts run on, which is why the failure table compares
        // differences.
        log.clear();
        backlight->ClearCalls();
        return RunToEnd(new CUpdateDayNightModeCmd());
    }
    bool BrightnessWasSet() const {
        for (const auto& call : backlight->Calls()) {
            if (call.code == platform::kBacklightSetBrightness) return true;
        }
        return false;
    }
};

TEST_F(DayNightModeTest, FixedStylesNeedNeitherDriverNorFix) {
    // The driver could not tell (the backlight level still goes through it).
    backlight->SetDayNightAnswer(std::nullopt);
    gpsFake->position = nullptr;
    const struct {
        int32_t style;
        CallLog calls;
        uint32_t brightness;
    } cases[] = {{0, {"SetNightMode(0)", "Redraw(0)"}, 70}, {1, {"SetNightMode(1)", "Redraw(0)"}, 0}};
    for (const auto& c : cases) {
        UseMapStyle(c.style);
        EXPECT_TRUE(Run());
        EXPECT_EQ(log, c.calls) << c.style;
        EXPECT_EQ(backlight->Brightness(), c.brightness) << c.style;
        EXPECT_EQ(backlight->Fade(), 100u);
        // Checked in two ways: no request was recorded, and no call with the day/night code
        // reached the driver at all.
        EXPECT_TRUE(backlight->DayNightRequests().empty());
        for (const auto& call : backlight->Calls()) EXPECT_NE(call.code, platform::kBacklightDayNight);
    }
}

TEST_F(DayNightModeTest, TheDriversAnswerPicksDayOrNight) {
    // The 0x80 row shows that an answer other than 0 means day, not only the value 1.
    const struct {
        uint8_t answer;
        CallLog calls;
        uint32_t brightness;
    } cases[] = {{1, {"SetNightMode(0)", "Redraw(0)"}, 70},
                 {0x80, {"SetNightMode(0)", "Redraw(0)"}, 70},
                 {0, {"SetNightMode(1)", "Redraw(0)"}, 0}};
    for (const auto& c : cases) {
        backlight->SetDayNightAnswer(c.answer);
        EXPECT_TRUE(Run());
        EXPECT_EQ(log, c.calls) << int(c.answer);
        EXPECT_EQ(backlight->Brightness(), c.brightness) << int(c.answer);
        EXPECT_EQ(backlight->OpenCount(), backlight->CloseCount());
        EXPECT_EQ(backlight->DayNightRequests().size(), 1u);
    }
    // What the driver was asked.
    const auto requests = backlight->DayNightRequests();
    ASSERT_EQ(requests.size(), 1u);
    // 48.1375 degrees are 173,295 seconds of arc, and times 2560 that is 443,635,200. Likewise
    // -1.5 degrees are -5,400 seconds, giving -13,824,000.
    EXPECT_EQ(requests[0].latitude, 443635200);
    EXPECT_EQ(requests[0].longitude, -13824000);
    EXPECT_EQ(requests[0].height, 520);
    EXPECT_EQ(requests[0].padding, 0);
    EXPECT_EQ(requests[0].timeOffset, 16u);
    ASSERT_TRUE(requests[0].time.has_value());
    // Elements 1 to 4 of the time block are sent; the first value, 26, and the last, 33, are left
    // out.
    EXPECT_EQ(*requests[0].time, (std::array<uint16_t, 4>{12, 19, 20, 5}));
}

TEST_F(DayNightModeTest, WithoutBrightnessControlTheBacklightIsNeverTouched) {
    const struct {
        uint32_t deviceType;
        const char* settings;
    } cases[] = {
        {1, kBrightnessSettings},
        {3, "<Display><Brightness>1</Brightness><Mapstyle>2</Mapstyle></Display>"},
        {3, "<Display><Mapstyle>2</Mapstyle></Display>"},
    };
    // The driver's answer still switches and redraws the map in every row; only the brightness
    // call must be absent.
    for (const auto& c : cases) {
        LoadUserSettings(c.settings);
        UseDeviceType(c.deviceType);
        for (const uint8_t answer : {0, 1}) {
            backlight->SetDayNightAnswer(answer);
            EXPECT_TRUE(Run());
            EXPECT_EQ(log, (CallLog{answer ? "SetNightMode(0)" : "SetNightMode(1)", "Redraw(0)"}));
            EXPECT_FALSE(BrightnessWasSet()) << c.deviceType << " " << c.settings;
        }
    }
}

TEST_F(DayNightModeTest, AutomaticWithoutAnAnswerChangesNothing) {
    const struct {
        const char* what;
        std::function<void()> arrange;
        // The expected opens show the order of work: without core or map control the driver is not
        // opened, whereas a GPS problem is noticed only after one open.
        int opens;
    } cases[] = {
        {"no fix", [this] { gpsFake->position->fixKind = 0; }, 1},
        {"no position", [this] { gpsFake->position = nullptr; }, 1},
        {"restart pending", [this] { gpsFake->restartPending = true; }, 1},
        {"driver fails", [this] { backlight->SetDayNightAnswer(std::nullopt); }, 1},
        {"driver does not open", [this] { backlight->SetOpenFails(true); }, 1},
        {"no GPS manager", [this] { UseComponents(true, true, true, false); }, 1},
        {"no map control", [this] { UseComponents(true, true, false, true); }, 0},
        {"no core", [this] { UseComponents(false, true, true, true); }, 0},
        {"no position data",
         [this] { gpsFake->position->data.latitude = std::numeric_limits<float>::quiet_NaN(); }, 1},
    };
    for (const auto& c : cases) {
        ResetCase();
        c.arrange();
        // The simulator's counts include earlier rows, so each row is judged by the difference.
        const int opensBefore = backlight->OpenCount();
        const int closesBefore = backlight->CloseCount();
        EXPECT_TRUE(Run()) << c.what;
        EXPECT_TRUE(log.empty()) << c.what;
        EXPECT_FALSE(BrightnessWasSet()) << c.what;
        EXPECT_EQ(backlight->OpenCount() - opensBefore, c.opens) << c.what;
        // A refused open leaves nothing to close; an opened handle is closed once.
        const int closes = std::string(c.what) == "driver does not open" ? 0 : c.opens;
        EXPECT_EQ(backlight->CloseCount() - closesBefore, closes) << c.what;
    }
}

TEST(DayNightRequestTest, AnglesBecomeDriverUnitsPartByPart) {
    const struct {
        float degrees;
        int32_t units;
    } cases[] = {{-1.5f, -5400 * 2560}, {48.1375f, 443635200}, {-48.1375f, -443635200}, {0.0f, 0},
                 {180.0f, 180 * 3600 * 2560}, {10.25f, (36000 + 900) * 2560}};
    for (const auto& c : cases) EXPECT_EQ(DegreesToDriverUnits(c.degrees), c.units) << c.degrees;
    // 180 degrees, or 1,658,880,000 units, is accepted. 180.5 would still fit in 32 bits but is
    // refused, so the limit is the range of angles and not an overflow.
    for (const float bad : {180.5f, -1000.0f, std::numeric_limits<float>::infinity()}) {
        EXPECT_FALSE(DegreesToDriverUnits(bad).has_value()) << bad;
    }
}

TEST(DayNightRequestTest, TheRecordIsLittleEndianWithTheTimeBlockAtItsOffset) {
    GPSPositionData data;
    data.latitude = -1.5f;
    data.longitude = 0.0f;
    data.height = -5000;
    const int16_t time[6] = {26, 2, 28, 23, 59, 1};
    std::copy(std::begin(time), std::end(time), data.timeBlock);
    const std::optional<DayNightRequest> request = BuildDayNightRequest(data);
    ASSERT_TRUE(request.has_value());
    // -13,824,000 is 0xFF2D1000.
    EXPECT_EQ(*request, (DayNightRequest{0x00, 0x10, 0x2D, 0xFF, 0, 0, 0, 0, 0x78, 0xEC, 0, 0,
                                         16, 0, 0, 0, 2, 0, 28, 0, 23, 0, 59, 0}));
}

}  // namespace
