/*
 * Exercises a row with two or three text lines, an icon, a button and an optional background
 * image. One part checks the geometry of rows built in code, another the background's blit and use
 * count, and the last the loading from a stream, where the number of children decides whether
 * there is a third line. Lines reads the geometry back in whole pixels, so the expected tables can
 * be compared with the constructor's numbers.
 */
#include "app/controls/fields/CNavExtended3LineTextField.h"

#include <gtest/gtest.h>

#include "app/controls/buttons/CNavGenericButton.h"
#include "app/controls/fields/CNavSearchInputField.h"
#include "gui/framework/CGUIImage.h"
#include "tests/app/controls/ControlsFixture.h"
#include "tests/app/controls/FieldParts.h"

namespace {

constexpr int32_t kRow3Icon = 30;
constexpr int32_t kRow3Background = 31;

class NavExtended3LineTest : public NavControlsTest {
protected:
    void SetUp() override {
        NavControlsTest::SetUp();
        for (int32_t image : {kRow3Icon, kRow3Background}) Resources().SetImageFile(CGUIString("row3.png"), image, false);
        // Gives the background the size of the rows from Make, 200 x 30, which the blit test
        // expects as source and target size.
        gfx->SetImageSize(kRow3Background, 200, 30);
    }
    // 200 x 30, lines from x 10, 150 wide, a 20-pixel icon column.
    CNavExtended3LineTextField* Make(int32_t lines, int32_t icon) {
        // With icon 0 the column of 20 pixels is not set aside and the lines begin at x 10.
        return new CNavExtended3LineTextField(0, 0, Px(200), Px(30), Px(10), Px(150), Px(20), root.get(), 5, lines,
                                              icon);
    }
    // x, y, width, height of each line, in pixels.
    static std::vector<std::vector<int32_t>> Lines(const CNavExtended3LineTextField& field) {
        std::vector<std::vector<int32_t>> out;
        // Asks for all three places and skips the missing ones, so a two-line row gives two
        // entries. The shift by 16 turns fixed point into pixels.
        for (int32_t i = 0; i < 3; ++i) {
            if (CNavSearchInputField* line = field.GetTextLine(i)) {
                out.push_back({line->GetRelativeX() >> 16, line->GetRelativeY() >> 16, line->GetWidth() >> 16,
                               line->GetHeight() >> 16});
            }
        }
        return out;
    }
};

TEST_F(NavExtended3LineTest, LinesIconAndHiddenButtonInCode) {
    CNavExtended3LineTextField* three = Make(3, 0);
    // The height is divided by the number of lines: 30 / 3 = 10, so they sit at y 0, 10 and 20.
    EXPECT_EQ(Lines(*three), (std::vector<std::vector<int32_t>>{{10, 0, 150, 10}, {10, 10, 150, 10}, {10, 20, 150, 10}}));
    EXPECT_TRUE(three->GetButton()->IsInvisible());
    // The button follows the lines, 10 + 150 = 160, and fills the rest, 200 - 160 = 40, although
    // it is hidden.
    EXPECT_EQ(three->GetButton()->GetRelativeX(), Px(160));
    EXPECT_EQ(three->GetButton()->GetWidth(), Px(40));
    // The icon object exists even without an image and stands at the x of the lines.
    EXPECT_EQ(three->GetIcon()->GetRelativeX(), Px(10));
    EXPECT_FALSE(three->GetIcon()->IsScaled());

    CNavExtended3LineTextField* two = Make(2, 0);
    // A line that does not exist gives a null pointer here instead of an exception, so callers
    // have to test the result.
    EXPECT_EQ(two->GetTextLine(2), nullptr);
    EXPECT_EQ(two->GetTextLine(-1), nullptr);
    EXPECT_EQ(Lines(*two).size(), 2u);

    // With an icon: x = 10 + 20 + 1, width = 10 + 150 - 20 - 1 (the line x added).
    CNavExtended3LineTextField* icon = Make(3, kRow3Icon);
    for (const auto& line : Lines(*icon)) {
        EXPECT_EQ(line[0], 31);
        EXPECT_EQ(line[2], 139);
    }
    EXPECT_EQ(icon->GetIcon()->GetImage(), kRow3Icon);
}

TEST_F(NavExtended3LineTest, DrawsItsBackgroundAtItsOwnSize) {
    CNavExtended3LineTextField* field = Make(2, 0);
    gfx->ClearCalls();
    EXPECT_TRUE(field->DoDraw());
    // Without a background image the draw succeeds and blits nothing.
    EXPECT_TRUE(Blits().empty());
    field->SetBackgroundImage(kRow3Background);
    // The value is kept as given, negative numbers included.
    field->SetValue(-1);
    EXPECT_EQ(field->GetValue(), -1);
    EXPECT_EQ(Resources().GetImageUseCount(kRow3Background), 1);
    EXPECT_TRUE(field->DoDraw());
    // After the image ID come the source rectangle and then the target rectangle, each as x, y,
    // width, height.
    EXPECT_EQ(BlitLines(), std::vector<std::string>{"BlitImgExt 31,0,0,200,30,0,0,200,30,255"});
    // Destroying the row must give back the one use taken by SetBackgroundImage.
    delete field;
    EXPECT_EQ(Resources().GetImageUseCount(kRow3Background), 0);
}

TEST_F(NavExtended3LineTest, TheStreamGivesIconButtonAndTwoOrThreeLines) {
    using namespace fieldparts;
    testsupport::NavExtended3LineTextFieldDesc desc;
    desc.background = kRow3Background;
    desc.value = 12;
    // Returns a new list on each call, so the cases below can add or replace children without
    // touching one another.
    const auto fourParts = [] {
        return std::vector<testsupport::GuiObjectDesc>{ImageChild(0, 0, 20, 30), ButtonChild(160, 0, 40, 30, true),
                                                       SearchLine(20, 0, 140, 15), SearchLine(20, 15, 140, 15)};
    };
    // A third line is taken when there are exactly five children. Four children have none, and six
    // have none either, although child 4 is a search line there.
    const struct {
        int32_t extraLines;
        bool third;
    } counts[] = {{0, false}, {1, true}, {2, false}};
    for (const auto& c : counts) {
        // Builds the composite anew in each round, so extra lines from the round before do not add
        // up.
        desc.composite = testsupport::GuiComposite(0, 0, 200, 30, 5, fourParts());
        for (int32_t i = 0; i < c.extraLines; ++i) desc.composite.children.push_back(SearchLine(20, 30, 140, 10));
        auto field = LoadAs<CNavExtended3LineTextField>(desc, &testsupport::WriteNavExtended3LineTextFieldElement);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->GetTextLine(2) != nullptr, c.third) << c.extraLines;
        EXPECT_EQ(field->GetTextLine(1), field->GetChild(3));
        EXPECT_EQ(field->GetIcon(), field->GetChild(0));
        EXPECT_EQ(field->GetValue(), 12);
        EXPECT_EQ(field->GetBackgroundImage(), kRow3Background);
    }

    // Five children ask for a third line, so a plain text field in that place has to fail and may
    // not be passed over as an extra child.
    std::vector<testsupport::GuiObjectDesc> wrongThird = fourParts();
    wrongThird.push_back(TextFieldChild(20, 30, 140, 10));
    // An image in the button's place: the class of the child counts, not merely that there is one.
    std::vector<testsupport::GuiObjectDesc> iconAsButton = fourParts();
    iconAsButton[1] = ImageChild(0, 0, 20, 30);
    const struct {
        std::vector<testsupport::GuiObjectDesc> children;
        int32_t version;
        std::string message;
    } bad[] = {
        {{ImageChild(0, 0, 20, 30), ButtonChild(160, 0, 40, 30), SearchLine(20, 0, 140, 15)},
         1,
         "CNavExtended3LineTextField::ReadFromStream: Child 3 is not a CNavSearchInputField.\n"},
        {wrongThird, 1, "CNavExtended3LineTextField::ReadFromStream: Child 4 is not a CNavSearchInputField.\n"},
        {iconAsButton, 1, "CNavExtended3LineTextField::ReadFromStream: Child 1 is not a CNavGenericButton.\n"},
        {{}, 1, "CNavExtended3LineTextField::ReadFromStream: Child 0 is not a CGUIImage.\n"},
        {{},
         2,
         "CNavExtended3LineTextField::ReadFromStream: Incompatible class version! Current version is 1, read version "
         "is 2. \n"},
    };
    // The description is reused with its background still set. Version and children are both
    // replaced in each round, so no case depends on the one before.
    for (const auto& c : bad) {
        errors.Clear();
        desc.version = c.version;
        desc.composite.children = c.children;
        testsupport::GuiStreamWriter out(testsupport::GuiStreamFormat::Binary);
        testsupport::WriteNavExtended3LineTextFieldElement(out, desc);
        EXPECT_THROW(LoadElementFromBytes(testsupport::GuiStreamFormat::Binary, out.Bytes()), CGUIException);
        ASSERT_FALSE(errors.Errors().empty());
        EXPECT_EQ(errors.Errors().front(), c.message);
    }
    // Neither the rows loaded above, destroyed at the end of their rounds, nor the failed loads
    // may still hold the background.
    EXPECT_EQ(Resources().GetImageUseCount(kRow3Background), 0);
}

}  // namespace
