/*
 * Runs two phone controls against a simulated clock, speaker and drawing surface. The call time
 * field is loaded from a written stream, and the text it draws must match the distance between the
 * platform's tick count and the shared CallStartTick. The volume control takes its level from the
 * speaker while it loads, so a test sets the speaker with SpeakerAt before it calls LoadVolume.
 * Steps and clicks then write back to the speaker, whereas SetLevel changes the control alone.
 * Bluetooth, the hands-free link and the device profile outlive a control, so the fixture resets
 * them around each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/controls/phone/CZorvatCallTime.h"
#include "app/controls/phone/CZorvatCallVolume.h"
#include "app/controls/phone/CallStartTick.h"
#include "libs/hwabstraction/BluetoothPhone.h"
#include "libs/hwabstraction/LibraryLifetime.h"
#include "platform/bluetooth/SimulatedHandsFreeLink.h"
#include "platform/drivers/DeviceInfoSimulator.h"
#include "tests/app/controls/device/DeviceControlsFixture.h"

namespace calltest {

using testsupport::GuiObjectDesc;
using testsupport::GuiPlain;

// The controls sit away from the origin, so a draw or a touch that forgets to add the parent
// position misses its expected coordinates.
constexpr int32_t kLeft = 40, kTop = 30;

class CallTimeTest : public DeviceControlsTest {
protected:
    void TearDown() override {
        // CallStartTick outlives the fixture; a start left here would be seen by whichever test
        // runs next.
        CallStartTick = 0;
        DeviceControlsTest::TearDown();
    }
    CZorvatCallTime* LoadField() {
        testsupport::DeviceTextFieldDesc desc;
        desc.field.label = testsupport::GuiTextDesc{};
        desc.field.label->textId = -1;
        desc.field.label->singleLine = true;
        desc.field.label->width = 80;
        desc.field.label->height = 20;
        desc.field.backgroundImage = 0;
        desc.field.object = GuiPlain(kLeft, kTop, 80, 20, CZorvatCallTime::kObjectId);
        return LoadInto<CZorvatCallTime>(desc, &testsupport::WriteDeviceTextFieldElement);
    }
    // The text the field draws now.
    std::string Drawn(CZorvatCallTime& field) {
        gfx->ClearCalls();
        EXPECT_TRUE(field.DoDraw());
        const std::vector<std::string> texts = gfx->CallsStartingWith("Text ");
        // Any count but one comes back as a sentence that no expected time equals, so the
        // comparison fails and shows the count. It also keeps texts[0] from being read when
        // nothing was drawn.
        if (texts.size() != 1) return "drew " + std::to_string(texts.size()) + " texts";
        // Cuts out what stands between the first quote and the closing one at the end of the line.
        // For Text 39,22 "T2" the quote is at 11 and the size 15, so 15 - 11 - 2 = 2 characters
        // are taken from 12 on.
        const size_t quote = texts[0].find('"');
        return texts[0].substr(quote + 1, texts[0].size() - quote - 2);
    }
};

TEST_F(CallTimeTest, ShowsMinutesAndSecondsSinceTheCallStarted) {
    // Part seconds are dropped (59999 ms is 59 s), and minutes run on past 59 instead of turning
    // into hours: 7500000 ms is 7500 s, shown as 125:00.
    const struct {
        uint32_t ms;
        const char* text;
    } cases[] = {{0, "00:00"},      {999, "00:00"},          {65000, "01:05"},       {187000, "03:07"},
                 {600000, "10:00"}, {6000000, "100:00"},     {7500000, "125:00"},    {59999, "00:59"}};
    CZorvatCallTime* field = LoadField();
    ASSERT_NE(field, nullptr);
    for (const auto& c : cases) {
        // The clock only moves forward, so each case takes a new start; otherwise the durations of
        // the earlier cases would add up.
        CallStartTick = platform::GetTickCount();
        clock.Advance(c.ms);
        EXPECT_EQ(Drawn(*field), c.text) << c.ms;
    }
}

TEST_F(CallTimeTest, ATickCountThatWrappedGivesTheRightDifference) {
    CZorvatCallTime* field = LoadField();
    ASSERT_NE(field, nullptr);
    // With a clock that begins at 0 the start is 4294962296, and 65000 ms later the 32-bit count
    // reads 60000. The unsigned difference, 60000 - 4294962296 modulo 2^32, is again 65000, which
    // is 01:05.
    clock.Advance((uint64_t{1} << 32) - 5000);
    CallStartTick = platform::GetTickCount();
    clock.Advance(65000);
    // Proves that the count did wrap; without a wrap the next check would pass for the wrong
    // reason.
    ASSERT_LT(platform::GetTickCount(), CallStartTick.load());
    EXPECT_EQ(Drawn(*field), "01:05");
}

TEST_F(CallTimeTest, OnceStartedItRedrawsEverySecondUntilDestroyed) {
    CZorvatCallTime* field = LoadField();
    ASSERT_NE(field, nullptr);
    // Loading alone registers no timer; the redraws begin with StartTimer.
    Pass(5000);
    EXPECT_EQ(Registrations(), 0);
    field->StartTimer();
    // The second start comes 400 ms into the first interval. Had the old interval run on, the
    // redraw would come 600 ms later and the 999 ms check below would fail.
    Pass(400);
    field->StartTimer();  // again: one registration, the interval renewed
    EXPECT_EQ(Registrations(), 1);
    for (int second = 0; second < 3; ++second) {
        // Clears the mark of the previous second, so a valid rectangle can only come from the
        // redraw of this one.
        gfx->ResetInvalidatedRect();
        Pass(999);
        EXPECT_FALSE(gfx->GetInvalidatedRect().IsValid()) << second;
        Pass(1);
        EXPECT_TRUE(gfx->GetInvalidatedRect().IsValid()) << second;
        EXPECT_EQ(Registrations(), 1);
    }
    // The destructor has to take the registration back, or the timer would go on calling a deleted
    // field.
    delete field;
    EXPECT_EQ(Registrations(), 0);
}

// Buttons 802 (louder) and 803 (softer) as the dialog file lists them.
class CallVolumeTest : public DeviceControlsTest {
protected:
    static constexpr int32_t kBar = 60, kSegment = 61, kIcon = 62, kSpare = 63;

    void SetUp() override {
        DeviceControlsTest::SetUp();
        platform::SimulatedHandsFreeLink::Instance().Reset();
        // Runs before the test as well as after it, so that library state left by tests outside
        // this fixture does not count.
        FreeDLL();
        platform::DeviceInfoSimulator::Install(platform::DeviceProfile::Make(2, platform::kFeatureBluetooth));
        Images({{kBar, {120, 30}}, {kSegment, {8, 12}}, {kIcon, {40, 40}}, {kSpare, {4, 4}}});
    }
    void TearDown() override {
        // Bluetooth stops first, while the link and the device profile it was started with are
        // still in place.
        StopBluetooth();
        FreeDLL();
        platform::DeviceInfoSimulator::Uninstall();
        platform::SimulatedHandsFreeLink::Instance().Reset();
        DeviceControlsTest::TearDown();
    }
    // Bluetooth running with the speaker at that volume.
    static void SpeakerAt(unsigned volume) {
        StartBluetooth();
        // In a helper an ASSERT leaves only the helper: the failure is recorded, but the calling
        // test runs on.
        ASSERT_TRUE(IsBluetoothRunning());
        platform::SimulatedHandsFreeLink::Instance().SetSpeakerVolume(volume);
    }
    static unsigned Speaker() {
        // Starts at 0, so a query that writes nothing reads as a silent speaker.
        unsigned volume = 0;
        GetOutVolume(&volume);
        return volume;
    }
    static testsupport::ZorvatCallVolumeDesc Desc(int16_t maxLevel = 10, std::vector<GuiObjectDesc> children = {
                                                                             GuiPlain(200, 0, 40, 40, 802),
                                                                             GuiPlain(250, 0, 40, 40, 803)}) {
        testsupport::ZorvatCallVolumeDesc desc;
        desc.maxLevel = maxLevel;
        // Ids from 100 on keep the button images apart from the control's own 60 to 63, so their
        // use counts can be checked separately.
        for (size_t i = 0; i < desc.buttonImages.size(); ++i) desc.buttonImages[i] = 100 + static_cast<int32_t>(i);
        desc.levelBar = kBar, desc.spare = kSpare, desc.segment = kSegment, desc.icon = kIcon;
        desc.level = 7;  // replaced by the device's volume
        desc.composite = testsupport::GuiComposite(kLeft, kTop, 300, 40, 800, std::move(children));
        return desc;
    }
    CZorvatCallVolume* LoadVolume(int16_t maxLevel = 10) {
        CZorvatCallVolume* volume =
            LoadInto<CZorvatCallVolume>(Desc(maxLevel), &testsupport::WriteZorvatCallVolumeElement);
        // A failed load is passed on as null for the caller to assert on.
        if (volume) Place();
        return volume;
    }
    static std::string Grayed(CZorvatCallVolume& volume) {
        // Relies on the child order given in Desc: louder first, softer second.
        return std::string(volume.GetChild(0)->IsGrayedOut() ? "louder grayed" : "louder") + ", " +
               (volume.GetChild(1)->IsGrayedOut() ? "softer grayed" : "softer");
    }
};

TEST_F(CallVolumeTest, StartsFromTheDeviceVolume) {
    // A volume between two table values gives the lower level. Volume 0 gives level 0 and grays
    // neither button, while level 1 grays softer; with the volume unset the control starts at
    // level 1.
    const struct {
        int volume;  // -1: Bluetooth not running, the volume stays unset
        int16_t level;
        const char* grayed;
    } cases[] = {{15, 10, "louder grayed, softer"}, {4, 3, "louder, softer"}, {0, 0, "louder, softer"},
                 {1, 1, "louder, softer grayed"},   {-1, 1, "louder, softer grayed"}};
    for (const auto& c : cases) {
        if (c.volume >= 0) SpeakerAt(static_cast<unsigned>(c.volume));
        CZorvatCallVolume* volume = LoadVolume();
        ASSERT_NE(volume, nullptr) << c.volume;
        EXPECT_EQ(volume->GetLevel(), c.level) << c.volume;
        EXPECT_EQ(Grayed(*volume), c.grayed) << c.volume;
        // The control goes before Bluetooth is stopped. The stop also matters for the last case,
        // which needs Bluetooth not to be running.
        delete volume;
        StopBluetooth();
        FreeDLL();
        platform::SimulatedHandsFreeLink::Instance().Reset();
    }
}

TEST_F(CallVolumeTest, StepsSetTheSpeakerThroughTheLevelTable) {
    SpeakerAt(0);
    CZorvatCallVolume* volume = LoadVolume();
    ASSERT_NE(volume, nullptr);
    // From level 0 a step down counts as handled but changes nothing.
    EXPECT_TRUE(volume->DoStepDown());
    EXPECT_EQ(volume->GetLevel(), 0);
    // Speaker volume for levels 1 to 10. Each is level * 3 / 2 rounded down, for example 3 gives 4
    // and 7 gives 10, which spreads ten levels over 1 to 15.
    const unsigned table[] = {1, 3, 4, 6, 7, 9, 10, 12, 13, 15};
    for (int16_t level = 1; level <= 10; ++level) {
        EXPECT_TRUE(volume->DoStepUp());
        EXPECT_EQ(volume->GetLevel(), level);
        EXPECT_EQ(Speaker(), table[level - 1]) << level;
    }
    EXPECT_EQ(Grayed(*volume), "louder grayed, softer");
    EXPECT_TRUE(volume->DoStepUp());  // at the maximum: nothing
    EXPECT_EQ(volume->GetLevel(), 10);
    for (int16_t level = 9; level >= 1; --level) {
        EXPECT_TRUE(volume->DoStepDown());
        EXPECT_EQ(Speaker(), table[level - 1]) << level;
    }
    EXPECT_EQ(Grayed(*volume), "louder, softer grayed");
    EXPECT_TRUE(volume->DoStepDown());  // level 1 is the lowest a step reaches
    EXPECT_EQ(volume->GetLevel(), 1);
    EXPECT_EQ(Speaker(), 1u);
}

TEST_F(CallVolumeTest, ClicksOnTheButtonsStepAndOthersAreHandledAndDoNothing) {
    SpeakerAt(6);
    CZorvatCallVolume* volume = LoadVolume();
    ASSERT_NE(volume, nullptr);
    ASSERT_EQ(volume->GetLevel(), 4);
    // Louder covers x 240 to 280 and softer 290 to 330, so the taps at 260 and 310 hit their
    // middles. The last tap, at 140, is inside the control but on neither button. From level 4 the
    // levels go 5, 6, 5, 5.
    const struct {
        int32_t x;
        int16_t level;
    } taps[] = {{kLeft + 220, 5}, {kLeft + 220, 6}, {kLeft + 270, 5}, {kLeft + 100, 5}};
    for (const auto& tap : taps) {
        Send(testsupport::PressEvent(tap.x, kTop + 20));
        Send(testsupport::ReleaseEvent(tap.x, kTop + 20));
        EXPECT_EQ(volume->GetLevel(), tap.level) << tap.x;
    }
    EXPECT_EQ(Speaker(), 7u);
    EXPECT_FALSE(volume->DoClick(0, 0));  // no press began: not handled
}

TEST_F(CallVolumeTest, SetLevelKeepsToTheRangeAndLeavesTheDeviceAlone) {
    SpeakerAt(9);
    CZorvatCallVolume* volume = LoadVolume();
    ASSERT_NE(volume, nullptr);
    // Values outside 0 to 10 are dropped, not clamped: the level stays at 6, which volume 9 gave.
    for (int16_t level : {-1, 11}) {
        volume->SetLevel(level);
        EXPECT_EQ(volume->GetLevel(), 6) << level;
    }
    volume->SetLevel(10);
    EXPECT_EQ(volume->GetLevel(), 10);
    EXPECT_EQ(Speaker(), 9u);
    // SetLevel leaves the buttons as they were, so louder is not grayed even at the maximum.
    EXPECT_EQ(Grayed(*volume), "louder, softer");
}

// The file gives the maximum and the device the volume: a negative maximum lets no step
// climb (the level stays, the speaker too) and a volume above 15 counts as 15.
TEST_F(CallVolumeTest, ANegativeMaximumStopsTheStepsAndLoudVolumesCountAsTheLoudest) {
    for (const int16_t maxLevel : {int16_t{-1}, int16_t{-2}, int16_t{INT16_MIN}}) {
        SpeakerAt(4);
        CZorvatCallVolume* volume =
            LoadInto<CZorvatCallVolume>(Desc(maxLevel), &testsupport::WriteZorvatCallVolumeElement);
        ASSERT_NE(volume, nullptr) << maxLevel;
        // The steps still return true, because a step that cannot climb is handled all the same.
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(volume->DoStepUp());
        EXPECT_EQ(volume->GetLevel(), 3) << maxLevel;
        EXPECT_EQ(Speaker(), 4u) << maxLevel;
        delete volume;
        StopBluetooth();
        FreeDLL();
        platform::SimulatedHandsFreeLink::Instance().Reset();
    }
    const struct {
        unsigned volume;
        int16_t level;
    } volumes[] = {{0, 0}, {14, 9}, {15, 10}, {16, 10}, {1000, 10}, {UINT32_MAX, 10}};
    // LevelOfVolume is static and needs no control or device. UINT32_MAX would be -1 as a signed
    // number, so the comparison has to stay unsigned to give 10.
    for (const auto& v : volumes) EXPECT_EQ(CZorvatCallVolume::LevelOfVolume(v.volume), v.level) << v.volume;
}

TEST_F(CallVolumeTest, DrawsIconBarAndOneSegmentPerLevel) {
    SpeakerAt(4);
    CZorvatCallVolume* volume = LoadVolume();
    ASSERT_NE(volume, nullptr);
    EXPECT_TRUE(volume->DoDraw());
    const auto at = [](int32_t id, int32_t x, int32_t y) {
        return std::to_string(id) + "@" + std::to_string(kLeft + x) + "," + std::to_string(kTop + y);
    };
    // Volume 4 is level 3, hence three segments. They start 12 pixels into the bar and lie 9
    // apart, the segment's width of 8 plus 1. The spare image is loaded but not drawn.
    EXPECT_EQ(Placed(), (std::vector<std::string>{at(kIcon, 0, 7), at(kBar, 96, 4), at(kSegment, 108, 14),
                                                  at(kSegment, 117, 14), at(kSegment, 126, 14)}));
}

TEST_F(CallVolumeTest, HoldsItsFourImagesWhileItExistsAndNeedsTwoButtons) {
    CZorvatCallVolume* volume = LoadVolume();
    ASSERT_NE(volume, nullptr);
    for (int32_t id : {kBar, kSegment, kIcon, kSpare}) EXPECT_EQ(Resources().GetImageUseCount(id), 1) << id;
    EXPECT_EQ(Resources().GetImageUseCount(100), 0);  // the buttons' images are only kept
    delete volume;
    for (int32_t id : {kBar, kSegment, kIcon, kSpare}) EXPECT_EQ(Resources().GetImageUseCount(id), 0) << id;

    errors.Clear();
    // With one child the load fails after the images are known, and the counts below show that
    // none stays in use.
    EXPECT_EQ(LoadInto<CZorvatCallVolume>(Desc(10, {GuiPlain(200, 0, 40, 40, 802)}),
                                          &testsupport::WriteZorvatCallVolumeElement),
              nullptr);
    EXPECT_TRUE(Logged("CZorvatCallVolume::ReadFromStream: The louder and the softer button are needed, 1 "
                       "children were read.\n"));
    for (int32_t id : {kBar, kSegment, kIcon, kSpare}) EXPECT_EQ(Resources().GetImageUseCount(id), 0) << id;
}

}  // namespace calltest
