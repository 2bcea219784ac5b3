/*
 * Checks how the image control draws and holds its two images. Each test loads a control from a
 * written stream, then reads either the recorded blits or the use counts of the images. The back
 * image is drawn before the control's own image and fills the control, while the stretch flag of
 * the control decides how the own image is fitted.
 */
#include "app/controls/device/CZorvatImage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/app/controls/device/DeviceControlsFixture.h"

namespace zorvatimagetest {

using Lines = std::vector<std::string>;

// Own image 40 (40 x 40 pixels) in a 20 x 20 control at (10, 20); back image 41.
class ZorvatImageTest : public DeviceControlsTest {
protected:
    void SetUp() override {
        DeviceControlsTest::SetUp();
        AddImage(40, 40, 40);
        AddImage(41, 8, 8);
    }
    std::unique_ptr<CZorvatImage> Image(int32_t backImage, bool stretch, int32_t version = 1) {
        testsupport::ZorvatImageDesc desc;
        desc.version = version;
        desc.backImage = backImage;
        desc.stretch = stretch;
        desc.image.imageId = 40;
        desc.image.scale = !stretch;  // the image's own flag is not the one drawing uses
        desc.image.object = testsupport::GuiPlain(10, 20, 20, 20, 57);
        return LoadAs<CZorvatImage>(desc, &testsupport::WriteZorvatImageElement);
    }
    Lines Drawn(CZorvatImage& image) {
        gfx->ClearCalls();
        EXPECT_TRUE(image.DoDraw());
        return BlitLines();
    }
};

TEST_F(ZorvatImageTest, TheBackImageGoesBehindTheOwnStretchedOrCropped) {
    // In a blit line the source rectangle comes before the target. Stretched, all 40 x 40 pixels
    // go into the 20 x 20 control; cropped, only the top left 20 x 20 do. The 8 x 8 back image is
    // spread over the control even when the own image is cropped.
    const struct {
        int32_t back;
        bool stretch;
        Lines drawn;
    } cases[] = {
        {0, true, {"BlitImgExt 40,0,0,40,40,10,20,20,20,255"}},
        {0, false, {"BlitImgExt 40,0,0,20,20,10,20,20,20,255"}},
        {41, false, {"BlitImgExt 41,0,0,8,8,10,20,20,20,255", "BlitImgExt 40,0,0,20,20,10,20,20,20,255"}},
    };
    for (const auto& c : cases) {
        auto image = Image(c.back, c.stretch);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(Drawn(*image), c.drawn) << c.back << " " << c.stretch;
    }
}

TEST_F(ZorvatImageTest, HoldsItsBackImageAsItsOwnWhileItLives) {
    // Version 0 loads as well as the current version 1.
    auto image = Image(41, true, 0);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(UseCounts({40, 41}), (std::map<int32_t, int32_t>{{40, 1}, {41, 1}}));
    image.reset();
    EXPECT_EQ(UseCounts({40, 41}), (std::map<int32_t, int32_t>{{40, 0}, {41, 0}}));

    testsupport::ZorvatImageDesc desc;
    desc.version = 2;
    desc.backImage = 41;
    EXPECT_EQ(LoadError(desc, &testsupport::WriteZorvatImageElement),
              "CZorvatImage::ReadFromStream: Incompatible class version! Current version is 1, read version is 2. \n");
    // A load refused for its version must not leave a use of the back image behind.
    EXPECT_EQ(UseCounts({41}), (std::map<int32_t, int32_t>{{41, 0}}));
}

}  // namespace zorvatimagetest
