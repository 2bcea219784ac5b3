#include "app/controls/map/CNavToolToggle.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/controls/map/CNavMap.h"
#include "tests/app/controls/ControlsFixture.h"
#include "tests/support/gui/framework/GuiTree.h"

namespace tooltoggletest {

using testsupport::PressEvent;
using testsupport::ReleaseEvent;

// Zoom background 61, focused 62; move background 63, focused 64; move icons 65 standard,
// 66 grayed out, 67 pressed; zoom icons 68, 69, 70.
constexpr int32_t kFirstImage = 61;
constexpr int32_t kImageCount = 10;
constexpr int32_t kLeft = 300, kTop = 200, kWidth = 48, kHeight = 24;
constexpr int32_t kToggleId = 500;

class ToolToggleTest : public NavControlsTest {
protected:
    void SetUp() override {
        NavControlsTest::SetUp();
        for (int32_t id = kFirstImage; id < kFirstImage + kImageCount + 6; ++id) {
            Resources().SetImageFile(CGUIString("tool.png"), id, false);
            gfx->SetImageSize(id, id < 65 ? kWidth : 10, id < 65 ? kHeight : 10);
        }
    }

    static testsupport::NavToolToggleDesc Desc(int32_t version = 1) {
        testsupport::NavToolToggleDesc desc;
        desc.version = version;
        for (int32_t i = 0; i < kImageCount; ++i) desc.images[i] = kFirstImage + i;
        desc.moveIconX = 4, desc.moveIconY = 2, desc.zoomIconX = 24, desc.zoomIconY = 2;
        desc.object = testsupport::GuiPlain(kLeft, kTop, kWidth, kHeight, kToggleId);
        return desc;
    }
    CNavToolToggle* LoadToggle() {
        std::unique_ptr<CGUIObject> loaded = Load(Desc(), &testsupport::WriteNavToolToggleElement);
        auto* toggle = dynamic_cast<CNavToolToggle*>(loaded.get());
        if (toggle) root->AddObject(loaded.release());
        return toggle;
    }
    CNavMap* AddMap(bool moveTool) {
        auto* map = new CNavMap(0, 0, Px(200), Px(100), root.get(), CNavToolToggle::kMapObject, nullptr);
        map->SetMoveTool(moveTool);
        return map;
    }
    std::map<int32_t, int32_t> UseCounts() const {
        std::map<int32_t, int32_t> uses;
        for (int32_t id = kFirstImage; id < kFirstImage + kImageCount + 6; ++id) {
            uses[id] = Resources().GetImageUseCount(id);
        }
        return uses;
    }
    std::vector<int32_t> Drawn(CNavToolToggle& toggle) {
        gfx->ClearCalls();
        EXPECT_TRUE(toggle.DoDraw());
        return Blits();
    }
};

using Ids = std::vector<int32_t>;

TEST_F(ToolToggleTest, DrawsTheActiveToolsBackgroundAndIconInItsStateBesideTheOtherPlainIcon) {
    enum class State { Standard, Pressed, GrayedOut, Focused };
    const struct {
        bool moveTool;
        State state;
        Ids drawn;
    } cases[] = {
        {true, State::Standard, {63, 65, 68}},  {true, State::Pressed, {63, 67, 68}},
        {true, State::GrayedOut, {63, 66, 68}}, {true, State::Focused, {64, 65, 68}},
        {false, State::Standard, {61, 68, 65}}, {false, State::Pressed, {61, 70, 65}},
        {false, State::GrayedOut, {61, 69, 65}}, {false, State::Focused, {62, 68, 65}},
    };
    for (const auto& c : cases) {
        CNavMap* map = AddMap(c.moveTool);
        CNavToolToggle* toggle = LoadToggle();
        ASSERT_NE(toggle, nullptr);
        if (c.state == State::Pressed) Send(PressEvent(kLeft + 5, kTop + 5));
        if (c.state == State::GrayedOut) toggle->SetGrayedOut(true);
        if (c.state == State::Focused) {
            ASSERT_TRUE(toggle->RequestFocus());
        }
        EXPECT_EQ(Drawn(*toggle), c.drawn) << c.moveTool << " " << static_cast<int>(c.state);
        if (c.state == State::Pressed) Send(ReleaseEvent(kLeft + 5, kTop + 5));
        delete toggle;
        delete map;
    }
}

TEST_F(ToolToggleTest, BackgroundFillsTheControlAndIconsSitAtTheirScaledOffsets) {
    Configure(2.0f, 1.5f);
    CNavMap* map = AddMap(true);
    CNavToolToggle* toggle = LoadToggle();
    ASSERT_NE(toggle, nullptr);
    gfx->ClearCalls();
    EXPECT_TRUE(toggle->DoDraw());
    EXPECT_EQ(BlitLines(), (std::vector<std::string>{"BlitImgExt 63,0,0,48,24,600,300,96,36,255",
                                                     "BlitImgExt 65,0,0,10,10,608,303,20,15,255",
                                                     "BlitImgExt 68,0,0,10,10,648,303,20,15,255"}));
    delete toggle;
    delete map;
}

TEST_F(ToolToggleTest, AClickFlipsTheMapsMoveToolAndShowsTheOtherTool) {
    CNavMap* map = AddMap(true);
    CNavToolToggle* toggle = LoadToggle();
    ASSERT_NE(toggle, nullptr);
    Send(PressEvent(kLeft + 5, kTop + 5));
    EXPECT_EQ(Drawn(*toggle), (Ids{63, 67, 68}));
    Send(ReleaseEvent(kLeft + 5, kTop + 5));
    EXPECT_FALSE(map->GetMoveTool());
    // The touch gave it the focus.
    EXPECT_EQ(Drawn(*toggle), (Ids{62, 68, 65}));
    EXPECT_TRUE(toggle->DoClick(0, 0));
    EXPECT_TRUE(map->GetMoveTool());
    EXPECT_TRUE(errors.Errors().empty()) << errors.Last();
}

TEST_F(ToolToggleTest, WithoutTheMapItLogsLeavesTheClickAndStopsDrawing) {
    // An object 159 that is no map control counts as none.
    CGUIObject* notAMap = testsupport::BuildGuiTree("O#159(0,0,10,10)", root.get()).release();
    CNavToolToggle* toggle = LoadToggle();
    ASSERT_NE(toggle, nullptr);
    EXPECT_FALSE(toggle->DoClick(0, 0));
    EXPECT_EQ(errors.Last(), "CNavToolToggle::DoClick: The map pointer is NULL.\n");
    EXPECT_EQ(Drawn(*toggle), Ids{});
    const std::string drawFailure =
        "CNavToolToggle::DoDraw: Maybe the map object is not found or problem with blitting images! Not set or "
        "standard image not loaded.\n";
    EXPECT_EQ(errors.Last(), drawFailure);
    // An image the wrapper cannot draw ends the drawing the same way.
    delete notAMap;
    CNavMap* map = AddMap(true);
    errors.Clear();
    gfx->SetFailingImage(65);
    EXPECT_EQ(Drawn(*toggle), (Ids{63}));
    EXPECT_EQ(errors.Errors(), std::vector<std::string>{drawFailure});
    delete map;
}

TEST_F(ToolToggleTest, HoldsItsTenImagesUntilReplacedOrDestroyed) {
    const std::map<int32_t, int32_t> before = UseCounts();
    CNavToolToggle* toggle = LoadToggle();
    ASSERT_NE(toggle, nullptr);
    for (int32_t id = kFirstImage; id < kFirstImage + kImageCount; ++id) {
        EXPECT_EQ(Resources().GetImageUseCount(id), before.at(id) + 1) << id;
    }
    // Backgrounds 61..64 and icons 65..70 give way to 71..74 and 71..76.
    toggle->SetBackgrounds(71, 72, 73, 74);
    toggle->SetIcons(71, 72, 73, 74, 75, 76);
    for (int32_t id = kFirstImage; id < 71; ++id) EXPECT_EQ(Resources().GetImageUseCount(id), before.at(id)) << id;
    for (int32_t id = 71; id <= 74; ++id) EXPECT_EQ(Resources().GetImageUseCount(id), before.at(id) + 2) << id;
    EXPECT_EQ(Resources().GetImageUseCount(75), before.at(75) + 1);
    delete toggle;
    EXPECT_EQ(UseCounts(), before);
}

TEST_F(ToolToggleTest, ANewerVersionFailsTheRead) {
    EXPECT_NE(ThrownText([] { static_cast<void>(Load(Desc(2), &testsupport::WriteNavToolToggleElement)); }), "");
    EXPECT_TRUE(Logged("CNavToolToggle::ReadFromStream: Incompatible class version! Current version is 1, read "
                       "version is 2.\n"))
        << errors.Last();
}

}  // namespace tooltoggletest
