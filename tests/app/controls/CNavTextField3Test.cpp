/*
 * Builds a field of three stacked text lines in code and from a stream, and checks how the lines
 * share its height, how they follow later size changes and what happens when a line's label
 * changes kind. The tests take a snapshot of tops and heights as whole pixels and compare it with
 * the expected layout before or after a call. Refused calls have to leave that snapshot as it was
 * and both throw and log the same text. The streamed tests also follow the background image, whose
 * use count must return to zero once the field is gone.
 */
#include "app/controls/fields/CNavTextField3.h"

#include <gtest/gtest.h>

#include "gui/framework/CGUITextField.h"
#include "tests/app/controls/ControlsFixture.h"
#include "tests/support/writers/NavFieldWriter.h"

namespace {

class NavTextField3Test : public NavControlsTest {
protected:
    // A field 100 x 60 at (10, 20): lines of text IDs 1 and 2 and the string "three".
    CNavTextField3* Field(int32_t y1 = 0, int32_t y2 = 0, int32_t y3 = 0) {
        return new CNavTextField3(Px(10), Px(20), Px(100), Px(60), root.get(), 1, 2, CGUIString("three"), 0, 9, 0,
                                  Px(y1), 0, Px(y2), 0, Px(y3), true);
    }
    // Tops and heights of the three lines, in pixels.
    static std::vector<int32_t> Lines(CNavTextField3& field) {
        // The result holds the three tops at 0 to 2 and the three heights at 3 to 5. The shift by
        // 16 drops the fraction of the fixed-point value, so 18.5 pixels would read as 18.
        std::vector<int32_t> values;
        for (int32_t i = 0; i < 3; ++i) values.push_back(field.GetLine(i)->GetRelativeY() >> 16);
        for (int32_t i = 0; i < 3; ++i) values.push_back(field.GetLine(i)->GetHeight() >> 16);
        return values;
    }
    // A streamed line as wide as the field and 20 pixels high; three of them at 0, 20 and 40 fill
    // the 60 pixels.
    static testsupport::GuiObjectDesc LineChild(float y) {
        testsupport::GuiTextFieldDesc line;
        line.object = testsupport::GuiPlain(0, y, 100, 20, 0);
        return testsupport::GuiControlChild(line, &testsupport::WriteGuiTextFieldElement);
    }
};

// With no tops given each line gets 60 / 3 = 20. A first top of 6 leaves 54 pixels, so the lines
// are 18 high and start at 6, 24 and 42. Given tops of 10 and 50 make each line reach to the next
// one: 10 - 0 = 10, 50 - 10 = 40, and 60 - 50 = 10 for the last.
TEST_F(NavTextField3Test, ConstructorsSplitTheHeightBelowTheFirstLine) {
    const struct {
        int32_t y1, y2, y3;
        std::vector<int32_t> lines;
    } cases[] = {{0, 0, 0, {0, 20, 40, 20, 20, 20}}, {6, 0, 0, {6, 24, 42, 18, 18, 18}},
                 {0, 10, 50, {0, 10, 50, 10, 40, 10}}};
    for (const auto& c : cases) {
        CNavTextField3* field = Field(c.y1, c.y2, c.y3);
        EXPECT_EQ(Lines(*field), c.lines) << c.y1;
        EXPECT_EQ(field->GetNumberOfChildren(), 3);
        for (int32_t i = 0; i < 3; ++i) {
            EXPECT_EQ(field->GetLine(i)->GetWidth(), Px(100));
            EXPECT_EQ(field->GetLineLabel(i)->GetVerticalAlignment(), CGUIText::kCentred);
            EXPECT_EQ(field->GetLineLabel(i)->GetHorizontalAlignment(), CGUIText::kLeft);
            EXPECT_FALSE(field->GetLine(i)->IsDisabled());
        }
        EXPECT_TRUE(field->GetLineLabel(0)->HasTextID());
        EXPECT_FALSE(field->GetLineLabel(2)->HasTextID());
        delete field;
    }
    // The constructor with three strings, here without a parent. Its last argument, false,
    // disables the lines together with the field, and a disabled line has no focussable flag.
    CNavTextField3 disabled(0, 0, Px(90), Px(30), nullptr, CGUIString("a"), CGUIString("b"), CGUIString("c"), 0, 9,
                            0, 0, 0, 0, 0, 0, false);
    EXPECT_TRUE(disabled.IsDisabled());
    EXPECT_TRUE(disabled.GetLine(1)->IsDisabled());
    EXPECT_FALSE(disabled.GetLine(1)->HasFocussableFlag());
}

TEST_F(NavTextField3Test, LineHeightsAndTheFieldsHeight) {
    CNavTextField3* field = Field();
    // The other two lines share what is left: 60 - 30 = 30, so each is 15 high, at 30 and 45.
    field->SetLineHeight(0, Px(30));
    EXPECT_EQ(Lines(*field), (std::vector<int32_t>{0, 30, 45, 30, 15, 15}));
    delete field;

    field = Field();
    // 100 pixels do not fit into a field of 60, and the layout stays at three times 20.
    field->SetLineHeight(2, Px(100));
    EXPECT_EQ(Lines(*field), (std::vector<int32_t>{0, 20, 40, 20, 20, 20}));
    // Custom tops go with SetHeight.
    field->SetLineY(1, Px(33));
    // The new height is split evenly again, 90 / 3 = 30, and the top of 33 set just before is
    // lost.
    field->SetHeight(Px(90));
    EXPECT_EQ(Lines(*field), (std::vector<int32_t>{0, 30, 60, 30, 30, 30}));
    // A line that is moved right gives up width so that it still ends at the field's right edge:
    // 100 - 10 = 90.
    field->SetLineX(1, Px(10));
    EXPECT_EQ(field->GetLine(1)->GetRelativeX(), Px(10));
    EXPECT_EQ(field->GetLine(1)->GetWidth(), Px(90));
    field->SetWidth(Px(120));
    EXPECT_EQ(field->GetLine(0)->GetWidth(), Px(120));
    EXPECT_EQ(field->GetLine(1)->GetWidth(), Px(110));
    // Index -1 moves the whole field.
    field->SetLineX(-1, Px(3));
    field->SetLineY(-1, Px(4));
    EXPECT_EQ(field->GetRelativeX(), Px(3));
    EXPECT_EQ(field->GetRelativeY(), Px(4));
    // Line positions are relative to the field, so moving the whole field leaves them alone.
    EXPECT_EQ(field->GetLine(1)->GetRelativeX(), Px(10));
}

// A line holds either a text ID or a string. Setting the other kind swaps in a new text field,
// which has to take over the place, size, alignment and colours of the old one. A pointer from
// GetLine is therefore good only until the next such change.
TEST_F(NavTextField3Test, ALabelOfTheOtherKindReplacesTheLine) {
    CNavTextField3* field = Field();
    CGUITextField* first = field->GetLine(0);
    first->GetLabel()->SetTextColors(1, 2, 3, 4);
    first->GetLabel()->SetAlignment(CGUIText::kBottom, CGUIText::kRight);
    field->SetLineText(0, CGUIString("replaced"));
    CGUITextField* replacement = field->GetLine(0);
    // From here on the old pointer serves as an address to compare with and is not followed.
    EXPECT_NE(replacement, first);
    EXPECT_EQ(field->GetNumberOfChildren(), 3);
    EXPECT_EQ(field->GetChildIndex(replacement), 2);
    EXPECT_EQ(replacement->GetRelativeY(), 0);
    EXPECT_EQ(replacement->GetHeight(), Px(20));
    EXPECT_EQ(replacement->GetWidth(), Px(100));
    CGUIText* label = replacement->GetLabel();
    EXPECT_EQ(label->GetTextString().GetUtf8(), std::string("replaced"));
    EXPECT_EQ(label->GetVerticalAlignment(), CGUIText::kBottom);
    EXPECT_EQ(label->GetHorizontalAlignment(), CGUIText::kRight);
    uint32_t colours[4] = {};
    label->GetTextColors(colours[0], colours[1], colours[2], colours[3]);
    EXPECT_EQ(colours[3], 4u);

    // Of the same kind, the line stays.
    field->SetLineText(0, CGUIString("again"));
    EXPECT_EQ(field->GetLine(0), replacement);
    EXPECT_EQ(field->GetLineLabel(0)->GetTextString().GetUtf8(), std::string("again"));
    CGUITextField* second = field->GetLine(1);
    field->SetLineTextID(1, 5);
    EXPECT_EQ(field->GetLine(1), second);
    EXPECT_EQ(field->GetLineLabel(1)->GetTextID(), 5);
    CGUITextField* third = field->GetLine(2);
    field->SetLineTextID(2, 6);
    EXPECT_NE(field->GetLine(2), third);
    EXPECT_EQ(field->GetLineLabel(2)->GetTextID(), 6);
    EXPECT_EQ(field->GetLine(2)->GetRelativeY(), Px(40));
}

// Index -1 is valid for SetLineX and SetLineY, where it means the field itself, so those two are
// tried with -2 and 3 instead. For the other methods -1 is refused like any index above 2.
TEST_F(NavTextField3Test, LineIndexesOutsideTheThreeAreRefused) {
    CNavTextField3* field = Field();
    const std::vector<int32_t> before = Lines(*field);
    const struct {
        std::function<void()> call;
        std::string message;
    } cases[] = {
        {[&] { field->SetLineText(3, CGUIString("x")); }, "CNavTextField3::SetLineText: There is no line 3.\n"},
        {[&] { field->SetLineTextID(-1, 1); }, "CNavTextField3::SetLineTextID: There is no line -1.\n"},
        {[&] { field->SetLineHeight(7, Px(10)); }, "CNavTextField3::SetLineHeight: There is no line 7.\n"},
        {[&] { field->SetLineX(-2, Px(10)); }, "CNavTextField3::SetLineX: There is no line -2.\n"},
        {[&] { field->SetLineY(3, Px(10)); }, "CNavTextField3::SetLineY: There is no line 3.\n"},
        {[&] { static_cast<void>(field->GetLineLabel(-1)); }, "CNavTextField3::GetLineLabel: There is no line -1.\n"},
    };
    for (const auto& c : cases) {
        // The same text must arrive in the exception and as the latest logged error.
        EXPECT_EQ(ThrownText(c.call), c.message);
        EXPECT_EQ(errors.Last(), c.message);
    }
    EXPECT_EQ(Lines(*field), before);
    // Still the x from the constructor: -2 was not taken for the whole field.
    EXPECT_EQ(field->GetRelativeX(), Px(10));
}

TEST_F(NavTextField3Test, StreamedLinesAreTheFirstThreeTextFields) {
    Resources().SetImageFile(CGUIString("lines.png"), 5, false);
    // This size comes back in the expected drawing call below.
    gfx->SetImageSize(5, 8, 6);
    testsupport::NavTextField3Desc desc;
    desc.background = 5;
    desc.composite = testsupport::GuiComposite(10, 20, 100, 60, 9, {LineChild(0), LineChild(20), LineChild(40)});
    auto field = LoadAs<CNavTextField3>(desc, &testsupport::WriteNavTextField3Element);
    ASSERT_NE(field, nullptr);
    // Straight after loading, line i is child i, in stream order.
    for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(field->GetLine(i), field->GetChild(i));
    EXPECT_EQ(Lines(*field), (std::vector<int32_t>{0, 20, 40, 20, 20, 20}));
    gfx->ClearCalls();
    EXPECT_TRUE(field->DoDraw());
    // The background is drawn at the field's corner in its own 8 x 6 size and is not stretched to
    // 100 x 60.
    EXPECT_EQ(BlitLines(), std::vector<std::string>{"BlitImgExt 5,0,0,8,6,10,20,8,6,255"});

    const struct {
        std::vector<testsupport::GuiObjectDesc> children;
        std::string message;
    } bad[] = {
        {{LineChild(0), LineChild(20)}, "CNavTextField3::ReadFromStream: Child 2 is not a text field.\n"},
        {{}, "CNavTextField3::ReadFromStream: Child 0 is not a text field.\n"},
        {{LineChild(0), testsupport::GuiPlain(0, 20, 10, 10, 0), LineChild(40)},
         "CNavTextField3::ReadFromStream: Child 1 is not a text field.\n"},
    };
    // A missing child and a child of another type give the same message, and the first bad index
    // is the one reported: two good lines fail at child 2, a plain object between two lines at
    // child 1.
    for (const auto& c : bad) {
        errors.Clear();
        desc.composite.children = c.children;
        testsupport::GuiStreamWriter out(testsupport::GuiStreamFormat::Binary);
        testsupport::WriteNavTextField3Element(out, desc);
        EXPECT_THROW(LoadElementFromBytes(testsupport::GuiStreamFormat::Binary, out.Bytes()), CGUIException);
        ASSERT_FALSE(errors.Errors().empty());
        // The class's own message is the first logged; the loader adds another after it.
        EXPECT_EQ(errors.Errors().front(), c.message);
    }
    // The failed loads above named image 5 too, so a count of zero shows that they gave it back as
    // well as the good field.
    field.reset();
    EXPECT_EQ(Resources().GetImageUseCount(5), 0);
}

}  // namespace
