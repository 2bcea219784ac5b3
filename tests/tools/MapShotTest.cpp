#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/mapdb/shared/MapHelpers.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/gfx/IBitmapContext.h"
#include "foundation/sfs/SfsArchiveMount.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "engine/render/map/MapDrawResources.h"
#include "platform/gdi/Gdi.h"
#include "platform/kit/KitBitmap.h"
#include "platform/text/FontEngine.h"
#include "platform/text/FreeTypeFontEngine.h"
#include "platform/text/TextConvert.h"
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

// A text run as FreeType itself renders it at a pixel size: coverage by pixel, from the pen's
// start and the top of the tallest glyph, each glyph's pixels apart.
struct FreeTypeRun {
    struct Glyph {
        std::map<std::pair<int, int>, uint8_t> coverage;  // (x, y) -> 0..255
    };
    std::vector<Glyph> glyphs;
};

FreeTypeRun RenderWithFreeType(const std::string& fontFile, int32_t pixelSize, const std::u32string& text) {
    FreeTypeRun run;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0) return run;
    if (FT_New_Face(library, fontFile.c_str(), 0, &face) == 0 && FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) == 0) {
        int32_t pen = 0;
        for (const char32_t c : text) {
            FreeTypeRun::Glyph g;
            if (FT_Load_Char(face, c, FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL) == 0 &&
                FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0) {
                const FT_Bitmap& b = face->glyph->bitmap;
                for (unsigned y = 0; y < b.rows; ++y)
                    for (unsigned x = 0; x < b.width; ++x)
                        g.coverage[{pen + face->glyph->bitmap_left + static_cast<int>(x), -face->glyph->bitmap_top + static_cast<int>(y)}] =
                            b.buffer[static_cast<ptrdiff_t>(y) * b.pitch + x];
                pen += static_cast<int32_t>((face->glyph->advance.x + 32) >> 6);
            }
            run.glyphs.push_back(std::move(g));
        }
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return run;
}

// The program's font engine for the test's life; the fixed cells again afterwards.
struct ProgramFonts {
    ProgramFonts() { platform::gdi::SetFontEngine(mapshot::ProgramFontEngine()); }
    ~ProgramFonts() { platform::gdi::SetFontEngine(nullptr); }
};

// A place name and a street name with umlauts and sharp s, labelled by the tool with the
// program's fonts: each glyph in the frame has FreeType's shape (its full pixels in the text
// colour, the ring around them in the halo colour), none a stand-in box.
TEST_F(MapShotTest, LabelsDrawEveryGlyphAsFreeTypeRendersIt) {
    ProgramFonts fonts;
    Doc doc;
    doc.Node(0, 0, {{"place", "village"}, {"name", "Schönbühl"}});
    doc.Way({doc.Node(-10, -1), doc.Node(10, -1)}, {{"highway", "residential"}, {"name", "Straße"}});
    const IBitmapContextFPtr frame = Draw(doc);
    ASSERT_TRUE(frame);
    const gfx::Surface& pixels = frame->GetKitBitmap()->Pixels();
    MapDrawResources& resources = *shot_->Options()->GetResources();
    // The village's name in its style's size (level 0: 11 pixels), the street's in the label font.
    const std::pair<std::wstring, int32_t> cases[] = {{L"Schönbühl", -11}, {L"Straße", -13}};
    for (const auto& [name, height] : cases) {
        SCOPED_TRACE(platform::WideToUtf8(name));
        const auto label = std::find_if(resources.labelSet.Labels().begin(), resources.labelSet.Labels().end(),
                                        [&](const MapLabel& l) { return l.text == name; });
        ASSERT_NE(label, resources.labelSet.Labels().end());
        ASSERT_DOUBLE_EQ(label->box.Angle(), 0.0);
        const platform::gdi::LogFont* font = resources.labelSet.Fonts().GetLogFont(label->fontNumber);
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->lfHeight, height);
        platform::text::FontRequest request;
        request.height = font->lfHeight;
        const std::string file = std::string(platform::text::FreeTypeFontEngine::kDefaultFontDir) +
                                 (font->lfWeight >= 700 ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
        const FreeTypeRun run = RenderWithFreeType(file, platform::text::RequestedCharHeight(request),
                                                   std::u32string(name.begin(), name.end()));
        ASSERT_EQ(run.glyphs.size(), name.size());
        std::map<std::pair<int, int>, int> inked;  // the whole run's coverage
        for (const FreeTypeRun::Glyph& g : run.glyphs)
            for (const auto& [at, c] : g.coverage) inked[at] = std::max(inked[at], int{c});
        const uint32_t text = Native(*frame, label->textColour), halo = Native(*frame, label->haloColour);
        // Pixels of one glyph at a placement of the run: full ones in the text colour, and
        // those beside a full one that no glyph touches in the halo colour.
        auto mismatches = [&](const FreeTypeRun::Glyph& g, int ox, int oy) {
            int wrong = 0;
            for (const auto& [at, c] : g.coverage) {
                const int x = ox + at.first, y = oy + at.second;
                if (x < 0 || y < 0 || x >= kW || y >= kH) return 1 << 20;
                if (c == 255 && pixels.GetPixel(x, y) != text) ++wrong;
                // Half covered and more: some ink over the halo.
                if (c >= 128 && pixels.GetPixel(x, y) == halo) ++wrong;
                if (c != 255) continue;
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dy = -1; dy <= 1; ++dy) {
                        const std::pair<int, int> next{at.first + dx, at.second + dy};
                        const auto other = inked.find(next);
                        if ((other == inked.end() || other->second == 0) && pixels.GetPixel(x + dx, y + dy) != halo) ++wrong;
                    }
            }
            return wrong;
        };
        // The run's placement: where its pixels fit best within the label's box.
        const LabelRect& box = label->box.Bounds();
        int best = 1 << 30, bestX = 0, bestY = 0;
        for (int oy = box.y0 / 100 - 4; oy <= box.y1 / 100 + 20; ++oy)
            for (int ox = box.x0 / 100 - 4; ox <= box.x0 / 100 + 4; ++ox) {
                int wrong = 0;
                for (const FreeTypeRun::Glyph& g : run.glyphs) wrong += mismatches(g, ox, oy);
                if (wrong < best) best = wrong, bestX = ox, bestY = oy;
            }
        for (size_t i = 0; i < run.glyphs.size(); ++i) {
            const auto& coverage = run.glyphs[i].coverage;
            EXPECT_GT(std::count_if(coverage.begin(), coverage.end(), [](const auto& p) { return p.second >= 128; }), 3) << i;
            EXPECT_EQ(mismatches(run.glyphs[i], bestX, bestY), 0) << "glyph " << i << " of " << platform::WideToUtf8(name);
        }
    }
}

}  // namespace
