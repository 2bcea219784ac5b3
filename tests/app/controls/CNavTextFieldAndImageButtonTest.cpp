/*
 * Checks a field made of an image button at one end and one or two text lines beside it. Expected
 * layouts are written as eight whole pixel values, which the tests compare after construction and
 * after each change of width, height or texts. An empty second text hands the whole height to the
 * first line, whichever constructor or setter brought it. The streamed tests require the button
 * first and the two lines after it, and an instance without these parts must still accept a
 * height.
 */
#include "app/controls/fields/CNavTextFieldAndImageButton.h"

#include <gtest/gtest.h>

#include "gui/framework/CGUIImageButton.h"
#include "gui/framework/CGUITextField.h"
#include "tests/app/controls/ControlsFixture.h"
#include "tests/support/writers/NavFieldWriter.h"

namespace {

using NavTextAndButtonTest = NavControlsTest;

// Button x, y; texts x, width; first y, height; second y, height (pixels).
std::vector<int32_t> Layout(CNavTextFieldAndImageButton& field) {
    // Positions and sizes are fixed-point with 16 fraction bits, which the shifts drop. The x and
    // width are read from the first line only; the second line's x has a check of its own.
    CGUIObject* button = field.GetImageButton();
    CGUIObject* first = field.GetFirstTextField();
    CGUIObject* second = field.GetSecondTextField();
    return {button->GetRelativeX() >> 16, button->GetRelativeY() >> 16, first->GetRelativeX() >> 16,
            first->GetWidth() >> 16,       first->GetRelativeY() >> 16,  first->GetHeight() >> 16,
            second->GetRelativeY() >> 16,  second->GetHeight() >> 16};
}

// 200 x 40 with a 30 x 30 button.
std::unique_ptr<CNavTextFieldAndImageButton> Field(int32_t side, const CGUIString& second) {
    // One pixel in fixed-point form.
    constexpr int32_t kPx = 1 << 16;
    return std::make_unique<CNavTextFieldAndImageButton>(0, 0, 200 * kPx, 40 * kPx, 30 * kPx, 30 * kPx, nullptr, 3,
                                                         CGUIString("first"), second, side);
}

// The button is centred vertically, (40 - 30) / 2 = 5, and the same 5 pixels are kept on both of
// its sides. On the left the texts start at 5 + 30 + 5 = 40 and are 160 wide. On the right (side
// 0) the button sits at 200 - 30 - 5 = 165 and the texts run from 0 to 160.
TEST_F(NavTextAndButtonTest, ButtonAtEitherEndAndTwoLines) {
    auto left = Field(1, CGUIString("second"));
    EXPECT_EQ(Layout(*left), (std::vector<int32_t>{5, 5, 40, 160, 0, 20, 20, 20}));
    EXPECT_EQ(left->GetImageButton()->GetWidth(), Px(30));
    EXPECT_EQ(left->GetFirstTextField()->GetLabel()->GetVerticalAlignment(), CGUIText::kCentred);
    auto right = Field(0, CGUIString("second"));
    EXPECT_EQ(Layout(*right), (std::vector<int32_t>{165, 5, 0, 160, 0, 20, 20, 20}));
    EXPECT_EQ(right->GetSecondTextField()->GetRelativeX(), 0);

    // SetWidth moves a right button and widens the texts.
    right->SetWidth(Px(300));
    EXPECT_EQ(Layout(*right), (std::vector<int32_t>{265, 5, 0, 260, 0, 20, 20, 20}));
    // A left button stays where it is and only the texts grow.
    left->SetWidth(Px(300));
    EXPECT_EQ(Layout(*left), (std::vector<int32_t>{5, 5, 40, 260, 0, 20, 20, 20}));
}

TEST_F(NavTextAndButtonTest, AnEmptySecondLabelGivesTheFirstTheWholeHeight) {
    // After construction the empty second line still has its half, 20 at 20, and lies under the
    // first one, which covers all 40 pixels. SetHeight and SetTexts instead push it to the bottom
    // with height 0.
    const std::vector<int32_t> alone{5, 5, 40, 160, 0, 40, 20, 20};
    EXPECT_EQ(Layout(*Field(1, CGUIString(""))), alone);
    CNavTextFieldAndImageButton byId(0, 0, Px(200), Px(40), Px(30), Px(30), nullptr, 3, CGUIString("first"), 0, 1);
    EXPECT_EQ(Layout(byId), alone);
    CNavTextFieldAndImageButton ids(0, 0, Px(200), Px(40), Px(30), Px(30), nullptr, 3, 1, 0, 1);
    EXPECT_EQ(Layout(ids), alone);

    // SetHeight and SetTexts take a text ID of 0 as empty too.
    byId.SetHeight(Px(60));
    EXPECT_EQ(Layout(byId), (std::vector<int32_t>{15, 15, 60, 140, 0, 60, 60, 0}));
    // A second text that is not empty brings the halves back, 60 / 2 = 30 each.
    byId.SetTexts(CGUIString("a"), CGUIString("b"));
    EXPECT_EQ(Layout(byId), (std::vector<int32_t>{15, 15, 60, 140, 0, 30, 30, 30}));
    byId.SetTexts(2, 0);
    EXPECT_EQ(Layout(byId), (std::vector<int32_t>{15, 15, 60, 140, 0, 60, 60, 0}));
    EXPECT_EQ(byId.GetFirstTextField()->GetLabel()->GetTextID(), 2);
    byId.SetTexts(CGUIString("a"), 3);
    // Value 5 is the height of the first line: half of 60 with a second text, all of it without.
    EXPECT_EQ(Layout(byId)[5], 30);
    byId.SetTexts(4, CGUIString(""));
    EXPECT_EQ(Layout(byId)[5], 60);
}

TEST_F(NavTextAndButtonTest, StreamedPartsAreTheFirstThreeChildren) {
    const auto button = [] {
        testsupport::GuiImageButtonDesc desc;
        desc.button.object = testsupport::GuiPlain(5, 5, 30, 30, 0);
        return testsupport::GuiControlChild(desc, &testsupport::WriteGuiImageButtonElement);
    };
    const auto line = [](float y) {
        testsupport::GuiTextFieldDesc desc;
        desc.object = testsupport::GuiPlain(40, y, 160, 20, 0);
        return testsupport::GuiControlChild(desc, &testsupport::WriteGuiTextFieldElement);
    };
    testsupport::NavTextFieldAndImageButtonDesc desc;
    desc.buttonSide = 0;
    desc.composite = testsupport::GuiComposite(0, 0, 200, 40, 3, {button(), line(0), line(20)});
    auto field = LoadAs<CNavTextFieldAndImageButton>(desc, &testsupport::WriteNavTextFieldAndImageButtonElement);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetButtonSide(), 0);
    EXPECT_EQ(field->GetImageButton(), field->GetChild(0));
    EXPECT_EQ(field->GetSecondTextField(), field->GetChild(2));

    const struct {
        std::vector<testsupport::GuiObjectDesc> children;
        std::string message;
    } bad[] = {
        {{button(), line(0)}, "CNavTextFieldAndImageButton::ReadFromStream: Child 2 is not a text field.\n"},
        {{}, "CNavTextFieldAndImageButton::ReadFromStream: Child 0 is not a button.\n"},
        {{line(0), button(), line(20)}, "CNavTextFieldAndImageButton::ReadFromStream: Child 0 is not a button.\n"},
    };
    // The type is checked by position, so a button in second place does not help: the line before
    // it already fails as child 0.
    for (const auto& c : bad) {
        errors.Clear();
        desc.composite.children = c.children;
        testsupport::GuiStreamWriter out(testsupport::GuiStreamFormat::Binary);
        testsupport::WriteNavTextFieldAndImageButtonElement(out, desc);
        EXPECT_THROW(LoadElementFromBytes(testsupport::GuiStreamFormat::Binary, out.Bytes()), CGUIException);
        ASSERT_FALSE(errors.Errors().empty());
        EXPECT_EQ(errors.Errors().front(), c.message);
    }

    // Without its parts the field refuses the texts.
    CNavTextFieldAndImageButton empty;
    EXPECT_EQ(ThrownText([&] { empty.SetTexts(1, 2); }),
              "CNavTextFieldAndImageButton::SetTexts: The field has no text lines.\n");
    empty.SetHeight(Px(10));
    EXPECT_EQ(empty.GetHeight(), Px(10));
}

}  // namespace
