/*
 * Drives a toggle button through direct DoClick calls and simulated pointer and key events, and
 * checks which background and icon each state blits. Backgrounds and icons have distinct numbers,
 * so the pair drawn identifies the state. A logging parent shows that the toggle flips itself and
 * still passes the click on. Further tests cover the stored order of the images, their use counts,
 * loading from a stream, the icon offset and recovery from an image that fails to draw.
 */
#include "app/controls/buttons/CNavGenericButtonToggle.h"

#include <gtest/gtest.h>

#include "gui/framework/CGUICommandHandler.h"
#include "tests/app/controls/ControlsFixture.h"

namespace {

using testsupport::KeyEvent;
using testsupport::MoveEvent;
using testsupport::PressEvent;
using testsupport::ReleaseEvent;

constexpr int32_t kToggleKey = 65;

class ToggleButtonTest : public NavControlsTest {
protected:
    void SetUp() override {
        NavControlsTest::SetUp();
        // Toggle backgrounds 1..7, toggle icons 21..25, generic images none.
        for (int32_t icon = 21; icon <= 25; ++icon) {
            Resources().SetImageFile(CGUIString("toggle.png"), icon, false);
            gfx->SetImageSize(icon, 4, 4);
        }
    }
    // In a logging parent at (0, 0), 200 x 100; the toggle at (10, 10), 50 x 20.
    CNavGenericButtonToggle* MakeToggle() {
        parent = new testsupport::LoggingComposite(log, "P", 0, 0, 200, 100, root.get(), 1);
        // The third and fourth arguments, Px(1) and Px(2), are the icon offset, not a size.
        auto* toggle = new CNavGenericButtonToggle(Px(10), Px(10), Px(1), Px(2), Px(50), Px(20), CGUIString(""),
                                                   CGUIString(""), parent, 2, nullptr);
        // Unselected standard, focused, pressed; selected standard, focused, pressed; grayed.
        toggle->SetToggleImages(1, 6, 7, 3, 4, 5, 2);
        toggle->SetToggleIcons(21, 25, 23, 24, 22);
        return toggle;
    }
    // The toggle's own background and icon of a draw (the generic images are 0).
    std::vector<int32_t> Drawn(CNavGenericButtonToggle& toggle) {
        // Earlier blits have to go first, or the exact comparisons in the tests would also see
        // them.
        gfx->ClearCalls();
        EXPECT_TRUE(toggle.DoDraw());
        return Blits();
    }
    void Click() {
        Send(PressEvent(20, 15));
        Send(ReleaseEvent(20, 15));
    }

    testsupport::ReactionLog log;
    testsupport::LoggingComposite* parent = nullptr;
};

TEST_F(ToggleButtonTest, ClickFlipsLeavesTheClickToTheParentAndPostsNothing) {
    CNavGenericButtonToggle* toggle = MakeToggle();
    testsupport::ProbeCommand* command = probe.Make("go");
    toggle->SetCommand(command);
    EXPECT_FALSE(toggle->IsSelected());
    // False means the click is not used up, so the parent gets it too; the state flips all the
    // same.
    EXPECT_FALSE(toggle->DoClick(0, 0));
    EXPECT_TRUE(toggle->IsSelected());
    Click();
    EXPECT_FALSE(toggle->IsSelected());
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "P Click " + std::to_string(Px(20)) + "," + std::to_string(Px(15)));
    // The toggle has flipped twice by now, yet the command set above was not queued.
    EXPECT_TRUE(probe.In(CGUICommandHandler::Queue::Waiting).empty());
}

TEST_F(ToggleButtonTest, StateChoosesItsImages) {
    CNavGenericButtonToggle* toggle = MakeToggle();
    EXPECT_EQ(Drawn(*toggle), (std::vector<int32_t>{1, 21}));
    Send(MoveEvent(20, 15));  // highlighted has no images of its own
    EXPECT_EQ(Drawn(*toggle), (std::vector<int32_t>{1, 21}));
    Send(PressEvent(20, 15));
    // While pressed, the unselected pair is 7 and 25. The direct DoClick then flips the state with
    // the button still held, which gives the selected pressed pair 5 and 24.
    EXPECT_EQ(Drawn(*toggle), (std::vector<int32_t>{7, 25}));
    static_cast<void>(toggle->DoClick(0, 0));
    EXPECT_EQ(Drawn(*toggle), (std::vector<int32_t>{5, 24}));
    // Releasing over it clicks again: unselected.
    Send(ReleaseEvent(20, 15));
    EXPECT_EQ(Drawn(*toggle), (std::vector<int32_t>{1, 21}));
    static_cast<void>(toggle->DoClick(0, 0));
    EXPECT_EQ(Drawn(*toggle), (std::vector<int32_t>{3, 23}));
}

TEST_F(ToggleButtonTest, GrayedAndDisabledLookTheSameInBothStates) {
    CNavGenericButtonToggle* toggle = MakeToggle();
    toggle->SetGrayedOut(true);
    // A single pair, 2 and 22, covers grayed in both states, and the disabled flag alone selects
    // it as well.
    EXPECT_EQ(Drawn(*toggle), (std::vector<int32_t>{2, 22}));
    static_cast<void>(toggle->DoClick(0, 0));
    EXPECT_EQ(Drawn(*toggle), (std::vector<int32_t>{2, 22}));
    toggle->SetGrayedOut(false);
    toggle->SetDisabled(true);
    EXPECT_EQ(Drawn(*toggle), (std::vector<int32_t>{2, 22}));
}

TEST_F(ToggleButtonTest, FocusedBackgroundOnlyAfterKeyInput) {
    CNavGenericButtonToggle* toggle = MakeToggle();
    ASSERT_TRUE(toggle->RequestFocus());
    // The point (150, 80) is outside the toggle but inside its parent. It makes pointer movement
    // the latest input, so the focused toggle keeps its standard background.
    Send(MoveEvent(150, 80));
    EXPECT_EQ(Drawn(*toggle), (std::vector<int32_t>{1, 21}));
    Send(KeyEvent(kToggleKey));
    // There is no focused icon: the background changes from 1 to 6 while icon 21 stays, and after
    // the flip icon 23 goes with background 4.
    EXPECT_EQ(Drawn(*toggle), (std::vector<int32_t>{6, 21}));
    static_cast<void>(toggle->DoClick(0, 0));
    EXPECT_EQ(Drawn(*toggle), (std::vector<int32_t>{4, 23}));
}

TEST_F(ToggleButtonTest, SetToggleImagesStoresFieldOrderAndInvalidates) {
    CNavGenericButtonToggle* toggle = MakeToggle();
    // Cleared first so that a valid rectangle afterwards can only come from the setter.
    gfx->ResetInvalidatedRect();
    // Unselected standard, focused, pressed; selected standard, focused, pressed; grayed.
    toggle->SetToggleImages(31, 32, 33, 34, 35, 36, 37);
    // The stored order differs from the argument order: the grayed image, passed last as 37, lands
    // second, and the unselected focused and pressed ones, 32 and 33, move to the end.
    EXPECT_EQ(toggle->GetToggleImages(), (std::array<int32_t, 7>{31, 37, 34, 35, 36, 32, 33}));
    EXPECT_TRUE(gfx->GetInvalidatedRect().IsValid());
    for (int32_t image = 1; image <= 7; ++image) EXPECT_EQ(Resources().GetImageUseCount(image), 0);
    gfx->ResetInvalidatedRect();
    toggle->SetToggleIcons(41, 42, 43, 44, 45);
    EXPECT_EQ(toggle->GetToggleIcons(), (std::array<int32_t, 5>{41, 45, 43, 44, 42}));
    EXPECT_TRUE(gfx->GetInvalidatedRect().IsValid());
    delete toggle;
    for (int32_t image : {31, 37, 41, 45}) EXPECT_EQ(Resources().GetImageUseCount(image), 0);
}

TEST_F(ToggleButtonTest, StreamedToggleHasNoLabelCommandOrGenericImages) {
    testsupport::NavGenericButtonToggleDesc desc;
    desc.backgrounds = {1, 2, 3, 4, 5, 6, 7};
    desc.icons = {21, 22, 23, 24, 25};
    desc.object = testsupport::GuiPlain(10, 10, 50, 20, 9);
    auto toggle = LoadAs<CNavGenericButtonToggle>(desc, &testsupport::WriteNavGenericButtonToggleElement);
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->GetLabel(), nullptr);
    EXPECT_EQ(toggle->GetSecondLabel(), nullptr);
    EXPECT_EQ(toggle->GetCommand(), nullptr);
    EXPECT_EQ(toggle->GetStandardImage(), 0);
    EXPECT_EQ(toggle->GetIconImages(), (std::array<int32_t, 5>{}));
    // The stream lists images in the stored order, not in that of SetToggleImages, so the numbers
    // come back as written.
    EXPECT_EQ(toggle->GetToggleImages(), (std::array<int32_t, 7>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(toggle->GetToggleIcons(), (std::array<int32_t, 5>{21, 22, 23, 24, 25}));
    EXPECT_EQ(toggle->GetID(), 9);
}

TEST_F(ToggleButtonTest, CodeBuiltToggleTakesTheIconOffsetUnscaled) {
    Configure(0.5f, 0.5f);
    auto* toggle = new CNavGenericButtonToggle(0, 0, Px(6), Px(8), Px(50), Px(20), CGUIString("a"), CGUIString("b"),
                                               root.get(), 2, nullptr);
    // With factors of 0.5 configured, the offset still comes back as Px(6) rather than half of it.
    EXPECT_EQ(toggle->GetToggleIconXOffset(), Px(6));
    EXPECT_EQ(toggle->GetToggleIconYOffset(), Px(8));
    EXPECT_FALSE(toggle->HasLabelShadow());
    toggle->SetToggleIconOffset(Px(3), Px(5));
    EXPECT_EQ(toggle->GetToggleIconXOffset(), Px(3));
}

TEST_F(ToggleButtonTest, FailingImageLogsOnceAndTheNextDrawTriesAgain) {
    CNavGenericButtonToggle* toggle = MakeToggle();
    gfx->SetFailingImage(21);
    // The background is blitted before the icon, so it still appears when icon 21 fails, and
    // DoDraw returns true even then.
    EXPECT_EQ(Drawn(*toggle), (std::vector<int32_t>{1}));
    EXPECT_EQ(errors.Last(),
              "CNavGenericButtonToggle::DoDraw(): Problem with blitting images! Not set or standard image not loaded.\n");
    gfx->SetFailingImage(0);
    EXPECT_EQ(Drawn(*toggle), (std::vector<int32_t>{1, 21}));
}

}  // namespace
