#include "gui/framework/controls/CGUIMultiToggleButton.h"

#include <gtest/gtest.h>

#include "tests/gui/framework/CompositeControlsFixture.h"

namespace {

using testsupport::LoggingComposite;

class MultiToggleButtonTest : public CompositeControlsTest {
protected:
    // A multi-toggle under a logging parent with faces of IDs 1, 2, 3 on one spot; the
    // first is streamed invisible, the others visible.
    CGUIMultiToggleButton* LoadThreeFaces() {
        parent = new LoggingComposite(log, "P", 0, 0, 480, 272, root.get(), 50);
        testsupport::GuiVersionedCompositeDesc desc;
        desc.controlId = testsupport::kGuiMultiToggleButtonControlId;
        desc.composite = testsupport::GuiComposite(
            10, 10, 60, 30, 7, {PlainChild(0, 0, 60, 30, 1), PlainChild(0, 0, 60, 30, 2), PlainChild(0, 0, 60, 30, 3)});
        desc.composite.children[0].invisible = true;
        std::unique_ptr<CGUIObject> loaded = Load(desc, &testsupport::WriteGuiVersionedCompositeElement);
        auto* toggle = dynamic_cast<CGUIMultiToggleButton*>(loaded.get());
        parent->AddObject(loaded.release());
        return toggle;
    }

    testsupport::ReactionLog log;
    LoggingComposite* parent = nullptr;
};

TEST_F(MultiToggleButtonTest, ShowsTheFirstFaceAndEachClickTheNextCyclingAndPassesTheClickOn) {
    CGUIMultiToggleButton* toggle = LoadThreeFaces();
    ASSERT_NE(toggle, nullptr);
    std::vector<int32_t> shown{toggle->GetVisibleChild()->GetID()};
    for (int i = 0; i < 3; ++i) {
        Click(30, 20);
        shown.push_back(toggle->GetVisibleChild()->GetID());
        int32_t visible = 0;
        for (int32_t c = 0; c < 3; ++c) visible += toggle->GetChild(c)->IsInvisible() ? 0 : 1;
        EXPECT_EQ(visible, 1);
    }
    EXPECT_EQ(shown, (std::vector<int32_t>{1, 2, 3, 1}));
    // Not handled: every click reached the parent.
    EXPECT_EQ(Clicks(log, "P"), 3);
}

TEST_F(MultiToggleButtonTest, OneFaceIgnoresClicks) {
    auto* toggle = new CGUIMultiToggleButton(0, 0, Px(60), Px(30), root.get(), 7);
    auto* only = new CGUIObject(0, 0, Px(60), Px(30), toggle, 1);
    Click(30, 20);
    EXPECT_FALSE(only->IsInvisible());
    EXPECT_EQ(toggle->GetIndexOfVisibleChild(), 0);
}

TEST_F(MultiToggleButtonTest, AllFacesHiddenByCodeIsAnError) {
    CGUIMultiToggleButton* toggle = LoadThreeFaces();
    ASSERT_NE(toggle, nullptr);
    for (int32_t c = 0; c < 3; ++c) toggle->GetChild(c)->SetInvisible(true);
    EXPECT_EQ(ThrownText([&] { toggle->GetIndexOfVisibleChild(); }),
              "CGUIMultiToggleButton::GetIndexOfVisibleChild: Error, all childs are invisible\n");
    EXPECT_EQ(ThrownText([&] { toggle->GetVisibleChild(); }),
              "CGUIMultiToggleButton::GetIndexOfVisibleChild: Error, all childs are invisible\n");
}

}  // namespace
