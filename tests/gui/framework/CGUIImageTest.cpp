#include "gui/framework/CGUIImage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/streams/CGUIMemoryFile.h"
#include "tests/gui/framework/RootFixture.h"
#include "tests/support/writers/GuiImageWriter.h"
#include "tests/support/writers/ResourceListWriter.h"

namespace {

using testsupport::GuiStreamFormat;
using testsupport::GuiStreamWriter;

class ImageTest : public RootTest {
protected:
    void SetUp() override {
        RootTest::SetUp();
        WriteDisk("images.res", testsupport::ResourceListWriter(testsupport::ResourceListKind::Images)
                                    .SetFirstID(1)
                                    .Image("one.png")
                                    .Image("two.png")
                                    .Build());
        Resources().RegisterImageResourcesFromFile(CGUIString("images.res"));
        gfx->SetImageSize(1, 20, 10);
        gfx->SetImageSize(2, 5, 5);
    }
    static int32_t Uses(int32_t id) { return Resources().GetImageUseCount(id); }
};

TEST_F(ImageTest, ImageZeroNeverTouchesTheResourceManager) {
    {
        CGUIImage image(0, 0, Px(10), Px(10), 0, root.get(), 5, true);
        image.SetImage(0, true);
    }
    EXPECT_TRUE(gfx->CallsStartingWith("LoadImg").empty());
    EXPECT_TRUE(gfx->CallsStartingWith("UnloadImg").empty());
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(ImageTest, EachControlHoldsOneUseOfItsImage) {
    auto first = std::make_unique<CGUIImage>(0, 0, Px(10), Px(10), 1, root.get(), 5, true);
    auto second = std::make_unique<CGUIImage>(0, 0, 1, root.get(), 6, true);
    EXPECT_EQ(Uses(1), 2);
    EXPECT_EQ(gfx->LoadCount(1), 1);
    EXPECT_EQ(second->GetWidth(), Px(20));  // the image's own size
    EXPECT_EQ(second->GetHeight(), Px(10));
    EXPECT_FALSE(second->IsFocussable());
    EXPECT_TRUE(second->IsDisabled());
    first.reset();
    EXPECT_TRUE(gfx->IsLoaded(1));
    second->SetImage(1, false);
    EXPECT_EQ(Uses(1), 1);
    second->SetImage(2, true);
    EXPECT_FALSE(gfx->IsLoaded(1));
    EXPECT_EQ(Uses(2), 1);
    EXPECT_EQ(second->GetWidth(), Px(5));
    second.reset();
    EXPECT_EQ(Uses(2), 0);
}

TEST_F(ImageTest, AnUnscaledImageIsCentredAndAScaledOneFillsTheObject) {
    CGUIImage centred(Px(100), Px(50), Px(40), Px(40), 1, root.get(), 5, false);
    CGUIImage filled(Px(0), Px(0), Px(40), Px(30), 1, root.get(), 6, true);
    gfx->ClearCalls();
    EXPECT_TRUE(centred.DoDraw());
    EXPECT_TRUE(filled.DoDraw());
    EXPECT_EQ(gfx->CallsStartingWith("BlitImgExt"),
              (std::vector<std::string>{"BlitImgExt 1,0,0,20,10,110,65,20,10,255",
                                        "BlitImgExt 1,0,0,20,10,0,0,40,30,255"}));
}

TEST_F(ImageTest, ReadsItsImageAndTheObjectFromTheStream) {
    testsupport::GuiImageDesc desc;
    desc.imageId = 2;
    desc.scale = false;
    desc.object = testsupport::GuiPlain(4, 6, 30, 20, 77);
    GuiStreamWriter out(GuiStreamFormat::Binary);
    testsupport::WriteGuiImageAttributes(out, desc);
    std::vector<uint8_t> bytes = out.Bytes();
    CGUIMemoryFile stream(bytes.data(), static_cast<uint32_t>(bytes.size()), CGUIStream::kRead);
    CGUIStreamReader::GetInstance()->SetStream(&stream);
    CGUIImage image;
    image.ReadFromStream();
    EXPECT_EQ(image.GetImage(), 2);
    EXPECT_FALSE(image.IsScaled());
    EXPECT_EQ(image.GetID(), 77);
    EXPECT_EQ(image.GetWidth(), Px(30));
    EXPECT_EQ(Uses(2), 1);

    desc.version = 2;
    GuiStreamWriter newer(GuiStreamFormat::Binary);
    testsupport::WriteGuiImageAttributes(newer, desc);
    bytes = newer.Bytes();
    CGUIMemoryFile newerStream(bytes.data(), static_cast<uint32_t>(bytes.size()), CGUIStream::kRead);
    CGUIStreamReader::GetInstance()->SetStream(&newerStream);
    CGUIImage refused;
    EXPECT_EQ(ThrownText([&] { refused.ReadFromStream(); }),
              "CGUIImage::ReadFromStream: Incompatible class version! Current version is 1, read version is 2.\n");
    CGUIStreamReader::GetInstance()->ReleaseStream();
}

}  // namespace
