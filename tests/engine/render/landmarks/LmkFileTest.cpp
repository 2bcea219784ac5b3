/*
 * Writes small landmark models to a device folder, loads them back and checks the polygons,
 * materials and debug prints that result. The fixture's Load turns a model in memory into bytes,
 * can cut off their end, and reads them into data_. That member is shared by the loads of a test,
 * so the loops over cases also check that a load replaces what the one before it left. Mentions
 * then searches the prints of the latest load. The rounding to powers of two is checked apart,
 * without files.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/render/landmarks/LmkFile.h"
#include "engine/render/landmarks/TextureTable.h"
#include "tests/engine/render/landmarks/LandmarkFileFixture.h"
#include "tests/engine/render/landmarks/LandmarkTestSupport.h"

namespace {

using landmarktest::DebugPrints;
using landmarktest::kOne;
using testsupport::LmkModelDef;

class LmkFileTest : public landmarktest::LandmarkFileFixture {
protected:
    bool Load(const LmkModelDef& model, int32_t mode, int32_t factor = kOne, size_t cut = 0) {
        // Earlier prints go first, so that Mentions cannot find a message left by the previous
        // case.
        platform::ClearDebugOutput();
        std::vector<uint8_t> bytes = testsupport::WriteLmk(model);
        // The cut is limited to the size of the file; a larger one would wrap the unsigned
        // subtraction and ask for a huge buffer. Cutting more than there is gives an empty file.
        bytes.resize(bytes.size() - std::min(cut, bytes.size()));
        return LandmarkObkectLoader::Load(Write(L"m.lmk", bytes), &data_, factor, mode);
    }
    // Matches a part of a line, so the expected text can leave out the file name around it. The
    // "DP: " prefix is already gone.
    bool Mentions(const std::wstring& text) const {
        for (const std::wstring& line : DebugPrints())
            if (line.find(text) != std::wstring::npos) return true;
        return false;
    }
    LmkFileData data_;
};

// The mode matters only for the last two cases: without a material table, mode 1 loads the six
// polygons with no materials, while mode 0 refuses the file.
TEST_F(LmkFileTest, HeaderDecidesWhetherAnythingIsRead) {
    struct Case {
        const char* what;
        std::function<void(LmkModelDef&)> change;
        int32_t mode;
        bool ok;
        const wchar_t* message;
        size_t materials;
    } cases[] = {
        {"cube", [](LmkModelDef&) {}, 0, true, nullptr, 1},
        {"other magic", [](LmkModelDef& m) { m.magic = 0x4C4D4B58; }, 0, false, L"is not an LMK File", 0},
        {"version 101", [](LmkModelDef& m) { m.version = 101; }, 0, false, L"has a wrong Version", 0},
        {"no polygons", [](LmkModelDef& m) { m.polygons.clear(); }, 0, false, nullptr, 0},
        {"mode 1 without materials", [](LmkModelDef& m) { m.writeMaterials = false; }, 1, true, nullptr, 0},
        {"mode 0 without materials", [](LmkModelDef& m) { m.writeMaterials = false; }, 0, false, L"is damaged", 0},
    };
    for (const Case& c : cases) {
        LmkModelDef model = testsupport::UnitCubeModel();
        c.change(model);
        EXPECT_EQ(Load(model, c.mode), c.ok) << c.what;
        // The cube fills data_ with six polygons before the refused files come, so a size of 0
        // shows that a failed load empties it.
        EXPECT_EQ(data_.polygons.size(), c.ok ? 6u : 0u) << c.what;
        EXPECT_EQ(data_.materials.size(), c.materials) << c.what;
        if (c.message) {
            EXPECT_TRUE(Mentions(c.message)) << c.what;
        }
    }
    EXPECT_FALSE(LandmarkObkectLoader::Load(L"\\Card\\Maps\\none.lmk", &data_, kOne, 0));
    EXPECT_TRUE(Mentions(L"### File \"\\Card\\Maps\\none.lmk\" could not open"));
    EXPECT_FALSE(LandmarkObkectLoader::Load(L"\\Card\\Maps\\none.lmk", nullptr, kOne, 0));
}

TEST_F(LmkFileTest, ValuesAreScaledAndMaterialsKept) {
    LmkModelDef model = testsupport::TwoQuadModel(2.0f, "tex\\wall.png", "");
    model.polygons[1].tag = 0x1234;
    model.materials[1].colour = 0xABCD;
    // The factor is 16.16 as well: kOne / 2 is 0x8000, so a height of 2.0 (0x20000) arrives as
    // 0x10000, which is kOne.
    ASSERT_TRUE(Load(model, 0, kOne / 2));
    ASSERT_EQ(data_.polygons.size(), 2u);
    const LmkPolygon& roof = data_.polygons[1];
    EXPECT_EQ(roof.ordinal, 1);
    EXPECT_EQ(roof.tag, 0x1234);
    EXPECT_EQ(roof.material, 1);
    // (-1, 2, -1) at half size; texture coordinates unscaled.
    EXPECT_EQ(roof.vertices[0], (FixVec3{-kOne / 2, kOne, -kOne / 2}));
    EXPECT_EQ(roof.texCoords[0].v, kOne);
    ASSERT_EQ(data_.materials.size(), 2u);
    // A missing name becomes "?" and fails the comparison, where reading an empty optional would
    // be undefined.
    EXPECT_EQ(data_.materials[0].name.value_or("?"), "tex\\wall.png");
    EXPECT_EQ(data_.materials[0].param1, 1u);
    // Name length 0: no name, colour and parameters kept.
    EXPECT_FALSE(data_.materials[1].name.has_value());
    EXPECT_EQ(data_.materials[1].colour, 0xABCDu);
    EXPECT_EQ(data_.materials[1].param2, 4u);
}

// A polygon with two or five vertices is dropped alone, leaving five of the cube's six, while
// counts that run past the file refuse it whole. Material 77 still loads, so a polygon's material
// can lie outside the table after a successful load.
TEST_F(LmkFileTest, DamagedFilesAreRefusedWithoutOverrun) {
    struct Case {
        const char* what;
        std::function<void(LmkModelDef&)> change;
        size_t polygons;  // 0: the file is refused
        size_t cut = 0;   // bytes cut off the end
    } cases[] = {
        {"two vertices", [](LmkModelDef& m) { m.polygons[0].vertices.resize(2); }, 5},
        {"five vertices", [](LmkModelDef& m) { m.polygons[2].vertices.push_back({}); }, 5},
        {"polygons beyond the file", [](LmkModelDef& m) { m.statedPolygonCount = 9; }, 0},
        {"vertices beyond the file", [](LmkModelDef& m) { m.polygons[5].statedVertexCount = 4000; }, 0},
        {"materials beyond the file", [](LmkModelDef& m) { m.statedMaterialCount = 3; }, 0},
        // The name ends at its zero byte whatever its length says.
        {"name length beyond the file", [](LmkModelDef& m) {
             m.materials[0].name = "a\\b.png";
             // The name itself has only seven characters, so a reader that trusted this length
             // would run far past the end.
             m.materials[0].statedNameLength = 60000;
         }, 6},
        {"name cut off", [](LmkModelDef& m) { m.materials[0].name = "a\\b.png"; }, 0, 9},
        {"material past the table", [](LmkModelDef& m) { m.polygons[0].material = 77; }, 6},
    };
    for (const Case& c : cases) {
        LmkModelDef model = testsupport::UnitCubeModel();
        c.change(model);
        EXPECT_EQ(Load(model, 0, kOne, c.cut), c.polygons > 0) << c.what;
        EXPECT_EQ(data_.polygons.size(), c.polygons) << c.what;
    }
}

TEST_F(LmkFileTest, FloatsOutsideTheFixedRangeAreClamped) {
    LmkModelDef model = testsupport::UnitCubeModel();
    model.polygons[0].vertices[0] = {std::numeric_limits<float>::quiet_NaN(), 1e20f, -1e20f,
                                     std::numeric_limits<float>::infinity(), 0.5f};
    ASSERT_TRUE(Load(model, 1));
    const LmkPolygon& p = data_.polygons[0];
    EXPECT_EQ(p.vertices[0][0], 0);
    // Positions are clamped first and then multiplied by the factor, so the expected value takes
    // the same multiplication. Texture coordinates skip the factor and keep the bare maximum.
    EXPECT_EQ(p.vertices[0][1], gfx::Mul16(std::numeric_limits<int32_t>::max(), kOne));
    EXPECT_EQ(p.texCoords[0].u, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(p.texCoords[0].v, kOne / 2);
}

TEST(NextPowerOfTwoTest, RoundsUp) {
    // Powers of two stay as they are, one above goes to the next (65 gives 128), and 0 stays 0.
    const uint32_t cases[][2] = {{1, 1}, {5, 8}, {64, 64}, {0, 0}, {100, 128}, {60, 64}, {65, 128}};
    for (const auto& c : cases) EXPECT_EQ(NextPowerOfTwo(c[0]), c[1]) << c[0];
}

}  // namespace
