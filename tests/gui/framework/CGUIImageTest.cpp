/*
 * Tests the image control against a recording graphics wrapper and the real resource manager: use
 * counting, sizing, placement when drawn, streaming, and refusal when a service is gone. The
 * fixture registers two images, and most checks compare the manager's use counts with the
 * wrapper's load state. The last test deletes the singletons one at a time and creates each again
 * before going on, because later steps and the fixture's own pointer depend on them.
 */
#include "gui/framework/CGUIImage.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "foundation/streams/CGUIMemoryFile.h"
#include "tests/gui/framework/RootFixture.h"
#include "tests/support/writers/GuiImageWriter.h"
#include "tests/support/writers/ResourceListWriter.h"

namespace {

using testsupport::GuiStreamFormat;
using testsupport::GuiStreamWriter;

// Registers image 1 as 20 x 10 pixels and image 2 as 5 x 5, numbered from the list's first ID. The
// differing sizes let a test tell from a control's width which image it took its size from.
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
        // The inner scope ends the control's life before the checks, so its destructor is covered
        // too: ID 0 must cause neither a load nor an unload.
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
    // Two controls count as two uses, but the image is loaded once and stays loaded until the last
    // use is gone.
    EXPECT_EQ(gfx->LoadCount(1), 1);
    EXPECT_EQ(second->GetWidth(), Px(20));  // the image's own size
    EXPECT_EQ(second->GetHeight(), Px(10));
    EXPECT_FALSE(second->IsFocussable());
    EXPECT_TRUE(second->IsDisabled());
    first.reset();
    EXPECT_TRUE(gfx->IsLoaded(1));
    // Setting the image already held must leave the count at 1. Changing to image 2 afterwards
    // drops the last use of image 1, which unloads it.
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
    // The centred image keeps its 20 x 10 size in a 40 x 40 object at 100,50: x is 100 + (40 - 20)
    // / 2 = 110 and y is 50 + (40 - 10) / 2 = 65. The scaled one starts at its object's corner 0,0
    // and takes its full 40 x 30.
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

    // The same attributes with a class version one above the supported 1 must be refused with an
    // exception that names both numbers.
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

// An image that needs the resource manager or the graphics wrapper while none exists is
// refused with the framework's logged exception and holds no use of any image.
TEST_F(ImageTest, WithoutItsServicesAnImageIsRefusedWithTheLoggedError) {
    enum class Missing { Resources, Gfx };
    // This control holds image 1 throughout the wrapper cases, which shows that a refused change
    // keeps the old image and its use. The blank one below holds image 0 and shows that a refused
    // change stores nothing.
    CGUIImage* holding = new CGUIImage(0, 0, Px(10), Px(10), 1, root.get(), 6, true);
    CGUIImage* blank = new CGUIImage(0, 0, Px(10), Px(10), root.get(), 7, true);
    GuiStreamWriter out(GuiStreamFormat::Binary);
    testsupport::GuiImageDesc streamed;
    streamed.imageId = 2;
    testsupport::WriteGuiImageAttributes(out, streamed);
    std::vector<uint8_t> bytes = out.Bytes();
    const struct {
        Missing missing;
        std::function<void()> call;
        const char* message;
    } cases[] = {
        {Missing::Gfx, [&] { CGUIImage image(0, 0, 2, root.get(), 5, true); },
         "CGUIImage::CGUIImage: There is no graphics wrapper.\n"},
        {Missing::Gfx, [&] { holding->SetImage(2, true); }, "CGUIImage::SetImage: There is no graphics wrapper.\n"},
        {Missing::Resources, [&] { CGUIImage image(0, 0, Px(10), Px(10), 2, root.get(), 5, true); },
         "CGUIImage::CGUIImage: There is no resource manager.\n"},
        {Missing::Resources, [&] { CGUIImage image(0, 0, 2, root.get(), 5, true); },
         "CGUIImage::CGUIImage: There is no resource manager.\n"},
        {Missing::Resources, [&] { blank->SetImage(2, false); },
         "CGUIImage::SetImage: There is no resource manager.\n"},
        {Missing::Resources,
         [&] {
             CGUIMemoryFile stream(bytes.data(), static_cast<uint32_t>(bytes.size()), CGUIStream::kRead);
             CGUIStreamReader::GetInstance()->SetStream(&stream);
             CGUIImage image;
             image.ReadFromStream();
         },
         "CGUIImage::ReadFromStream: There is no resource manager.\n"},
    };
    // The wrapper cases first: a manager made again knows none of the fixture's images.
    for (const auto& c : cases) {
        if (c.missing == Missing::Gfx) {
            CGfxWrap::DeleteInstance();
        } else {
            CGUIResourceManager::DeleteInstance();
        }
        // Cleared for each case so that the last logged error can only come from the call under
        // test.
        errors.Clear();
        EXPECT_EQ(ThrownText(c.call), c.message);
        EXPECT_EQ(errors.Last(), c.message);
        EXPECT_EQ(blank->GetImage(), 0) << c.message;
        if (c.missing == Missing::Gfx) {
            // Deleting the instance left the fixture's pointer dangling, so it has to be set to
            // the new wrapper before anything uses it.
            gfx = testsupport::RecordingGfxWrap::CreateInstance();
            EXPECT_EQ(holding->GetImage(), 1) << c.message;
            EXPECT_EQ(Uses(1), 1) << c.message;
            // Both wrapper cases asked for image 2. A count of 0 shows that a use taken before the
            // failure, if there was one, was given back.
            EXPECT_EQ(Uses(2), 0) << c.message;
        } else {
            // The next case deletes the manager again and needs one to exist. Use counts are not
            // compared here, since they belonged to the deleted manager.
            CGUIResourceManager::CreateInstance();
        }
    }
    // Drawing without a wrapper is logged as a failed blit and goes on.
    CGfxWrap::DeleteInstance();
    errors.Clear();
    // Unlike the calls above, drawing does not throw: it returns true and leaves two log entries,
    // the cause first and then the failed blit with its image ID.
    EXPECT_TRUE(holding->DoDraw());
    const std::vector<std::string> logged = {"CGUIImage::DoDraw: There is no graphics wrapper.\n",
                                             "CGUIImage::DoDraw: Problem with blitting the image with ID 1.\n"};
    EXPECT_EQ(errors.Errors(), logged);
    gfx = testsupport::RecordingGfxWrap::CreateInstance();
}

}  // namespace
