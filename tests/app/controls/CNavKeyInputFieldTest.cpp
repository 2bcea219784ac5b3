/*
 * Checks an input field that spreads its typed characters over a fixed number of cells. Character
 * and key events go straight to DoUserEvent; afterwards the tests read the input text, the text of
 * each cell and the pixel places of cells and cursor. A font of known width lets these places be
 * worked out by hand. The input text and the cells are separate: masking affects only the drawing,
 * and a maximum width blanks cells without shortening the text. Filling the last cell posts a
 * command.
 */
#include "app/controls/fields/CNavKeyInputField.h"

#include <string>
#include <vector>

#include "gui/framework/CGUIText.h"
#include "gui/framework/controls/CGUICursor.h"
#include "tests/app/controls/ControlsFixture.h"
#include "tests/support/writers/NavFieldWriter.h"

namespace {

using testsupport::CharacterEvent;
using testsupport::KeyEvent;
using Queue = CGUICommandHandler::Queue;

constexpr int32_t kKeyFont = 3;
constexpr int32_t kKeyCharWidth = 10;  // pixels per character in the font
constexpr int32_t kKeyBackground = 66;

class KeyInputFieldTest : public NavControlsTest {
protected:
    void SetUp() override {
        NavControlsTest::SetUp();
        ASSERT_TRUE(gfx->RegisterFont(kKeyFont, "Sans", 12, 0));
        gfx->SetFontMetrics(kKeyFont, kKeyCharWidth, 20);
        Resources().SetImageFile(CGUIString("keys.png"), kKeyBackground, false);
        gfx->SetImageSize(kKeyBackground, 50, 10);
    }

    // Four cells 2 apart in a field 100 wide, the text in the measured font.
    static testsupport::NavKeyInputFieldDesc Desc(float width = 100, float maxWidth = 100) {
        testsupport::NavKeyInputFieldDesc desc;
        desc.background = kKeyBackground;
        desc.cellHeight = 20;
        desc.maxWidth = maxWidth;
        desc.cellCount = 4;
        desc.spacing = 2;
        testsupport::GuiTextDesc text;
        text.textId = -1;
        text.singleLine = true;
        text.verticalAlignment = 1;
        text.style.fontId = kKeyFont;
        desc.field.text = text;
        // The cursor is 2 wide, which the places worked out in the tests rely on.
        desc.field.cursor->object = testsupport::GuiPlain(0, 0, 2, 20, 0);
        desc.field.object = testsupport::GuiPlain(10, 10, width, 24, 79);
        return desc;
    }
    std::unique_ptr<CNavKeyInputField> Load(const testsupport::NavKeyInputFieldDesc& desc) {
        return LoadAs<CNavKeyInputField>(desc, &testsupport::WriteNavKeyInputFieldElement);
    }
    std::string LoadFailure(const testsupport::NavKeyInputFieldDesc& desc) {
        errors.Clear();
        // The loaded field is thrown away; only the exception text matters, and it is empty when
        // nothing was thrown.
        return ThrownText([&] { Load(desc); });
    }
    static bool Type(CNavKeyInputField& field, const std::string& keys) {
        bool all = true;
        // DoUserEvent stands left of &&, so later characters are still sent after one was refused.
        // An empty string gives true.
        for (char key : keys) all = field.DoUserEvent(CharacterEvent(key).get()) && all;
        return all;
    }
    static bool Key(CNavKeyInputField& field, int32_t code) { return field.DoUserEvent(KeyEvent(code).get()); }
    // Backspace arrives as character 8, not as a key event like the arrows.
    static bool Backspace(CNavKeyInputField& field) { return field.DoUserEvent(CharacterEvent(8).get()); }
    // The cells' characters, '_' for an empty one.
    static std::string Cells(const CNavKeyInputField& field) {
        std::string cells;
        for (int32_t i = 0; i < field.GetCellCount(); ++i) {
            // The underscore keeps empty cells countable: 123_ means four cells with the last one
            // empty.
            const std::string text = field.GetCell(i)->GetTextString().GetUtf8();
            cells += text.empty() ? "_" : text;
        }
        return cells;
    }
    // x offsets and widths of the cells in pixels, then the cursor's x.
    static std::vector<int32_t> Places(CNavKeyInputField& field) {
        std::vector<int32_t> places;
        // Shifting right by 16 drops the fraction of the fixed-point value. Four cells give eight
        // numbers and the cursor a ninth.
        for (int32_t i = 0; i < field.GetCellCount(); ++i) {
            places.push_back(field.GetCell(i)->GetXOffset() >> 16);
            places.push_back(field.GetCell(i)->GetTextWidth() >> 16);
        }
        places.push_back(field.GetCursor()->GetRelativeX() >> 16);
        return places;
    }
    std::vector<std::string> DrawnTexts(CNavKeyInputField& field) {
        gfx->ClearCalls();
        EXPECT_TRUE(field.DoDraw());
        // An empty cell draws no characters.
        std::vector<std::string> texts;
        for (const std::string& call : gfx->CallsStartingWith("Text ")) {
            if (call.find('"') != std::string::npos) texts.push_back(call);
        }
        return texts;
    }
};

TEST_F(KeyInputFieldTest, TheStreamGivesTheCellsTheirNumberFontHeightAndPlace) {
    auto field = Load(Desc());
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetCellCount(), 4);
    EXPECT_EQ(field->GetCellHeight(), Px(20));
    EXPECT_EQ(field->GetMaxWidth(), Px(100));
    EXPECT_EQ(field->GetSpacing(), Px(2));
    EXPECT_EQ(field->GetBackgroundImage(), kKeyBackground);
    EXPECT_EQ(Resources().GetImageUseCount(kKeyBackground), 1);
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(field->GetCell(i)->GetFont(), kKeyFont);
        EXPECT_EQ(field->GetCell(i)->GetTextHeight(), Px(20));
        EXPECT_EQ(field->GetCell(i)->GetHorizontalAlignment(), CGUIText::kLeft);
        EXPECT_EQ(field->GetCell(i)->GetVerticalAlignment(), CGUIText::kCentred);
    }
    EXPECT_EQ(Cells(*field), "____");
    field.reset();
    EXPECT_EQ(Resources().GetImageUseCount(kKeyBackground), 0);
}

TEST_F(KeyInputFieldTest, AFullFieldRefusesCharactersButNotBackspaceAndPostsItsCommandEachTime) {
    auto field = Load(Desc());
    ASSERT_NE(field, nullptr);
    testsupport::ProbeCommand* full = probe.Make("full");
    field->SetFullCommand(full);
    EXPECT_TRUE(Type(*field, "123"));
    // Three of four cells are filled, so nothing is queued yet; the fourth character posts the
    // command.
    EXPECT_EQ(probe.In(Queue::Waiting), std::vector<std::string>{});
    EXPECT_TRUE(Type(*field, "4"));
    EXPECT_EQ(probe.In(Queue::Waiting), std::vector<std::string>{"full"});
    // Running the queue empties it and counts as the first run, so the later refill has to bring
    // the count to 2.
    CGUICommandHandler::GetInstance()->Process();
    EXPECT_FALSE(Type(*field, "5"));
    // With the cursor behind the last cell a full field refuses the left arrow too. The next test
    // moves left in a full field, but from position 3.
    EXPECT_FALSE(Key(*field, CGUIEvent::kLeft));
    EXPECT_STREQ(field->GetInputText().GetUtf8(), "1234");
    EXPECT_TRUE(Backspace(*field));
    EXPECT_STREQ(field->GetInputText().GetUtf8(), "123");
    EXPECT_EQ(Cells(*field), "123_");
    EXPECT_TRUE(Type(*field, "9"));
    CGUICommandHandler::GetInstance()->Process();
    EXPECT_EQ(probe.Runs("full"), 2);
    EXPECT_EQ(Cells(*field), "1239");
}

TEST_F(KeyInputFieldTest, CharactersTypedBehindAMovedCursorNeverMakeTheTextLongerThanTheCells) {
    auto field = Load(Desc());
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(Type(*field, "12"));
    // The cursor goes from 2 to 1, so 3 and then 4 are inserted before the 2: 132, then 1342, with
    // the cursor at 3.
    EXPECT_TRUE(Key(*field, CGUIEvent::kLeft));
    EXPECT_TRUE(Type(*field, "34"));
    EXPECT_STREQ(field->GetInputText().GetUtf8(), "1342");
    EXPECT_EQ(field->GetCursorPosition(), 3u);
    EXPECT_FALSE(Type(*field, "5"));
    EXPECT_STREQ(field->GetInputText().GetUtf8(), "1342");
    // Moving and deleting still work.
    EXPECT_TRUE(Key(*field, CGUIEvent::kLeft));
    // The cursor is at 2 after the step left, so backspace removes the 3 before it and leaves 142.
    EXPECT_TRUE(Backspace(*field));
    EXPECT_STREQ(field->GetInputText().GetUtf8(), "142");
    EXPECT_EQ(Cells(*field), "142_");
}

TEST_F(KeyInputFieldTest, TheCellsStandSideBySideByTheHorizontalAlignment) {
    struct Case {
        int32_t alignment;
        const char* typed;
        int32_t firstX;
    };
    // Two characters take 10 + 2 + 10 = 22 of the 100 pixels; the cursor is 2 wide.
    const Case cases[] = {{0, "12", 0}, {1, "12", 39}, {2, "12", 74}, {2, "", 100}, {7, "12", 0}};
    // Centred gives (100 - 22) / 2 = 39. Right-aligned, another spacing of 2 and the cursor's 2
    // come off as well: 100 - 22 - 4 = 74. Alignment 7 is laid out like 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alignment);
        auto desc = Desc();
        desc.field.text->horizontalAlignment = c.alignment;
        auto field = Load(desc);
        ASSERT_NE(field, nullptr);
        Type(*field, c.typed);
        const int32_t x = c.firstX;
        if (std::string(c.typed).empty()) {
            EXPECT_EQ(Places(*field), (std::vector<int32_t>{x, 0, x + 2, 0, x + 4, 0, x + 6, 0, x}));
        } else {
            // The cursor follows the second character after one spacing, 10 + 2 + 10 + 2 = 24;
            // empty cells have width 0 but still take their spacing.
            EXPECT_EQ(Places(*field), (std::vector<int32_t>{x, 10, x + 12, 10, x + 24, 0, x + 26, 0, x + 24}));
        }
    }
}

TEST_F(KeyInputFieldTest, AnOverlongTextKeepsItsEndAndTheCursorInsideTheField) {
    // The field is 30 wide while the maximum width of 200 leaves all four cells filled, so only
    // the field's edge matters here.
    auto field = Load(Desc(30, 200));
    ASSERT_NE(field, nullptr);
    Type(*field, "1234");
    // 4 x 10 + 3 x 2 = 46 pixels: the first cell moves 20 pixels left of the field.
    EXPECT_EQ(Places(*field), (std::vector<int32_t>{-20, 10, -8, 10, 4, 10, 16, 10, 28}));
    // Unshifted, the cursor would stand at 46 + 2 = 48. It may start no later than 30 - 2 = 28,
    // which is where the shift of 20 comes from.
    EXPECT_LE((field->GetCursor()->GetRelativeX() + field->GetCursor()->GetWidth()) >> 16, 30);
}

TEST_F(KeyInputFieldTest, CellsBeyondTheMaximumWidthAreBlanked) {
    auto field = Load(Desc(100, 25));
    ASSERT_NE(field, nullptr);
    Type(*field, "123");
    EXPECT_STREQ(field->GetInputText().GetUtf8(), "123");
    // The second cell ends at 22, within 25; the third does not fit, so only its display is
    // blanked and the input text keeps the 3.
    EXPECT_EQ(Cells(*field), "12__");
    // The third cell would end at 34: it and the fourth close up behind the second.
    EXPECT_EQ(Places(*field), (std::vector<int32_t>{0, 10, 12, 10, 22, 0, 22, 0, 24}));
}

TEST_F(KeyInputFieldTest, ANewFontMeasuresEveryCellAgain) {
    auto field = Load(Desc());
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(gfx->RegisterFont(kKeyFont + 1, "Sans", 12, 0));
    gfx->SetFontMetrics(kKeyFont + 1, 15, 20);
    Type(*field, "12");
    field->SetFont(kKeyFont + 1);
    // With 15 per character the second cell starts at 15 + 2 = 17 and the third, like the cursor,
    // at 17 + 15 + 2 = 34.
    EXPECT_EQ(Places(*field), (std::vector<int32_t>{0, 15, 17, 15, 34, 0, 36, 0, 34}));
    EXPECT_EQ(field->GetCursor()->GetHeight(), Px(20));
}

TEST_F(KeyInputFieldTest, ClearEmptiesEverythingAndPutsTheCursorAtTheFirstCell) {
    auto desc = Desc();
    desc.field.text->horizontalAlignment = 1;
    auto field = Load(desc);
    ASSERT_NE(field, nullptr);
    Type(*field, "12");
    // Taken before Clear: two centred characters put the first cell at 39, and that is where the
    // cursor has to end up.
    const int32_t firstX = field->GetCell(0)->GetXOffset();
    field->Clear();
    EXPECT_STREQ(field->GetInputText().GetUtf8(), "");
    EXPECT_EQ(Cells(*field), "____");
    EXPECT_EQ(field->GetCursorPosition(), 0u);
    EXPECT_EQ(field->GetCursor()->GetRelativeX(), firstX);
    EXPECT_TRUE(Type(*field, "1234"));
}

TEST_F(KeyInputFieldTest, TheMaskedModeDrawsAnAsteriskPerCharacterOverTheBackground) {
    for (int32_t mode : {0, 1}) {
        SCOPED_TRACE(mode);
        auto desc = Desc();
        desc.displayMode = mode;
        auto field = Load(desc);
        ASSERT_NE(field, nullptr);
        Type(*field, "12");
        const std::vector<std::string> texts = DrawnTexts(*field);
        ASSERT_EQ(texts.size(), 2u);
        const std::string first = mode == 1 ? "\"*\"" : "\"1\"";
        const std::string second = mode == 1 ? "\"*\"" : "\"2\"";
        EXPECT_NE(texts[0].find(first), std::string::npos) << texts[0];
        EXPECT_NE(texts[1].find(second), std::string::npos) << texts[1];
        // Masking must not reach the cells, which keep the real characters.
        EXPECT_EQ(Cells(*field), "12__");
        // BlitLines reads the draw made inside DrawnTexts. The background keeps its own 50 x 10 at
        // the field's corner and is not stretched to the field's 100 x 24.
        EXPECT_EQ(BlitLines(), std::vector<std::string>{"BlitImgExt 66,0,0,50,10,10,10,50,10,255"});
    }
}

TEST_F(KeyInputFieldTest, BadStreamsFailWithAClearMessage) {
    struct Case {
        int32_t cells;
        const char* text;
        int32_t cursor;
        int32_t version;
        const char* message;
    };
    const Case cases[] = {
        {0, "", 0, 1, "CNavKeyInputField::ReadFromStream: The number of cells 0 is out of range (1 to 64).\n"},
        {65, "", 0, 1, "CNavKeyInputField::ReadFromStream: The number of cells 65 is out of range (1 to 64).\n"},
        {-3, "", 0, 1, "CNavKeyInputField::ReadFromStream: The number of cells -3 is out of range (1 to 64).\n"},
        {2, "123", 3, 1, "CNavKeyInputField::ReadFromStream: The cursor position 3 lies beyond the 2 cells.\n"},
        {4, "", 0, 2,
         "CNavKeyInputField::ReadFromStream: Incompatible class version! Current version is 1, read version is 2.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        auto desc = Desc();
        desc.version = c.version;
        desc.cellCount = c.cells;
        desc.field.text->literal = c.text;
        // In the case with two cells, three characters and cursor 3 agree with each other, but the
        // position lies past the cells.
        desc.field.cursorPosition = c.cursor;
        // The thrown text is only required to exist; the exact message is looked for in the log.
        EXPECT_NE(LoadFailure(desc), "");
        EXPECT_TRUE(Logged(c.message)) << (errors.Errors().empty() ? "" : errors.Errors().front());
    }
    // The bounds themselves load.
    for (int32_t cells : {1, 64}) {
        auto desc = Desc();
        desc.cellCount = cells;
        auto field = Load(desc);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->GetCellCount(), cells);
    }
}

TEST_F(KeyInputFieldTest, TheFullConstructorBuildsAnEmptyFieldOfItsSize) {
    testsupport::ProbeCommand* full = probe.Make("full");
    auto field = std::make_unique<CNavKeyInputField>(0, 0, Px(80), Px(24), root.get(), 90, 6, Px(1), full,
                                                     kKeyBackground, 1);
    EXPECT_EQ(field->GetCellCount(), 6);
    // Cell height and maximum width have no argument of their own and follow the field's size, 24
    // and 80.
    EXPECT_EQ(field->GetCellHeight(), Px(24));
    EXPECT_EQ(field->GetMaxWidth(), Px(80));
    EXPECT_EQ(field->GetText()->GetVerticalAlignment(), CGUIText::kCentred);
    EXPECT_EQ(field->GetFullCommand(), full);
    field.reset();
    // The field owns its full command and deletes it along with itself.
    EXPECT_TRUE(probe.Deleted("full"));
    // The constructor reports the same range for the number of cells as the stream does.
    EXPECT_EQ(ThrownText([&] { CNavKeyInputField(0, 0, Px(80), Px(24), nullptr, 91, 0, 0, nullptr, 0, 0); }),
              "CNavKeyInputField::CNavKeyInputField: The number of cells 0 is out of range (1 to 64).\n");
}

}  // namespace
