#include "app/controls/fields/CNavSearchInputField.h"

#include <string>
#include <vector>

#include "gui/framework/CGUIText.h"
#include "gui/framework/controls/CGUICursor.h"
#include "tests/app/controls/animated/AnimatedFixture.h"
#include "tests/support/writers/NavFieldWriter.h"

namespace {

constexpr int32_t kSearchFont = 3;
constexpr int32_t kSearchHighlightFont = 4;

class SearchInputFieldTest : public AnimatedControlsTest {
protected:
    void SetUp() override {
        AnimatedControlsTest::SetUp();
        for (int32_t font : {kSearchFont, kSearchHighlightFont}) {
            ASSERT_TRUE(gfx->RegisterFont(font, "Sans", 12, 0));
            gfx->SetFontMetrics(font, font == kSearchFont ? 10 : 12, 20);
        }
    }
    // 24 high, the name in fonts of 10 (12 highlighted) pixels a character.
    CNavSearchInputField* Make(int32_t width = 100, const char* text = "") {
        auto* field = new CNavSearchInputField(0, 0, Px(width), Px(24), CGUIString(text), root.get(), 81);
        field->SetFonts(kSearchFont, 0);
        return field;
    }
    static std::string Parts(const CNavSearchInputField& field) {
        return std::string(field.GetLeadingText()->GetTextString().GetUtf8()) + "|" +
               field.GetHighlightText()->GetTextString().GetUtf8() + "|" +
               field.GetTrailingText()->GetTextString().GetUtf8();
    }
    std::vector<std::string> DrawnTexts(CNavSearchInputField& field) {
        gfx->ClearCalls();
        EXPECT_TRUE(field.DoDraw());
        std::vector<std::string> texts;
        for (const std::string& call : gfx->CallsStartingWith("Text ")) {
            texts.push_back(call.substr(call.find('"')));
        }
        return texts;
    }
    static testsupport::GuiTextDesc Literal(const std::string& text) {
        testsupport::GuiTextDesc desc;
        desc.textId = -1;
        desc.literal = text;
        desc.singleLine = true;
        return desc;
    }
    static testsupport::NavSearchInputFieldDesc Desc(bool parts) {
        testsupport::NavSearchInputFieldDesc desc;
        desc.gapAfter = 3;
        desc.gapBefore = 2;
        desc.highlightStart = 1;
        desc.highlightEnd = 4;
        if (parts) desc.leading = Literal("B"), desc.highlight = Literal("erl"), desc.trailing = Literal("in");
        desc.field.text = Literal("Berlin");
        desc.field.cursorPosition = 4;
        desc.field.object = testsupport::GuiPlain(0, 0, 100, 24, 82);
        return desc;
    }
};

TEST_F(SearchInputFieldTest, SetTextHighlightsTheWholeNameAndTheRangesSplitIt) {
    struct Case {
        uint32_t start, cursor;
        const char* parts;
        uint32_t cursorAfter;
    };
    const Case cases[] = {
        {0, 6, "|abcdef|", 6}, {3, 6, "abc|def|", 6}, {3, 4, "abc|d|ef", 4},
        // A start beyond the cursor: everything after the start, nothing after the cursor.
        {5, 4, "abcde|f|", 4}, {0, 99, "|abcdef|", 6}, {0, 0, "||abcdef", 0}, {9, 2, "abcdef||", 2},
    };
    CNavSearchInputField* field = Make();
    for (const char* name : {"abcdef", "äöü€ßé"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(c.start) + "/" + std::to_string(c.cursor));
            field->SetText(CGUIString(name, 0, CGUIString::kUtf8));
            EXPECT_EQ(Parts(*field), "|" + std::string(name) + "|");
            EXPECT_EQ(field->GetCursorPosition(), 6u);
            EXPECT_EQ(field->GetHighlightEnd(), 6);
            field->SetHighlightStart(c.start);
            field->SetCursorPosition(c.cursor);
            std::string expected = c.parts;
            if (std::string(name) != "abcdef") {
                // The same split counted in characters of the other name.
                const std::string plain = "abcdef";
                const std::vector<std::string> chars{"ä", "ö", "ü", "€", "ß", "é"};
                std::string mapped;
                for (char ch : expected) {
                    const size_t at = plain.find(ch);
                    mapped += at == std::string::npos ? std::string(1, ch) : chars[at];
                }
                expected = mapped;
            }
            EXPECT_EQ(Parts(*field), expected);
            EXPECT_EQ(field->GetCursorPosition(), c.cursorAfter);
            EXPECT_EQ(field->GetHighlightEnd(), static_cast<int32_t>(c.cursorAfter));
            EXPECT_EQ(field->GetHighlightStart(), c.start);
        }
    }
}

TEST_F(SearchInputFieldTest, ThePartsAndTheCursorStandInARowWithTheGaps) {
    CNavSearchInputField* field = Make(100, "abcdef");
    field->SetCursorGaps(Px(2), Px(3));
    field->SetFonts(kSearchFont, kSearchHighlightFont);
    field->SetHighlightStart(3);
    field->SetCursorPosition(4);
    ASSERT_EQ(Parts(*field), "abc|d|ef");
    const CGUIText& leading = *field->GetLeadingText();
    const CGUIText& highlight = *field->GetHighlightText();
    const CGUIText& trailing = *field->GetTrailingText();
    EXPECT_EQ(highlight.GetFont(), kSearchHighlightFont);
    EXPECT_EQ(trailing.GetFont(), kSearchFont);
    EXPECT_EQ(leading.GetXOffset(), 0);
    EXPECT_EQ(leading.GetTextWidth(), Px(30));
    EXPECT_EQ(highlight.GetXOffset(), Px(30));
    EXPECT_EQ(highlight.GetTextWidth(), Px(12));
    const CGUICursor& cursor = *field->GetCursor();
    EXPECT_EQ(cursor.GetRelativeX(), Px(44));
    EXPECT_EQ(trailing.GetXOffset(), cursor.GetRelativeX() + cursor.GetWidth() + Px(3));
    EXPECT_EQ(trailing.GetTextWidth(), Px(20));
    // Centred in the 24 pixels: (24 - 20) / 2.
    for (const CGUIText* text : {&leading, &highlight, &trailing, static_cast<const CGUIText*>(field->GetText())}) {
        EXPECT_EQ(text->GetYOffset(), Px(2));
    }
    EXPECT_EQ(cursor.GetRelativeY(), Px(2));
    EXPECT_EQ(cursor.GetHeight(), Px(20));
    field->Layout(CGUIText::kTop, CGUIText::kLeft);
    EXPECT_EQ(leading.GetYOffset(), Px(3));
    field->Layout(CGUIText::kBottom, CGUIText::kLeft);
    EXPECT_EQ(leading.GetYOffset(), Px(4));
    EXPECT_EQ(DrawnTexts(*field), (std::vector<std::string>{"\"abc\"", "\"d\"", "\"ef\""}));
}

TEST_F(SearchInputFieldTest, TypingReSplitsAtTheCursor) {
    CNavSearchInputField* field = Make(100, "");
    field->SetText(CGUIString("ab"));
    EXPECT_TRUE(field->DoUserEvent(testsupport::CharacterEvent('c').get()));
    EXPECT_EQ(Parts(*field), "|abc|");
    EXPECT_TRUE(field->DoUserEvent(testsupport::KeyEvent(CGUIEvent::kLeft).get()));
    EXPECT_EQ(Parts(*field), "|ab|c");
    EXPECT_FALSE(field->DoUserEvent(testsupport::KeyEvent(CGUIEvent::kUp).get()));
    EXPECT_EQ(Parts(*field), "|ab|c");
}

TEST_F(SearchInputFieldTest, LiteralAndLocalisedFieldsTakeOnlyTheirKindOfText) {
    CNavSearchInputField* literal = Make(100, "abc");
    literal->SetTextID(12);
    EXPECT_STREQ(literal->GetText()->GetTextString().GetUtf8(), "abc");
    auto* localised = new CNavSearchInputField(0, 30, Px(100), Px(24), 12, root.get(), 83);
    EXPECT_EQ(localised->GetLeadingText()->GetTextID(), 12);
    EXPECT_EQ(localised->GetHighlightText()->GetTextID(), 0);
    localised->SetText(CGUIString("xyz"));
    EXPECT_EQ(localised->GetText()->GetTextID(), 12);
    localised->SetTextID(14);
    EXPECT_EQ(localised->GetText()->GetTextID(), 14);
    EXPECT_EQ(localised->GetCursorPosition(), Text(14).size());
    // No re-split of a localised text: the parts keep what they hold.
    EXPECT_EQ(localised->GetLeadingText()->GetTextID(), 12);
}

TEST_F(SearchInputFieldTest, AStreamedFieldShowsItsPartTextsUntilTheFirstSplit) {
    for (bool parts : {true, false}) {
        SCOPED_TRACE(parts);
        auto field = LoadAs<CNavSearchInputField>(Desc(parts), &testsupport::WriteNavSearchInputFieldElement);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->GetGapAfter(), Px(3));
        EXPECT_EQ(field->GetGapBefore(), Px(2));
        EXPECT_EQ(field->GetHighlightStart(), 1u);
        EXPECT_EQ(field->GetHighlightEnd(), 4);
        EXPECT_EQ(Parts(*field), parts ? "B|erl|in" : "||");
        EXPECT_EQ(field->GetLeadingText()->GetOwner(), field.get());
        field->UpdateParts();
        EXPECT_EQ(Parts(*field), "B|erl|in");
    }
    auto wrong = Desc(true);
    wrong.version = 2;
    EXPECT_EQ(LoadError(wrong, &testsupport::WriteNavSearchInputFieldElement),
              "CNavSearchInputField::ReadFromStream:             Incompatible class version! Current version is 1, "
              "read version is 2.\n");
}

TEST_F(SearchInputFieldTest, ATruncatedTextRunsThroughTheFieldOnePixelPerInterval) {
    // 100 pixels of text in a field of 50.
    CNavSearchInputField* field = Make(50, "abcdefghij");
    field->SetEditable(true);
    ASSERT_TRUE(field->GetText()->IsTruncated());
    const int32_t before = Registrations();
    field->StartScrolling(1000);
    ASSERT_TRUE(field->IsScrolling());
    EXPECT_EQ(Registrations(), before + 1);
    EXPECT_TRUE(field->GetCursor()->IsInvisible());
    EXPECT_EQ(field->GetText()->GetTextWidth(), Px(100));
    EXPECT_EQ(DrawnTexts(*field), std::vector<std::string>{"\"abcdefghij\""});
    // 1000 ms / 50 pixels: a pixel every 20 ms.
    Pass(19);
    EXPECT_EQ(field->GetText()->GetXOffset(), 0);
    Pass(1);
    EXPECT_EQ(field->GetText()->GetXOffset(), -Px(1));
    // Out on the left: in again at the right edge.
    field->GetText()->SetXOffset(-Px(100));
    Pass(20);
    EXPECT_EQ(field->GetText()->GetXOffset(), Px(50));
    field->SetText(CGUIString("abc"));
    EXPECT_FALSE(field->IsScrolling());
    // The field has left the timer; the cursor, shown again, blinks on it.
    EXPECT_EQ(Registrations(), before + 1);
    EXPECT_EQ(field->GetText()->GetXOffset(), 0);
    EXPECT_FALSE(field->GetCursor()->IsInvisible());
}

TEST_F(SearchInputFieldTest, NoTickerForAFittingTextAPeriodOfZeroOrAFieldWithoutWidth) {
    const int32_t before = Registrations();
    // Not editable: the cursor stays hidden and off the timer.
    CNavSearchInputField* field = Make(50, "abcdefghij");
    field->SetEditable(false);
    field->StartScrolling(1000);
    ASSERT_TRUE(field->IsScrolling());
    // Each stops the running ticker and starts none.
    field->StartScrolling(0);
    EXPECT_FALSE(field->IsScrolling());
    EXPECT_EQ(Registrations(), before);
    field->SetText(CGUIString("abc"));
    field->StartScrolling(1000);
    EXPECT_FALSE(field->IsScrolling());
    CNavSearchInputField* narrow = Make(0, "abcdefghij");
    narrow->SetWidth(0x8000);
    ASSERT_TRUE(narrow->GetText()->IsTruncated());
    narrow->StartScrolling(1000);
    EXPECT_FALSE(narrow->IsScrolling());
    EXPECT_EQ(Registrations(), before);
    // A period shorter than the field is wide still moves leftwards.
    CNavSearchInputField* fast = Make(50, "abcdefghij");
    fast->SetEditable(false);
    fast->StartScrolling(10);
    Pass(1);
    EXPECT_EQ(fast->GetText()->GetXOffset(), -Px(1));
    delete fast;
    EXPECT_EQ(Registrations(), before);
}

}  // namespace
