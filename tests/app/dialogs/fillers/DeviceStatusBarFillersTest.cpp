/*
 * Runs the clock and volume fillers of the status bar once per scripted record and reads the
 * result back from the controls. SetUp builds the dialog with the clock fields, and a volume
 * control or buttons are added by the tests that need them. RunClock and RunVolume wrap one record
 * in a formatter and hand it to a new filler, so consecutive calls act on the same controls and
 * show what a later record changes. The remaining tests aim a filler at a missing or unsuitable
 * object and compare the logged messages.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/controls/buttons/CNavGenericButton.h"
#include "app/controls/containers/CNavRepositionCompositeObject.h"
#include "app/controls/device/CZorvatVolume.h"
#include "app/dialogs/fillers/DeviceStatusBarFillers.h"
#include "app/formatters/status/StatusBarFormatters.h"
#include "app/shell/factories/FactoryInstallation.h"
#include "gui/framework/CGUITextField.h"
#include "tests/app/dialogs/fillers/FillerFixture.h"
#include "tests/support/ScriptedFormatter.h"
#include "tests/support/writers/DeviceControlWriter.h"
#include "tests/support/writers/NavControlWriter.h"

namespace {

using testsupport::ScriptedFormatter;

constexpr int32_t kClock = 640;
constexpr int32_t kAmPm = 641;
constexpr int32_t kVolume = 805;

// Panel 63 of dialog 8: the clock and its AM/PM field in a repositioning container, the
// volume control and the volume buttons 152, 153 and 809.
class DeviceStatusBarFillersTest : public fillertest::FillerTest {
protected:
    // The base fixture has to be up before root can take a dialog. The log is emptied last, so
    // that a test sees only what its fillers report and nothing from the building of the controls.
    void SetUp() override {
        FillerTest::SetUp();
        dialog = Dialog(8);
        bar = new CNavRepositionCompositeObject(0, 0, Px(200), Px(20), dialog, 63,
                                                CNavRepositionCompositeObject::kRight, 0);
        Field(bar, kClock);
        Field(bar, kAmPm);
        errors.Clear();
    }

    static ClockState Clock(const char* time, const char* amPm) {
        ClockState record;
        record.timeText = CGUIString(time);
        record.amPmText = CGUIString(amPm);
        return record;
    }
    // Runs a new clock filler once with the record.
    static void RunClock(ClockState record, int32_t target = kClock) {
        auto formatter = std::make_unique<ScriptedFormatter<ClockState>>();
        formatter->Push(std::move(record));
        Run(new CZorvatTimeFillerCmd(target, std::move(formatter)));
    }
    // The object must exist, because the lookup result is dereferenced without a check. An object
    // of another type makes the reference cast throw std::bad_cast.
    CGUITextField& FieldAt(int32_t id) { return dynamic_cast<CGUITextField&>(*root->GetObjectByID(id)); }

    // A volume control of ten steps, read from its stream as the dialog files hold it.
    CZorvatVolume* AddVolume() {
        // The factories are exchanged for the device edition and the images registered before
        // loading, because the stream is turned into controls by whichever factories are installed
        // at that moment.
        RemoveFactories();
        InstallFactories(FactoryEdition::Device);
        Images({387, 388, 405, 406, 70, 71, 72});
        testsupport::NavGenericButtonToggleDesc mute;
        mute.object = testsupport::GuiPlain(0, 0, 40, 30, CZorvatVolume::kMuteToggle);
        testsupport::ZorvatVolumeDesc desc;
        desc.stepCount = 10;
        desc.background = 70, desc.spare = 71, desc.bar = 72;
        desc.composite = testsupport::GuiComposite(
            0, 40, 340, 40, kVolume,
            {testsupport::GuiControlChild(mute, &testsupport::WriteNavGenericButtonToggleElement),
             testsupport::GuiPlain(300, 0, 30, 30, CZorvatVolume::kLouderButton),
             testsupport::GuiPlain(45, 0, 30, 30, CZorvatVolume::kSofterButton)});
        std::unique_ptr<CZorvatVolume> volume = LoadAs<CZorvatVolume>(desc, &testsupport::WriteZorvatVolumeElement);
        if (!volume) return nullptr;
        // From here the dialog holds the control and the caller gets a plain pointer for reading.
        // A failed load has returned null before this, which the test has to check first.
        CZorvatVolume* placed = volume.release();
        dialog->AddObject(placed);
        return placed;
    }
    static void RunVolume(int16_t volume, bool muted) {
        VolumeState record;
        record.volume = volume;
        record.muted = muted;
        auto formatter = std::make_unique<ScriptedFormatter<VolumeState>>();
        formatter->Push(record);
        Run(new CZorvatVolumeFillerCmd(kVolume, std::move(formatter)));
    }
    // Has the same preconditions as FieldAt: the button must exist and be a CNavGenericButton.
    std::array<int32_t, 5> ButtonImages(int32_t id) {
        return dynamic_cast<CNavGenericButton&>(*root->GetObjectByID(id)).GetIconImages();
    }

    CGUICompositeObject* dialog = nullptr;
    CNavRepositionCompositeObject* bar = nullptr;
};

// The filler has no mode flag to go by here: an empty AM/PM text stands for 24-hour mode and hides
// the second field. Both fields are created away from the left edge, so a relative x of 0 and then
// of the clock's width shows that the container has placed them anew.
TEST_F(DeviceStatusBarFillersTest, TheClockShowsTheAmPmTextOnlyInTwelveHourMode) {
    // Hidden first, so that the later check proves that the filler makes the clock visible.
    FieldAt(kClock).SetInvisible(true);
    RunClock(Clock("14:05", ""));
    EXPECT_EQ(LabelOf(&FieldAt(kClock)), "14:05");
    EXPECT_FALSE(FieldAt(kClock).IsInvisible());
    EXPECT_TRUE(FieldAt(kAmPm).IsInvisible()) << "24-hour mode";
    EXPECT_EQ(FieldAt(kClock).GetRelativeX(), 0);

    RunClock(Clock("2:05", "PM"));
    EXPECT_EQ(LabelOf(&FieldAt(kClock)), "2:05");
    EXPECT_EQ(LabelOf(&FieldAt(kAmPm)), "PM");
    EXPECT_FALSE(FieldAt(kAmPm).IsInvisible());
    EXPECT_EQ(FieldAt(kAmPm).GetRelativeX(), FieldAt(kClock).GetWidth()) << "the container restacked";
    EXPECT_TRUE(errors.Errors().empty());
}

// An unusable target ends the run with two messages, one for the cause and one for the caught
// exception. A missing neighbour is milder: the time is still written and a single message is
// logged.
TEST_F(DeviceStatusBarFillersTest, AClockWithoutLabelOrNeighbourOnlyLogs) {
    // The container itself is no text field: it has no label.
    RunClock(Clock("14:05", ""), 63);
    EXPECT_EQ(errors.Errors(), (fillertest::Strings{
                                   "CZorvatTimeFillerCmd::Do: Can't get Label of parent !!!! \n",
                                   "CZorvatTimeFillerCmd::Do: An exception was caught. Something bad happened.\n"}));

    // A clock without its AM/PM field still shows the time.
    errors.Clear();
    // With the field gone the lookup of 641 fails, although the record does bring an AM/PM text.
    delete root->GetObjectByID(kAmPm);
    RunClock(Clock("2:05", "PM"));
    EXPECT_EQ(LabelOf(&FieldAt(kClock)), "2:05");
    EXPECT_EQ(errors.Errors(), fillertest::Strings{"CZorvatTimeFillerCmd::Do: The AM/PM field 641 is missing.\n"});
}

// The level is the volume times the ten steps divided by 100, rounded: 37 gives 3.7 and so 4, 50
// gives 5. A volume of 0 shows the muted icons although IsMuted stays false, so the icons depend
// on both values. The cases share one control and alternate between the two icon sets, which makes
// the filler switch back as well.
TEST_F(DeviceStatusBarFillersTest, TheVolumeSetsTheLevelTheMuteStateAndTheButtonIcons) {
    CZorvatVolume* volume = AddVolume();
    ASSERT_NE(volume, nullptr);
    ASSERT_EQ(volume->GetStepCount(), 10);
    // The buttons start out hidden because the filler is also expected to make them visible.
    for (int32_t id : {152, 153, 809}) Button(dialog, id)->SetInvisible(true);
    const std::array<int32_t, 5> muted = {388, 388, 388, 388, 388};
    const std::array<int32_t, 5> sound = {405, 405, 405, 406, 405};
    const struct {
        int16_t volume;
        bool mute;
        int16_t level;
        std::array<int32_t, 5> images;
    } cases[] = {
        {37, false, 4, sound},  // 3.7 rounded up
        {0, false, 0, muted},
        {100, false, 10, sound},
        {50, true, 5, muted},  // muted: the level is set all the same
        {10, false, 1, sound},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.volume);
        RunVolume(c.volume, c.mute);
        EXPECT_EQ(volume->GetLevel(), c.level);
        EXPECT_EQ(volume->IsMuted(), c.mute);
        for (int32_t id : {152, 153, 809}) EXPECT_EQ(ButtonImages(id), c.images) << id;
        EXPECT_FALSE(root->GetObjectByID(152)->IsInvisible());
    }
    EXPECT_TRUE(errors.Errors().empty());
}

// An absent target is accepted silently, whereas an object with the right ID and the wrong type is
// logged as an error. The order matters: the first run needs the ID 805 to be unused.
TEST_F(DeviceStatusBarFillersTest, AVolumeTargetOfAnotherKindOnlyLogs) {
    RunVolume(40, false);
    EXPECT_TRUE(errors.Errors().empty()) << "no target: nothing to do";
    Button(dialog, kVolume);
    RunVolume(40, false);
    EXPECT_EQ(errors.Errors(),
              (fillertest::Strings{"CZorvatVolumeFillerCmd::Do: The target is not a volume control.\n",
                                   "An Exception is caught in CZorvatVolumeFillerCmd::Do: Something bad happened.\n"}));
}

}  // namespace
