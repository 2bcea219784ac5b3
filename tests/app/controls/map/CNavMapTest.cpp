// The map control: its stream, the pan with its preview, the zoom rectangle, tap-to-focus,
// the navigation view's click and gestures, the modes that take no touches, drawing with
// the map bitmap held and given back, and the gesture driver's life.
#include <atomic>
#include <functional>
#include <thread>

#include "tests/app/controls/map/NavMapFixture.h"
#include "tests/support/RealWait.h"

namespace {

using testsupport::MoveEvent;
using testsupport::PressEvent;
using testsupport::ReleaseEvent;
using Names = std::vector<std::string>;

// R = (20, 10, 220, 110).
TEST_F(NavMapTest, TheStreamGivesTheClickCommandAndTheChildrenAndRefusesVersionTwo) {
    EXPECT_EQ(map->GetID(), 159);
    EXPECT_EQ(map->GetNumberOfChildren(), 1);
    EXPECT_EQ(map->GetObjectByID(160), map->GetChild(0));
    ASSERT_NE(map->GetClickCommand(), nullptr);
    EXPECT_EQ(map->GetMapMode(), CNavMap::kScrollingMode);
    EXPECT_EQ(map->GetPreviousMapMode(), CNavMap::kScrollingMode);
    EXPECT_TRUE(map->GetMoveTool());
    EXPECT_EQ(map->GetDragState(), CNavMap::kIdle);
    EXPECT_EQ(map->GetTriggerID(), 0);
    EXPECT_EQ(map->GetNavigationView(), 0);
    EXPECT_FALSE(map->GetRouteModeFlag());
    EXPECT_EQ(gestures->OpenCount(), 1);

    errors.Clear();
    EXPECT_THROW(LoadMap(kClickCommandId, 2), CGUIException);
    EXPECT_TRUE(Logged("CNavMap::ReadFromStream: Incompatible class version! Current version is 1, read version is 2.\n"));
    EXPECT_EQ(Queued(), Names{});
    EXPECT_EQ(gestures->OpenCount(), 1) << "the refused control closed its device again";
}

TEST_F(NavMapTest, APanWithinFivePixelsEndsAsATapThatMovesTheReleasePointToTheFocusPoint) {
    map->SetFocusPoint(Px(30), Px(40));
    Send(PressEvent(100, 50));
    Send(MoveEvent(103, 52));
    Send(MoveEvent(105, 55));
    EXPECT_EQ(map->GetDragState(), CNavMap::kPanning);
    Send(ReleaseEvent(105, 55));
    // The release point (105, 55) goes to (30, 40): R shifted by (75, 15).
    EXPECT_EQ(Queued(), (Names{"ShowMapArea 95,25,295,125", "ResumeMapDrawing"}));
    EXPECT_EQ(core->suspends, std::vector<bool>{true});
    EXPECT_FALSE(map->IsDragging());
    EXPECT_EQ(map->GetDragOffsetX(), 0);
}

TEST_F(NavMapTest, ALongerPanPreviewsTheOldBitmapOnWhiteUntilTheNewOneIsThereAndTheFingerIsUp) {
    CGfxWrapeGMLwin& device = UseScreen();
    GiveMapBitmap(device.ScreenTarget()->MakeColour(0, 0, 255));
    const uint32_t blue = 0x001F, white = 0xFFFF, black = 0;
    Send(PressEvent(100, 50));
    Send(MoveEvent(106, 53));
    ASSERT_TRUE(map->IsPressed());
    ASSERT_TRUE(map->DoDraw());
    // The old bitmap 6 px right and 3 px down, on white, and nothing outside R.
    EXPECT_EQ(ScreenPixel(25, 12), white);
    EXPECT_EQ(ScreenPixel(30, 12), white);
    EXPECT_EQ(ScreenPixel(26, 13), blue);
    EXPECT_EQ(ScreenPixel(219, 109), blue);
    EXPECT_EQ(ScreenPixel(19, 50), black);
    EXPECT_EQ(ScreenPixel(221, 50), black);
    EXPECT_EQ(ScreenPixel(100, 111), black);

    map->SetDrawMapImage(true);
    ASSERT_TRUE(map->DoDraw());
    EXPECT_EQ(ScreenPixel(25, 12), white) << "the preview stays while the finger is down";
    Send(ReleaseEvent(106, 53));
    // The map follows the finger: R shifted by (-6, -3); the preview waits for the bitmap.
    EXPECT_EQ(Queued(), (Names{"ShowMapArea 14,7,214,107", "ResumeMapDrawing"}));
    EXPECT_EQ(map->GetDragState(), CNavMap::kPanning);
    ASSERT_TRUE(map->DoDraw());
    EXPECT_EQ(map->GetDragState(), CNavMap::kIdle);
    EXPECT_FALSE(map->IsDragging());
    EXPECT_EQ(ScreenPixel(20, 10), blue);
    EXPECT_EQ(core->mapLocks, 3);
    EXPECT_EQ(core->mapUnlocks, 3);
}

TEST_F(NavMapTest, ThePreviewIsWhiteWhereverASmallerBitmapLeavesTheMapBare) {
    CGfxWrapeGMLwin& device = UseScreen();
    GiveMapBitmap(device.ScreenTarget()->MakeColour(0, 0, 255), 100, 52);
    Send(PressEvent(100, 50));
    Send(MoveEvent(94, 48));  // the bitmap at (14, 8), cut to R
    ASSERT_TRUE(map->DoDraw());
    const uint32_t blue = 0x001F, white = 0xFFFF;
    EXPECT_EQ(ScreenPixel(20, 10), blue);
    EXPECT_EQ(ScreenPixel(113, 59), blue);
    EXPECT_EQ(ScreenPixel(114, 30), white);
    EXPECT_EQ(ScreenPixel(219, 30), white);
    EXPECT_EQ(ScreenPixel(50, 60), white);
    EXPECT_EQ(ScreenPixel(219, 109), white);
    EXPECT_EQ(ScreenPixel(221, 109), 0u);
}

TEST_F(NavMapTest, WithoutTheMoveToolADragDrawsTheRubberBandAndZoomsToIt) {
    map->SetMoveTool(false);
    Send(PressEvent(30, 20));
    Send(MoveEvent(50, 40));
    Send(MoveEvent(60, 40));
    gfx->ClearCalls();
    ASSERT_TRUE(map->DoDraw());
    EXPECT_EQ(gfx->Calls(), (Names{"SetCliprect 20,10,220,110", "SetForegroundColor 200,200,200",
                                   "FilledRect 20,10,220,110", "SetForegroundColor 0,0,0", "Rect 30,20,60,40",
                                   "SetForegroundColor 255,255,255", "Rect 32,22,62,42"}));
    Send(ReleaseEvent(60, 40));
    EXPECT_EQ(Queued(), Names{"ShowMapArea 30,20,60,40"});
    EXPECT_EQ(core->suspends, (std::vector<bool>{true, false})) << "resumed at once";
    map->SetDrawMapImage(true);
    gfx->ClearCalls();
    ASSERT_TRUE(map->DoDraw());
    EXPECT_EQ(gfx->CallsStartingWith("Rect"), Names{});
    EXPECT_EQ(map->GetDragState(), CNavMap::kIdle);
}

TEST_F(NavMapTest, ATapMovesTheTappedPointToTheFocusPointAndShowsTheBottomField) {
    Send(PressEvent(70, 40));
    Send(ReleaseEvent(70, 40));
    // Focus (0, 0): the tapped point goes to the top left corner.
    EXPECT_EQ(Queued(), Names{"ShowMapArea 90,50,290,150"});
    EXPECT_EQ(core->suspends, std::vector<bool>{});
    EXPECT_FALSE(root->GetObjectByID(193)->IsInvisible());

    delete root->GetObjectByID(193);  // leaves the root as it goes
    EXPECT_THROW(map->DoClick(Px(70), Px(40)), CGUIException);
    EXPECT_TRUE(Logged("CGeneralHelper::GetAndCheckObjectByID: The pointer of the object with ID 193 is NULL.\n"));
    EXPECT_EQ(Queued(), Names{"ShowMapArea 90,50,290,150"});
}

TEST_F(NavMapTest, InTheNavigationViewATapWithinTwentyPixelsRunsTheClickCommand) {
    map->SetMapMode(CNavMap::kNavigationView);
    struct Case {
        int32_t x, y;
        bool handled;
    };
    for (const Case& c : {Case{120, 120, true}, Case{80, 80, true}, Case{121, 100, false}, Case{100, 79, false}}) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        ASSERT_TRUE(map->DoButtonDown(Px(100), Px(100)));
        EXPECT_EQ(map->DoClick(Px(c.x), Px(c.y)), c.handled);
        EXPECT_EQ(Queued(), c.handled ? Names{"click"} : Names{});
        CGUICommandHandler::GetInstance()->Process();
    }
    // A click without a button-down measures from (0, 0).
    CNavMap fresh(0, 0, Px(50), Px(50), nullptr, 7, probe.Make("other click"));
    fresh.SetMapMode(CNavMap::kNavigationView);
    EXPECT_TRUE(fresh.DoClick(Px(20), Px(20)));
    EXPECT_FALSE(fresh.DoClick(Px(21), Px(0)));
}

TEST_F(NavMapTest, GesturesOfTheNavigationViewQueueTheirCommands) {
    struct Case {
        int32_t code;
        bool bluetooth;
        Names queued;
    };
    const Case cases[] = {
        {2003, false, {"LoadPopup 125,149,0,0 FastAccess 2,0,0"}},
        {2005, false, {"LoadPopup 125,149,0,0 FastAccess 2,1,0"}},
        {2007, false, {"LoadPopup 125,149,0,0 FastAccess 2,2,0"}},
        {4001, false, {"NavigateHome"}},
        {4002, true, {"CallPreset 681,3"}},
        {4002, false, {}},
        {2004, true, {}},
    };
    map->SetMapMode(CNavMap::kNavigationView);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        UseBluetooth(c.bluetooth);
        SearchManager::GetInstance()->SetUseSearchCentre(1);
        ASSERT_TRUE(CDialogStateStack::GetInstance()->SetTargetActionMode(3));
        gestures->SetResultCode(c.code);
        // Released far from the press: the gesture alone.
        ASSERT_TRUE(map->DoButtonDown(0, 0));
        EXPECT_FALSE(map->DoClick(Px(200), Px(100)));
        EXPECT_EQ(Queued(), c.queued);
        const bool nearby = c.code / 1000 == 2 && c.code % 2 == 1;
        EXPECT_EQ(CDialogStateStack::GetInstance()->GetTargetActionMode(), nearby ? 0 : 3);
        EXPECT_EQ(SearchManager::GetInstance()->GetUseSearchCentre(), nearby ? 0 : 1);
        CGUICommandHandler::GetInstance()->Process();
    }
}

TEST_F(NavMapTest, AnEmptyCreatorSlotLogsAndMakesNothingAndLeavesNoCommandBehind) {
    map->SetMapMode(CNavMap::kNavigationView);
    upper::navLoadPopupCmdFor.Clear();
    ControlCommandMaker::zorvatNavigateHomeCmd.Clear();
    for (const int32_t code : {2005, 4001}) {
        gestures->SetResultCode(code);
        EXPECT_FALSE(map->DoClick(Px(200), Px(100)));
    }
    EXPECT_EQ(errors.Errors(), (Names{"UpperClasses: no creator for CNavLoadPopupCmd.\n",
                                      "UpperClasses: no creator for CZorvatNavigateHomeCmd.\n"}));
    EXPECT_EQ(Queued(), Names{});
    EXPECT_TRUE(probe.Deleted("FastAccess 2,1,0")) << "the popup's choice goes when the popup is not made";
}

TEST_F(NavMapTest, TheGestureStartGoesOutOncePerTouchAndNeverWithoutTheDevice) {
    map->SetMapMode(CNavMap::kNavigationView);
    gestures->ClearRequests();
    const auto touch = [&] {
        ASSERT_TRUE(map->DoDrag(Px(1), 0, Px(50), Px(50)));
        ASSERT_TRUE(map->DoDrag(Px(1), 0, Px(51), Px(50)));
        map->DoClick(Px(51), Px(50));
    };
    touch();
    touch();
    EXPECT_EQ(gestures->Requests(), (std::vector<uint32_t>{0, 1, 0, 1}));
    gestures->ClearRequests();
    gestures->SetStartFails(true);
    touch();
    EXPECT_EQ(gestures->Requests(), (std::vector<uint32_t>{0, 0, 1})) << "a failed start is tried again";
    EXPECT_EQ(core->suspends, std::vector<bool>{}) << "the navigation view never pans";

    gestures->ClearRequests();
    gestures->SetOpenFails(true);
    CNavMap unopened;
    EXPECT_EQ(gestures->OpenCount(), 1);
    unopened.SetMapMode(CNavMap::kNavigationView);
    unopened.SetClickCommand(probe.Make("unopened click"));
    EXPECT_TRUE(unopened.DoDrag(Px(1), 0, Px(5), Px(5)));
    EXPECT_TRUE(unopened.DoClick(Px(5), Px(5)));
    EXPECT_EQ(gestures->Requests(), std::vector<uint32_t>{});
    EXPECT_EQ(Queued(), Names{"unopened click"});
}

TEST_F(NavMapTest, TheCalculateRouteModeTakesTouchesOnlyWithItsInputAndOtherModesThrow) {
    map->SetMapMode(CNavMap::kCalculateRouteMode);
    EXPECT_EQ(map->GetPreviousMapMode(), CNavMap::kScrollingMode);
    EXPECT_TRUE(map->DoDrag(Px(10), 0, Px(60), Px(40)));
    EXPECT_TRUE(map->DoButtonUp(Px(60), Px(40)));
    EXPECT_TRUE(map->DoClick(Px(60), Px(40)));
    EXPECT_EQ(Queued(), Names{});
    EXPECT_EQ(core->suspends, std::vector<bool>{});
    EXPECT_EQ(map->GetDragState(), CNavMap::kIdle);

    map->SetCalcModeInput(true);
    EXPECT_TRUE(map->DoDrag(Px(10), 0, Px(60), Px(40)));
    EXPECT_EQ(core->suspends, std::vector<bool>{true});
    EXPECT_TRUE(map->DoButtonUp(Px(60), Px(40)));
    EXPECT_EQ(Queued(), (Names{"ShowMapArea 10,10,210,110", "ResumeMapDrawing"}));

    map->SetMapMode(3);
    struct Case {
        std::function<void()> call;
        std::string message;
    };
    const Case cases[] = {
        {[&] { map->DoDrag(0, 0, 0, 0); }, "CNavMap::DoDrag: the mode of map is not right.\n"},
        {[&] { map->DoClick(0, 0); }, "CNavMap::DoClick: The map mode is not correct.\n"},
        {[&] { map->DoButtonUp(0, 0); }, "CNavMap::DoButtonUp: The map mode is not correct.\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(ThrownText(c.call), c.message);
}

TEST_F(NavMapTest, DrawingGivesTheBitmapBackOncePerTakingAlsoWithoutOneAndWhenTheBlitFails) {
    ASSERT_TRUE(map->DoDraw());
    EXPECT_EQ(gfx->CallsStartingWith("FilledRect"), Names{"FilledRect 20,10,220,110"});
    EXPECT_EQ(gfx->CallsStartingWith("SetForegroundColor"), Names{"SetForegroundColor 200,200,200"});
    EXPECT_EQ(core->mapLocks, 1);
    EXPECT_EQ(core->mapUnlocks, 1);

    // The recording wrapper has no screen to blit on.
    GiveMapBitmap(0);
    errors.Clear();
    EXPECT_FALSE(map->DoDraw());
    EXPECT_EQ(errors.Errors(),
              Names{"CNavMap::DoDraw: Problem with blitting images! Not set or standard image not loaded.\n"});
    EXPECT_EQ(core->mapLocks, 2);
    EXPECT_EQ(core->mapUnlocks, 2);
    std::atomic<bool> locked{false};
    std::thread drawingThread([&] {
        core->mapBitmapLock.Enter();
        locked = true;
        core->mapBitmapLock.Leave();
    });
    EXPECT_TRUE(testsupport::WaitReally([&] { return locked.load(); }));
    drawingThread.join();
}

TEST_F(NavMapTest, TheAlwaysDrawFlagCountsEveryRedrawAsANewBitmap) {
    Send(PressEvent(100, 50));
    Send(MoveEvent(120, 50));
    Send(ReleaseEvent(120, 50));
    map->SetAlwaysDrawImage(true);
    map->RequestRedraw();
    ASSERT_TRUE(map->DoDraw());
    EXPECT_EQ(map->GetDragState(), CNavMap::kIdle);
}

TEST_F(NavMapTest, DestroyingTheControlClosesTheDeviceAndRemovesTheClickCommand) {
    ASSERT_EQ(gestures->OpenCount(), 1);
    root->RemoveObject(map);
    delete map;
    map = nullptr;
    EXPECT_EQ(gestures->OpenCount(), 0);
    EXPECT_TRUE(probe.Deleted("click"));
    CNavMap second;
    EXPECT_EQ(gestures->OpenCount(), 1);
}

}  // namespace
