#include "gui/framework/controls/CGUINumPad.h"

#include <gtest/gtest.h>

#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGUITextField.h"
#include "tests/gui/framework/ValueControlsFixture.h"

namespace {

class NumPadTest : public ValueControlsTest {
protected:
    // A pad at (100, 20) with a text field beside it.
    CGUINumPad* MakePad(int32_t maxLength) {
        field = new CGUITextField(0, 0, Px(90), Px(20), CGUIString("9"), root.get(), 2, 0);
        auto* pad = new CGUINumPad(Px(100), Px(20), Px(300), Px(250), root.get(), 3, maxLength);
        pad->SetTextField(field);
        return pad;
    }
    // Taps the pad's key of that label (its grid position) through the event handler.
    void Tap(const std::string& key) {
        const std::vector<std::string> grid = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "UNDO", "0", "CLEAR"};
        const auto at = static_cast<int32_t>(std::find(grid.begin(), grid.end(), key) - grid.begin());
        Click(100 + at % 3 * 50 + 25, 20 + at / 3 * 50 + 25);
    }
    std::string FieldText() const { return field->GetLabel()->GetTextString().GetUtf8(); }

    CGUITextField* field = nullptr;
};

TEST_F(NumPadTest, BuiltInCodeItLaysOutTwelveButtonsOfTheTable) {
    CGUINumPad* pad = MakePad(4);
    ASSERT_EQ(pad->GetNumberOfChildren(), 12);
    const std::vector<std::string> expected = {"1 0,0",    "2 50,0",    "3 100,0",  "4 0,50",
                                               "5 50,50",  "6 100,50",  "7 0,100",  "8 50,100",
                                               "9 100,100", "UNDO 0,150", "0 50,150", "CLEAR 100,150"};
    for (int32_t i = 0; i < 12; ++i) {
        auto* button = dynamic_cast<CGUIButton*>(pad->GetChild(i));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(std::string(button->GetLabel()->GetTextString().GetUtf8()) + " " + Where(button), expected[i]);
        EXPECT_EQ(button->GetWidth(), Px(50));
        EXPECT_EQ(button->GetHeight(), Px(50));
        EXPECT_EQ(button->GetCommand(), nullptr);
    }
    EXPECT_EQ(pad->GetDigitButton(0), pad->GetChild(10));
    EXPECT_EQ(pad->GetUndoButton(), pad->GetChild(9));
    EXPECT_EQ(pad->GetClearButton(), pad->GetChild(11));
    // The field's text was taken over.
    EXPECT_EQ(std::string(pad->GetText().GetUtf8()), "9");
}

TEST_F(NumPadTest, KeysEditTheStringWithinTheMaximumAndShowItInTheField) {
    struct Case {
        int32_t maxLength;
        std::vector<std::string> keys;
        const char* text;
    };
    const Case cases[] = {
        {4, {"CLEAR", "1", "2", "UNDO", "3"}, "13"},
        {4, {"CLEAR", "1", "2", "3", "4", "5"}, "1234"},
        {0, {"CLEAR", "1", "2"}, ""},
        {0, {"UNDO"}, ""},  // "9" taken from the field
        {4, {"CLEAR", "UNDO", "UNDO"}, ""},
        {4, {"8", "7", "CLEAR"}, ""},
    };
    for (const Case& c : cases) {
        CGUINumPad* pad = MakePad(c.maxLength);
        for (const std::string& key : c.keys) Tap(key);
        EXPECT_EQ(std::string(pad->GetText().GetUtf8()), c.text) << c.keys.size();
        EXPECT_EQ(FieldText(), c.text);
        delete pad;
        delete field;
    }
}

TEST_F(NumPadTest, AFullPadStillSetsTheFieldAgain) {
    CGUINumPad* pad = MakePad(1);
    Tap("CLEAR");
    Tap("5");
    field->GetLabel()->SetText(CGUIString("changed"));
    gfx->ResetInvalidatedRect();
    EXPECT_TRUE(pad->DoClick(0, 0));
    EXPECT_EQ(FieldText(), "5");
    EXPECT_EQ(Invalidated().GetX2(), Px(90));
    Tap("6");
    EXPECT_EQ(FieldText(), "5");
}

TEST_F(NumPadTest, FontsReachTheDigitLabelsOnly) {
    CGUINumPad* pad = MakePad(4);
    pad->SetFont(3);
    pad->SetFontSize(20.0f);
    for (int32_t digit = 0; digit < 10; ++digit) {
        EXPECT_EQ(pad->GetDigitButton(digit)->GetLabel()->GetFont(), 3) << digit;
        EXPECT_EQ(pad->GetDigitButton(digit)->GetLabel()->GetFontSize(), 20.0f) << digit;
    }
    for (CGUIButton* other : {pad->GetUndoButton(), pad->GetClearButton()}) {
        EXPECT_NE(other->GetLabel()->GetFont(), 3);
        EXPECT_NE(other->GetLabel()->GetFontSize(), 20.0f);
    }
}

TEST_F(NumPadTest, StreamedButtonsAreTakenByPosition) {
    testsupport::GuiNumPadDesc desc;
    desc.maxLength = 3;
    desc.composite = testsupport::GuiComposite(100, 20, 150, 200, 3, testsupport::GuiNumPadButtons());
    auto* pad = LoadUnderRoot<CGUINumPad>(desc, &testsupport::WriteGuiNumPadElement);
    ASSERT_NE(pad, nullptr);
    field = new CGUITextField(0, 0, Px(90), Px(20), CGUIString("9"), root.get(), 2, 0);
    pad->SetTextField(field);
    for (const char* key : {"CLEAR", "7", "0", "UNDO", "4", "1", "2"}) Tap(key);
    EXPECT_EQ(FieldText(), "741");

    // Fewer buttons: the missing ones are none, and taps elsewhere only set the field again.
    desc.composite.children.resize(5);
    auto* partial = LoadUnderRoot<CGUINumPad>(desc, &testsupport::WriteGuiNumPadElement);
    ASSERT_NE(partial, nullptr);
    EXPECT_NE(partial->GetDigitButton(5), nullptr);
    EXPECT_EQ(partial->GetDigitButton(6), nullptr);
    EXPECT_EQ(partial->GetClearButton(), nullptr);
    // No pressed object (the Enter key) matches none of the missing buttons.
    field->GetLabel()->SetText(CGUIString("1"));
    partial->SetTextField(field);
    EXPECT_TRUE(partial->DoClick(-1, -1));
    EXPECT_EQ(FieldText(), "1");
}

TEST_F(NumPadTest, AChildInAButtonPositionThatIsNoButtonFailsTheLoad) {
    testsupport::GuiNumPadDesc desc;
    desc.composite = testsupport::GuiComposite(0, 0, 150, 200, 3, testsupport::GuiNumPadButtons());
    desc.composite.children[4] = PlainChild(50, 50, 50, 50, 0);
    EXPECT_EQ(LoadFailure(desc, &testsupport::WriteGuiNumPadElement),
              "CGUINumPad::ReadFromStream: Child 4 is not a CGUIButton.\n");
}

}  // namespace
