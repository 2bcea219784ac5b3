// The map screen as data/gui describes it: dialogs 3 and 66 compiled from their sources by
// the resource compiler and opened by the map switch, which hands the map control manager
// the rectangles the sources give.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/dialogs/navigation/CNavSwitchToMapDialogCommand.h"
#include "app/shell/map/CMapControlManager.h"
#include "app/shell/map/CSetMapSizeCmd.h"
#include "tests/app/dialogs/navigation/NavigationSwitchFixture.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/DialogGeometry.h"
#include "tests/support/formatters/FakeCoreController.h"
#include "tools/guic/DialogCompiler.h"
#include "tools/guic/GuiSchema.h"
#include "tools/guic/SymbolTable.h"

namespace {

using testsupport::DialogGeometry;
using testsupport::DialogRect;

std::string GuiSource(const std::string& file) {
    const std::string path = std::string(testsupport::GuiDataFolder()) + "/dialogs/" + file;
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<int32_t> Whole(const DialogRect& rect) {
    return {static_cast<int32_t>(std::lround(rect.left)), static_cast<int32_t>(std::lround(rect.top)),
            static_cast<int32_t>(std::lround(rect.right)), static_cast<int32_t>(std::lround(rect.bottom))};
}
std::vector<int32_t> Whole(const ScreenRect& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }
std::vector<int32_t> Edges(const std::array<int32_t, 4>& edges) { return {edges.begin(), edges.end()}; }

class MapScreenDialogTest : public NavigationSwitchTest {
protected:
    void SetUp() override {
        NavigationSwitchTest::SetUp();
        const std::string gui = testsupport::GuiDataFolder();
        schemas.LoadFolder(gui + "/schema");
        symbols.LoadFile("OBJ", gui + "/ids.txt");
        styles = guic::ReadStyles(gui + "/styles.gui");
        WriteSource(3, GuiSource("map.gui"));
        WriteSource(66, GuiSource("mapextra.gui"));
        WriteDialogOf(63, {});
        core.Start();
        errors.Clear();
    }
    void TearDown() override {
        core.Stop();
        NavigationSwitchTest::TearDown();
    }
    // The source compiled as the demo tree's gui step does, at the fixture's file of the ID.
    void WriteSource(int32_t dialogId, const std::string& source) {
        const guic::CompiledDialog dialog =
            guic::DialogCompiler(schemas, symbols, styles).Compile(source, "source.gui", testsupport::GuiDataFolder());
        WriteDisk("dlg\\d" + std::to_string(dialogId) + ".dlg", dialog.file.binary);
    }
    void SwitchToMap(int32_t trigger) {
        CGUICommand* command = NavSwitchTargets().Create(3, 8, trigger);
        ASSERT_NE(dynamic_cast<CNavSwitchToMapDialogCommand*>(command), nullptr);
        Switch(command);
    }
    // The rectangle of a schematic view's picture: the object's place plus its area.
    static DialogRect SchematicArea(const DialogGeometry& source, int32_t id) {
        const DialogRect object = source.RectOf(id);
        const double left = object.left + source.Number(id, "areaX");
        const double top = object.top + source.Number(id, "areaY");
        return {left, top, left + source.Number(id, "areaWidth"), top + source.Number(id, "areaHeight")};
    }

    guic::SchemaSet schemas;
    guic::SymbolTable symbols;
    guic::StyleTable styles;
    testsupport::FakeCoreController core;
};

TEST_F(MapScreenDialogTest, TheManagerGetsTheMapAndSchematicRectanglesOfTheSource) {
    const DialogGeometry source = DialogGeometry::FromGuiData("map.gui");
    SwitchToMap(121);
    ASSERT_FALSE(thrown);
    for (int32_t id : {149, 159, 174, 177, 155, 218, 669, 662, 207}) EXPECT_NE(Object(id), nullptr) << id;
    ASSERT_EQ(QueuedOf<NavigationManagement::CSetMapSizeCmd>().size(), 1u);
    const auto main = QueuedOf<NavigationManagement::CSetMainSchematicSizeCmd>();
    const auto secondary = QueuedOf<NavigationManagement::CSetSecondarySchematicSizeCmd>();
    ASSERT_EQ(main.size(), 1u);
    ASSERT_EQ(secondary.size(), 1u);
    EXPECT_EQ(Edges(main[0]->GetEdges()), Whole(SchematicArea(source, 174)));
    EXPECT_EQ(Edges(secondary[0]->GetEdges()), Whole(SchematicArea(source, 177)));
    Loop();
    const CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance();
    ASSERT_TRUE(manager);
    EXPECT_EQ(Whole(manager->GetMapRect()), Whole(source.RectOf(159)));
    // The map covers the whole screen; the status bar lies over its top.
    EXPECT_EQ(Whole(source.RectOf(159)), (std::vector<int32_t>{0, 0, 480, 272}));
}

TEST(DialogGeometryTest, RectanglesAddTheOriginsOfTheControlsAroundAndTapTheCentre) {
    const DialogGeometry source = DialogGeometry::FromGuiData("map.gui");
    // The footer's current street: its own place inside the footer inside its area.
    const DialogRect street = source.RectOf(171);
    EXPECT_EQ(Whole(street), (std::vector<int32_t>{90, 248, 390, 270}));
    // Named in ids.txt; the style gives the root its size.
    EXPECT_TRUE(source.Has(23002));
    EXPECT_EQ(Whole(source.RectOf(149)), (std::vector<int32_t>{0, 0, 480, 272}));
    EXPECT_EQ(source.TapLine(3000, 171, 2), "3000 tap 480 518");
    EXPECT_FALSE(source.Has(4711));
    EXPECT_THROW(static_cast<void>(source.RectOf(4711)), std::runtime_error);
}

}  // namespace
