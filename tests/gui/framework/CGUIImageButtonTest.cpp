/*
 * Checks how an image button stores, chooses and draws its five images. Buttons are streamed
 * through the GUI factory or built directly under the fixture's root, and the results are read
 * from the getters, from the resource manager's use counts and from the calls the recording
 * graphics wrapper logged.
 */
#include "gui/framework/CGUIImageButton.h"

#include <gtest/gtest.h>

#include "tests/gui/framework/ControlsFixture.h"

namespace {

using testsupport::GuiStreamFormat;
using testsupport::PressEvent;

using ImageButtonTest = ControlsTest;

// The image IDs each blit drew, in order.
std::vector<std::string> Blits(const testsupport::RecordingGfxWrap& gfx) {
    std::vector<std::string> ids;
    for (const std::string& call : gfx.CallsStartingWith("BlitImgExt ")) {
        // The prefix "BlitImgExt " is 11 characters long, so the ID runs from index 11 to the
        // first comma: "BlitImgExt 4,0,0" yields "4".
        ids.push_back(call.substr(11, call.find(',') - 11));
    }
    return ids;
}

TEST_F(ImageButtonTest, StreamAndSetImagesOrdersLandInTheirFields) {
    testsupport::GuiImageButtonDesc desc;
    desc.standard = 1, desc.highlighted = 2, desc.pressed = 3, desc.grayedOut = 4, desc.focused = 5;
    testsupport::GuiStreamWriter out(GuiStreamFormat::TaggedText);
    testsupport::WriteGuiImageButtonElement(out, desc);
    BytesStream stream(out.Bytes());
    UseReader(GuiStreamFormat::TaggedText).SetStream(&stream.file);
    std::unique_ptr<CGUIObject> loaded(CGUIFactory::GetInstance()->LoadDialogFromStream());
    CGUIStreamReader::GetInstance()->ReleaseStream();
    auto& button = dynamic_cast<CGUIImageButton&>(*loaded);
    const auto fields = [&] {
        return std::vector<int32_t>{button.GetStandardImage(), button.GetHighlightedImage(), button.GetPressedImage(),
                                    button.GetGrayedOutImage(), button.GetFocusedImage()};
    };
    EXPECT_EQ(fields(), (std::vector<int32_t>{1, 2, 3, 4, 5}));

    // Standard, pressed, highlighted, grayed out, focused.
    button.SetImages(11, 13, 12, 14, 15);
    // The getters are listed with highlighted before pressed, so the arguments 13, 12 read back as
    // 12, 13. Equal numbers in both places would hide a swap.
    EXPECT_EQ(fields(), (std::vector<int32_t>{11, 12, 13, 14, 15}));
    for (int32_t id : {1, 2, 3, 4, 5}) EXPECT_EQ(Resources().GetImageUseCount(id), 0) << id;
    for (int32_t id : {11, 12, 13, 14, 15}) EXPECT_EQ(Resources().GetImageUseCount(id), 1) << id;
    loaded.reset();
    for (int32_t id : {11, 12, 13, 14, 15}) EXPECT_EQ(Resources().GetImageUseCount(id), 0) << id;
}

TEST_F(ImageButtonTest, StateChoosesTheImagePressedFirst) {
    auto* button = new CGUIImageButton(0, 0, Px(40), Px(40), 0, root.get(), 3, nullptr);
    button->SetImages(1, 2, 3, 4, 5);
    const auto drawn = [&] {
        // Without clearing, the list would still hold the blits of earlier draws and not just the
        // one for the current state.
        gfx->ClearCalls();
        EXPECT_TRUE(button->DoDraw());
        return Blits(*gfx);
    };
    EXPECT_EQ(drawn(), std::vector<std::string>{"1"});
    button->SetGrayedOut(true);
    EXPECT_EQ(drawn(), std::vector<std::string>{"4"});
    button->SetGrayedOut(false);
    ASSERT_TRUE(button->RequestFocus());
    EXPECT_EQ(drawn(), std::vector<std::string>{"5"});
    // The point lies inside the 40 x 40 button. It is now focused, pressed and, after the next
    // line, grayed out, yet image 2, the pressed one, is drawn, so pressed outranks both other
    // states.
    Send(PressEvent(5, 5));
    button->SetGrayedOut(true);
    EXPECT_EQ(drawn(), std::vector<std::string>{"2"});
}

TEST_F(ImageButtonTest, StandardImageZeroDrawsOnlyTheLabel) {
    auto* button = new CGUIImageButton(0, 0, Px(40), Px(40), CGUIString("Go"), root.get(), 3, nullptr);
    gfx->ClearCalls();
    EXPECT_TRUE(button->DoDraw());
    EXPECT_TRUE(Blits(*gfx).empty());
    EXPECT_EQ(gfx->CallsStartingWith("Text ").size(), 1u);
    EXPECT_TRUE(errors.Errors().empty());
}

}  // namespace
