/*
 * Compiles map sources with the map compiler, writes the resulting files to a temporary device
 * root, opens them with the screenshot tool and checks the frames it draws. The demo map is
 * compiled once and shared by the tests, while each test gets its own device root and tool. Checks
 * combine golden frames, pixel counts in style colours, single pixels and the labels left behind
 * by a draw. Two further tests take real extracts through the same steps with a looser check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cwchar>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/style/StyleFile.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/gfx/IBitmapContext.h"
#include "foundation/sfs/SfsArchiveMount.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "engine/render/map/MapDrawResources.h"
#include "platform/kit/KitBitmap.h"
#include "platform/text/TextConvert.h"
#include "tests/engine/render/canvas/ScreenBinding.h"
#include "tests/support/FrameCheck.h"
#include "tests/support/TempDeviceRoot.h"
#include "tests/tools/MapcMapFixture.h"
#include "tools/mapc/RoutingStage.h"
#include "tools/mapc/StyleStage.h"
#include "tools/mapshot/MapShot.h"

using namespace maptoolstest;

namespace {

const std::wstring kFolder = L"\\Card\\Maps\\Demo\\";
// Lindenau, the first town of the demo region (its centre in the region manifest).
constexpr int32_t kTownX = 10040350, kTownY = 48150305;
// A frame has 130560 pixels, the base of the fractions the tests use as thresholds.
constexpr int32_t kFrameW = 480, kFrameH = 272;

// The demo map as the build compiles it: four road levels, the overview level and styles.
const mapc::CompiledMap& StyledDemo() {
    // The static local compiles on first use and then serves every later caller, so a compile
    // failure is reported in whichever test asks first. The lambda returns a value, which rules
    // out the ASSERT macros; it records failures and carries on.
    static const mapc::CompiledMap map = [] {
        const std::string region = DataPath("region/demo.region");
        mapc::MapDesc desc;
        std::string error;
        if (!mapc::ParseMapDesc(ReadAll(region), region, desc, error)) ADD_FAILURE() << error;
        // Levels, overview and draw classes must be in the description before the compile below,
        // which receives it as input.
        desc.levels = 4;
        desc.overview = true;
        if (!mapc::ReadDrawClasses(DataPath("map/styles"), Table(), 2, desc, error)) ADD_FAILURE() << error;
        mapc::Diagnostics diag;
        mapc::NameEncoder names = Encoder();
        mapc::CompiledMap m = mapc::CompileFromOsm(*mapc::MemorySource(ReadAll(DemoOsmPath())), DemoOsmPath(), desc,
                                                   Table(), names, diag);
        EXPECT_TRUE(m.ok);
        EXPECT_EQ(diag.errors, 0u);
        // Styles are added to the finished map, so this has to follow the compile; the files the
        // fixture writes out include them.
        if (!mapc::AddStyleStage(DataPath("map/styles"), Table(), 2, m, error)) ADD_FAILURE() << error;
        return m;
    }();
    return map;
}

// Puts the compiled demo map on a fresh device root for each test. Tests call Open first and then
// Draw, as often as they need.
class DemoMapFrameTest : public ::testing::Test {
protected:
    DemoMapFrameTest() {
        // Drops an error left on this thread by an earlier test, so that the code printed when
        // opening fails belongs to this one.
        ClearThreadErrorInfo();
        // Names are widened character by character, which is correct for ASCII names only.
        for (const auto& [name, bytes] : StyledDemo().files)
            root_.WriteFile(kFolder + std::wstring(name.begin(), name.end()), bytes);
    }
    ~DemoMapFrameTest() override {
        // Members are destroyed only after this body has run, so without the reset the tool would
        // still hold its map while the archives are unmounted. The mount is shared by the process,
        // and anything left mounted would reach the next test.
        shot_.reset();
        static_cast<void>(GetSharedArchiveMount()->UnmountAll());
    }

    bool Open() { return shot_->Open(kFolder + L"DemoLandTavo.lvl"); }

    // Returns an empty pointer when drawing fails, after recording the tool's message. Callers
    // still assert the result, because an EXPECT does not stop the test.
    IBitmapContextFPtr Draw(double metresPerPixel, int32_t x, int32_t y, int32_t tilt = 0, bool night = false) {
        mapshot::ShotView view;
        view.width = kFrameW;
        view.height = kFrameH;
        view.centre = {x, y};
        view.metresPerPixel = metresPerPixel;
        view.tilt = tilt;
        view.night = night;
        std::string error;
        IBitmapContextFPtr frame = shot_->Draw(view, error);
        EXPECT_TRUE(frame) << error;
        return frame;
    }

    // Declaration order matters: the tool comes last, so it is created after the module, the
    // device root and the screen binding exist and is destroyed before them.
    SfsModuleInit sfs_;
    TempDeviceRoot root_;
    rendertest::ScreenBinding screen_;
    std::unique_ptr<mapshot::MapShot> shot_ = std::make_unique<mapshot::MapShot>();
};

// Style colours are written as 0x00BBGGRR, while GetPixel returns the surface's own pixel value;
// expected colours go through here before they are compared.
uint32_t Native(const IBitmapContext& frame, uint32_t bgr) {
    return testsupport::NativeColour(frame.GetKitBitmap()->Pixels(), bgr);
}

// Pixels of one value in the frame.
int Count(const IBitmapContext& frame, uint32_t native) {
    const gfx::Surface& s = frame.GetKitBitmap()->Pixels();
    int n = 0;
    for (int32_t y = 0; y < s.Height(); ++y)
        for (int32_t x = 0; x < s.Width(); ++x) n += s.GetPixel(x, y) == native ? 1 : 0;
    return n;
}

// An extract compiled like the demo map and drawn at the middle of its road nodes: more than
// the background shows.
void DrawExtract(const TempDeviceRoot& root, const std::string& path, const std::string& descName) {
    // The ASSERT macros below leave only this function, so a caller should have nothing after it
    // that relies on success.
    const std::string descPath = DataPath("region/tests/" + descName);
    mapc::MapDesc desc;
    std::string error;
    ASSERT_TRUE(mapc::ParseMapDesc(ReadAll(descPath), descPath, desc, error)) << error;
    desc.overview = true;
    ASSERT_TRUE(mapc::ReadDrawClasses(DataPath("map/styles"), Table(), 2, desc, error)) << error;
    auto source = mapc::OpenOsmInput(path, error);
    ASSERT_NE(source, nullptr) << error;
    mapc::Diagnostics diag;
    mapc::NameEncoder names = Encoder();
    mapc::CompiledMap map = mapc::CompileFromOsm(*source, path, desc, Table(), names, diag);
    ASSERT_TRUE(map.ok);
    ASSERT_TRUE(mapc::AddStyleStage(DataPath("map/styles"), Table(), 2, map, error)) << error;
    const std::wstring folder = L"\\Card\\Maps\\Extract\\";
    for (const auto& [name, bytes] : map.files) root.WriteFile(folder + std::wstring(name.begin(), name.end()), bytes);
    // Also protects the division by the node count further down.
    ASSERT_TRUE(map.roadGraph && !map.roadGraph->nodes.empty());
    int64_t x = 0, y = 0;
    // The sums need 64 bits: longitudes near 10 million would overflow 32 bits at about the 214th
    // node.
    for (const mapc::MicroPoint& p : map.roadGraph->nodes) x += p.lon, y += p.lat;
    const auto count = static_cast<int64_t>(map.roadGraph->nodes.size());
    mapshot::MapShot shot;
    // The level file is named after the map ID in the description, so one function serves any
    // extract.
    ASSERT_TRUE(shot.Open(folder + std::wstring(desc.mapId.begin(), desc.mapId.end()) + L".lvl"));
    mapshot::ShotView view;
    view.centre = {static_cast<int32_t>(x / count), static_cast<int32_t>(y / count)};
    const IBitmapContextFPtr frame = shot.Draw(view, error);
    ASSERT_TRUE(frame) << error;
    const gfx::Surface& pixels = frame->GetKitBitmap()->Pixels();
    // The corner pixel stands for the background, so no style colour has to be known. Should a
    // road cover that corner, the land around it would be counted instead.
    const uint32_t background = pixels.GetPixel(0, 0);
    int other = 0;
    for (int32_t row = 0; row < pixels.Height(); ++row)
        for (int32_t col = 0; col < pixels.Width(); ++col) other += pixels.GetPixel(col, row) != background ? 1 : 0;
    EXPECT_GT(other, 500);
}

// The colours of the shipped day style (palette.txt), as 0x00BBGGRR.
constexpr uint32_t kLandDay = 0xE9EFF2, kLandNight = 0x28221E, kMotorwayDay = 0x3A83E8, kWaterDay = 0xE6C39C,
                   kTextDay = 0x202020, kMinorCasingDay = 0xA8B0B8;

// The style reader reads the shipped files back to what the sources say.
TEST_F(DemoMapFrameTest, StyleFilesReadBackToTheirSources) {
    struct Case {
        const wchar_t* file;
        uint32_t background, casing, motorway;
    };
    const Case cases[] = {
        {L"level0-day.mpl", kLandDay, 0x2B5A8A, kMotorwayDay},
        {L"level0-night.mpl", kLandNight, 0x101010, 0x2A60B0},
        {L"level1-day.mpl", kLandDay, 0x2B5A8A, kMotorwayDay},
        {L"level1-night.mpl", kLandNight, 0x101010, 0x2A60B0},
    };
    for (const Case& c : cases) {
        // Names the style file in any failure of this round; narrowing by character works because
        // the names are ASCII.
        SCOPED_TRACE(std::string(c.file, c.file + std::wcslen(c.file)));
        StyleFile style;
        ASSERT_TRUE(style.Load(kFolder + c.file));
        EXPECT_EQ(style.Version(), 9u);
        EXPECT_EQ(style.BackgroundColour(), c.background);
        const LineStyleRecord& motorway = style.LineStyles()->Find(1010);
        // Find returns a reference, which cannot say "not found", so the ID is what shows that the
        // wanted record came back. The area and icon lookups below are checked the same way.
        EXPECT_EQ(motorway.id, 1010);
        EXPECT_EQ(motorway.colour, c.casing);
        EXPECT_EQ(motorway.innerColour, c.motorway);
        EXPECT_FLOAT_EQ(motorway.displayLimit, 100000.0f);
        EXPECT_EQ(style.AreaStyles()->Find(2130).id, 2130);
        for (const uint16_t place : {10, 11, 12}) EXPECT_EQ(style.IconStyles()->Find(place).id, place);
    }
}

// The street names of the first town (region.manifest).
std::vector<std::wstring> TownStreets() {
    std::vector<std::wstring> names;
    // The size test comes first so that shorter rows are never indexed.
    for (const std::vector<std::string>& row : ManifestRows(ReadAll(DemoManifestPath())))
        if (row.size() == 3 && row[0] == "street" && row[1] == "Lindenau") names.push_back(platform::Utf8ToWide(row[2]));
    return names;
}

// Besides the golden comparison, this test counts ink inside the label boxes, which ties the text
// in the frame to the label set.
TEST_F(DemoMapFrameTest, FlatDayFrameAtTheTownCentre) {
    ASSERT_TRUE(Open()) << GetThreadErrorInfo()->GetCode();
    const IBitmapContextFPtr frame = Draw(2.0, kTownX, kTownY);
    ASSERT_TRUE(frame);
    EXPECT_EQ(testsupport::CheckGoldenFrame("demo-map-flat-day", frame->GetKitBitmap()->Pixels()), "");
    // At least a tenth of the frame, over 13056 pixels, must be something other than land.
    EXPECT_LT(Count(*frame, Native(*frame, kLandDay)), kFrameW * kFrameH * 9 / 10);
    // Every placed street label has its text, in the label font's colour, inside its box.
    const std::vector<std::wstring> streets = TownStreets();
    ASSERT_FALSE(streets.empty());
    const gfx::Surface& pixels = frame->GetKitBitmap()->Pixels();
    int labelled = 0;
    // The set holds the labels of the draw above, shields and place names included; the filter
    // below keeps the streets of this town.
    for (const MapLabel& label : shot_->Options()->GetResources()->labelSet.Labels()) {
        const LabelRect& box = label.box.Bounds();
        // Label boxes are in hundredths of a pixel, so the right edge of the frame is 48000.
        // Labels that are partly outside are skipped, since cut-off text could miss the ink count.
        const bool inFrame = box.x0 >= 0 && box.y0 >= 0 && box.x1 <= kFrameW * 100 && box.y1 <= kFrameH * 100;
        if (!inFrame || std::find(streets.begin(), streets.end(), label.text) == streets.end()) continue;
        SCOPED_TRACE(platform::WideToUtf8(label.text));
        ++labelled;
        const uint32_t text = Native(*frame, label.textColour);
        int inside = 0;
        // The + 1 takes in the pixel the box edge falls in, and min keeps the scan on the surface:
        // an x1 of 48000 gives 481, cut to 480.
        for (int32_t y = box.y0 / 100; y < std::min(kFrameH, box.y1 / 100 + 1); ++y)
            for (int32_t x = box.x0 / 100; x < std::min(kFrameW, box.x1 / 100 + 1); ++x)
                inside += pixels.GetPixel(x, y) == text ? 1 : 0;
        // At least four ink pixels a letter.
        EXPECT_GT(inside, 4 * static_cast<int>(label.text.size()));
    }
    // Without a minimum, the test would pass even if the loop had skipped every label.
    EXPECT_GE(labelled, 3);
}

// Checks both directions: night land fills more than half the frame, and not one pixel keeps the
// day land colour.
TEST_F(DemoMapFrameTest, NightFrameHasTheNightBackground) {
    ASSERT_TRUE(Open());
    const IBitmapContextFPtr frame = Draw(2.0, kTownX, kTownY, 0, true);
    ASSERT_TRUE(frame);
    EXPECT_EQ(testsupport::CheckGoldenFrame("demo-map-flat-night", frame->GetKitBitmap()->Pixels()), "");
    EXPECT_GT(Count(*frame, Native(*frame, kLandNight)), kFrameW * kFrameH / 2);
    EXPECT_EQ(Count(*frame, Native(*frame, kLandDay)), 0);
}

// The middle of the frame lies on the motorway (a junction node of the region manifest) and
// in the lake (demo.region).
TEST_F(DemoMapFrameTest, ClassesHaveTheirStyleColours) {
    ASSERT_TRUE(Open());
    struct Case {
        const char* place;
        int32_t x, y;
        uint32_t colour;
    };
    const Case cases[] = {
        {"motorway A 96 at exit 12", 10037081, 48108983, kMotorwayDay},
        {"lake Moossee", 10016140, 48176357, kWaterDay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        const IBitmapContextFPtr frame = Draw(2.0, c.x, c.y);
        ASSERT_TRUE(frame);
        // The view is centred on the case's coordinates, so they land on pixel (240, 136).
        EXPECT_EQ(frame->GetKitBitmap()->Pixels().GetPixel(kFrameW / 2, kFrameH / 2), Native(*frame, c.colour));
    }
}

// Level 0 up to 10 m per pixel (a frame 4.8 km wide, two towns), the overview beyond: the
// residential streets (their casing colour) show in the town view only.
TEST_F(DemoMapFrameTest, ZoomingOutSwitchesToTheOverviewLevel) {
    ASSERT_TRUE(Open());
    // The four road levels are not counted one by one here: the opened map reports two, matching
    // the two limits in the cases below.
    EXPECT_EQ(shot_->Map().LevelCount(), 2u);
    struct Case {
        float scale;
        float level;
        bool streets;
    };
    const Case cases[] = {{2.0f, 10.0f, true},        {9.5f, 10.0f, true},         {10.0f, 10.0f, true},
                          {10.01f, 100000.0f, false}, {10.5f, 100000.0f, false}, {30.0f, 100000.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        float level = 0.0f;
        // Reports the limit of the level chosen for a scale. The limit itself still belongs to the
        // level: 10.0 gives 10, while 10.01 gives 100000.
        EXPECT_TRUE(shot_->Map().GetLevelDatabase(c.scale, &level));
        EXPECT_EQ(level, c.level);
        // A frame's scale comes back from the projection's own units, a hair off the switch.
        if (c.scale == 10.0f || c.scale == 10.01f) continue;
        const IBitmapContextFPtr frame = Draw(c.scale, kTownX, kTownY);
        ASSERT_TRUE(frame);
        // Comparing with the flag checks both outcomes: the casing colour must appear at 2 and 9.5
        // and be absent at 10.5 and 30.
        EXPECT_EQ(Count(*frame, Native(*frame, kMinorCasingDay)) > 0, c.streets);
        // Even where no streets are expected, the frame must not be bare land.
        EXPECT_LT(Count(*frame, Native(*frame, kLandDay)), kFrameW * kFrameH);
    }
}

TEST_F(DemoMapFrameTest, TiltedFrameAtTheTownCentre) {
    ASSERT_TRUE(Open());
    const IBitmapContextFPtr frame = Draw(2.0, kTownX, kTownY, 50);
    ASSERT_TRUE(frame);
    EXPECT_EQ(testsupport::CheckGoldenFrame("demo-map-tilted-day", frame->GetKitBitmap()->Pixels()), "");
    // Sky above the horizon (the level names no sky bitmap: the drawn default), land below.
    const gfx::Surface& pixels = frame->GetKitBitmap()->Pixels();
    // Samples the middle column at the top and bottom rows. The second check needs a spot without
    // a street there, so moving the centre or changing the tilt can break it.
    EXPECT_NE(pixels.GetPixel(kFrameW / 2, 0), Native(*frame, kLandDay));
    EXPECT_EQ(pixels.GetPixel(kFrameW / 2, kFrameH - 1), Native(*frame, kLandDay));
    EXPECT_LT(Count(*frame, Native(*frame, kLandDay)), kFrameW * kFrameH * 9 / 10);
    // The streets nearest the eye reach the bottom rows: the view is not squeezed into a band.
    int near = 0;
    // Scans the bottom quarter, rows 204 to 271, which is 32640 pixels; the threshold of 3264 asks
    // for a tenth of them to be other than land.
    for (int32_t y = kFrameH * 3 / 4; y < kFrameH; ++y)
        for (int32_t x = 0; x < kFrameW; ++x) near += pixels.GetPixel(x, y) != Native(*frame, kLandDay) ? 1 : 0;
    EXPECT_GT(near, kFrameW * kFrameH / 40);
}

// The extract tests use the fixture for its device root and cleanup. The tool that draws is local
// to DrawExtract, so it is gone before the fixture unmounts the archives.
TEST_F(DemoMapFrameTest, BavarianExtractDraws) {
    MAPTOOLS_EXTRACT(path, kBavaria);
    DrawExtract(root_, path, "bavaria.desc");
}

TEST_F(DemoMapFrameTest, OaklandExtractDraws) {
    // `path` is introduced by the macro and used on the next line.
    MAPTOOLS_EXTRACT(path, kOakland);
    DrawExtract(root_, path, "oakland.desc");
}

}  // namespace
namespace {

// Place names at the scales their styles give them: the town among the street names and
// shields at street scales, every place of the overview's frame at wider ones, villages up to
// 200 metres per pixel and towns beyond.
TEST_F(DemoMapFrameTest, PlacesAreLabelledUpToTheirStylesLimits) {
    // Looks at the label set rather than at pixels, so it shows which names were placed, not how
    // they look.
    ASSERT_TRUE(Open());
    struct Case {
        double scale;
        std::vector<std::wstring> shown, hidden;
    };
    // The frame is 2.4 km wide at 5 metres per pixel and 14.4 km at 30, where the neighbouring
    // places are expected too. At 500 the village must be gone while the town stays.
    const Case cases[] = {
        {5.0, {L"Lindenau"}, {}},
        {8.0, {L"Lindenau"}, {}},
        {30.0, {L"Lindenau", L"Birkenfeld", L"Hausen"}, {}},
        {50.0, {L"Lindenau", L"Birkenfeld", L"Hausen"}, {}},
        {500.0, {L"Lindenau"}, {L"Hausen"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        // The frame is only tested for existence; the draw is needed for the labels it leaves in
        // the resources, read next.
        ASSERT_TRUE(Draw(c.scale, kTownX, kTownY));
        std::vector<std::wstring> labelled;
        for (const MapLabel& label : shot_->Options()->GetResources()->labelSet.Labels()) labelled.push_back(label.text);
        for (const std::wstring& place : c.shown)
            EXPECT_NE(std::find(labelled.begin(), labelled.end(), place), labelled.end()) << platform::WideToUtf8(place);
        // A hidden name must be missing from the whole set, not just from the visible part of the
        // frame.
        for (const std::wstring& place : c.hidden)
            EXPECT_EQ(std::find(labelled.begin(), labelled.end(), place), labelled.end()) << platform::WideToUtf8(place);
    }
}

}  // namespace
