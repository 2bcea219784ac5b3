/*
 * Exercises the volume control through real touches, draws and stream reads on a small screen
 * tree. The fixture gives the test images known sizes, so positions and heights can be worked out
 * by hand. A volume comes either from a stream description or from the constructor. It has to be
 * drawn once before taps can find its parts, and a tap reports the commands it left waiting. Image
 * use counts taken before and after show whether a volume gave back what it took.
 */
#include "app/controls/volume/CNavVolume.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/controls/buttons/CNavGenericButtonToggle.h"
#include "app/formatters/device/VolumeCommands.h"
#include "gui/framework/CGUICommandHandler.h"
#include "tests/app/controls/ControlsFixture.h"

namespace volumetest {

using testsupport::GuiObjectDesc;
using testsupport::PressEvent;
using testsupport::ReleaseEvent;

// Images: background 30; up button 31..35; down button 36..40; bar on 41, bar off 42; the
// mute toggle's seven backgrounds 50..56.
constexpr CNavVolume::Images kImages = {30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42};
constexpr CNavVolume::MuteImages kMuteImages = {50, 51, 52, 53, 54, 55, 56};
// The volume's origin in pixels. Tap positions and expected blit coordinates are both derived from
// it, so they move together.
constexpr int32_t kLeft = 100, kTop = 20;

class VolumeTest : public NavControlsTest {
protected:
    void SetUp() override {
        NavControlsTest::SetUp();
        // Only images whose size enters a layout sum are listed; the rest fall back to 4 by 4. The
        // 40 by 20 and 40 by 24 faces give the parts their size, and the 30 by 6 bars and the 100
        // high background feed the centring sum.
        const std::map<int32_t, std::pair<int32_t, int32_t>> sizes = {
            {30, {20, 100}}, {31, {40, 20}}, {36, {40, 20}}, {41, {30, 6}}, {42, {30, 6}}, {50, {40, 24}}};
        for (int32_t id : AllImages()) {
            Resources().SetImageFile(CGUIString("volume.png"), id, false);
            const auto size = sizes.find(id);
            const auto [width, height] = size != sizes.end() ? size->second : std::pair<int32_t, int32_t>{4, 4};
            gfx->SetImageSize(id, width, height);
        }
    }

    static std::vector<int32_t> AllImages() {
        std::vector<int32_t> ids(kImages.begin(), kImages.end());
        ids.insert(ids.end(), kMuteImages.begin(), kMuteImages.end());
        return ids;
    }
    // A snapshot keyed by image id. Comparing two whole maps catches a lost or doubled release of
    // any of the twenty images, not just the one a test has in mind.
    std::map<int32_t, int32_t> UseCounts() const {
        std::map<int32_t, int32_t> uses;
        for (int32_t id : AllImages()) uses[id] = Resources().GetImageUseCount(id);
        return uses;
    }

    // The up button, the down button and the mute toggle as the dialog file lists them.
    static std::vector<GuiObjectDesc> Parts() {
        // Takes the first of five consecutive ids: the standard, focused and pressed faces, then
        // two icons. For the up button, first is 31, so the faces are 31, 32 and 33 and the icons
        // 34 and 35, with 35 in the second icon slot only.
        auto button = [](float y, int32_t id, int32_t first) {
            testsupport::NavGenericButtonDesc desc;
            desc.icons = {first + 3, first + 4, first + 3, first + 3, first + 3};
            desc.imageButton.standard = first;
            desc.imageButton.pressed = first + 2;
            desc.imageButton.focused = first + 1;
            desc.imageButton.button.object = testsupport::GuiPlain(0, y, 40, 20, id);
            return testsupport::GuiControlChild(desc, &testsupport::WriteNavGenericButtonElement);
        };
        testsupport::NavGenericButtonToggleDesc mute;
        mute.backgrounds = {50, 51, 52, 53, 54, 55, 56};
        mute.object = testsupport::GuiPlain(0, 160, 40, 24, CNavVolume::kMuteToggle);
        // The order matters: the reader expects the toggle as child 2. The offsets 0, 122 and 160
        // are the ones the constructor works out for itself, so read and built volumes have the
        // same layout.
        return {button(0, CNavVolume::kUpButton, 31), button(122, CNavVolume::kDownButton, 36),
                testsupport::GuiControlChild(mute, &testsupport::WriteNavGenericButtonToggleElement)};
    }
    static testsupport::NavVolumeDesc Desc(int16_t stepCount, int16_t level,
                                           std::vector<GuiObjectDesc> parts = Parts()) {
        testsupport::NavVolumeDesc desc;
        desc.stepCount = stepCount;
        desc.level = level;
        for (size_t i = 0; i < kImages.size(); ++i) desc.images[i] = kImages[i];
        desc.barSpacing = 2;
        // The height 184 is the lower edge of the mute toggle, 160 + 24. The expected bar
        // positions count up from it.
        desc.composite = testsupport::GuiComposite(kLeft, kTop, 40, 184, 24, std::move(parts));
        return desc;
    }
    // Read from its stream into the root; null when the read failed.
    CNavVolume* LoadVolume(const testsupport::NavVolumeDesc& desc) {
        std::unique_ptr<CGUIObject> loaded;
        try {
            loaded = Load(desc, &testsupport::WriteNavVolumeElement);
        } catch (const CGUIException&) {
            return nullptr;
        }
        auto* volume = dynamic_cast<CNavVolume*>(loaded.get());
        // The root takes the object over only after a good read and a matching type; otherwise the
        // unique_ptr still deletes it. Tests delete the returned volume themselves.
        if (volume) root->AddObject(loaded.release());
        Place();
        return volume;
    }
    // One draw of the root places the parts on the screen, where touches find them.
    void Place() {
        gfx->SetInvalidatedRect(0, 0, Px(480), Px(272));
        root->HandleDraw(root->GetAbsoluteRect());
        // Drops the blits of this placing draw, so that a test sees just the calls it causes
        // itself.
        gfx->ClearCalls();
    }

    // A tap on the pixel, then what it queued ("Volume 40", "Mute 1"), each checked to be
    // handed back to the handler at once; the commands then run and leave.
    std::vector<std::string> Tap(int32_t x, int32_t y) {
        // Press and release on the same pixel make one click. The queue is read before Process,
        // because afterwards the commands have run and may no longer be looked at.
        Send(PressEvent(x, y));
        Send(ReleaseEvent(x, y));
        std::vector<std::string> queued;
        for (CGUICommand* command : Handler().GetCommands(CGUICommandHandler::Queue::Waiting)) {
            EXPECT_TRUE(command->IsMarkedForDeletion());
            if (auto* volume = dynamic_cast<CSetVolumeCmd*>(command)) {
                queued.push_back("Volume " + std::to_string(volume->GetVolume()));
            } else if (auto* mute = dynamic_cast<CSetMuteCmd*>(command)) {
                queued.push_back("Mute " + std::to_string(mute->GetMute()));
            } else {
                queued.push_back("other");
            }
        }
        Handler().Process();
        // An empty idle queue shows that no command was parked in the handler for later use.
        EXPECT_EQ(Handler().GetQueueLength(CGUICommandHandler::Queue::Idle), 0);
        return queued;
    }
    static CGUICommandHandler& Handler() { return *CGUICommandHandler::GetInstance(); }

    // Pixels of the parts: up button, down button, mute toggle, the bar area.
    static constexpr int32_t kUpY = kTop + 10, kDownY = kTop + 130, kMuteY = kTop + 170, kBarsY = kTop + 60;
    // The middle of the 40 pixel wide column, so one x value hits the buttons, the toggle and the
    // bar area alike.
    static constexpr int32_t kPartX = kLeft + 20;
};

using Strings = std::vector<std::string>;

// The expected volume is the whole-number step 100 / stepCount times the level one up or down.
// With 7 steps the step is 14, so level 3 gives 4 * 14 = 56 upwards, not the 57 that 400 / 7 would
// give. The result is not clamped: level 0 of 10 goes down to -10 and level 10 goes up to 110. A
// tap on the bars queues nothing.
TEST_F(VolumeTest, ClicksOnThePartsQueueTheVolumeOneStepOffOrTheMuteState) {
    const struct {
        int16_t stepCount, level;
        int32_t y;
        Strings queued;
    } cases[] = {
        {10, 3, kUpY, {"Volume 40"}},   {10, 3, kDownY, {"Volume 20"}},  {10, 0, kDownY, {"Volume -10"}},
        {10, 10, kUpY, {"Volume 110"}}, {7, 3, kUpY, {"Volume 56"}},     {7, 3, kDownY, {"Volume 28"}},
        {100, 50, kUpY, {"Volume 51"}}, {1, 0, kUpY, {"Volume 100"}},    {10, 3, kBarsY, {}},
    };
    for (const auto& c : cases) {
        CNavVolume* volume = LoadVolume(Desc(c.stepCount, c.level));
        ASSERT_NE(volume, nullptr);
        EXPECT_EQ(Tap(kPartX, c.y), c.queued) << c.stepCount << " at " << c.level << " y " << c.y;
        // The level waits for the volume filler.
        EXPECT_EQ(volume->GetLevel(), c.level);
        // The next case loads its volume at the same pixels, so this one must be gone before it is
        // tapped.
        delete volume;
    }
}

TEST_F(VolumeTest, TheMuteToggleFlipsFirstAndTheCommandCarriesItsNewState) {
    CNavVolume* volume = LoadVolume(Desc(10, 3));
    ASSERT_NE(volume, nullptr);
    EXPECT_FALSE(volume->IsMuted());
    EXPECT_EQ(Tap(kPartX, kMuteY), (Strings{"Mute 1"}));
    EXPECT_TRUE(volume->IsMuted());
    EXPECT_EQ(Tap(kPartX, kMuteY), (Strings{"Mute 0"}));
    // Setting the state from code must queue no command of its own. If it did, the next tap would
    // return two entries instead of the single "Mute 0".
    volume->SetMuted(true);
    EXPECT_TRUE(volume->IsMuted());
    EXPECT_EQ(Tap(kPartX, kMuteY), (Strings{"Mute 0"}));
    EXPECT_EQ(volume->GetLevel(), 3);
}

TEST_F(VolumeTest, LevelsOutsideTheStepsChangeNothingAndStepsStopAtTheEnds) {
    CNavVolume* volume = LoadVolume(Desc(10, 3));
    ASSERT_NE(volume, nullptr);
    // The whole value counts: 65541 is not 5 and -65535 not 1.
    for (int32_t level : {-1, 11, 65536 + 5, -65536 + 1, 65536, INT32_MAX, INT32_MIN}) {
        volume->SetLevel(level);
        EXPECT_EQ(volume->GetLevel(), 3) << level;
    }
    // Ten steps mean eleven levels, as both 0 and 10 are valid.
    volume->SetLevel(10);
    EXPECT_EQ(volume->GetLevel(), 10);
    // A step at the end still returns true although the level stays, so the return value does not
    // tell whether anything moved.
    EXPECT_TRUE(volume->DoStepUp());
    EXPECT_EQ(volume->GetLevel(), 10);
    volume->SetLevel(0);
    EXPECT_TRUE(volume->DoStepDown());
    EXPECT_EQ(volume->GetLevel(), 0);
    EXPECT_TRUE(volume->DoStepUp());
    EXPECT_EQ(volume->GetLevel(), 1);
    EXPECT_TRUE(volume->DoStepDown());
    EXPECT_EQ(volume->GetLevel(), 0);
    // Direct steps change the level at once and queue nothing, whereas a click queues a command
    // and leaves the level alone.
    EXPECT_EQ(Handler().GetQueueLength(CGUICommandHandler::Queue::Waiting), 0);
}

TEST_F(VolumeTest, BarsStandFromTheLowestUpAtTheCentringTerm) {
    // c = (10 * 6 + 9 * 2 - 100) / 2 = -11 pixels; bar 0 at top + c + 184 - 24 - 20 - 2 - 6.
    const struct {
        float scale;
        int16_t level;
    } cases[] = {{1.0f, 3}, {1.0f, 10}, {2.0f, 3}};
    for (const auto& c : cases) {
        // The scale is set before the volume is loaded, so each case lays out a fresh volume at
        // its own scale.
        Configure(c.scale, c.scale);
        CNavVolume* volume = LoadVolume(Desc(10, c.level));
        ASSERT_NE(volume, nullptr);
        // Works for whole scales only. A scale such as 1.5 would be cut to 1 and give wrong
        // expected positions.
        const int32_t s = static_cast<int32_t>(c.scale);
        gfx->ClearCalls();
        EXPECT_TRUE(volume->DoDraw());
        // The background comes first and the bars follow from the lowest up; the lists are
        // compared in order, so the drawing order is checked too. It starts 20 pixels down, just
        // below the up button. Source sizes stay unscaled while the target rectangle grows with
        // the scale.
        std::vector<std::string> expected = {"BlitImgExt 30,0,0,20,100," + std::to_string(kLeft * s) + "," +
                                             std::to_string((kTop + 20) * s) + "," + std::to_string(20 * s) + "," +
                                             std::to_string(100 * s) + ",255"};
        for (int32_t i = 0; i < 10; ++i) {
            // From the bottom edge this takes off the toggle (24), the down button (20), one
            // spacing (2) and the bar's own height (6). At scale 1 bar 0 lands at 141, and each
            // further bar is 8 pixels higher, 6 for the bar and 2 for the gap, which puts bar 9 at
            // 69.
            const int32_t y = (kTop - 11 + 184 - 24 - 20 - 2 - 6 - i * 8) * s;
            expected.push_back("BlitImgExt " + std::to_string(i < c.level ? 41 : 42) + ",0,0,30,6," +
                               std::to_string((kLeft + 5) * s) + "," + std::to_string(y) + "," +
                               std::to_string(30 * s) + "," + std::to_string(6 * s) + ",255");
        }
        EXPECT_EQ(BlitLines(), expected) << c.scale << " level " << c.level;
        delete volume;
    }
}

TEST_F(VolumeTest, GivesBackExactlyTheImagesItTook) {
    // Taken before any volume exists, so it is the baseline for both the read and the built
    // volume.
    const std::map<int32_t, int32_t> before = UseCounts();
    CNavVolume* read = LoadVolume(Desc(10, 3));
    ASSERT_NE(read, nullptr);
    // Its own: the background and the two bars (the parts hold theirs).
    EXPECT_EQ(Resources().GetImageUseCount(30), before.at(30) + 1);
    EXPECT_EQ(Resources().GetImageUseCount(41), before.at(41) + 1);
    delete read;
    EXPECT_EQ(UseCounts(), before);

    auto* built = new CNavVolume(Px(10), Px(5), 10, 2, kImages, kMuteImages, root.get(), 24);
    // Its own and the down button's face for three states.
    EXPECT_EQ(Resources().GetImageUseCount(36), before.at(36) + 4);
    delete built;
    EXPECT_EQ(UseCounts(), before);
}

// The part ids are written as plain numbers, so renumbering them fails here. Sizes come from the
// face images 31, 36 and 50, and the volume is as wide as its 40 pixel parts.
TEST_F(VolumeTest, BuiltInCodeItMakesItsPartsAndSizesItself) {
    auto* volume = new CNavVolume(Px(10), Px(5), 10, 2, kImages, kMuteImages, root.get(), 24);
    ASSERT_EQ(volume->GetNumberOfChildren(), 3);
    const struct {
        int32_t id, y, width, height;
    } parts[] = {{145, 0, 40, 20}, {146, 122, 40, 20}, {147, 160, 40, 24}};
    for (int32_t i = 0; i < 3; ++i) {
        CGUIObject* part = volume->GetChild(i);
        EXPECT_EQ(part->GetID(), parts[i].id);
        EXPECT_EQ(part->GetRelativeY(), Px(parts[i].y)) << parts[i].id;
        EXPECT_EQ(part->GetWidth(), Px(parts[i].width)) << parts[i].id;
        EXPECT_EQ(part->GetHeight(), Px(parts[i].height)) << parts[i].id;
    }
    auto* mute = dynamic_cast<CNavGenericButtonToggle*>(volume->GetChild(2));
    ASSERT_NE(mute, nullptr);
    EXPECT_EQ(mute->GetToggleImages()[0], 50);
    EXPECT_EQ(volume->GetWidth(), Px(40));
    // 24 + 20 + 20 + 10 * 6 + 9 * 2 + 7.
    EXPECT_EQ(volume->GetHeight(), Px(149));
    EXPECT_FALSE(volume->IsDisabled());
    EXPECT_FALSE(volume->HasFocussableFlag());
    EXPECT_EQ(volume->GetStepCount(), 10);
    EXPECT_EQ(volume->GetLevel(), 0);
    delete volume;
}

TEST_F(VolumeTest, WithoutStepsAClickLogsAndQueuesNothing) {
    // The constructor accepts a step count of 0, which the stream reader refuses. The click
    // therefore has to catch it itself before dividing 100 by the count.
    auto* volume = new CNavVolume(Px(kLeft), Px(kTop), 0, 2, kImages, kMuteImages, root.get(), 24);
    // This volume did not come through LoadVolume, so it needs its own placing draw before the tap
    // can hit the up button.
    Place();
    EXPECT_EQ(Tap(kPartX, kTop + 10), Strings{});
    EXPECT_TRUE(Logged("CNavVolume::DoClick: The step count 0 gives no volume step.\n")) << errors.Last();
    delete volume;
}

TEST_F(VolumeTest, BadStreamsFailTheReadAndOutOfRangeLevelsBecomeZero) {
    std::vector<GuiObjectDesc> twoParts = Parts();
    twoParts.pop_back();
    std::vector<GuiObjectDesc> plainThird = Parts();
    // Same place, size and id as the real toggle but a plain object, so only a check of the type
    // can refuse it.
    plainThird[2] = testsupport::GuiPlain(0, 160, 40, 24, CNavVolume::kMuteToggle);
    testsupport::NavVolumeDesc newer = Desc(10, 3);
    newer.version = 2;
    const struct {
        testsupport::NavVolumeDesc desc;
        std::string error;
    } cases[] = {
        {newer,
         "CNavVolume::ReadFromStream: Incompatible class version! Current version is 1, read version is 2. \n"},
        {Desc(0, 0), "CNavVolume::ReadFromStream: The step count 0 is outside 1 to 100.\n"},
        {Desc(-3, 0), "CNavVolume::ReadFromStream: The step count -3 is outside 1 to 100.\n"},
        {Desc(101, 0), "CNavVolume::ReadFromStream: The step count 101 is outside 1 to 100.\n"},
        {Desc(10, 3, twoParts),
         "CNavVolume::ReadFromStream: The up and down buttons and the mute toggle are needed, 2 children were "
         "read.\n"},
        {Desc(10, 3, plainThird), "CNavVolume::ReadFromStream: Child 2 is not a toggle button.\n"},
    };
    const std::map<int32_t, int32_t> before = UseCounts();
    for (const auto& c : cases) {
        errors.Clear();
        EXPECT_EQ(LoadVolume(c.desc), nullptr) << c.error;
        EXPECT_TRUE(Logged(c.error)) << errors.Last();
        // A read that fails part of the way must also release the images it had already taken.
        EXPECT_EQ(UseCounts(), before) << c.error;
    }
    // A level just outside 0 to 10 does not fail the read as a bad step count does; the volume
    // loads with level 0.
    for (int16_t level : {-1, 11}) {
        CNavVolume* volume = LoadVolume(Desc(10, level));
        ASSERT_NE(volume, nullptr);
        EXPECT_EQ(volume->GetLevel(), 0) << level;
        delete volume;
    }
    // A spacing at the end of the range draws its ten bars (UBSan watches the sums).
    testsupport::NavVolumeDesc wide = Desc(10, 3);
    // Nine such gaps exceed 32 bits by far, so the layout sums have to cope with values beyond
    // int32_t.
    wide.barSpacing = INT32_MAX;
    CNavVolume* volume = LoadVolume(wide);
    ASSERT_NE(volume, nullptr);
    EXPECT_TRUE(volume->DoDraw());
    // One background and ten bars.
    EXPECT_EQ(Blits().size(), 11u);
    delete volume;
}

}  // namespace volumetest
