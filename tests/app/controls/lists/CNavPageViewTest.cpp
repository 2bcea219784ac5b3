#include "app/controls/lists/CNavPageView.h"

#include <gtest/gtest.h>

#include <string>

#include "app/controls/buttons/CNavGenericButton.h"
#include "tests/app/controls/lists/ListsFixture.h"

namespace {

using testsupport::PressEvent;
using testsupport::ReleaseEvent;

class NavPageViewTest : public NavListTest {
protected:
    // A view of 200 x 200 at (0, 0) in the root, from the stream; its bar at x 168 holds
    // the up button at (0, 0) and the down button at (0, 180), 20 x 20 each.
    std::unique_ptr<CNavPageView> StreamedView() {
        testsupport::NavPageViewDesc desc;
        desc.composite = testsupport::GuiComposite(0, 0, 200, 200, 90);
        testsupport::NavScrollBarDesc bar = testsupport::NavScrollBarWithButtons(32, 200);
        bar.composite.x = 168;
        bar.composite.invisible = true;
        desc.composite.children.push_back(testsupport::GuiControlChild(bar, &testsupport::WriteNavScrollBarElement));
        auto view = LoadAs<CNavPageView>(desc, &testsupport::WriteNavPageViewElement);
        if (!view) return view;
        for (CGUIObject* button : {static_cast<CGUIObject*>(Up(*view)), static_cast<CGUIObject*>(Down(*view))}) {
            button->CGUIObject::SetWidth(Px(20));
            button->CGUIObject::SetHeight(Px(20));
            button->SetDisabled(false);
        }
        Down(*view)->SetRelativeY(Px(180));
        root->AddObject(view.get());
        return view;
    }
    static CGUIImageButton* Up(CNavPageView& view) { return view.GetScrollBar()->GetUpButton(); }
    static CGUIImageButton* Down(CNavPageView& view) { return view.GetScrollBar()->GetDownButton(); }
    static CGUIObject* Content(int32_t height) { return new CGUIObject(0, 0, Px(150), Px(height), nullptr, 0); }
    // A press and release on the object, after a draw pass has placed everything.
    void Click(CGUIObject* object) {
        root->HandleDraw(CGUIRect(0, 0, Px(480), Px(272)));
        const int32_t x = (object->GetAbsXPos() >> 16) + 5;
        const int32_t y = (object->GetAbsoluteY() >> 16) + 5;
        Send(PressEvent(x, y));
        Send(ReleaseEvent(x, y));
    }
};

TEST_F(NavPageViewTest, TheButtonsStepTheContentByTheViewHeight) {
    auto view = StreamedView();
    ASSERT_NE(view, nullptr);
    // The stream's bar is made visible with its buttons.
    EXPECT_FALSE(view->GetScrollBar()->IsInvisible());
    EXPECT_FALSE(Up(*view)->IsInvisible());
    CGUIObject* content = Content(500);
    view->ExchangeContentObject(content, 1.0);
    EXPECT_EQ(view->GetContent(), content);
    EXPECT_EQ(view->GetScrollStep(), Px(200));
    EXPECT_TRUE(Up(*view)->IsGrayedOut());
    EXPECT_FALSE(Down(*view)->IsGrayedOut());

    const struct {
        bool down;
        int32_t y;
        bool upGrayed, downGrayed;
    } clicks[] = {{true, -200, false, false}, {true, -400, false, true}, {true, -400, false, true},
                  {false, -200, false, false}, {false, 0, true, false}};
    for (const auto& c : clicks) {
        SCOPED_TRACE(std::string(c.down ? "down to " : "up to ") + std::to_string(c.y));
        Click(c.down ? static_cast<CGUIObject*>(Down(*view)) : Up(*view));
        EXPECT_EQ(content->GetRelativeY(), Px(c.y));
        EXPECT_EQ(Up(*view)->IsGrayedOut(), c.upGrayed);
        EXPECT_EQ(Down(*view)->IsGrayedOut(), c.downGrayed);
    }
}

TEST_F(NavPageViewTest, AShortContentOrAMissingFractionGivesNoStep) {
    auto view = StreamedView();
    ASSERT_NE(view, nullptr);
    view->ExchangeContentObject(Content(100), 0.5);
    EXPECT_EQ(view->GetScrollStep(), 0);
    EXPECT_TRUE(Up(*view)->IsGrayedOut());
    EXPECT_TRUE(Down(*view)->IsGrayedOut());

    // Without a fraction the step stays 0: the down button is enabled, yet nothing moves.
    auto other = StreamedView();
    ASSERT_NE(other, nullptr);
    CGUIObject* tall = Content(500);
    other->ExchangeContentObject(tall);
    EXPECT_EQ(other->GetScrollStep(), 0);
    EXPECT_FALSE(Down(*other)->IsGrayedOut());
    Click(Down(*other));
    EXPECT_EQ(tall->GetRelativeY(), 0);
}

TEST_F(NavPageViewTest, BadFractionsAndASecondContentChangeNothing) {
    auto view = StreamedView();
    ASSERT_NE(view, nullptr);
    for (double fraction : {0.0, 1.5, -0.25}) {
        SCOPED_TRACE(fraction);
        std::unique_ptr<CGUIObject> content(Content(500));
        EXPECT_EQ(ThrownText([&] { view->ExchangeContentObject(content.get(), fraction); }),
                  "CNavPageView::ExchangeContentObject: the vScroolPercentage parameter is not in (0.0 .. 1.0] "
                  "range.\n");
        EXPECT_EQ(view->GetNumberOfChildren(), 1);
        EXPECT_EQ(view->GetScrollFraction(), 0.0);
    }
    CGUIObject* first = Content(500);
    view->ExchangeContentObject(first, 0.5);
    EXPECT_EQ(view->GetScrollStep(), Px(100));
    std::unique_ptr<CGUIObject> second(Content(300));
    EXPECT_EQ(ThrownText([&] { view->ExchangeContentObject(second.get(), 1.0); }),
              "CNavPageView::ExchangeContentObject: By design only one object is allowed to be added.\n");
    EXPECT_EQ(view->GetContent(), first);
    EXPECT_EQ(view->GetScrollStep(), Px(100));
    EXPECT_EQ(second->GetParent(), nullptr);
}

TEST_F(NavPageViewTest, BuiltInCodeTheBarStandsAtTheRightWithGrayedPlainButtons) {
    CNavPageView view(Px(10), Px(10), Px(200), Px(150), root.get(), 91);
    CNavScrollBar* bar = view.GetScrollBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(view.GetChild(0), bar);
    EXPECT_EQ(bar->GetRelativeX(), Px(168));
    EXPECT_EQ(bar->GetButtonGap(), Px(5));
    for (CGUIImageButton* button : {bar->GetUpButton(), bar->GetDownButton()}) {
        EXPECT_TRUE(button->IsGrayedOut());
        auto* generic = dynamic_cast<CNavGenericButton*>(button);
        ASSERT_NE(generic, nullptr);
        EXPECT_EQ(generic->GetIconXOffset(), Px(3));
        EXPECT_EQ(generic->GetIconYOffset(), Px(2));
    }
}

TEST_F(NavPageViewTest, AStreamWithoutItsScrollBarIsRefused) {
    testsupport::NavPageViewDesc desc;
    desc.composite = testsupport::GuiComposite(0, 0, 200, 200, 90, {testsupport::GuiPlain(0, 0, 10, 10, 0)});
    errors.Clear();
    EXPECT_THROW(Load(desc, &testsupport::WriteNavPageViewElement), CGUIException);
    ASSERT_FALSE(errors.Errors().empty());
    EXPECT_EQ(errors.Errors().front(), "CNavPageView::ReadFromStream: The first child is not a scroll bar.\n");
}

}  // namespace
