#include "app/controls/lists/CNavScrollBar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/controls/buttons/CNavGenericButton.h"
#include "app/controls/lists/CNavPageView.h"
#include "tests/app/controls/lists/ListsFixture.h"

namespace {

constexpr int32_t kBarBackground = 500;
constexpr int32_t kUpImage = 501;
constexpr int32_t kDownImage = 502;

class NavScrollBarTest : public NavListTest {
protected:
    void SetUp() override {
        NavListTest::SetUp();
        const struct {
            int32_t id, width, height;
        } images[] = {{kBarBackground, 20, 200}, {kUpImage, 16, 16}, {kDownImage, 16, 16}};
        for (const auto& image : images) {
            Resources().SetImageFile(CGUIString("bar.png"), image.id, false);
            gfx->SetImageSize(image.id, image.width, image.height);
        }
    }
    std::unique_ptr<CNavScrollBar> StreamedBar(float gap, float height = 120) {
        testsupport::NavScrollBarDesc desc = testsupport::NavScrollBarWithButtons(24, height, kUpImage, kDownImage);
        desc.gap = gap;
        return LoadAs<CNavScrollBar>(desc, &testsupport::WriteNavScrollBarElement);
    }
    static std::vector<int32_t> Place(CGUIObject* object) {
        return {object->GetRelativeX() >> 16, object->GetRelativeY() >> 16, object->GetWidth() >> 16,
                object->GetHeight() >> 16};
    }
};

TEST_F(NavScrollBarTest, BuiltInCodeItHoldsTwoButtonsAndNoImage) {
    CNavScrollBar bar(Px(5), Px(6), nullptr, 3);
    ASSERT_NE(bar.GetUpButton(), nullptr);
    ASSERT_NE(bar.GetDownButton(), nullptr);
    EXPECT_EQ(bar.GetChild(0), bar.GetUpButton());
    EXPECT_EQ(bar.GetChild(1), bar.GetDownButton());
    EXPECT_NE(dynamic_cast<CNavGenericButton*>(bar.GetUpButton()), nullptr);
    EXPECT_EQ(Place(&bar), (std::vector<int32_t>{5, 6, 0, 0}));
    EXPECT_EQ(Place(bar.GetDownButton()), (std::vector<int32_t>{0, 0, 0, 0}));
    EXPECT_EQ(bar.GetBackgroundImage(), 0);
}

TEST_F(NavScrollBarTest, ABackgroundImageSizesTheBarAndCentresTheButtons) {
    auto bar = StreamedBar(2);
    ASSERT_NE(bar, nullptr);
    // The buttons keep the file's places until an owner lays them out.
    EXPECT_EQ(Place(bar->GetDownButton()), (std::vector<int32_t>{0, 0, 10, 10}));
    EXPECT_EQ(bar->GetButtonGap(), Px(2));
    bar->SetBackgroundImage(kBarBackground);
    EXPECT_EQ(Place(bar.get()), (std::vector<int32_t>{0, 0, 20, 200}));
    EXPECT_EQ(Place(bar->GetUpButton()), (std::vector<int32_t>{2, 2, 16, 16}));
    EXPECT_EQ(Place(bar->GetDownButton()), (std::vector<int32_t>{2, 182, 16, 16}));
    EXPECT_EQ(Resources().GetImageUseCount(kBarBackground), 1);

    // No image: flush with the edges whatever the gap; a gap moves them in again.
    bar->SetBackgroundImage(0);
    EXPECT_EQ(Resources().GetImageUseCount(kBarBackground), 0);
    EXPECT_EQ(Place(bar->GetUpButton()), (std::vector<int32_t>{0, 0, 16, 16}));
    EXPECT_EQ(Place(bar->GetDownButton()), (std::vector<int32_t>{0, 184, 16, 16}));
    bar->SetButtonGap(Px(3));
    EXPECT_EQ(Place(bar->GetUpButton()), (std::vector<int32_t>{0, 3, 16, 16}));
    EXPECT_EQ(Place(bar->GetDownButton()), (std::vector<int32_t>{0, 181, 16, 16}));
}

TEST_F(NavScrollBarTest, DrawingReachesNinePixelsBelowTheParentsArea) {
    auto bar = StreamedBar(0);
    ASSERT_NE(bar, nullptr);
    bar->SetBackgroundImage(kBarBackground);
    gfx->SetInvalidatedRect(CGUIRect(0, 0, Px(480), Px(272)));
    gfx->ClearCalls();
    bar->HandleDraw(CGUIRect(0, 0, Px(100), Px(100)));
    const std::vector<std::string> clips = gfx->CallsStartingWith("SetCliprect ");
    ASSERT_FALSE(clips.empty());
    EXPECT_EQ(clips.front(), "SetCliprect 0,0,20,109");
    // The up button is drawn inside that rectangle, the down one at 184 lies beyond it.
    EXPECT_EQ(Blits(), (std::vector<int32_t>{kBarBackground, kUpImage}));

    // Without a background only the buttons draw.
    bar->SetBackgroundImage(0);
    bar->HandleDraw(CGUIRect(0, 0, Px(480), Px(272)));
    EXPECT_EQ(Blits(), (std::vector<int32_t>{kUpImage, kDownImage}));
    // An invisible bar draws nothing.
    bar->CGUIObject::SetInvisible(true);
    bar->HandleDraw(CGUIRect(0, 0, Px(480), Px(272)));
    EXPECT_TRUE(Blits().empty());
}

TEST_F(NavScrollBarTest, AStreamedBarNeedsItsTwoButtons) {
    testsupport::NavScrollBarDesc desc = testsupport::NavScrollBarWithButtons(24, 120);
    desc.composite.children.pop_back();
    desc.background = kBarBackground;
    errors.Clear();
    std::unique_ptr<CGUIObject> loaded;
    EXPECT_THROW(loaded = Load(desc, &testsupport::WriteNavScrollBarElement), CGUIException);
    ASSERT_FALSE(errors.Errors().empty());
    EXPECT_EQ(errors.Errors().front(),
              "CNavScrollBar::ReadFromStream: The first two children must be image buttons.\n");
    EXPECT_EQ(Resources().GetImageUseCount(kBarBackground), 0);
}

// The version check of the three classes, each with its own wording.
TEST_F(NavScrollBarTest, VersionTwoIsRefusedWithEachClassMessage) {
    struct VersionCase {
        const char* name;
        std::function<void(testsupport::GuiStreamWriter&, int32_t)> write;
        std::string message;
    };
    const VersionCase cases[] = {
        {"bar",
         [](testsupport::GuiStreamWriter& out, int32_t version) {
             testsupport::NavScrollBarDesc desc = testsupport::NavScrollBarWithButtons(24, 120);
             desc.version = version;
             testsupport::WriteNavScrollBarElement(out, desc);
         },
         "CNavScrollBar::ReadFromStream: Incompatible class version! Current Version is 1, read version is 2.\n"},
        {"list",
         [](testsupport::GuiStreamWriter& out, int32_t version) {
             testsupport::NavScrollableListDesc desc;
             desc.version = version;
             desc.composite = testsupport::GuiComposite(0, 0, 100, 100, 0);
             desc.composite.children.push_back(testsupport::GuiControlChild(
                 testsupport::NavScrollBarWithButtons(24, 120), &testsupport::WriteNavScrollBarElement));
             testsupport::WriteNavScrollableListElement(out, desc);
         },
         "CNavScrollableList::ReadFromStream: Incompatible class version! Current version is 1, read version is "
         "2.\n"},
        {"page view",
         [](testsupport::GuiStreamWriter& out, int32_t version) {
             testsupport::NavPageViewDesc desc;
             desc.version = version;
             desc.composite = testsupport::GuiComposite(0, 0, 100, 100, 0);
             desc.composite.children.push_back(testsupport::GuiControlChild(
                 testsupport::NavScrollBarWithButtons(24, 120), &testsupport::WriteNavScrollBarElement));
             testsupport::WriteNavPageViewElement(out, desc);
         },
         "CNavPageView::ReadFromStream:             Incompatible class version! Current version is 1, read version "
         "is2.\n"},
    };
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (int32_t version : {0, 1, 2}) {
            testsupport::GuiStreamWriter out(testsupport::GuiStreamFormat::Binary);
            c.write(out, version);
            errors.Clear();
            if (version < 2) {
                EXPECT_NE(LoadElementFromBytes(testsupport::GuiStreamFormat::Binary, out.Bytes()), nullptr);
                EXPECT_TRUE(errors.Errors().empty());
                continue;
            }
            EXPECT_THROW(LoadElementFromBytes(testsupport::GuiStreamFormat::Binary, out.Bytes()), CGUIException);
            ASSERT_FALSE(errors.Errors().empty());
            EXPECT_EQ(errors.Errors().front(), c.message);
        }
    }
}

}  // namespace
