#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/mapdb/shared/MapHelpers.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/gfx/IBitmapContext.h"
#include "foundation/sfs/SfsArchiveMount.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "platform/kit/KitBitmap.h"
#include "tests/engine/render/canvas/ScreenBinding.h"
#include "tests/support/FrameCheck.h"
#include "tests/support/TempDeviceRoot.h"
#include "tests/tools/MapToolsFixture.h"
#include "tests/tools/OsmSnippet.h"
#include "tools/mapc/MapFiles.h"
#include "tools/mapc/StyleStage.h"
#include "tools/mapshot/MapShot.h"

using namespace maptoolstest;

namespace {

constexpr const char* kShotDesc = "map-name Test Map\nmap-id TestMap\ncountry Testland 17 TL\nstate Teststaat 3\n";
const std::wstring kShotFolder = L"\\Card\\Maps\\Test\\";
// The shipped day colours (palette.txt) as 0x00BBGGRR.
constexpr uint32_t kMotorway = 0x3A83E8, kStreet = 0xFFFFFF, kWater = 0xE6C39C;
constexpr int32_t kW = 480, kH = 272;

// Small documents compiled with the shipped styles and drawn at the grid's origin, 2 m per
// pixel: the frame spans about 0.013 degree east-west and 0.005 north-south, so nodes 0.01
// degree from the origin lie outside it.
class MapShotTest : public ::testing::Test {
protected:
    ~MapShotTest() override { Close(); }

    void Close() {
        shot_.reset();
        static_cast<void>(GetSharedArchiveMount()->UnmountAll());
    }

    IBitmapContextFPtr Draw(const Doc& doc) {
        std::string error;
        mapc::MapDesc desc;
        EXPECT_TRUE(mapc::ParseMapDesc(kShotDesc, "test.desc", desc, error)) << error;
        EXPECT_TRUE(mapc::ReadDrawClasses(DataPath("map/styles"), Table(), 1, desc, error)) << error;
        mapc::Diagnostics diag;
        mapc::NameEncoder names = Encoder();
        mapc::CompiledMap map = mapc::CompileFromOsm(*mapc::MemorySource(doc.Text()), "snippet.osm", desc, Table(), names, diag);
        EXPECT_TRUE(map.ok);
        EXPECT_TRUE(mapc::AddStyleStage(DataPath("map/styles"), Table(), 1, map, error)) << error;
        for (const auto& [name, bytes] : map.files)
            root_.WriteFile(kShotFolder + std::wstring(name.begin(), name.end()), bytes);
        shot_ = std::make_unique<mapshot::MapShot>();
        if (!shot_->Open(kShotFolder + L"TestMap.lvl")) {
            ADD_FAILURE() << "the map does not open: " << GetThreadErrorInfo()->GetCode();
            return {};
        }
        mapshot::ShotView view;
        view.centre = {kLon / 10, kLat / 10};
        IBitmapContextFPtr frame = shot_->Draw(view, error);
        EXPECT_TRUE(frame) << error;
        return frame;
    }

    static uint32_t At(const IBitmapContext& frame, int32_t x, int32_t y) { return frame.GetKitBitmap()->Pixels().GetPixel(x, y); }
    static uint32_t Native(const IBitmapContext& frame, uint32_t bgr) {
        return testsupport::NativeColour(frame.GetKitBitmap()->Pixels(), bgr);
    }

    SfsModuleInit sfs_;
    TempDeviceRoot root_;
    rendertest::ScreenBinding screen_;
    std::unique_ptr<mapshot::MapShot> shot_;
};

// A line whose part in the view runs between two points outside it is drawn there, whichever
// of its segments that is.
TEST_F(MapShotTest, LinesCrossingTheViewBetweenPointsOutsideItAreDrawn) {
    struct Case {
        const char* what;
        std::vector<int> xs;  // nodes along the grid's row 0
        osmxml::Tags tags;
        uint32_t colour;
    };
    const osmxml::Tags motorway = {{"highway", "motorway"}, {"ref", "A 1"}};
    const Case cases[] = {
        {"a motorway of one segment", {-10, 10}, motorway, kMotorway},
        {"a motorway whose second segment crosses", {-40, -10, 10}, motorway, kMotorway},
        {"a motorway whose middle segment crosses", {-40, -10, 10, 40}, motorway, kMotorway},
        {"a river", {-40, -10, 10, 40}, {{"waterway", "river"}, {"name", "Rotach"}}, kWater},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Doc doc;
        std::vector<int64_t> nodes;
        for (int x : c.xs) nodes.push_back(doc.Node(x, 0));
        doc.Way(nodes, c.tags);
        const IBitmapContextFPtr frame = Draw(doc);
        ASSERT_TRUE(frame);
        for (const int32_t x : {0, kW / 2, kW - 1}) EXPECT_EQ(At(*frame, x, kH / 2), Native(*frame, c.colour)) << x;
        Close();
    }
}

// Classes draw in the order of their style weights, not in store order: a street that
// follows the motorway in the store still passes under it.
TEST_F(MapShotTest, HeavierClassesDrawOverLighterOnes) {
    Doc doc;
    // Both boxes centre on the origin, so the store keeps the source order.
    doc.Way({doc.Node(-10, 0), doc.Node(10, 0)}, {{"highway", "motorway"}});
    doc.Way({doc.Node(0, -10), doc.Node(0, 10)}, {{"highway", "residential"}});
    const IBitmapContextFPtr frame = Draw(doc);
    ASSERT_TRUE(frame);
    EXPECT_EQ(At(*frame, kW / 2, kH / 2), Native(*frame, kMotorway));
    EXPECT_EQ(At(*frame, kW / 2, 10), Native(*frame, kStreet));
}

}  // namespace
