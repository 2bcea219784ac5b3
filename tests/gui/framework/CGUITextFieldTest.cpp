/*
 * Checks that a text field refuses the focus, keeps exactly one use of its background image and
 * passes its size on to its label. Image use counts and the recorded drawing calls serve as
 * evidence. Fields built with new are given the root as parent, while those on the stack have
 * none.
 */
#include "gui/framework/CGUITextField.h"

#include <gtest/gtest.h>

#include "gui/framework/CGUIText.h"
#include "tests/gui/framework/ControlsFixture.h"

namespace {

using TextFieldTest = ControlsTest;

TEST_F(TextFieldTest, NeverTakesTheFocus) {
    auto* byId = new CGUITextField(0, 0, Px(50), Px(20), 1, root.get(), 2, 0);
    auto* byString = new CGUITextField(0, Px(30), Px(50), Px(20), CGUIString("Name"), root.get(), 3, 0);
    // The default constructor sets its flags on its own, so it is checked beside the two
    // constructors that take a label.
    CGUITextField streamed;
    for (CGUIObject* field : {static_cast<CGUIObject*>(byId), static_cast<CGUIObject*>(byString)}) {
        EXPECT_FALSE(field->RequestFocus());
    }
    EXPECT_FALSE(streamed.HasFocussableFlag());
    EXPECT_EQ(CGUIEventHandler::GetInstance()->GetFocussedObject(), nullptr);
    EXPECT_EQ(std::string(byId->GetLabel()->GetTextString().GetUtf8()), "Start");
}

TEST_F(TextFieldTest, BackgroundImageHeldOnceAndTheSameIdChangesNothing) {
    auto* field = new CGUITextField(Px(5), Px(6), Px(50), Px(20), CGUIString("Name"), root.get(), 2, 7);
    EXPECT_EQ(Resources().GetImageUseCount(7), 1);
    gfx->ClearCalls();
    gfx->ResetInvalidatedRect();
    // Setting the same ID must neither raise the use count nor draw anything.
    field->SetBackgroundImage(7);
    EXPECT_EQ(Resources().GetImageUseCount(7), 1);
    EXPECT_TRUE(gfx->Calls().empty());
    field->SetBackgroundImage(8);
    EXPECT_EQ(Resources().GetImageUseCount(7), 0);
    EXPECT_EQ(Resources().GetImageUseCount(8), 1);
    // The rectangle was reset before both calls, so even the change from image 7 to 8 marks no
    // area for redrawing.
    EXPECT_EQ(Invalidated(), CGUIRect());

    gfx->ClearCalls();
    EXPECT_TRUE(field->DoDraw());
    ASSERT_FALSE(gfx->Calls().empty());
    EXPECT_EQ(gfx->CallsStartingWith("BlitImgExt 8,").size(), 1u);
    EXPECT_EQ(gfx->CallsStartingWith("Text ").size(), 1u);
    // The destructor gives back the use of image 8, the only one left.
    delete field;
    EXPECT_EQ(Resources().GetImageUseCount(8), 0);
}

TEST_F(TextFieldTest, LabelFollowsSizeAndRefusesNegativeIds) {
    CGUITextField field(0, 0, Px(50), Px(20), CGUIString("Name"), nullptr, 2, 0);
    field.SetWidth(Px(80));
    field.SetHeight(Px(30));
    EXPECT_EQ(field.GetLabel()->GetTextWidth(), Px(80));
    EXPECT_EQ(field.GetLabel()->GetTextHeight(), Px(30));
    // A refused ID throws, and the field can still take a valid one afterwards.
    EXPECT_EQ(ThrownText([&] { field.SetLabel(-1); }),
              "CGUITextField::SetLabel: The given text ID is out of range.\n");
    field.SetLabel(2);
    EXPECT_EQ(std::string(field.GetLabel()->GetTextString().GetUtf8()), "Stop");

    CGUITextField bare;
    bare.SetLabelText(CGUIString("New"));
    // SetLabelText must provide a label even on a default-built field; the assertion stops the
    // test before a null label is used.
    ASSERT_NE(bare.GetLabel(), nullptr);
    EXPECT_TRUE(bare.GetLabel()->IsSingleLine());
}

}  // namespace
