#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/landmarks/LandmarkObject.h"
#include "platform/kit/KitTexture.h"
#include "tests/engine/render/landmarks/LandmarkFileFixture.h"
#include "tests/engine/render/landmarks/LandmarkTestSupport.h"
#include "tests/support/writers/SfsArchiveWriter.h"

namespace {

using landmarktest::DebugPrints;
using landmarktest::kOne;
using landmarktest::PlainPng;
using landmarktest::PngOf;

constexpr uint32_t kRed565 = 0xF800, kBlue565 = 0x001F;

class LandmarkObjectTest : public landmarktest::LandmarkFileFixture {
protected:
    LandmarkObjectTest() {
        // Red left half, blue right half: where the stretch puts the border shows.
        Write(L"wall.png", PngOf(100, 60, [](int x, int) { return x < 50 ? 0xFF0000u : 0x0000FFu; }));
        Write(L"roof.png", PngOf(64, 32, [](int x, int y) { return (x + y) % 2 ? 0xFF0000u : 0x0000FFu; }));
    }
    bool Build(const testsupport::LmkModelDef& model, int32_t mode = 0) {
        return object_.Build(WriteModel(L"two.lmk", model), gfx::PixelFormat::RGB565, kOne, mode);
    }
    LandmarkObject object_;
};

TEST_F(LandmarkObjectTest, TexturesGetPowerOfTwoSides) {
    ASSERT_TRUE(Build(testsupport::TwoQuadModel(1.0f, "tex\\wall.png", "C:\\elsewhere/roof.png")));
    ASSERT_TRUE(object_.HasTree());
    const TextureTable* table = object_.Textures();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(object_.Context().textures, table);
    ASSERT_EQ(table->Count(), 2u);
    const kit::KitTexture* wall = table->Entry(0)->texture.get();
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->Width(), 128);
    EXPECT_EQ(wall->Height(), 64);
    // Stretched over the whole bitmap: the border moves from 50 to 64.
    EXPECT_EQ(wall->Pixels().GetPixel(63, 40), kRed565);
    EXPECT_EQ(wall->Pixels().GetPixel(64, 40), kBlue565);
    EXPECT_EQ(wall->Pixels().GetPixel(127, 63), kBlue565);
    EXPECT_EQ(table->Entry(0)->param1, 1u);
    const kit::KitTexture* roof = table->Entry(1)->texture.get();
    ASSERT_NE(roof, nullptr);
    EXPECT_EQ(roof->Width(), 64);
    EXPECT_EQ(roof->Height(), 32);
    EXPECT_EQ(roof->Pixels().GetPixel(0, 0), kBlue565);
    EXPECT_EQ(roof->Pixels().GetPixel(1, 0), kRed565);
    EXPECT_EQ(table->Entry(1)->colour, 0x001Fu);
}

TEST_F(LandmarkObjectTest, MaterialsWithoutUsableTextures) {
    testsupport::LmkModelDef model = testsupport::TwoQuadModel(1.0f, "", "tex\\missing.png");
    Write(L"bad.png", std::string("not a picture"));
    model.materials.push_back({0x1111, "x/bad.png", -1, 5, 6});
    ASSERT_TRUE(Build(model));
    const TextureTable& table = *object_.Textures();
    // No name: colour and parameters kept.
    EXPECT_EQ(table.Entry(0)->texture, nullptr);
    EXPECT_EQ(table.Entry(0)->colour, 0x07E0u);
    EXPECT_EQ(table.Entry(0)->param2, 2u);
    // Missing and undecodable: nothing at all.
    for (size_t i : {1u, 2u}) {
        EXPECT_EQ(table.Entry(i)->texture, nullptr);
        EXPECT_EQ(table.Entry(i)->colour, 0u);
        EXPECT_EQ(table.Entry(i)->param1, 0u);
    }
    const std::vector<std::wstring> prints = DebugPrints();
    EXPECT_NE(std::find(prints.begin(), prints.end(),
                        L" No access to Texture stored in \"\\Card\\Maps\\missing.png\""),
              prints.end());
    EXPECT_NE(std::find(prints.begin(), prints.end(),
                        L" Could not load texture stored in \"\\Card\\Maps\\bad.png\""),
              prints.end());
}

TEST_F(LandmarkObjectTest, TextureNameWithoutFolderEndsTheBuildButKeepsTheTree) {
    ASSERT_FALSE(Build(testsupport::TwoQuadModel(1.0f, "wall.png", "tex\\roof.png")));
    EXPECT_TRUE(object_.HasTree());
    EXPECT_EQ(object_.Context().textures, nullptr);
}

TEST_F(LandmarkObjectTest, ModeOneBuildsWithoutTextures) {
    ASSERT_TRUE(Build(testsupport::TwoQuadModel(1.0f, "tex\\wall.png", "tex\\roof.png"), 1));
    EXPECT_TRUE(object_.HasTree());
    EXPECT_EQ(object_.Textures(), nullptr);
}

TEST_F(LandmarkObjectTest, ModelAndTexturesInsideAnArchive) {
    SfsArchiveWriter archive;
    archive.AddFile("inner.lmk", testsupport::WriteLmk(testsupport::TwoQuadModel(1.0f, "t\\roofa.png", "")));
    archive.AddFile("roofa.png", PlainPng(16, 16, 0x00FF00));
    Write(L"Models.sfs", archive.Build());
    SfsArchiveMount mount(L"\\Card\\Maps\\Models.sfs");
    ASSERT_TRUE(mount.IsMounted(L""));
    ASSERT_TRUE(object_.Build(L"\\Card\\Maps\\inner.lmk", gfx::PixelFormat::RGB565, kOne, 0));
    ASSERT_NE(object_.Textures()->Entry(0)->texture, nullptr);
    EXPECT_EQ(object_.Textures()->Entry(0)->texture->Width(), 16);
}

TEST_F(LandmarkObjectTest, MissingModelBuildsNothing) {
    EXPECT_FALSE(object_.Build(L"\\Card\\Maps\\none.lmk", gfx::PixelFormat::RGB565, kOne, 0));
    EXPECT_FALSE(object_.HasTree());
}

}  // namespace
