/*
 * Checks what a framed text field draws and in which order: the fill, the frame, the background
 * image and then the label. The tests load a field from a stream, record the calls of one drawing
 * pass and compare the start of that list. Colours are black until set, and the text colour serves
 * the frame as well as the label. Inset and frame width are fixed-point and scale with the
 * vertical factor.
 */
#include "app/controls/fields/CNavTextField.h"

#include <gtest/gtest.h>

#include "tests/app/controls/ControlsFixture.h"
#include "tests/support/writers/NavFieldWriter.h"

namespace {

class NavTextFieldTest : public NavControlsTest {
protected:
    std::unique_ptr<CNavTextField> Streamed() {
        testsupport::NavTextFieldDesc desc;
        desc.frameInset = 2;
        desc.frameWidth = 1.5f;
        desc.field.backgroundImage = 20;
        testsupport::GuiTextDesc label;
        label.textId = -1;
        label.literal = "42";
        label.singleLine = true;
        desc.field.label = label;
        desc.field.object = testsupport::GuiPlain(30, 10, 40, 20, 4);
        return LoadAs<CNavTextField>(desc, &testsupport::WriteNavTextFieldElement);
    }
    // The drawing calls of one DoDraw, without those of the label's text.
    std::vector<std::string> Drawn(CNavTextField& field) {
        // Clearing first limits the list to this one pass.
        gfx->ClearCalls();
        EXPECT_TRUE(field.DoDraw());
        std::vector<std::string> drawn;
        for (const std::string& call : gfx->Calls()) {
            for (const char* prefix : {"SetForegroundColor ", "FilledRect ", "SetLineWidth ", "Rect ", "BlitImgExt ",
                                       "Text "}) {
                // The prefix has to match at position 0, so "Rect " does not pick up a "FilledRect
                // " call. "Text " calls are kept too, which lets a test look for the label at the
                // end.
                if (call.rfind(prefix, 0) == 0) drawn.push_back(call);
            }
        }
        return drawn;
    }
};

TEST_F(NavTextFieldTest, NeverFilledDrawsBlackFillAndFrameUnderImageAndLabel) {
    Resources().SetImageFile(CGUIString("field.png"), 20, false);
    gfx->SetImageSize(20, 8, 6);
    auto field = Streamed();
    ASSERT_NE(field, nullptr);
    // 1.5 in fixed-point form: 1.5 * 65536 = 0x18000.
    EXPECT_EQ(field->GetFrameWidth(), 0x18000);
    std::vector<std::string> drawn = Drawn(*field);
    // Six calls are compared and a text call must follow; with a shorter list the iterators below
    // would run past its end.
    ASSERT_GE(drawn.size(), 7u);
    // Rectangles are given by their corners: 40 x 20 at (30, 10) ends at (70, 30), and an inset of
    // 2 on each side gives 32,12 to 68,28. The image is stretched to the whole field.
    EXPECT_EQ(std::vector<std::string>(drawn.begin(), drawn.begin() + 6),
              (std::vector<std::string>{"SetForegroundColor 0,0,0", "FilledRect 30,10,70,30",
                                        "SetForegroundColor 0,0,0", "SetLineWidth 0x18000", "Rect 32,12,68,28",
                                        "BlitImgExt 20,0,0,8,6,30,10,40,20,255"}));
    EXPECT_EQ(drawn.back().rfind("Text ", 0), 0u);
}

TEST_F(NavTextFieldTest, ColoursAndFrameComeFromTheSetters) {
    auto field = Streamed();
    ASSERT_NE(field, nullptr);
    field->SetBackgroundColor(0x445566);
    field->SetTextColor(0x112233);
    field->SetFrameInset(0);
    field->SetFrameWidth(Px(2));
    uint32_t colours[4] = {};
    field->GetLabel()->GetTextColors(colours[0], colours[1], colours[2], colours[3]);
    // One text colour goes to all four colours of the label.
    for (uint32_t colour : colours) EXPECT_EQ(colour, 0x112233u);
    const std::vector<std::string> drawn = Drawn(*field);
    ASSERT_GE(drawn.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(drawn.begin(), drawn.begin() + 5),
              (std::vector<std::string>{"SetForegroundColor 68,85,102", "FilledRect 30,10,70,30",
                                        "SetForegroundColor 17,34,51", "SetLineWidth 2", "Rect 30,10,70,30"}));

    // Built in code without a label, the text colour has no label to go to.
    CNavTextField plain(0, 0, Px(10), Px(10), 0, root.get(), 0, 0);
    // The field keeps the colour itself, so it can be read back without a label.
    plain.SetTextColor(0x010203);
    EXPECT_EQ(plain.GetTextColor(), 0x010203u);
}

TEST_F(NavTextFieldTest, FrameValuesAreScaledVertically) {
    // Both values use the vertical factor 2: 2 * 2 = 4 and 1.5 * 2 = 3. The horizontal factor
    // would have given 6 and 4.5.
    Configure(3.0f, 2.0f);
    auto field = Streamed();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetFrameInset(), Px(4));
    EXPECT_EQ(field->GetFrameWidth(), Px(3));
}

}  // namespace
