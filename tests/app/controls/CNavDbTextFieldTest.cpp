/*
 * Exercises a text field made of two search input lines: how it shares its height between them,
 * when new text swaps the line object, which line indexes it refuses and how a stream supplies the
 * lines. Most tests start from MakeDb, which hangs a field with one localised and one literal line
 * under the fixture's root. Text is compared through DbTextOf, and refusals are checked both as
 * thrown text and as logged text.
 */
#include "app/controls/fields/CNavDbTextField.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/controls/fields/CNavSearchInputField.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/controls/CGUICursor.h"
#include "tests/app/controls/ControlsFixture.h"
#include "tests/app/controls/FieldParts.h"

namespace {

using NavDbTextFieldTest = NavControlsTest;

// Line 1 by text ID, line 2 literal, both cursors on; 100 x 40.
CNavDbTextField* MakeDb(CGUICompositeObject* parent) {
    return new CNavDbTextField(0, 0, 100 << 16, 40 << 16, 5, CGUIString("detail"), parent, 9, true, true);
}

// Puts both kinds of text into one comparable string: text ID 3 becomes "#3", while a literal
// stays as it is.
std::string DbTextOf(CGUIText* text) { return text->HasTextID() ? "#" + std::to_string(text->GetTextID()) : text->GetTextString().GetUtf8(); }

TEST_F(NavDbTextFieldTest, LinesShareTheHeightAndKeepTheirPlaces) {
    CNavDbTextField* field = MakeDb(root.get());
    CNavSearchInputField* line1 = field->GetLine(0);
    CNavSearchInputField* line2 = field->GetLine(1);
    EXPECT_EQ(field->GetChild(0), line1);
    EXPECT_EQ(field->GetChild(1), line2);
    EXPECT_EQ(line1->GetRelativeY(), 0);
    EXPECT_EQ(line1->GetHeight(), Px(20));
    EXPECT_EQ(line2->GetRelativeY(), Px(20));
    EXPECT_EQ(line2->GetHeight(), Px(20));
    EXPECT_EQ(line2->GetWidth(), Px(100));

    // The new height is halved again: 60 gives two lines of 30.
    field->SetHeight(Px(60));
    field->SetWidth(Px(80));
    EXPECT_EQ(field->GetHeight(), Px(60));
    for (CNavSearchInputField* line : {line1, line2}) {
        EXPECT_EQ(line->GetHeight(), Px(30));
        EXPECT_EQ(line->GetWidth(), Px(80));
    }
    EXPECT_EQ(line2->GetRelativeY(), Px(20));
    // A localised line shows no cursor, the literal one shows it as asked.
    EXPECT_TRUE(line1->GetCursor()->IsInvisible());
    EXPECT_FALSE(line2->GetCursor()->IsInvisible());
}

TEST_F(NavDbTextFieldTest, ATextOfTheOtherKindReplacesTheLine) {
    CNavDbTextField* field = MakeDb(root.get());
    CNavSearchInputField* literal = field->GetLine(1);
    field->SetLineText(1, CGUIString("other"));
    // Literal on literal, like ID on ID below, keeps the object, so a line pointer taken earlier
    // stays good.
    EXPECT_EQ(field->GetLine(1), literal);
    EXPECT_EQ(DbTextOf(field->GetLineText(1)), "other");

    CNavSearchInputField* localised = field->GetLine(0);
    field->SetLineTextID(0, 7);
    EXPECT_EQ(field->GetLine(0), localised);
    // The line was localised and now gets a literal, so a new line object takes its place. From
    // here the old pointer is compared but no longer dereferenced.
    field->SetLineText(0, CGUIString("name"));
    CNavSearchInputField* replaced = field->GetLine(0);
    EXPECT_NE(replaced, localised);
    EXPECT_EQ(field->GetNumberOfChildren(), 2);
    EXPECT_EQ(field->GetChild(1), replaced);
    EXPECT_EQ(replaced->GetRelativeY(), 0);
    EXPECT_EQ(replaced->GetHeight(), Px(20));
    EXPECT_EQ(DbTextOf(field->GetLineText(0)), "name");
    // A new line's cursor, not the old setting.
    field->SetLineCursorActive(1, true);
    // The field was built with both cursors on, yet the replacement starts with its cursor hidden.
    // The call above addresses index 1 and leaves this line alone.
    EXPECT_TRUE(replaced->GetCursor()->IsInvisible());

    // An ID on the literal line 2 and a string again: two new lines at line 2's place.
    field->SetLineTextID(1, 3);
    CNavSearchInputField* byId = field->GetLine(1);
    EXPECT_NE(byId, literal);
    EXPECT_EQ(DbTextOf(field->GetLineText(1)), "#3");
    field->SetLineText(1, CGUIString("again"));
    EXPECT_NE(field->GetLine(1), byId);
    EXPECT_EQ(field->GetLine(1)->GetRelativeY(), Px(20));
    EXPECT_EQ(field->GetChild(1), field->GetLine(1));
    EXPECT_EQ(field->GetNumberOfChildren(), 2);
}

TEST_F(NavDbTextFieldTest, OnlyLinesZeroAndOneExist) {
    CNavDbTextField* field = MakeDb(root.get());
    // A default-built field has no lines at all, so even the indexes 0 and 1 are refused on it.
    CNavDbTextField empty;
    const struct {
        const char* message;
        std::function<void()> call;
    } cases[] = {
        {"CNavDbTextField::SetLineText: Line 2 does not exist.\n", [&] { field->SetLineText(2, CGUIString("x")); }},
        {"CNavDbTextField::SetLineTextID: Line -1 does not exist.\n", [&] { field->SetLineTextID(-1, 1); }},
        {"CNavDbTextField::GetLineText: Line 2 does not exist.\n", [&] { field->GetLineText(2); }},
        {"CNavDbTextField::SetLineCursorActive: Line 5 does not exist.\n", [&] { field->SetLineCursorActive(5, true); }},
        {"CNavDbTextField::SetLineFonts: Line 0 does not exist.\n", [&] { empty.SetLineFonts(0, 1, 0); }},
        {"CNavDbTextField::SetLineTextColors: Line 1 does not exist.\n", [&] { empty.SetLineTextColors(1, {}); }},
        {"CNavDbTextField::SetLineBackgroundColors: Line 3 does not exist.\n",
         [&] { field->SetLineBackgroundColors(3, 1, 2, 3); }},
    };
    for (const auto& c : cases) {
        // Clearing first makes sure that the log entry found below belongs to this case and not to
        // an earlier one.
        errors.Clear();
        EXPECT_EQ(ThrownText(c.call), c.message);
        EXPECT_TRUE(Logged(c.message)) << c.message;
    }
    // Without lines resizing is the composite's alone.
    empty.SetHeight(Px(10));
    EXPECT_EQ(empty.GetHeight(), Px(10));
    field->SetLineBackgroundColors(1, 1, 2, 3);
    uint32_t normal = 0, focused = 0, pressed = 0;
    field->GetLine(1)->GetColors(normal, focused, pressed);
    EXPECT_EQ(std::vector<uint32_t>({normal, focused, pressed}), std::vector<uint32_t>({1, 2, 3}));
}

TEST_F(NavDbTextFieldTest, TheStreamGivesTheFirstTwoChildrenAsLines) {
    using fieldparts::SearchLine;
    testsupport::NavDbTextFieldDesc desc = fieldparts::DbText(0, 100, 40, "second");
    // A third search line is no error. It stays an ordinary child, and the lines are still
    // children 0 and 1.
    desc.composite.children.push_back(SearchLine(0, 40, 100, 10, "extra"));
    auto field = LoadAs<CNavDbTextField>(desc, &testsupport::WriteNavDbTextFieldElement);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetLine(0), field->GetChild(0));
    EXPECT_EQ(field->GetLine(1), field->GetChild(1));
    EXPECT_EQ(DbTextOf(field->GetLineText(1)), "second");

    // A missing child and a child of the wrong class give the same message. With no children,
    // version 1 complains about child 0 but version 2 about the version, so the version is checked
    // before the children.
    const struct {
        std::vector<testsupport::GuiObjectDesc> children;
        int32_t version;
        std::string message;
    } bad[] = {
        {{SearchLine(0, 0, 100, 20)}, 1, "CNavDbTextField::ReadFromStream: Child 1 is not a CNavSearchInputField.\n"},
        {{}, 1, "CNavDbTextField::ReadFromStream: Child 0 is not a CNavSearchInputField.\n"},
        {{fieldparts::TextFieldChild(0, 0, 100, 20), SearchLine(0, 20, 100, 20)},
         1,
         "CNavDbTextField::ReadFromStream: Child 0 is not a CNavSearchInputField.\n"},
        {{},
         2,
         "CNavDbTextField::ReadFromStream:             Incompatible class version! Current version is 1, read "
         "version is 2.\n"},
    };
    for (const auto& c : bad) {
        errors.Clear();
        desc.version = c.version;
        desc.composite.children = c.children;
        testsupport::GuiStreamWriter out(testsupport::GuiStreamFormat::Binary);
        testsupport::WriteNavDbTextFieldElement(out, desc);
        EXPECT_THROW(LoadElementFromBytes(testsupport::GuiStreamFormat::Binary, out.Bytes()), CGUIException);
        ASSERT_FALSE(errors.Errors().empty());
        // Compares the first entry, so further errors logged while the exception travels up would
        // not matter.
        EXPECT_EQ(errors.Errors().front(), c.message);
    }
}

}  // namespace
