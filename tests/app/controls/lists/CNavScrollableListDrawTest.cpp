#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/controls/lists/CNavScrollableList.h"
#include "gui/framework/CGUIText.h"
#include "tests/app/controls/lists/ListsFixture.h"

namespace {

using testsupport::PressEvent;

// Row images 401 to 412 (normal, pressed, grayed out; single, first, middle, last): the
// first and middle rows 44 high, the last 54, a single row 40.
constexpr int32_t kRowImage = 401;
constexpr int32_t kBarImage = 420;

class NavListDrawTest : public NavListTest {
protected:
    void SetUp() override {
        NavListTest::SetUp();
        const int32_t heights[] = {40, 44, 44, 54};
        for (int32_t i = 0; i < 12; ++i) {
            Resources().SetImageFile(CGUIString("row.png"), kRowImage + i, false);
            gfx->SetImageSize(kRowImage + i, 200, heights[i % 4]);
        }
        Resources().SetImageFile(CGUIString("bar.png"), kBarImage, false);
        gfx->SetImageSize(kBarImage, 20, 200);
    }
    std::unique_ptr<SelectableList> DrawnList(int32_t rows, bool scrollPastEnd = false) {
        auto list = MakeList(100, 4, scrollPastEnd);
        std::array<int32_t, 12> images{};
        for (int32_t i = 0; i < 12; ++i) images[static_cast<size_t>(i)] = kRowImage + i;
        list->SetBackgroundImages(images);
        for (int32_t i = 0; i < rows; ++i) {
            auto* row = new CGUICompositeObject(0, 0, Px(100), Px(40), nullptr, 0);
            auto* inner = new CGUIObject(0, 0, Px(100), Px(40), row, 0);
            inner->SetDisabled(false);
            list->AddEntry(row, -1, 0);
        }
        return list;
    }
    // Draws the list as the root's draw pass would, over the whole screen.
    void Draw(CNavScrollableList& list) {
        const CGUIRect screen(0, 0, Px(480), Px(272));
        gfx->SetInvalidatedRect(screen);
        gfx->ClearCalls();
        list.HandleDraw(screen);
    }
    // The image IDs of the row blits (the bar's image left out), then the y of each.
    std::vector<int32_t> RowBlits() {
        std::vector<int32_t> ids = Blits();
        ids.erase(std::remove(ids.begin(), ids.end(), kBarImage), ids.end());
        return ids;
    }
    bool Clipped(const std::string& rect) const {
        const std::vector<std::string> clips = gfx->CallsStartingWith("SetCliprect ");
        return std::find(clips.begin(), clips.end(), "SetCliprect " + rect) != clips.end();
    }
    static CGUIObject* Inner(CNavScrollableList& list, int32_t row) {
        return static_cast<CGUICompositeObject*>(list.GetEntry(row))->GetChild(0);
    }
};

TEST_F(NavListDrawTest, TwoRowsStackTheFirstAndTheLastImage) {
    auto list = DrawnList(2);
    Draw(*list);
    const std::vector<std::string> lines = BlitLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "BlitImgExt 402,0,0,200,44,10,20,200,44,255");
    // At the first-row image's height, not at the entry's.
    EXPECT_EQ(lines[1], "BlitImgExt 404,0,0,200,54,10,64,200,54,255");
}

TEST_F(NavListDrawTest, EachRowShowsTheImageOfItsStateAndPlace) {
    const struct {
        const char* name;
        int32_t rows, pressedRow, grayedRow;
        std::vector<int32_t> images;
    } cases[] = {
        {"single", 1, -1, -1, {401}},
        {"three, middle pressed", 3, 1, -1, {402, 407, 404}},
        {"three, middle pressed and grayed", 3, 1, 1, {402, 407, 404}},
        {"three, last grayed", 3, -1, 2, {402, 403, 412}},
        {"four, first pressed", 4, 0, -1, {406, 403, 403, 404}},
        {"five draw four", 5, -1, -1, {402, 403, 403, 404}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto list = DrawnList(c.rows);
        list->SetVisibleHeight(Px(300));
        list->CGUICompositeObject::SetHeight(Px(300));
        Draw(*list);  // places the rows for the hit test
        if (c.grayedRow >= 0) list->GetEntry(c.grayedRow)->CGUIObject::SetGrayedOut(true);
        if (c.pressedRow >= 0) {
            // The press starts on an object inside the row.
            CGUIObject* inner = Inner(*list, c.pressedRow);
            Send(PressEvent((inner->GetAbsXPos() >> 16) + 5, (inner->GetAbsoluteY() >> 16) + 5));
            ASSERT_EQ(Events().GetPressedObject(), inner);
        }
        Draw(*list);
        EXPECT_EQ(RowBlits(), c.images);
        if (c.pressedRow >= 0) Send(testsupport::ReleaseEvent(0, 0));
    }
}

TEST_F(NavListDrawTest, AFocusedSingleRowKeepsItsImage) {
    auto list = DrawnList(1);
    ASSERT_TRUE(Inner(*list, 0)->RequestFocus());
    Draw(*list);
    EXPECT_EQ(RowBlits(), (std::vector<int32_t>{401}));
}

TEST_F(NavListDrawTest, ScrolledRowsCountFromTheFirstVisibleEntry) {
    auto list = DrawnList(4);
    list->ScrollDown(2);
    ASSERT_EQ(list->GetFirstVisibleIndex(), 2);
    Draw(*list);
    EXPECT_EQ(RowBlits(), (std::vector<int32_t>{402, 404}));
}

TEST_F(NavListDrawTest, RowsWithoutAnImageDrawNothing) {
    auto list = DrawnList(2);
    std::array<int32_t, 12> images{};
    images[1] = 402;  // no last-row image
    list->SetBackgroundImages(images);
    Draw(*list);
    EXPECT_EQ(RowBlits(), (std::vector<int32_t>{402}));
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(NavListDrawTest, EntriesStopAboveATallerLastRowAndTheBarNineBelowThat) {
    auto list = DrawnList(3);
    list->GetScrollBar()->SetBackgroundImage(kBarImage);
    Draw(*list);
    // The list at (10, 20), 200 x 100.
    EXPECT_TRUE(Clipped("10,20,210,120"));
    // The last-row image is 10 taller than the middle one.
    EXPECT_TRUE(Clipped("10,20,210,110"));
    // The third entry starts at 88 and is cut off at the children's edge.
    EXPECT_TRUE(Clipped("10,108,110,110"));
    // The bar, 200 high, may draw 9 pixels further.
    EXPECT_TRUE(Clipped("10,20,30,119"));
    EXPECT_EQ(Blits().front(), 402);
}

TEST_F(NavListDrawTest, AnOpenEmptyListLogsEachDrawAndStillDrawsItsBarAndTexts) {
    auto list = DrawnList(0);
    list->GetScrollBar()->SetBackgroundImage(kBarImage);
    list->SetScrollBarLayout(2);
    list->GetPageText()->SetText(CGUIString("page"));
    for (int32_t pass = 0; pass < 2; ++pass) {
        errors.Clear();
        Draw(*list);
        EXPECT_EQ(errors.Errors(),
                  (std::vector<std::string>{"CNavScrollableList::DoDraw: Wrong number of visible entries.\n"}));
        // The page text, then the (empty) label text.
        EXPECT_EQ(gfx->CallsStartingWith("Text ").size(), 2u);
        EXPECT_EQ(Blits(), (std::vector<int32_t>{kBarImage}));
    }
}

// A list that scrolls past its end with its only entry above the window (a complex list's
// result in its header) draws no row and is not wrong.
TEST_F(NavListDrawTest, AllEntriesAboveTheWindowOfAListThatScrollsPastItsEndDrawNoRowQuietly) {
    auto list = DrawnList(1, true);
    list->ScrollDown(1);
    ASSERT_EQ(list->GetFirstVisibleIndex(), 1);
    errors.Clear();
    Draw(*list);
    EXPECT_EQ(errors.Errors(), std::vector<std::string>{});
    EXPECT_EQ(Blits(), std::vector<int32_t>{});
}

}  // namespace
