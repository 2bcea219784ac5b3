// What the device controls' streams share: the class version check and the counts and
// levels from the dialog file that size, divide or index.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/controls/device/CZorvatDemoControl.h"
#include "app/controls/device/CZorvatLevelIndicator.h"
#include "app/controls/device/CZorvatVolume.h"
#include "app/controls/fields/CTimeTextField.h"
#include "app/controls/phone/CZorvatCallTime.h"
#include "app/controls/phone/CZorvatCallVolume.h"
#include "tests/app/controls/device/DeviceControlsFixture.h"

namespace devicestreamtest {

using testsupport::GuiPlain;

// The makers below each build a valid description in which the class version and one count or
// level can be varied. Their defaults lie inside the permitted range, so a refused read can be
// traced to the one value a test changed. Controls are loaded as plain CGUIObject, which lets
// different classes share one table of cases.
class DeviceControlStreamTest : public DeviceControlsTest {
protected:
    void SetUp() override {
        DeviceControlsTest::SetUp();
        // 70 and 72 belong to the volume, 80 to the level indicator and 90 to the demo page. The
        // range test looks at the use counts of 70, 80 and 90 after a refused read.
        Images({{70, {50, 20}}, {72, {5, 10}}, {80, {20, 20}}, {90, {40, 40}}});
    }
    // The step count is a divisor when a step is turned into a percentage, which is why 0 is
    // outside its range.
    static testsupport::ZorvatVolumeDesc Volume(int32_t version, int16_t stepCount = 10) {
        testsupport::ZorvatVolumeDesc desc;
        desc.version = version;
        desc.stepCount = stepCount;
        desc.background = 70, desc.bar = 72;
        testsupport::NavGenericButtonToggleDesc mute;
        mute.object = GuiPlain(0, 0, 20, 20, CZorvatVolume::kMuteToggle);
        desc.composite = testsupport::GuiComposite(
            0, 0, 200, 20, 805,
            {testsupport::GuiControlChild(mute, &testsupport::WriteNavGenericButtonToggleElement),
             GuiPlain(150, 0, 20, 20, CZorvatVolume::kLouderButton),
             GuiPlain(30, 0, 20, 20, CZorvatVolume::kSofterButton)});
        return desc;
    }
    static testsupport::ZorvatLevelIndicatorDesc Indicator(int32_t version, int16_t maxLevel = 5) {
        testsupport::ZorvatLevelIndicatorDesc desc;
        desc.version = version;
        desc.maxLevel = maxLevel;
        // Only the first of the seven images is set, so image 80 is the one whose use the range
        // test can watch.
        desc.images = {80, 0, 0, 0, 0, 0};
        desc.object = GuiPlain(0, 0, 20, 20, 992);
        return desc;
    }
    static testsupport::ZorvatDemoControlDesc Demo(int32_t version, std::optional<int32_t> pageCount = {}) {
        testsupport::ZorvatDemoControlDesc desc;
        desc.version = version;
        // A given count is independent of the pages: the list below always has one entry, even
        // when the count says -1 or 65. The refusal therefore concerns the stated number, not the
        // pages that follow it.
        desc.pageCount = pageCount;
        desc.pages.push_back(testsupport::DemoPageDesc{90, "\\demo\\p.png", {}, {}});
        desc.button.object = GuiPlain(0, 0, 100, 100, 1019);
        return desc;
    }
    // The control read from a stream of that version, or null; the read control goes.
    bool Reads(const std::function<CGUIObject*(int32_t)>& load, int32_t version) {
        CGUIObject* control = load(version);
        // The control was put into the root by the load, so it is removed here before the next
        // version is tried. Deleting null after a refused read does nothing.
        delete control;
        return control != nullptr;
    }
};

TEST_F(DeviceControlStreamTest, VersionsAboveOneAreRefusedWithTheClassText) {
    // Two classes share one stream layout and differ in their control ID. The outer lambda takes
    // the ID and returns a loader that takes the version. The ID must be captured by value,
    // because the outer call has returned by the time the loader runs.
    const auto field = [this](int32_t controlId) {
        return [this, controlId](int32_t version) -> CGUIObject* {
            testsupport::DeviceTextFieldDesc desc;
            desc.controlId = controlId;
            desc.version = version;
            desc.field.object = GuiPlain(0, 0, 80, 20, 1);
            return LoadInto<CGUIObject>(desc, &testsupport::WriteDeviceTextFieldElement);
        };
    };
    // The end of the message is kept per class because the texts differ: some have a space between
    // the full stop and the line break, others do not. The comparison is exact, so the space
    // counts.
    const struct {
        const char* name;
        std::function<CGUIObject*(int32_t)> load;
        const char* end;
    } cases[] = {
        {"CZorvatCallTime", field(testsupport::kZorvatCallTimeControlId), ". \n"},
        {"CTimeTextField", field(testsupport::kTimeTextFieldControlId), ".\n"},
        {"CZorvatCallVolume",
         [this](int32_t version) -> CGUIObject* {
             testsupport::ZorvatCallVolumeDesc desc;
             desc.version = version;
             // The two children carry the IDs 802 and 803, inside a composite with the ID 800.
             desc.composite = testsupport::GuiComposite(0, 0, 200, 40, 800,
                                                        {GuiPlain(0, 0, 9, 9, 802), GuiPlain(20, 0, 9, 9, 803)});
             return LoadInto<CGUIObject>(desc, &testsupport::WriteZorvatCallVolumeElement);
         },
         ". \n"},
        {"CZorvatVolume",
         [this](int32_t version) -> CGUIObject* {
             return LoadInto<CGUIObject>(Volume(version), &testsupport::WriteZorvatVolumeElement);
         },
         ". \n"},
        {"CZorvatLevelIndicator",
         [this](int32_t version) -> CGUIObject* {
             return LoadInto<CGUIObject>(Indicator(version), &testsupport::WriteZorvatLevelIndicatorElement);
         },
         ". \n"},
        {"CZorvatDemoControl",
         [this](int32_t version) -> CGUIObject* {
             return LoadInto<CGUIObject>(Demo(version), &testsupport::WriteZorvatDemoControlElement);
         },
         ".\n"},
    };
    for (const auto& c : cases) {
        // Version 0 is older than the current 1 and still has to be read.
        EXPECT_TRUE(Reads(c.load, 0)) << c.name;
        EXPECT_TRUE(Reads(c.load, 1)) << c.name;
        // Cleared just before the refused read, so the message found below must come from version
        // 2 and not from an earlier load.
        errors.Clear();
        EXPECT_FALSE(Reads(c.load, 2)) << c.name;
        EXPECT_TRUE(Logged(std::string(c.name) +
                           "::ReadFromStream: Incompatible class version! Current version is 1, read version is 2" +
                           c.end))
            << c.name;
    }
}

TEST_F(DeviceControlStreamTest, CountsAndLevelsOutsideTheirRangeFailTheReadBeforeAnythingIsTaken) {
    // Each control is tried one below and one above its range, with version 1 so that the version
    // check passes and the range check decides. For the step count, 0 and 101 are refused around 1
    // to 100.
    const struct {
        std::function<CGUIObject*()> load;
        std::string message;
        int32_t image;  // must stay unused
    } cases[] = {
        {[this] { return LoadInto<CGUIObject>(Demo(1, -1), &testsupport::WriteZorvatDemoControlElement); },
         "CZorvatDemoControl::ReadFromStream: The page count -1 is outside 0 to 64.\n", 90},
        {[this] { return LoadInto<CGUIObject>(Demo(1, 65), &testsupport::WriteZorvatDemoControlElement); },
         "CZorvatDemoControl::ReadFromStream: The page count 65 is outside 0 to 64.\n", 90},
        {[this] { return LoadInto<CGUIObject>(Volume(1, 0), &testsupport::WriteZorvatVolumeElement); },
         "CZorvatVolume::ReadFromStream: The step count 0 is outside 1 to 100.\n", 70},
        {[this] { return LoadInto<CGUIObject>(Volume(1, 101), &testsupport::WriteZorvatVolumeElement); },
         "CZorvatVolume::ReadFromStream: The step count 101 is outside 1 to 100.\n", 70},
        {[this] { return LoadInto<CGUIObject>(Indicator(1, -1), &testsupport::WriteZorvatLevelIndicatorElement); },
         "CZorvatLevelIndicator::ReadFromStream: The maximum level -1 is outside 0 to 5.\n", 80},
        {[this] { return LoadInto<CGUIObject>(Indicator(1, 6), &testsupport::WriteZorvatLevelIndicatorElement); },
         "CZorvatLevelIndicator::ReadFromStream: The maximum level 6 is outside 0 to 5.\n", 80},
    };
    for (const auto& c : cases) {
        // The log is emptied for each case, so a message left by the previous one cannot satisfy
        // the check.
        errors.Clear();
        EXPECT_EQ(c.load(), nullptr) << c.message;
        EXPECT_TRUE(Logged(c.message)) << c.message;
        // A count still at 0 shows that the refused read left no use of the image behind, which no
        // control would be there to release.
        EXPECT_EQ(Resources().GetImageUseCount(c.image), 0) << c.message;
    }
    // The bounds themselves are read.
    for (int16_t stepCount : {1, 100}) EXPECT_TRUE(Reads([&](int32_t) -> CGUIObject* {
        // The loader ignores the version that Reads passes and writes version 1 itself. Capturing
        // by reference is enough, as Reads calls the loader before it returns.
        return LoadInto<CGUIObject>(Volume(1, stepCount), &testsupport::WriteZorvatVolumeElement);
    }, 1)) << stepCount;
    // 0 and 5 are the neighbours of the refused -1 and 6, so together the two tests fix the exact
    // limits.
    for (int16_t maxLevel : {0, 5}) EXPECT_TRUE(Reads([&](int32_t) -> CGUIObject* {
        return LoadInto<CGUIObject>(Indicator(1, maxLevel), &testsupport::WriteZorvatLevelIndicatorElement);
    }, 1)) << maxLevel;
}

}  // namespace devicestreamtest
