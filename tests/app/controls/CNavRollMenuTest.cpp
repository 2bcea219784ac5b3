#include "app/controls/containers/CNavRollMenu.h"

#include <gtest/gtest.h>

#include "app/controls/containers/CNavRepositionCompositeObject.h"
#include "gui/framework/CGUITimer.h"
#include "platform/time/Clock.h"
#include "tests/app/controls/ControlsFixture.h"
#include "tests/support/writers/NavFieldWriter.h"

namespace {

constexpr int32_t kMenuContentId = 8;

class NavRollMenuTest : public NavControlsTest {
protected:
    void SetUp() override {
        NavControlsTest::SetUp();
        Animate(true);
    }
    static void Animate(bool on) { CGUIProperties::GetInstance()->SetGlobalIntegerProperty(2, on ? 1 : 0); }
    void Tick(uint64_t ms) {
        clock.Advance(ms);
        CGUITimer::GetInstance()->Process();
    }
    static int32_t Callbacks() { return CGUITimer::GetInstance()->GetCallbackCount(); }

    // A menu at (200, 150) around a content of that size and place, from the stream.
    std::unique_ptr<CNavRollMenu> Menu(int32_t direction, float width, float height, float x = 0, float y = 0,
                                       int32_t children = 1) {
        testsupport::NavRollMenuDesc desc;
        desc.direction = direction;
        desc.duration = 600;
        desc.composite = testsupport::GuiComposite(200, 150, 0, 0, 7);
        for (int32_t i = 0; i < children; ++i) {
            desc.composite.children.push_back(testsupport::GuiComposite(x, y, width, height, kMenuContentId + i,
                                                                        {testsupport::GuiPlain(0, 0, 5, 5, 0)}));
        }
        return LoadAs<CNavRollMenu>(desc, &testsupport::WriteNavRollMenuElement);
    }

    platform::VirtualClock clock;
};

TEST_F(NavRollMenuTest, OpensStepByStepOnTheTimer) {
    auto menu = Menu(CNavRollMenu::kFromAbove, 100, 120, 0, -120);
    ASSERT_NE(menu, nullptr);
    CGUIObject* content = menu->GetContent();
    ASSERT_NE(content, nullptr);
    EXPECT_TRUE(menu->IsClosed());
    EXPECT_FALSE(menu->IsOpened());
    EXPECT_TRUE(content->IsInvisible());

    menu->Open();
    EXPECT_FALSE(menu->IsInvisible());
    EXPECT_FALSE(content->IsInvisible());
    EXPECT_FALSE(menu->IsClosed());
    EXPECT_EQ(Callbacks(), 1);
    // 600 ms over 120 pixels: one pixel each 5 ms.
    Tick(4);
    EXPECT_EQ(menu->GetHeight(), 0);
    Tick(1);
    EXPECT_EQ(menu->GetHeight(), Px(1));
    EXPECT_EQ(content->GetRelativeY(), Px(-119));
    const int32_t heights[] = {51, 101, 120};
    const int32_t contentYs[] = {-69, -19, 0};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(menu->IsOpened());
        menu->DoAnimate(Px(50));
        EXPECT_EQ(menu->GetHeight(), Px(heights[i]));
        EXPECT_EQ(content->GetRelativeY(), Px(contentYs[i]));
    }
    EXPECT_TRUE(menu->IsOpened());
    EXPECT_EQ(Callbacks(), 0);
    // The other dimension stays as read.
    EXPECT_EQ(menu->GetWidth(), 0);
}

TEST_F(NavRollMenuTest, WithoutAnimationOpenAndCloseEndInTheFirstStep) {
    Animate(false);
    const struct {
        int32_t direction;
        // Opened, then closed: menu x, y, width, height and content x, y.
        int32_t opened[6], closed[6];
    } cases[] = {
        {0, {140, 150, 60, 0, 0, 0}, {200, 150, 0, 0, 0, 0}},
        {1, {200, 150, 60, 0, 0, 0}, {200, 150, 0, 0, -60, 0}},
        {2, {200, 30, 0, 120, 0, 0}, {200, 150, 0, 0, 0, 0}},
        {3, {200, 150, 0, 120, 0, 0}, {200, 150, 0, 0, 0, -120}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("direction " + std::to_string(c.direction));
        auto menu = Menu(c.direction, 60, 120);
        ASSERT_NE(menu, nullptr);
        CGUIObject* content = menu->GetContent();
        const auto place = [&] {
            return std::vector<int32_t>{menu->GetRelativeX() >> 16, menu->GetRelativeY() >> 16, menu->GetWidth() >> 16,
                                        menu->GetHeight() >> 16, content->GetRelativeX() >> 16,
                                        content->GetRelativeY() >> 16};
        };
        menu->Open();
        menu->DoAnimate(Px(1));
        EXPECT_TRUE(menu->IsOpened());
        EXPECT_EQ(place(), std::vector<int32_t>(c.opened, c.opened + 6));
        menu->Close();
        EXPECT_TRUE(content->IsDisabled());
        menu->DoAnimate(Px(1));
        EXPECT_TRUE(menu->IsClosed());
        EXPECT_FALSE(menu->IsOpened());
        EXPECT_TRUE(menu->IsInvisible());
        EXPECT_TRUE(content->IsInvisible());
        EXPECT_EQ(place(), std::vector<int32_t>(c.closed, c.closed + 6));
        EXPECT_EQ(Callbacks(), 0);
    }
}

TEST_F(NavRollMenuTest, AFullCloseLeavesTheMenuAtTheScaledHome) {
    Configure(2.0f, 1.0f);
    Animate(false);
    auto menu = Menu(CNavRollMenu::kLeftwards, 30, 120);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetHomeX(), Px(400));
    menu->Open();
    menu->DoAnimate(Px(1));
    EXPECT_EQ(menu->GetRelativeX(), Px(340));
    menu->Close();
    menu->DoAnimate(Px(1));
    EXPECT_EQ(menu->GetRelativeX(), Px(400));
}

TEST_F(NavRollMenuTest, CloseOnAClosedMenuEndsClosedAndOpenDuringClosingReverses) {
    auto menu = Menu(CNavRollMenu::kFromAbove, 100, 120, 0, -120);
    ASSERT_NE(menu, nullptr);
    menu->Close();
    menu->DoAnimate(Px(5));
    EXPECT_TRUE(menu->IsClosed());
    EXPECT_TRUE(menu->IsInvisible());
    EXPECT_EQ(menu->GetCurrentExtent(), 0);

    menu->Open();
    menu->DoAnimate(Px(120));
    ASSERT_TRUE(menu->IsOpened());
    menu->Close();
    menu->DoAnimate(Px(30));
    EXPECT_EQ(menu->GetHeight(), Px(90));
    menu->Open();
    menu->DoAnimate(Px(10));
    EXPECT_EQ(menu->GetHeight(), Px(100));
    EXPECT_EQ(menu->GetContent()->GetRelativeY(), Px(-20));
    EXPECT_FALSE(menu->IsOpened());
    EXPECT_FALSE(menu->IsClosed());
    // One registration however often the movement turned.
    EXPECT_EQ(Callbacks(), 1);
    // The saturated step of a long stall ends the movement rather than wrapping round.
    menu->DoAnimate(INT32_MAX);
    EXPECT_TRUE(menu->IsOpened());
    EXPECT_EQ(menu->GetHeight(), Px(120));
}

TEST_F(NavRollMenuTest, AnEmptyContentOrNoContentMovesInTheFirstStep) {
    for (int32_t children : {0, 1}) {
        SCOPED_TRACE(children);
        auto menu = Menu(CNavRollMenu::kFromAbove, 100, 0.5f, 0, 0, children);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->GetContent() != nullptr, children == 1);
        menu->Open();
        Tick(1);
        EXPECT_TRUE(menu->IsOpened());
        menu->Close();
        Tick(1);
        EXPECT_TRUE(menu->IsClosed());
        EXPECT_TRUE(menu->IsInvisible());
        EXPECT_EQ(Callbacks(), 0);
    }
}

TEST_F(NavRollMenuTest, KeepsOnlyItsFirstChild) {
    auto menu = Menu(CNavRollMenu::kFromAbove, 100, 120, 0, 0, 2);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetNumberOfChildren(), 1);
    EXPECT_EQ(menu->GetContent()->GetID(), kMenuContentId);

    CGUIObject other(0, 0, Px(5), Px(5), nullptr, 0);
    menu->AddObject(&other);
    EXPECT_EQ(menu->GetNumberOfChildren(), 1);
    EXPECT_EQ(ThrownText([&] { menu->AddObject(nullptr); }), "CNavRollMenu::AddObject: Trying to add NULL pointer.\n");
    EXPECT_EQ(errors.Last(), "CNavRollMenu::AddObject: Trying to add NULL pointer.\n");

    // The content gone, the menu is an empty one.
    delete menu->GetContent();
    EXPECT_EQ(menu->GetContent(), nullptr);
    menu->Open();
    Tick(1);
    EXPECT_TRUE(menu->IsOpened());
}

TEST_F(NavRollMenuTest, RestacksOnlyWhileClosed) {
    Animate(false);
    auto menu = std::make_unique<CNavRollMenu>(Px(200), Px(150), Px(60), Px(120), root.get(), 7,
                                               CNavRollMenu::kUpwards, 0, 600, Px(4));
    auto* stack = dynamic_cast<CNavRepositionCompositeObject*>(menu->GetContent());
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->GetStackingDirection(), CNavRepositionCompositeObject::kDown);
    EXPECT_EQ(menu->GetWidth(), Px(60));
    EXPECT_TRUE(menu->IsInvisible());
    EXPECT_TRUE(menu->IsDisabled());
    EXPECT_TRUE(menu->IsClosed());
    new CGUIObject(0, Px(50), Px(60), Px(20), stack, 0);
    new CGUIObject(0, Px(50), Px(60), Px(30), stack, 0);
    menu->RepositionElements();
    EXPECT_EQ(stack->GetHeight(), Px(54));
    EXPECT_EQ(stack->GetChild(1)->GetRelativeY(), Px(24));

    menu->Open();
    const std::string message =
        "CNavRollMenu::RepositionElements: By calling to reposition elements if the roll menu is not close is a "
        "program error.\n";
    EXPECT_EQ(ThrownText([&] { menu->RepositionElements(); }), message);
    EXPECT_EQ(errors.Last(), message);
}

TEST_F(NavRollMenuTest, TheMenuKeepsItsOwnDisabledFlag) {
    auto menu = Menu(CNavRollMenu::kFromAbove, 100, 120);
    ASSERT_NE(menu, nullptr);
    CGUIObject* content = menu->GetContent();
    EXPECT_FALSE(menu->IsDisabled());
    menu->SetDisabled(true);
    EXPECT_FALSE(menu->IsDisabled());
    menu->SetDisabled(true, true);
    EXPECT_TRUE(content->IsDisabled());
    menu->SetDisabled(false, false);
    EXPECT_FALSE(content->IsDisabled());
    EXPECT_TRUE(menu->IsDisabled());
    menu->SetDisabled(false);
    EXPECT_TRUE(menu->IsDisabled());
}

TEST_F(NavRollMenuTest, DrawsTheBackgroundRevealedWithTheMenu) {
    Resources().SetImageFile(CGUIString("menu.png"), 9, false);
    gfx->SetImageSize(9, 50, 30);
    testsupport::NavRollMenuDesc desc;
    desc.direction = CNavRollMenu::kFromAbove;
    desc.background = 9;
    desc.composite = testsupport::GuiComposite(10, 20, 0, 0, 7, {testsupport::GuiComposite(0, 0, 100, 120, 8)});
    auto menu = LoadAs<CNavRollMenu>(desc, &testsupport::WriteNavRollMenuElement);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Resources().GetImageUseCount(9), 1);
    Animate(false);
    menu->Open();
    menu->DoAnimate(Px(1));
    gfx->ClearCalls();
    EXPECT_TRUE(menu->DoDraw());
    // Direction 3 keeps the image's bottom at the menu's bottom.
    EXPECT_EQ(BlitLines(), std::vector<std::string>{"BlitImgExt 9,0,0,50,30,10,110,50,30,255"});

    gfx->SetFailingImage(9);
    EXPECT_TRUE(menu->DoDraw());
    EXPECT_EQ(errors.Last(), "CNavRollMenu::DoDraw: Problem with blitting menu background image.\n");
    gfx->SetFailingImage(0);
    menu.reset();
    EXPECT_EQ(Resources().GetImageUseCount(9), 0);
}

}  // namespace
