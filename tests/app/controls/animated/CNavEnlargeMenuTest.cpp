/*
 * Opens and closes a sliding menu step by step and checks its size, position, visibility and timer
 * registration. Open makes the menu visible and registers it; DoAnimate then changes the size
 * until the menu is fully open or closed, where the registration ends. Growing left or up also
 * moves the origin, so that the opposite edge stays in place. With animations off one step goes
 * all the way.
 */
#include "app/controls/animated/CNavEnlargeMenu.h"

#include "tests/app/controls/animated/AnimatedFixture.h"

namespace {

using EnlargeMenuTest = AnimatedControlsTest;

// Both lists run in parallel, one element for each step; the loop takes its length from sizes.
struct MenuRun {
    int32_t direction;
    int32_t step;
    std::vector<int32_t> sizes;  // whole pixels after each step
    std::vector<int32_t> xs;
};

TEST_F(EnlargeMenuTest, OpensStepByStepKeepingTheFixedEdge) {
    gfx->SetImageSize(9, 100, 40);
    // Each step adds 30 pixels and the last one is cut at 100: 30, 60, 90, 100 rather than 120.
    // Growing left keeps the right edge at 200, so x is 200 - 30 = 170 after the first step. A
    // step of two and a half intervals counts its fraction, 2.5 * 30 = 75.
    const MenuRun runs[] = {
        {CNavEnlargeMenu::kGrowRight, kOne, {30, 60, 90, 100}, {200, 200, 200, 200}},
        {CNavEnlargeMenu::kGrowLeft, kOne, {30, 60, 90, 100}, {170, 140, 110, 100}},
        {CNavEnlargeMenu::kGrowRight, kOne * 5 / 2, {75, 100}, {200, 200}},
    };
    for (const MenuRun& run : runs) {
        CNavEnlargeMenu menu(Px(200), 0, Px(100), Px(40), root.get(), 8, run.direction, 9, Px(30), 20);
        EXPECT_TRUE(menu.IsInvisible());
        EXPECT_EQ(menu.GetHeight(), Px(40));
        menu.Open();
        EXPECT_FALSE(menu.IsInvisible());
        for (size_t i = 0; i < run.sizes.size(); ++i) {
            EXPECT_FALSE(menu.IsOpened());
            EXPECT_EQ(Registrations(), 1);
            menu.DoAnimate(run.step);
            EXPECT_EQ(menu.GetWidth(), Px(run.sizes[i])) << run.direction << " step " << i;
            EXPECT_EQ(menu.GetRelativeX(), Px(run.xs[i])) << run.direction << " step " << i;
        }
        EXPECT_TRUE(menu.IsOpened());
        EXPECT_EQ(Registrations(), 0);
    }
}

TEST_F(EnlargeMenuTest, ClosingHidesTheMenuAndEveryEntry) {
    CNavEnlargeMenu menu(0, Px(100), Px(50), Px(40), root.get(), 8, CNavEnlargeMenu::kGrowUp, 9, Px(30), 20);
    auto* entry = new CGUIObject(0, 0, Px(10), Px(10), &menu, 3);
    menu.SetInvisible(true, true);
    menu.Open();
    EXPECT_FALSE(entry->IsInvisible());
    AnimationsOff();  // opens at once
    menu.DoAnimate(kOne);
    EXPECT_EQ(menu.GetHeight(), Px(40));
    EXPECT_EQ(menu.GetRelativeY(), Px(60));
    menu.Close();
    // The negative step makes no difference with animations off: the menu closes fully and its top
    // edge returns from 60 to 100.
    menu.DoAnimate(-kOne);
    EXPECT_TRUE(menu.IsClosed());
    EXPECT_EQ(menu.GetHeight(), 0);
    EXPECT_EQ(menu.GetRelativeY(), Px(100));
    EXPECT_TRUE(menu.IsInvisible());
    EXPECT_TRUE(entry->IsInvisible());
    EXPECT_EQ(Registrations(), 0);
}

TEST_F(EnlargeMenuTest, UnknownDirectionOnlyUnregisters) {
    // Direction 4 is none of the handled ones: the step drops the registration and leaves the size
    // at 0.
    CNavEnlargeMenu menu(Px(200), 0, Px(100), Px(40), root.get(), 8, 4, 9, Px(30), 20);
    menu.Open();
    menu.DoAnimate(kOne);
    EXPECT_EQ(Registrations(), 0);
    EXPECT_EQ(menu.GetWidth(), 0);
    EXPECT_EQ(menu.GetCurrentSize(), 0);
    EXPECT_FALSE(menu.IsOpened());
}

TEST_F(EnlargeMenuTest, ImageZeroAndFailingDrawAreReported) {
    EXPECT_EQ(ThrownText([&] { CNavEnlargeMenu menu(0, 0, Px(10), Px(10), root.get(), 8, 1, 0, Px(3), 20); }),
              "CNavEnlargeMenu::CNavEnlargeMenu: DUMMY_IMAGE is given as background.\n");
    CNavEnlargeMenu menu(0, 0, Px(10), Px(10), root.get(), 8, 1, 9, Px(3), 20);
    gfx->SetFailingImage(9);
    // A failing blit is logged, and DoDraw still returns true.
    EXPECT_TRUE(menu.DoDraw());
    EXPECT_TRUE(Logged("CNavEnlargeMenu::DoDraw(): Problem with blitting menu background image.\n"));
}

TEST_F(EnlargeMenuTest, StreamedMenuReadsItsAttributes) {
    testsupport::NavEnlargeMenuDesc desc;
    desc.direction = 0;
    desc.background = 9;
    desc.composite = testsupport::GuiComposite(200, 0, 0, 40, 8, {testsupport::GuiPlain(0, 0, 10, 10, 3)});
    auto menu = LoadAs<CNavEnlargeMenu>(desc, &testsupport::WriteNavEnlargeMenuElement);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Resources().GetImageUseCount(9), 1);
    menu->Open();
    menu->DoAnimate(kOne);
    EXPECT_EQ(menu->GetWidth(), Px(30));
    // The right edge stays at 200, so direction 0 grows to the left: 200 - 30 = 170.
    EXPECT_EQ(menu->GetRelativeX(), Px(170));
    desc.version = 2;
    EXPECT_EQ(LoadError(desc, &testsupport::WriteNavEnlargeMenuElement),
              "CNavEnlargeMenu::ReadFromStream: Incompatible class version! Current version is 1, read version is 2.\n");
}

}  // namespace
