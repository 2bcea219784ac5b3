/*
 * Runs the free-area command directly on a 480 by 272 pixel map area and checks the rectangle it
 * hands back. Tests place controls in the area, or show, hide and remove existing objects, then
 * call Do and read the result through one helper. Coordinates are fixed-point, and the edges are
 * compared with a tolerance of one or two pixels. A run that finds nothing to hand over or fails
 * is recognised by an invalid rectangle, and failures also by their log lines.
 */
#include <gtest/gtest.h>

#include "app/dialogs/commands/CNavCalcCtrlFreeCommand.h"
#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/CGUIRect.h"
#include "tests/app/dialogs/commands/MapCommandsFixture.h"

namespace mapcommandstest {
namespace {

// Whole pixels to fixed-point with 16 fractional bits: Px(1) is 65536 and Px(480) is 31457280.
// Plain pixel numbers must not be mixed with these values.
constexpr int32_t Px(int32_t value) { return value << 16; }
constexpr int32_t kOnePixel = Px(1);

class CalcCtrlFreeTest : public MapCommandsTest {
protected:
    void SetUp() override {
        MapCommandsTest::SetUp();
        // Mode 0 lets the command calculate; in mode 3 it would hand over no rectangle.
        SetMapMode(0);
    }
    // A control at whole-pixel coordinates inside the map area.
    CGUIObject* AddControl(int32_t id, int32_t x, int32_t y, int32_t w, int32_t h, CGUICompositeObject* parent = nullptr) {
        auto* object = new CGUIObject(Px(x), Px(y), Px(w), Px(h), parent ? parent : Area(), id);
        // The tests compare absolute rectangles, so the position is updated once the parent is
        // set.
        object->UpdateAbsolutePosition();
        return object;
    }
    CGUICompositeObject* Area() { return static_cast<CGUICompositeObject*>(&Obj(163)); }
    // The same command object serves repeated runs within a test, so a second result must not
    // depend on the first.
    CGUIRect Run() {
        command.Do();
        return command.GetFreeArea();
    }

    CNavCalcCtrlFreeCommand command;
};

TEST_F(CalcCtrlFreeTest, AFreeMapAreaGivesTheContainerWithinOnePixel) {
    const CGUIRect free = Run();
    ASSERT_TRUE(free.IsValid());
    EXPECT_LE(free.GetX1(), kOnePixel);
    EXPECT_LE(free.GetY1(), kOnePixel);
    // With the upper bound below, the right edge must lie between 479 and 480 pixels.
    EXPECT_GE(free.GetX2(), Px(480) - kOnePixel);
    EXPECT_GE(free.GetY2(), Px(272) - kOnePixel);
    EXPECT_LE(free.GetX2(), Px(480));
    EXPECT_LE(free.GetY2(), Px(272));
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(CalcCtrlFreeTest, AControlByTheCentreLeavesARectangleBesideIt) {
    // Right of the centre (240, 136), over most of the screen's height.
    CGUIObject* control = AddControl(900, 250, 20, 80, 200);
    const CGUIRect free = Run();
    ASSERT_TRUE(free.IsValid());
    EXPECT_FALSE(free.Overlaps(control->GetAbsoluteRect()));
    EXPECT_LE(free.GetX2(), Px(250));
    EXPECT_GE(free.GetX2(), Px(248));
    EXPECT_LE(free.GetX1(), kOnePixel);
}

TEST_F(CalcCtrlFreeTest, AControlOverTheExactCentreIsNeverOverlapped) {
    // The start rectangle is empty and so free; what grows from it stays off the control.
    CGUIObject* control = AddControl(900, 200, 100, 80, 60);
    const CGUIRect free = Run();
    EXPECT_FALSE(free.Overlaps(control->GetAbsoluteRect()));
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(CalcCtrlFreeTest, HiddenClickThroughCompositesAreSkippedAndSolidOnesCountWhole) {
    // Hidden, click-through, with a child over the centre: ignored.
    auto* hidden = new CGUICompositeObject(0, 0, Px(480), Px(272), Area(), 901);
    hidden->SetClickThrough(true);
    AddControl(902, 200, 100, 80, 60, hidden);
    hidden->SetInvisible(true);
    CGUIRect free = Run();
    // 478 of 480 pixels allows one pixel of loss on either side.
    EXPECT_GE(free.GetX2() - free.GetX1(), Px(478));

    // Visible and solid, with its only child far off the centre: blocks its whole rectangle.
    hidden->SetInvisible(false);
    hidden->SetClickThrough(false);
    // Detached before the delete, so the area keeps no pointer to a deleted child for the next
    // run.
    Area()->RemoveObject(hidden);
    delete hidden;
    auto* solid = new CGUICompositeObject(Px(300), 0, Px(180), Px(272), Area(), 903);
    solid->UpdateAbsolutePosition();
    // The child covers just x 300 to 310 at the top. If it alone counted, the area could extend
    // past 300 below it, so the limit checked here comes from the parent's rectangle.
    AddControl(904, 0, 0, 10, 10, solid);
    free = Run();
    EXPECT_FALSE(free.Overlaps(solid->GetAbsoluteRect()));
    EXPECT_LE(free.GetX2(), Px(300));
    EXPECT_GE(free.GetX2(), Px(298));
}

TEST_F(CalcCtrlFreeTest, VisibleOverlaysLimitTheArea) {
    Obj(156).SetInvisible(false);  // the toolbox menu, 20 x 20 at the origin
    auto& volume = Obj(162);
    volume.SetInvisible(false);
    const CGUIRect free = Run();
    EXPECT_FALSE(free.Overlaps(Obj(156).GetAbsoluteRect()));
    EXPECT_FALSE(free.Overlaps(volume.GetAbsoluteRect()));
}

TEST_F(CalcCtrlFreeTest, ModeThreeHandsNothingOverAndMissingObjectsAreLogged) {
    SetMapMode(3);
    EXPECT_FALSE(Run().IsValid());
    // Zero checks show that the command stopped before it tested a single rectangle, and did so
    // without an error.
    EXPECT_EQ(command.GetAreaChecks(), 0);
    EXPECT_TRUE(errors.Errors().empty());

    SetMapMode(0);
    // A missing object, unlike mode 3, is a failure: the cause is logged first and the catch
    // message second.
    Remove(183);
    EXPECT_FALSE(Run().IsValid());
    EXPECT_EQ(errors.Errors(), (std::vector<std::string>{"CNavCalcCtrlFreeCommand::Do(): one of the pointersis NULL.\n",
                                                      "CNavCalcCtrlFreeCommand::Do(): Something wrong in this function.\n"}));
}

TEST_F(CalcCtrlFreeTest, AMissingOverlayEndsTheRunWithTheCatchMessage) {
    Remove(156);
    EXPECT_FALSE(Run().IsValid());
    // Guards the access to the last entry; the lines before the catch message are left open.
    ASSERT_GE(errors.Errors().size(), 2u);
    EXPECT_EQ(errors.Last(), "CNavCalcCtrlFreeCommand::Do(): Something wrong in this function.\n");
}

}  // namespace
}  // namespace mapcommandstest
