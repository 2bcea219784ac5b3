/*
 * Tests the text input field: editing by key events, cursor placement and visibility, redrawing,
 * colours and loading from a stream. Keys go in as events, and the outcome is read from the
 * field's text, its cursor position counted in characters, and the child cursor object's pixel
 * position. The recording wrapper draws every character one cell wide, so expected pixel positions
 * are multiples of the cell width. The stream tests build a dialog holding one field and load it
 * through the factory.
 */
#include "gui/framework/CGUIInputField.h"

#include <gtest/gtest.h>

#include "gui/framework/CGUIEvent.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/controls/CGUICursor.h"
#include "tests/gui/framework/ControlsFixture.h"

namespace {

using testsupport::GuiPlain;
using testsupport::GuiStreamFormat;

using InputFieldTest = ControlsTest;

// One key press: the character and the key code (0 a character, 4 left, 5 right, 8 a
// tentative character).
struct KeyPress {
    int32_t character;
    int32_t code;
};
constexpr KeyPress kLeftKey{0, CGUIEvent::kLeft};
constexpr KeyPress kRightKey{0, CGUIEvent::kRight};
// Backspace arrives as character 8 with key code 0. An 8 in the code place means something else, a
// tentative character.
constexpr KeyPress kBackspaceKey{8, 0};

struct EditCase {
    const char* name;
    std::vector<KeyPress> keys;  // all but the last must be handled
    // Also decides whether the cursor's pixel position is checked after the last key.
    bool lastHandled;
    const char* text;
    uint32_t cursor;
};

std::string TextOf(const CGUIInputField& field) { return field.GetText()->GetTextString().GetUtf8(); }

TEST_F(InputFieldTest, KeysEditTheTextAtTheCursor) {
    // Each case starts with "ab" and the cursor behind it, at 2. In "two tentatives then a normal
    // one", x gives "abx", y replaces it to give "aby", and z replaces that to give "abz" with the
    // cursor at 3. In "moving ends a tentative", the left key makes x permanent and puts the
    // cursor at 2, so d is inserted before it: "abdx".
    const EditCase cases[] = {
        {"backspace at 0", {kLeftKey, kLeftKey, kBackspaceKey}, true, "ab", 0},
        {"left at 0", {kLeftKey, kLeftKey, kLeftKey}, true, "ab", 0},
        {"right at the end", {kRightKey}, true, "ab", 2},
        {"insert in the middle", {kLeftKey, {'x', 0}}, true, "axb", 2},
        {"backspace in the middle", {kLeftKey, kBackspaceKey}, true, "b", 0},
        {"two tentatives then a normal one", {{'x', 8}, {'y', 8}, {'z', 0}}, true, "abz", 3},
        {"tentative stays until replaced", {{'x', 8}, {'y', 8}}, true, "aby", 3},
        {"control character", {{7, 0}}, false, "ab", 2},
        {"key up", {{0, CGUIEvent::kUp}}, false, "ab", 2},
        {"key down", {{0, CGUIEvent::kDown}}, false, "ab", 2},
        {"escape", {{0, CGUIEvent::kEscape}}, false, "ab", 2},
        {"non-ascii character", {{0xE9, 0}, kBackspaceKey, {0x20AC, 0}}, true, "ab\xE2\x82\xAC", 3},
        // A tentative character is kept once the user deletes before it or moves away.
        {"backspace ends a tentative", {{'x', 8}, kBackspaceKey, {'d', 0}}, true, "abd", 3},
        {"moving ends a tentative", {{'x', 8}, kLeftKey, {'d', 0}}, true, "abdx", 3},
    };
    for (const EditCase& c : cases) {
        CGUIInputField field(0, 0, Px(200), Px(24), CGUIString("ab"), root.get(), 5);
        for (size_t i = 0; i < c.keys.size(); ++i) {
            // The temporary pointer owns the event until the end of the full expression, so the
            // event lives through the call and is deleted right after it.
            const bool handled = field.DoUserEvent(
                std::make_unique<CGUIEvent>(CGUIEvent::kKeyPressed, c.keys[i].character, c.keys[i].code).get());
            EXPECT_EQ(handled, i + 1 < c.keys.size() || c.lastHandled) << c.name << " key " << i;
        }
        EXPECT_EQ(TextOf(field), c.text) << c.name;
        // The position counts characters, not bytes: the non-ASCII case ends with three characters
        // that take five bytes in UTF-8, and expects 3.
        EXPECT_EQ(field.GetCursorPosition(), c.cursor) << c.name;
        // Placed behind the character before it by every handled key.
        if (c.lastHandled) {
            EXPECT_EQ(field.GetCursor()->GetRelativeX(), Px(gfx->CellWidth() * static_cast<int32_t>(c.cursor)))
                << c.name;
        }
    }
}

TEST_F(InputFieldTest, CursorFollowsTheAlignmentOfTheText) {
    struct Case {
        int32_t vertical, horizontal;
        int32_t x, y;  // pixels, cursor behind "a" of "ab" in a 200 x 24 field
    };
    const int32_t cell = gfx->CellWidth();
    const int32_t height = testsupport::RecordingGfxWrap::kCellHeight;
    // The text is two cells wide, and the cursor stands one cell after its start. Centred, the
    // text starts at (200 - 2 * cell) / 2 = 100 - cell; right-aligned, at 200 - 2 * cell.
    // Vertically the free space is 24 - height, of which none, half or all lies above the text.
    const Case cases[] = {
        {0, 0, cell, 0},
        {1, 1, 100 - cell + cell, 12 - height / 2},
        {2, 2, 200 - 2 * cell + cell, 24 - height},
    };
    for (const Case& c : cases) {
        CGUIInputField field(0, 0, Px(200), Px(24), CGUIString("ab"), root.get(), 5);
        EXPECT_TRUE(Offer(field, std::make_unique<CGUIEvent>(CGUIEvent::kKeyPressed, 0, CGUIEvent::kLeft)));
        // No key follows, so changing the alignment must itself move the cursor along with the
        // text.
        field.SetTextAlignment(c.vertical, c.horizontal);
        EXPECT_EQ(field.GetCursor()->GetRelativeX(), Px(c.x)) << c.horizontal;
        EXPECT_EQ(field.GetCursor()->GetRelativeY(), Px(c.y)) << c.vertical;
        EXPECT_EQ(field.GetCursor()->GetHeight(), Px(height));
        EXPECT_EQ(field.GetText()->GetTextWidth(), Px(2 * cell));
    }
}

TEST_F(InputFieldTest, HandledEditRedrawsTheField) {
    auto* field = new CGUIInputField(Px(10), Px(10), Px(100), Px(24), CGUIString("ab"), root.get(), 5);
    // Creating the field may already have marked an area, so the rectangle is emptied to leave
    // only what the edit invalidates.
    gfx->ResetInvalidatedRect();
    EXPECT_TRUE(Offer(*field, testsupport::CharacterEvent('c')));
    // The right and bottom edges are position plus size: 10 + 100 = 110 and 10 + 24 = 34.
    EXPECT_EQ(Invalidated(), CGUIRect(Px(10), Px(10), Px(110), Px(34)));
    EXPECT_FALSE(Offer(*field, testsupport::KeyReleaseEvent()));
}

TEST_F(InputFieldTest, LocalisedTextIgnoresKeysAndStaysNotEditable) {
    CGUIInputField field(0, 0, Px(200), Px(24), 1, root.get(), 5);
    EXPECT_FALSE(field.IsEditable());
    EXPECT_FALSE(Offer(field, testsupport::CharacterEvent('x')));
    // A field made from a text ID, here 1, instead of a string cannot be made editable later; the
    // request is ignored without an error.
    field.SetEditable(true);
    EXPECT_FALSE(field.IsEditable());
    EXPECT_EQ(TextOf(field), "Start");
    EXPECT_EQ(field.GetCursor()->GetColor(), 0u);
    EXPECT_TRUE(field.IsDisabled());
}

TEST_F(InputFieldTest, CursorShowsOnlyWhileEditableVisibleAndFocused) {
    auto* field = new CGUIInputField(0, 0, Px(200), Px(24), CGUIString("ab"), root.get(), 5);
    CGUICursor& cursor = *field->GetCursor();
    EXPECT_EQ(cursor.GetColor(), static_cast<uint32_t>(kStandardColour));
    EXPECT_FALSE(cursor.HasFocussableFlag());
    EXPECT_TRUE(cursor.IsInvisible());
    ASSERT_TRUE(field->RequestFocus());
    EXPECT_FALSE(cursor.IsInvisible());
    field->SetEditable(false);
    EXPECT_TRUE(cursor.IsInvisible());
    field->SetEditable(true);
    EXPECT_FALSE(cursor.IsInvisible());
    // Focus is kept while the field is hidden, so showing it again below brings the cursor back
    // without a new focus request.
    field->SetInvisible(false, true);
    EXPECT_TRUE(cursor.IsInvisible());
    field->SetInvisible(false, false);
    EXPECT_FALSE(cursor.IsInvisible());
    auto* other = new CGUIObject(0, Px(100), Px(10), Px(10), root.get(), 6);
    ASSERT_TRUE(other->RequestFocus());
    EXPECT_TRUE(cursor.IsInvisible());
    // Showing the field must not simply show its children: the other object has the focus now, so
    // the cursor stays hidden.
    field->SetInvisible(false, false);  // not focused
    EXPECT_TRUE(cursor.IsInvisible());
}

TEST_F(InputFieldTest, DrawsTheBackgroundInTheStateColour) {
    auto* field = new CGUIInputField(Px(10), Px(10), Px(100), Px(24), CGUIString("ab"), root.get(), 5);
    // The first colour is used without focus and the second with it. Each is split from the high
    // byte down, so 0x010203 is logged as 1,2,3.
    field->SetColors(0x010203, 0x040506, 0x070809);
    gfx->ClearCalls();
    EXPECT_TRUE(field->DoDraw());
    ASSERT_GE(gfx->Calls().size(), 2u);
    EXPECT_EQ(gfx->Calls()[0], "SetForegroundColor 1,2,3");
    EXPECT_EQ(gfx->Calls()[1], "FilledRect 10,10,110,34");
    ASSERT_TRUE(field->RequestFocus());
    gfx->ClearCalls();
    field->DoDraw();
    EXPECT_EQ(gfx->Calls()[0], "SetForegroundColor 4,5,6");
}

class InputFieldStreamTest : public InputFieldTest {
protected:
    std::string LoadError(testsupport::GuiInputFieldDesc desc) {
        // Gives the text of the exception that the load throws, for a binary dialog whose single
        // child is the described field.
        return ThrownText([&] {
            LoadDialog(GuiStreamFormat::Binary,
                       DialogBytes(GuiStreamFormat::Binary,
                                   testsupport::GuiControlChild(desc, &testsupport::WriteGuiInputFieldElement)),
                       "field.dlg");
        });
    }
};

TEST_F(InputFieldStreamTest, CursorPositionIsKeptWithinTheText) {
    InstallUserFactory();
    testsupport::GuiInputFieldDesc desc;
    desc.text = LiteralText("abc");
    // The text has three characters, so 99 is cut to 3. Typing d afterwards proves that the
    // position is usable: it is appended to give "abcd".
    desc.cursorPosition = 99;
    desc.object = GuiPlain(0, 0, 100, 24, 5);
    for (GuiStreamFormat format : {GuiStreamFormat::Binary, GuiStreamFormat::TaggedText}) {
        auto loaded = LoadDialog(
            format, DialogBytes(format, testsupport::GuiControlChild(desc, &testsupport::WriteGuiInputFieldElement)));
        auto& field = dynamic_cast<CGUIInputField&>(*loaded);
        EXPECT_EQ(field.GetCursorPosition(), 3u);
        EXPECT_TRUE(Offer(field, testsupport::CharacterEvent('d')));
        EXPECT_EQ(TextOf(field), "abcd");
    }
}

TEST_F(InputFieldStreamTest, FirstChildMustBeTheCursor) {
    InstallUserFactory();
    testsupport::GuiInputFieldDesc desc;
    desc.cursor.reset();
    desc.otherChildren = {GuiPlain(0, 0, 1, 1, 9)};
    const std::string expected = "Could not stream control attributes of Control with id -7.\n";
    // A match of rfind at position 0 means the text starts with the expected part; whatever
    // follows it is left open.
    EXPECT_EQ(LoadError(desc).rfind(expected, 0), 0u) << LoadError(desc);
    // With no children at all the load must fail in the same way as with a first child of the
    // wrong type.
    desc.otherChildren.clear();
    EXPECT_EQ(LoadError(desc).rfind(expected, 0), 0u);
}

TEST_F(InputFieldStreamTest, NewerClassVersionThrowsItsOwnWording) {
    testsupport::GuiInputFieldDesc desc;
    desc.version = 2;
    // The thrown text is ignored on purpose, because the field's own message is expected as the
    // first entry in the error log.
    static_cast<void>(LoadError(desc));
    EXPECT_EQ(errors.Errors().front(),
              "CGUIInputField::ReadFromStream:             Incompatible class version!             Current version "
              "is 1, read version is 2.\n");
}

}  // namespace
