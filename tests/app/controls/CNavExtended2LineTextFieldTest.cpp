/*
 * Exercises a row that puts a two-line text, an icon and a button over a background chosen by the
 * row's state. It covers the layout at construction and after resizing, the choice of background
 * image, clicks and focus, and loading from a stream. Rows built by Make start disabled with a
 * hidden button, so tests of input enable them first. Image use counts show that a row gives its
 * images back when it is destroyed or fails to load.
 */
#include "app/controls/fields/CNavExtended2LineTextField.h"

#include <gtest/gtest.h>

#include "app/controls/base/CNavImage.h"
#include "app/controls/buttons/CNavGenericButton.h"
#include "app/controls/fields/CNavDbTextField.h"
#include "app/controls/fields/CNavSearchInputField.h"
#include "tests/app/controls/ControlsFixture.h"
#include "tests/app/controls/FieldParts.h"

namespace {

constexpr int32_t kRowIcon = 20;
constexpr int32_t kRowStandard = 21, kRowPressed = 22, kRowPointerFocus = 23, kRowGrayedOut = 24, kRowKeyFocus = 25;

class NavExtended2LineTest : public NavControlsTest {
protected:
    void SetUp() override {
        NavControlsTest::SetUp();
        // Each ID is registered as an image and given a size in the recording graphics.
        for (int32_t image : {kRowIcon, kRowStandard, kRowPressed, kRowPointerFocus, kRowGrayedOut, kRowKeyFocus}) {
            Resources().SetImageFile(CGUIString("row.png"), image, false);
            gfx->SetImageSize(image, 200, 40);
        }
        // Must follow the loop, which gave the icon the 200 x 40 of the backgrounds. The layout
        // cases count on 20 x 16.
        gfx->SetImageSize(kRowIcon, 20, 16);
    }
    // Both lines literal, button hidden.
    CNavExtended2LineTextField* Make(int32_t width, int32_t icon = 0) {
        // The text starts at x 10 and is at most 150 wide. ID 6 is also the ID that the inner text
        // field reports, and 4 is the row's value.
        return new CNavExtended2LineTextField(0, 0, Px(width), Px(40), Px(10), Px(150), root.get(), 6,
                                              CGUIString("name"), CGUIString("detail"), false, false, icon, false,
                                              kRowStandard, 4);
    }
};

TEST_F(NavExtended2LineTest, TheTextTakesTheWidthUpToItsMaximumAndTheButtonTheRest) {
    // The button begins where the text ends and takes what is left: 10 + 150 = 160, and 200 - 160
    // = 40. A row of 100 has room for 100 - 10 = 90 of text, so the button gets width 0. With the
    // icon the text ends at 20 + 130 = 150, which leaves 50.
    const struct {
        int32_t width, icon;
        int32_t textX, textWidth, buttonX, buttonWidth;
    } cases[] = {
        {200, 0, 10, 150, 160, 40},
        {100, 0, 10, 90, 100, 0},
        // The 20 x 16 icon sits at x 0 and pushes the text to x 20, 20 narrower.
        {200, kRowIcon, 20, 130, 150, 50},
    };
    for (const auto& c : cases) {
        CNavExtended2LineTextField* field = Make(c.width, c.icon);
        CNavDbTextField* text = field->GetDoubleTextField();
        EXPECT_EQ(text->GetRelativeX(), Px(c.textX)) << c.width << "," << c.icon;
        EXPECT_EQ(text->GetWidth(), Px(c.textWidth));
        EXPECT_EQ(text->GetHeight(), Px(40));
        EXPECT_EQ(text->GetID(), 6);
        EXPECT_EQ(field->GetButton()->GetRelativeX(), Px(c.buttonX));
        EXPECT_EQ(field->GetButton()->GetWidth(), Px(c.buttonWidth));
        // The hidden button is still laid out, so it has its place and size even while it is not
        // shown.
        EXPECT_TRUE(field->GetButton()->IsInvisible());
        EXPECT_EQ(field->GetValue(), 4);
        EXPECT_EQ(field->GetStandardImage(), kRowStandard);
        delete field;
    }
    CNavExtended2LineTextField* field = Make(200, kRowIcon);
    CNavImage* icon = field->GetIcon();
    // The icon is centred in the height: (40 - 16) / 2 = 12.
    EXPECT_EQ(std::vector<int32_t>({icon->GetRelativeX(), icon->GetRelativeY(), icon->GetWidth(), icon->GetHeight()}),
              std::vector<int32_t>({0, Px(12), Px(20), Px(16)}));
}

TEST_F(NavExtended2LineTest, ResizingMovesTheButtonAndCentresIconAndButton) {
    CNavExtended2LineTextField* field = Make(200, kRowIcon);
    // The 60 extra pixels go to the text, 130 + 60 = 190, and the button moves on to 20 + 190 =
    // 210 with its width of 50 kept. The maximum of 150 limits the text at construction, not here.
    field->SetWidth(Px(260));
    EXPECT_EQ(field->GetDoubleTextField()->GetWidth(), Px(190));
    EXPECT_EQ(field->GetButton()->GetRelativeX(), Px(210));
    EXPECT_EQ(field->GetButton()->GetWidth(), Px(50));

    field->SetHeight(Px(60));
    // The new height goes through the text field to its lines: 60 / 2 = 30.
    EXPECT_EQ(field->GetDoubleTextField()->GetLine(1)->GetHeight(), Px(30));
    // Icon and button keep their heights and are centred anew: (60 - 16) / 2 = 22 for the icon,
    // (60 - 40) / 2 = 10 for the button.
    EXPECT_EQ(field->GetIcon()->GetRelativeY(), Px(22));
    EXPECT_EQ(field->GetButton()->GetRelativeY(), Px(10));
}

TEST_F(NavExtended2LineTest, TheBackgroundShowsTheRowState) {
    CNavExtended2LineTextField* field = Make(200);
    field->SetImages(kRowStandard, kRowPressed, kRowPointerFocus, kRowGrayedOut, kRowKeyFocus);
    EXPECT_EQ(field->GetGrayedOutImage(), kRowGrayedOut);
    EXPECT_EQ(field->GetKeyFocusImage(), kRowKeyFocus);
    // The focus will be put on this inner line and not on the row, since a focus anywhere inside
    // should light the row.
    CNavSearchInputField* inner = field->GetDoubleTextField()->GetLine(0);
    // Returns the image IDs of one draw. The record is cleared first, and DoDraw must report true
    // even when nothing is blitted.
    const auto drawn = [&] {
        gfx->ClearCalls();
        EXPECT_TRUE(field->DoDraw());
        return Blits();
    };
    // Built in code the row is disabled: the standard image even while pressed.
    Send(testsupport::PressEvent(50, 5));
    ASSERT_TRUE(field->IsPressedInside());
    EXPECT_EQ(drawn(), std::vector<int32_t>{kRowStandard});

    // The press from above is still held, so enabling the row is enough to bring up the pressed
    // image.
    field->SetDisabled(false, true);
    EXPECT_EQ(drawn(), std::vector<int32_t>{kRowPressed});
    Send(testsupport::ReleaseEvent(50, 5));
    // A press still held would hide the focus images, so the release has to be complete before
    // they are tested.
    ASSERT_FALSE(field->IsPressedInside());

    Events().SetFocussedObject(inner);
    // The focus does not move between the next two draws. The pointer mode alone decides between
    // the pointer focus and the key focus image.
    Events().SetPointerMode(true);
    EXPECT_EQ(drawn(), std::vector<int32_t>{kRowPointerFocus});
    Events().SetPointerMode(false);
    EXPECT_EQ(drawn(), std::vector<int32_t>{kRowKeyFocus});
    // A state image of 0 falls back to the standard image, although the focus is still inside.
    field->SetImages(kRowStandard, kRowPressed, kRowPointerFocus, kRowGrayedOut, 0);
    EXPECT_EQ(drawn(), std::vector<int32_t>{kRowStandard});

    // Nothing at all without images.
    field->SetImages(0, 0, 0, 0, 0);
    EXPECT_TRUE(drawn().empty());
}

TEST_F(NavExtended2LineTest, ClicksTakeTheFocusAndGoOnToTheOwner) {
    CNavExtended2LineTextField* field = Make(200);
    // A row built in code is disabled and has to be enabled and made focussable before a click can
    // give it the focus.
    field->SetDisabled(false, false);
    field->SetFocussable(true, false);
    // The click moves the focus to the row but still returns false, which leaves it open for the
    // owner to handle.
    EXPECT_FALSE(field->DoClick(Px(5), Px(5)));
    EXPECT_EQ(Events().GetFocussedObject(), field);
    EXPECT_TRUE(field->IsFocusInside());
    // Takes the focus away again, so that the double click has to set it by itself.
    Events().SetFocussedObject(nullptr);
    EXPECT_FALSE(field->DoDoubleClick(Px(5), Px(5)));
    EXPECT_EQ(Events().GetFocussedObject(), field);
    // Unlike the clicks, button down and up are reported as handled.
    EXPECT_TRUE(field->DoButtonDown(0, 0));
    EXPECT_TRUE(field->DoButtonUp(0, 0));
}

TEST_F(NavExtended2LineTest, TheStreamGivesTextIconAndButtonFirst) {
    testsupport::NavExtended2LineTextFieldDesc desc = fieldparts::TwoLineRow(8, "typed");
    desc.grayedOut = kRowGrayedOut, desc.keyFocus = kRowKeyFocus, desc.pointerFocus = kRowPointerFocus;
    desc.pressed = kRowPressed, desc.standard = kRowStandard, desc.value = -3;
    // A fourth child changes nothing: the parts are found by position, so the button is child 2
    // and not this later one.
    desc.composite.children.push_back(fieldparts::ButtonChild(0, 0, 10, 10));
    auto field = LoadAs<CNavExtended2LineTextField>(desc, &testsupport::WriteNavExtended2LineTextFieldElement);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetDoubleTextField(), field->GetChild(0));
    EXPECT_EQ(field->GetIcon(), field->GetChild(1));
    EXPECT_EQ(field->GetButton(), field->GetChild(2));
    EXPECT_EQ(field->GetValue(), -3);
    EXPECT_EQ(field->GetPointerFocusImage(), kRowPointerFocus);
    EXPECT_EQ(field->GetPressedImage(), kRowPressed);
    // The loaded row holds one use of the image and gives it back when it is destroyed.
    EXPECT_EQ(Resources().GetImageUseCount(kRowPressed), 1);
    field.reset();
    EXPECT_EQ(Resources().GetImageUseCount(kRowPressed), 0);

    using namespace fieldparts;
    // The order text, icon, button is fixed, and each place is checked for its class: the right
    // parts in the wrong order fail, and so does a plain image in the icon's place. The last case
    // has no children and still reports the version, which is therefore checked first.
    const struct {
        std::vector<testsupport::GuiObjectDesc> children;
        int32_t version;
        std::string message;
    } bad[] = {
        {{DbTextChild(10, 150, 40), NavImageChild(0, 0, 0, 0)},
         1,
         "CNavExtended2LineTextField::ReadFromStream: Child 2 is not a CNavGenericButton.\n"},
        {{NavImageChild(0, 0, 0, 0), DbTextChild(10, 150, 40), ButtonChild(160, 0, 40, 40)},
         1,
         "CNavExtended2LineTextField::ReadFromStream: Child 0 is not a CNavDbTextField.\n"},
        {{DbTextChild(10, 150, 40), ImageChild(0, 0, 0, 0), ButtonChild(160, 0, 40, 40)},
         1,
         "CNavExtended2LineTextField::ReadFromStream: Child 1 is not a CNavImage.\n"},
        {{},
         2,
         "CNavExtended2LineTextField::ReadFromStream: Incompatible class version! Current version is 1, read version "
         "is 2. \n"},
    };
    for (const auto& c : bad) {
        errors.Clear();
        desc.version = c.version;
        desc.composite.children = c.children;
        testsupport::GuiStreamWriter out(testsupport::GuiStreamFormat::Binary);
        testsupport::WriteNavExtended2LineTextFieldElement(out, desc);
        EXPECT_THROW(LoadElementFromBytes(testsupport::GuiStreamFormat::Binary, out.Bytes()), CGUIException);
        ASSERT_FALSE(errors.Errors().empty());
        EXPECT_EQ(errors.Errors().front(), c.message);
        // The description names real images even in the failing cases, so a load that gives up
        // halfway must not leave a use behind.
        EXPECT_EQ(Resources().GetImageUseCount(kRowPressed), 0);
    }
}

}  // namespace
