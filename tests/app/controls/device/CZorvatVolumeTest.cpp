/*
 * A volume control made of a mute toggle, two buttons and a strip of bars is read from a stream
 * into the root and then clicked, stepped, muted and drawn. Clicks are sent as touch events at the
 * parts' screen positions, so LoadVolume first draws the root to place them. A click only queues a
 * command for the new volume or mute state, while SetLevel, the step methods and SetMuted change
 * the control directly. The drawing test depends on the image sizes from SetUp and the measures in
 * Desc.
 */
#include "app/controls/device/CZorvatVolume.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/controls/buttons/CNavGenericButtonToggle.h"
#include "app/formatters/device/VolumeCommands.h"
#include "gui/framework/CGUICommandHandler.h"
#include "tests/app/controls/device/DeviceControlsFixture.h"

namespace zorvatvolumetest {

using testsupport::GuiObjectDesc;
using testsupport::GuiPlain;
using Strings = std::vector<std::string>;

constexpr int32_t kLeft = 20, kTop = 50;
constexpr int32_t kBackground = 70, kSpare = 71, kBar = 72;

class ZorvatVolumeTest : public DeviceControlsTest {
protected:
    void SetUp() override {
        DeviceControlsTest::SetUp();
        // The strip and bar sizes enter the positions worked out in the drawing test, so changing
        // them changes its numbers. 387 and 388 are the icons that SetMuted gives the toggle.
        Images({{kBackground, {200, 30}}, {kSpare, {4, 4}}, {kBar, {10, 20}}, {387, {30, 30}}, {388, {30, 30}}});
    }
    // The mute toggle (40 wide), the louder button and the softer button (30 wide).
    static std::vector<GuiObjectDesc> Parts() {
        // The order matters: tests address the parts by child index, 0 for mute, 1 for louder and
        // 2 for softer.
        testsupport::NavGenericButtonToggleDesc mute;
        mute.object = GuiPlain(0, 0, 40, 30, CZorvatVolume::kMuteToggle);
        return {testsupport::GuiControlChild(mute, &testsupport::WriteNavGenericButtonToggleElement),
                GuiPlain(300, 0, 30, 30, CZorvatVolume::kLouderButton),
                GuiPlain(45, 0, 30, 30, CZorvatVolume::kSofterButton)};
    }
    static testsupport::ZorvatVolumeDesc Desc(int16_t stepCount, int16_t level,
                                              std::vector<GuiObjectDesc> parts = Parts()) {
        testsupport::ZorvatVolumeDesc desc;
        desc.stepCount = stepCount;
        desc.level = level;
        for (size_t i = 0; i < desc.buttonImages.size(); ++i) desc.buttonImages[i] = 110 + static_cast<int32_t>(i);
        desc.background = kBackground, desc.spare = kSpare, desc.bar = kBar;
        desc.barSpacing = 4;
        desc.margin = 6;
        desc.composite = testsupport::GuiComposite(kLeft, kTop, 340, 40, 805, std::move(parts));
        return desc;
    }
    // The root receives the control, so a loop over several cases deletes each one. Otherwise the
    // earlier volumes would stay in the root at the same place.
    CZorvatVolume* LoadVolume(int16_t stepCount, int16_t level) {
        CZorvatVolume* volume = LoadInto<CZorvatVolume>(Desc(stepCount, level), &testsupport::WriteZorvatVolumeElement);
        if (volume) Place();
        return volume;
    }
    static CGUICommandHandler& Handler() { return *CGUICommandHandler::GetInstance(); }
    // What a click on the part queued, each handed back to the handler at once.
    Strings Click(CZorvatVolume& volume, int32_t partIndex) {
        CGUIObject* part = volume.GetChild(partIndex);
        // Absolute positions are 16.16, so the shift gives whole pixels. Five pixels in from the
        // corner lies inside every part, the smallest being 30 x 30.
        const int32_t x = (part->GetAbsXPos() >> 16) + 5, y = (part->GetAbsoluteY() >> 16) + 5;
        Send(testsupport::PressEvent(x, y));
        Send(testsupport::ReleaseEvent(x, y));
        Strings queued;
        // The commands are turned into text before Process runs, because they are marked for
        // deletion and must not be read afterwards. Commands of other classes add no line.
        for (CGUICommand* command : Handler().GetCommands(CGUICommandHandler::Queue::Waiting)) {
            EXPECT_TRUE(command->IsMarkedForDeletion());
            if (auto* set = dynamic_cast<CSetVolumeCmd*>(command)) {
                queued.push_back("Volume " + std::to_string(set->GetVolume()));
            } else if (auto* mute = dynamic_cast<CSetMuteCmd*>(command)) {
                queued.push_back("Mute " + std::to_string(mute->GetMute()));
            }
        }
        Handler().Process();
        return queued;
    }
};

TEST_F(ZorvatVolumeTest, ClicksQueueTheVolumeOneStepOffOrTheMuteState) {
    // The queued volume is the new level times the percentage of one step, with the division done
    // first: for 7 steps, 100 / 7 = 14 and 4 x 14 = 56, not 57. Nothing is clamped at the ends, so
    // level 0 gives -10 and level 10 of 10 gives 110.
    const struct {
        int16_t stepCount, level;
        int32_t part;
        Strings queued;
    } cases[] = {{10, 3, 1, {"Volume 40"}},  {10, 3, 2, {"Volume 20"}}, {10, 0, 2, {"Volume -10"}},
                 {10, 10, 1, {"Volume 110"}}, {7, 3, 1, {"Volume 56"}},  {10, 3, 0, {"Mute 1"}}};
    for (const auto& c : cases) {
        CZorvatVolume* volume = LoadVolume(c.stepCount, c.level);
        ASSERT_NE(volume, nullptr);
        EXPECT_EQ(Click(*volume, c.part), c.queued) << c.stepCount << " at " << c.level << " part " << c.part;
        // Processing the command leaves the control's own level as it was; a click does not move
        // the bars by itself.
        EXPECT_EQ(volume->GetLevel(), c.level);
        delete volume;
    }
}

TEST_F(ZorvatVolumeTest, LevelAndStepsStayInsideTheStepCount) {
    CZorvatVolume* volume = LoadVolume(10, 3);
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(volume->GetStepCount(), 10);
    for (int32_t level : {-1, 11}) {
        // A level out of range is ignored, not clamped: 11 leaves 3 and does not become 10.
        volume->SetLevel(level);
        EXPECT_EQ(volume->GetLevel(), 3) << level;
    }
    volume->SetLevel(10);
    // At either end a step still returns true but leaves the level alone.
    EXPECT_TRUE(volume->DoStepUp());
    EXPECT_EQ(volume->GetLevel(), 10);
    volume->SetLevel(0);
    EXPECT_TRUE(volume->DoStepDown());
    EXPECT_EQ(volume->GetLevel(), 0);
    EXPECT_TRUE(volume->DoStepUp());
    EXPECT_EQ(volume->GetLevel(), 1);
    // Unlike a click, stepping in code queues no command.
    EXPECT_EQ(Handler().GetQueueLength(CGUICommandHandler::Queue::Waiting), 0);
}

TEST_F(ZorvatVolumeTest, SetMutedGivesTheToggleItsStateAndIcons) {
    CZorvatVolume* volume = LoadVolume(10, 3);
    ASSERT_NE(volume, nullptr);
    auto* toggle = dynamic_cast<CNavGenericButtonToggle*>(volume->GetChild(0));
    ASSERT_NE(toggle, nullptr);
    volume->SetMuted(true);
    EXPECT_TRUE(volume->IsMuted());
    // Field order: unselected, grayed out, selected, selected pressed, unselected pressed.
    EXPECT_EQ(toggle->GetToggleIcons(), (std::array<int32_t, 5>{387, 387, 387, 387, 388}));
    volume->SetMuted(false);
    EXPECT_FALSE(volume->IsMuted());
    EXPECT_EQ(toggle->GetToggleIcons(), (std::array<int32_t, 5>{388, 388, 388, 388, 388}));
    // Each of the five icon fields holds its own use of its image, so the change from muted to
    // unmuted must release all uses of 387 and end with five of 388.
    EXPECT_EQ(Resources().GetImageUseCount(387), 0);
    EXPECT_EQ(Resources().GetImageUseCount(388), 5);
}

TEST_F(ZorvatVolumeTest, DrawsTheStripAndUnlessMutedTheBars) {
    // Strip x = 20 + 40 + (6 + 20) / 2 + 30 + 6 = 109, y = 50 + 6; offsets (200 - 5 * 10 - 6 * 4)
    // / 2 = 63 and (30 - 20) / 2 = 5.
    const auto bar = [](int32_t i) {
        // The first bar stands at 109 + 63 + 1 = 173. Each following one is 11 further, the bar's
        // 10 pixels plus 1, so the second is at 184. The y is 56 + 5 = 61.
        return std::to_string(kBar) + "@" + std::to_string(109 + 63 + 1 + i * 11) + ",61";
    };
    const std::string strip = std::to_string(kBackground) + "@109,56";
    const struct {
        int16_t level;
        bool muted;
        Strings placed;
    } cases[] = {{5, false, {strip, bar(0), bar(1), bar(2), bar(3), bar(4)}}, {5, true, {strip}}, {0, false, {strip}}};
    for (const auto& c : cases) {
        CZorvatVolume* volume = LoadVolume(5, c.level);
        ASSERT_NE(volume, nullptr);
        // Muting hides the bars but keeps the level: level 5 muted draws the same as level 0
        // unmuted.
        volume->SetMuted(c.muted);
        gfx->ClearCalls();
        EXPECT_TRUE(volume->DoDraw());
        EXPECT_EQ(Placed(), c.placed) << c.level << " muted " << c.muted;
        delete volume;
    }
}

TEST_F(ZorvatVolumeTest, HoldsItsThreeImagesWhileItExists) {
    CZorvatVolume* volume = LoadVolume(10, 3);
    ASSERT_NE(volume, nullptr);
    for (int32_t id : {kBackground, kSpare, kBar}) EXPECT_EQ(Resources().GetImageUseCount(id), 1) << id;
    // The first button image is named in the stream, but its use count stays 0 while the control
    // exists.
    EXPECT_EQ(Resources().GetImageUseCount(110), 0);
    delete volume;
    for (int32_t id : {kBackground, kSpare, kBar}) EXPECT_EQ(Resources().GetImageUseCount(id), 0) << id;
}

}  // namespace zorvatvolumetest
