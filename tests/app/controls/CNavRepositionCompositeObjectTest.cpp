#include "app/controls/containers/CNavRepositionCompositeObject.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/app/controls/ControlsFixture.h"
#include "tests/support/writers/NavFieldWriter.h"

namespace {

using NavRepositionTest = NavControlsTest;

struct StackCase {
    int32_t direction;
    int32_t hidden;  // -1: all visible
    std::vector<int32_t> at;  // children along the axis, pixels
    int32_t ownAt, ownSize;   // the composite along the axis
};

// Children of 20, 30 and 10 along the axis, 4 apart, on a composite at 100 with size 100.
TEST_F(NavRepositionTest, StacksVisibleChildrenInFourDirections) {
    const StackCase cases[] = {
        {0, -1, {0, 24, 58}, 100, 68}, {0, 1, {0, 24, 24}, 100, 34}, {0, 2, {0, 24, 58}, 100, 58},
        {1, -1, {48, 14, 0}, 132, 68}, {1, 1, {14, 10, 0}, 166, 34},  {2, -1, {0, 24, 58}, 100, 68},
        {2, 1, {0, 24, 24}, 100, 34},  {3, -1, {48, 14, 0}, 132, 68}, {7, -1, {7, 7, 7}, 100, 100},
    };
    for (const StackCase& c : cases) {
        SCOPED_TRACE("direction " + std::to_string(c.direction) + " hidden " + std::to_string(c.hidden));
        const bool horizontal = c.direction == 2 || c.direction == 3;
        auto stack = std::make_unique<CNavRepositionCompositeObject>(Px(100), Px(100), Px(100), Px(100), root.get(),
                                                                    5, c.direction, Px(4));
        std::vector<CGUIObject*> children;
        for (int32_t size : {20, 30, 10}) {
            children.push_back(horizontal ? new CGUIObject(Px(7), Px(3), Px(size), Px(9), stack.get(), 0)
                                          : new CGUIObject(Px(3), Px(7), Px(9), Px(size), stack.get(), 0));
        }
        if (c.hidden >= 0) children[c.hidden]->SetInvisible(true);
        stack->RepositionElements();
        for (size_t i = 0; i < children.size(); ++i) {
            EXPECT_EQ(horizontal ? children[i]->GetRelativeX() : children[i]->GetRelativeY(), Px(c.at[i])) << i;
            // The other coordinate is left alone.
            EXPECT_EQ(horizontal ? children[i]->GetRelativeY() : children[i]->GetRelativeX(), Px(3)) << i;
        }
        EXPECT_EQ(horizontal ? stack->GetRelativeX() : stack->GetRelativeY(), Px(c.ownAt));
        EXPECT_EQ(horizontal ? stack->GetWidth() : stack->GetHeight(), Px(c.ownSize));
        EXPECT_EQ(horizontal ? stack->GetHeight() : stack->GetWidth(), Px(100));
    }
}

TEST_F(NavRepositionTest, WithoutChildrenNothingChanges) {
    CNavRepositionCompositeObject stack(Px(10), Px(10), Px(50), Px(50), nullptr, 0, 1, Px(4));
    stack.RepositionElements();
    EXPECT_EQ(stack.GetRelativeY(), Px(10));
    EXPECT_EQ(stack.GetHeight(), Px(50));
    EXPECT_TRUE(stack.IsClickThrough());
}

TEST_F(NavRepositionTest, StreamedSpacingIsScaledAlongTheStackingAxis) {
    Configure(1.5f, 2.0f);
    const struct {
        int32_t direction;
        int32_t spacing;
    } cases[] = {{0, 0x40000}, {1, 0x40000}, {2, 0x30000}, {3, 0x30000}, {9, 0x40000}};
    for (const auto& c : cases) {
        testsupport::NavRepositionCompositeDesc desc;
        desc.direction = c.direction;
        desc.spacing = 2.0f;
        desc.composite = testsupport::GuiComposite(0, 0, 40, 40, 3, {testsupport::GuiPlain(0, 5, 10, 10, 4)});
        auto stack = LoadAs<CNavRepositionCompositeObject>(desc, &testsupport::WriteNavRepositionCompositeElement);
        ASSERT_NE(stack, nullptr);
        EXPECT_EQ(stack->GetStackingDirection(), c.direction);
        EXPECT_EQ(stack->GetSpacing(), c.spacing) << c.direction;
        EXPECT_TRUE(stack->IsClickThrough());
        // Reading does not stack.
        EXPECT_EQ(stack->GetChild(0)->GetRelativeY(), Px(10));
    }
}

}  // namespace
