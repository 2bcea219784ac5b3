/*
 * Text fields are written to a stream from a descriptor, read back as controls and drawn once, and
 * the recorded graphics calls are compared with the expected lines. Desc supplies a valid field
 * that a test changes in one or two places before loading it. Drawn then reduces the recorded
 * calls to colours, texts and image blits, so their order and positions can be checked exactly.
 * Further tests cover offsets at the numeric limits, a refused class version and the state of a
 * field that was never read.
 */
#include "app/controls/device/CZorvatTextField.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gui/framework/CGUIText.h"
#include "tests/app/controls/device/DeviceControlsFixture.h"

namespace zorvattextfieldtest {

using Lines = std::vector<std::string>;

// Label "Hi" in red at offset (2, 3) of a field at (10, 20); outline green.
class ZorvatTextFieldTest : public DeviceControlsTest {
protected:
    // A background of 0 stands for no image: the outline test passes none and expects no
    // BlitImgExt line.
    static testsupport::ZorvatTextFieldDesc Desc(bool outline, int32_t background = 0) {
        testsupport::ZorvatTextFieldDesc desc;
        desc.spare = 9;
        desc.outlineColour = 0x00FF00;
        desc.spareValue = 2.5f;
        desc.outline = outline;
        testsupport::GuiTextDesc label;
        label.textId = -1;
        label.literal = "Hi";
        label.singleLine = true;
        // All four colours are the same red, so the expected colour does not depend on which of
        // them the label draws with.
        label.style.colours = {0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000};
        label.x = 2, label.y = 3, label.width = 80, label.height = 20;
        desc.field.label = label;
        desc.field.backgroundImage = background;
        desc.field.object = testsupport::GuiPlain(10, 20, 100, 30, 51);
        return desc;
    }
    // The colour changes and texts of one draw.
    Lines Drawn(CZorvatTextField& field) {
        // Calls recorded during loading or an earlier draw would otherwise be counted with this
        // one.
        gfx->ClearCalls();
        EXPECT_TRUE(field.DoDraw());
        Lines lines;
        for (const std::string& call : gfx->Calls()) {
            // rfind with position 0 can match only at the start of the line, so this is a prefix
            // test. Other recorded calls are dropped and do not affect the comparison.
            if (call.rfind("Text ", 0) == 0 || call.rfind("SetForegroundColor ", 0) == 0 ||
                call.rfind("BlitImgExt ", 0) == 0) {
                lines.push_back(call);
            }
        }
        return lines;
    }
};

TEST_F(ZorvatTextFieldTest, TheOutlineIsFourCopiesOnePixelAroundTheLabel) {
    auto field = LoadAs<CZorvatTextField>(Desc(true), &testsupport::WriteZorvatTextFieldElement);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetOutlineColor(), 0x00FF00u);
    ASSERT_NE(field->GetLabel(), nullptr);
    // The label stands at 10 + 2 = 12 and 20 + 3 = 23. The green copies come below, above, left
    // and right of that point, and the red label comes last so that it lies on top of them. A
    // different order would change the picture where the glyphs overlap.
    EXPECT_EQ(Drawn(*field), (Lines{
                                 "SetForegroundColor 0,255,0",
                                 "Text 12,24 \"Hi\"",
                                 "SetForegroundColor 0,255,0",
                                 "Text 12,22 \"Hi\"",
                                 "SetForegroundColor 0,255,0",
                                 "Text 11,23 \"Hi\"",
                                 "SetForegroundColor 0,255,0",
                                 "Text 13,23 \"Hi\"",
                                 "SetForegroundColor 255,0,0",
                                 "Text 12,23 \"Hi\"",
                             }));
    // The label keeps its own colours and place.
    uint32_t colours[4];
    // The copies use another colour and other positions than the label, so a draw that left either
    // behind would show up in the next one.
    field->GetLabel()->GetTextColors(colours[0], colours[1], colours[2], colours[3]);
    EXPECT_EQ(colours[0], 0xFF0000u);
    EXPECT_EQ(colours[3], 0xFF0000u);
    EXPECT_EQ(field->GetLabel()->GetXOffset(), Px(2));
    EXPECT_EQ(field->GetLabel()->GetYOffset(), Px(3));
}

TEST_F(ZorvatTextFieldTest, WithoutTheOutlineTheLabelIsDrawnOnceOverTheBackground) {
    AddImage(80, 50, 10);
    auto field = LoadAs<CZorvatTextField>(Desc(false, 80), &testsupport::WriteZorvatTextFieldElement);
    ASSERT_NE(field, nullptr);
    // The 50 x 10 image is stretched over the whole field, 100 x 30 at (10, 20), and must come
    // before the text or it would cover it.
    EXPECT_EQ(Drawn(*field), (Lines{
                                 "BlitImgExt 80,0,0,50,10,10,20,100,30,255",
                                 "SetForegroundColor 255,0,0",
                                 "Text 12,23 \"Hi\"",
                             }));
    // No label: only the background.
    auto bare = Desc(true, 80);
    // The outline stays on here, but without a label there is nothing to copy, so neither a colour
    // nor a text call is expected.
    bare.field.label.reset();
    auto plain = LoadAs<CZorvatTextField>(bare, &testsupport::WriteZorvatTextFieldElement);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(Drawn(*plain), Lines{"BlitImgExt 80,0,0,50,10,10,20,100,30,255"});
}

// Offsets from the file saturate at the 16.16 limits: the copies one pixel beyond wrap as
// the device's sums do instead of overflowing, and the label keeps its place.
TEST_F(ZorvatTextFieldTest, TheOutlineAtTheOffsetLimitsWrapsAndKeepsThePlace) {
    // The whole part of a 16.16 number ends near 32768, so both values are far out of range, one
    // on each side.
    for (const float offset : {1e12f, -1e12f}) {
        SCOPED_TRACE(offset);
        auto desc = Desc(true);
        desc.field.label->x = offset;
        desc.field.label->y = offset;
        auto field = LoadAs<CZorvatTextField>(desc, &testsupport::WriteZorvatTextFieldElement);
        ASSERT_NE(field, nullptr);
        const int32_t x = field->GetLabel()->GetXOffset();
        const int32_t y = field->GetLabel()->GetYOffset();
        EXPECT_EQ(x, offset > 0 ? INT32_MAX : INT32_MIN);
        // Five passes of one colour and one text each make ten lines. Only the number is compared,
        // as the positions have wrapped.
        EXPECT_EQ(Drawn(*field).size(), 10u);
        EXPECT_EQ(field->GetLabel()->GetXOffset(), x);
        EXPECT_EQ(field->GetLabel()->GetYOffset(), y);
    }
}

TEST_F(ZorvatTextFieldTest, ANewerVersionFailsWithItsOwnClosing) {
    auto desc = Desc(true);
    desc.version = 2;
    EXPECT_EQ(LoadError(desc, &testsupport::WriteZorvatTextFieldElement),
              "CZorvatTextField::ReadFromStream: Incompatible class version! Current version is 1, read version is 2. "
              "\n");
    // Built by the factory for control 51, a default field has the outline on in black.
    CZorvatTextField plain;
    // No stream is read for this object, so both values are the constructor's own.
    EXPECT_TRUE(plain.HasOutline());
    EXPECT_EQ(plain.GetOutlineColor(), 0u);
}

}  // namespace zorvattextfieldtest
