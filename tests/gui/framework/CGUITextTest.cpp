/*
 * Checks how a text breaks into lines, shortens what does not fit, chooses its colour and places
 * its lines, and how it loads from a stream. Areas are given in character cells and line heights
 * of the recording graphics wrapper, so the expected lines can be counted by hand without knowing
 * the font. Most tests build a text on an owner object and compare its line list or the recorded
 * drawing calls. The parameterised tests repeat loading in the binary and the tagged format. The
 * last test removes the graphics wrapper and has to put it back.
 */
#include "gui/framework/CGUIText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/streams/CGUIMemoryFile.h"
#include "gui/framework/CGUIEventHandler.h"
#include "tests/gui/framework/RootFixture.h"
#include "tests/support/gui/framework/InputKit.h"
#include "tests/support/writers/GuiTextWriter.h"

namespace {

using testsupport::GuiStreamFormat;
using testsupport::GuiStreamWriter;
using testsupport::LanguageFileWriter;
using TextLines = std::vector<std::string>;

class TextTest : public RootTest {
protected:
    void SetUp() override {
        RootTest::SetUp();
        // Text ID 1 is "Hello" and ID 2 is "Guten Tag"; the ID is the place of the line, counted
        // from 1.
        LoadLanguage(LanguageFileWriter().Line("Hello").Line("Guten Tag"));
        cell = gfx->CellWidth();
        int32_t width = 0;
        gfx->GetTextDimensions(CGUIString("I"), width, lineHeight);
        // The wrapper gives 16.16 fixed point, while the fixture calculates in whole pixels.
        lineHeight >>= 16;
    }
    // An owner of the given size in characters and line heights at (10, 20).
    CGUIObject* Owner(double chars, double lines) {
        // Multiplying by 65536 turns pixels into 16.16 fixed point. With a cell of 8 pixels, 10
        // characters would give 80 * 65536 = 5242880. Fractions such as 2.5 lines test areas that
        // cut through a line.
        return new CGUIObject(Px(10), Px(20), static_cast<int32_t>(chars * cell * 65536),
                              static_cast<int32_t>(lines * lineHeight * 65536), root.get(), 0);
    }
    std::unique_ptr<CGUIText> Literal(const std::string& utf8, double chars, double lines, bool singleLine = false) {
        // The text takes its area from the owner, so the two factors given here decide how many
        // characters and lines fit.
        return std::make_unique<CGUIText>(Owner(chars, lines), CGUIString(utf8.c_str(), 0, CGUIString::kUtf8), 0, 0,
                                          singleLine);
    }
    static TextLines LinesOf(const CGUIText& text) {
        TextLines lines;
        // Walks the list in drawing order; a text without lines gives an empty vector.
        for (auto* node = text.GetLines().GetFirst(); node; node = node->next) lines.emplace_back(node->element.GetUtf8());
        return lines;
    }

    int32_t cell = 0;
    int32_t lineHeight = 0;
};

TEST_F(TextTest, WrapsAtSpacesAndEndsTheLastLineThatFitsWithDots) {
    // 2.5 line heights hold two whole lines. The first takes ten characters including its blank.
    // "cccc dddd eeee" is too long for the second, so three cells go to the dots and seven to
    // "cccc dd".
    auto text = Literal("aaaa bbbb cccc dddd eeee", 10, 2.5);
    EXPECT_EQ(LinesOf(*text), (TextLines{"aaaa bbbb ", "cccc dd..."}));
    EXPECT_TRUE(text->IsTruncated());

    // Nine characters fit on one line, so there are neither dots nor a truncated mark.
    text = Literal("aaaa bbbb", 10, 2.5);
    EXPECT_EQ(LinesOf(*text), (TextLines{"aaaa bbbb"}));
    EXPECT_FALSE(text->IsTruncated());
}

TEST_F(TextTest, ASingleLineTooWideEndsInDotsAtTheWidestPrefixThatFits) {
    // Ten cells less three for the dots leave the seven letters "abcdefg".
    auto text = Literal("abcdefghijklmnop", 10, 1, true);
    EXPECT_EQ(LinesOf(*text), (TextLines{"abcdefg..."}));
    EXPECT_TRUE(text->IsTruncated());
    // Break marks are taken out before the width counts: the raw text has 11 characters, but the 7
    // that are shown fit into 10 cells.
    text = Literal("ab\\-cd-\\-ef", 10, 1, true);
    EXPECT_EQ(LinesOf(*text), (TextLines{"abcd-ef"}));
    EXPECT_FALSE(text->IsTruncated());
}

TEST_F(TextTest, HyphenMarksAndLongWordsBreakLines) {
    // Each case gets three lines of height. In "ab abcdefghij" at 4 cells the third line is the
    // last, so it keeps one letter and gives three cells to the dots. The hyphen shown at a soft
    // break needs a cell too: "Wasser-" fills all 7.
    const struct {
        const char* text;
        double chars;
        TextLines lines;
    } cases[] = {
        {"Wasser\\-fall", 7, {"Wasser-", "fall"}},  // a soft hyphen shows where it breaks
        {"Wasser\\-fall", 10, {"Wasserfall"}},      // and vanishes where the word fits
        {"Nord-\\-Ost", 6, {"Nord-", "Ost"}},       // a visible hyphen keeps its hyphen
        {"Nord-\\-Ost", 10, {"Nord-Ost"}},
        {"Nord-Ost", 6, {"Nord-O", "st"}},          // a plain hyphen is no break point
        {"abcdefghij", 4, {"abcd", "efgh", "ij"}},  // a word too long is cut character by character
        {"ab abcdefghij", 4, {"ab ", "abcd", "e..."}},
        {"one\n\ntwo", 10, {"one", "", "two"}},  // a line feed always starts a line
        {"\nx\n", 10, {"", "x", ""}},
    };
    for (const auto& c : cases) {
        auto text = Literal(c.text, c.chars, 3);
        EXPECT_EQ(LinesOf(*text), c.lines) << c.text << " in " << c.chars;
    }
}

TEST_F(TextTest, AnAreaUnderTwoLinesShowsTheFirstParagraphOnly) {
    auto text = Literal("first\nsecond", 10, 1.5);
    // The second paragraph is dropped without dots, because the first one fits by itself.
    // IsTruncated is then the only sign that something is missing.
    EXPECT_EQ(LinesOf(*text), (TextLines{"first"}));
    EXPECT_TRUE(text->IsTruncated());
}

TEST_F(TextTest, ALineHeightOfZeroCountsAsOnePixel) {
    // Set before the text is built, so that the text measures a line height of zero from the
    // start.
    gfx->SetTextHeight(0);
    auto text = Literal("a b c d e f g h", 1, 0);
    text->SetTextHeight(Px(4));
    EXPECT_EQ(text->GetLineHeight(), Px(1));
    // Four pixels of height at one pixel a line make four lines. A blank at the end of a line may
    // hang over the width, so "a " passes in one cell. The last line has no room for a letter
    // beside the dots, and the dots stay although they are wider than the area.
    EXPECT_EQ(LinesOf(*text), (TextLines{"a ", "b ", "c ", "..."}));
    EXPECT_TRUE(text->IsTruncated());
}

TEST_F(TextTest, AreaSettersClampAndReanalyseOnChange) {
    auto text = Literal("abc", 10, 1);
    // Negative sizes become 0 instead of being refused.
    text->SetTextWidth(-5);
    EXPECT_EQ(text->GetTextWidth(), 0);
    text->SetTextHeight(-1);
    EXPECT_EQ(text->GetTextHeight(), 0);
    // An area of no size still keeps one line, which holds only the dots.
    EXPECT_EQ(LinesOf(*text), (TextLines{"..."}));
    // The height is still 0 here: widening alone must trigger a new analysis and bring the whole
    // text back.
    text->SetTextWidth(Px(3 * cell));
    EXPECT_EQ(LinesOf(*text), (TextLines{"abc"}));
}

// One analysis leaves what SetTextWidth then SetText leave, a localised text becoming literal.
TEST_F(TextTest, TextAndWidthTogetherEndAsTheTwoSettersInTurn) {
    struct Case {
        const char* utf8;
        double chars;
    };
    // Covers a text that is cut, one that fits, a negative width that is clamped, and a soft
    // hyphen in an area too narrow for the word.
    for (const Case& c : {Case{"abcdefghijklmnop", 10}, Case{"abc", 10}, Case{"abc", -1}, Case{"ab\\-cd", 3}}) {
        SCOPED_TRACE(c.utf8);
        const auto width = static_cast<int32_t>(c.chars * cell * 65536);
        const CGUIString string(c.utf8, 0, CGUIString::kUtf8);
        // Starts with a text ID while the other text starts as a literal. Both begin 4 cells wide,
        // a width no case uses, so each case has to change it.
        auto together = std::make_unique<CGUIText>(Owner(4, 1), 1, 0, 0, true);
        together->SetTextAndWidth(string, width);
        auto inTurn = Literal("xy", 4, 1, true);
        inTurn->SetTextWidth(width);
        inTurn->SetText(string);
        EXPECT_FALSE(together->HasTextID());
        EXPECT_EQ(together->GetTextWidth(), inTurn->GetTextWidth());
        EXPECT_EQ(LinesOf(*together), LinesOf(*inTurn));
        EXPECT_EQ(together->IsTruncated(), inTurn->IsTruncated());
    }
}

TEST_F(TextTest, TextIdZeroDrawsNothingAndTheStateChoosesTheColour) {
    CGUIObject* owner = Owner(10, 1);
    // ID 0 stands for no text: it is a valid ID, yet Draw must not touch the wrapper at all.
    CGUIText empty(owner, 0, 0, 0, true);
    gfx->ClearCalls();
    empty.Draw();
    EXPECT_TRUE(gfx->Calls().empty());

    CGUIText text(owner, 1, 0, 0, true);
    // Four different blue values make the chosen colour readable from the log. The order is
    // normal, focussed, greyed out, pressed, so the pressed state below expects 4 and the greyed
    // one 3.
    text.SetTextColors(1, 2, 3, 4);
    const auto colourOfDraw = [&] {
        gfx->ClearCalls();
        text.Draw();
        // Takes the last colour set, the one in force when drawing ends.
        return gfx->CallsStartingWith("SetForegroundColor").back();
    };
    EXPECT_EQ(colourOfDraw(), "SetForegroundColor 0,0,1");
    ASSERT_TRUE(owner->RequestFocus());
    EXPECT_EQ(colourOfDraw(), "SetForegroundColor 0,0,2");
    // The point (12, 22) lies just inside the owner, whose corner is at (10, 20). The owner has
    // the focus already, so this also shows that pressed goes before focussed.
    CGUIEventHandler::GetInstance()->HandleEvent(testsupport::PressEvent(12, 22).get());
    ASSERT_TRUE(owner->IsPressed());
    EXPECT_EQ(colourOfDraw(), "SetForegroundColor 0,0,4");
    // Ends the press before the owner is greyed out, so that the pressed colour cannot hide the
    // result.
    CGUIEventHandler::GetInstance()->HandleEvent(testsupport::ReleaseEvent(300, 200).get());
    owner->SetGrayedOut(true);
    EXPECT_EQ(colourOfDraw(), "SetForegroundColor 0,0,3");
}

TEST_F(TextTest, DefaultsComeFromTheGlobalProperties) {
    CGUIText text(Owner(10, 1), 1, 0, 0, true);
    uint32_t colours[4];
    text.GetTextColors(colours[0], colours[1], colours[2], colours[3]);
    // One global colour fills all four states until SetTextColors tells them apart.
    for (uint32_t colour : colours) EXPECT_EQ(colour, static_cast<uint32_t>(kTextColour));
    EXPECT_EQ(text.GetFont(), 2);
    EXPECT_EQ(text.GetFontSize(), 14.0f);
    EXPECT_EQ(text.GetFontAttribute(), 1.5f);
    // The width is not a global property; it comes from the owner.
    EXPECT_EQ(text.GetTextWidth(), Px(10 * cell));
}

TEST_F(TextTest, LocalisedTextsFollowLanguageChangesLiteralOnesDoNot) {
    CGUIText localised(Owner(20, 1), 1, 0, 0, true);
    // Copied while still localised, then made literal: SetText has to cut the link to the table
    // for this object only.
    CGUIText literal(localised);
    literal.SetText(CGUIString("fixed"));
    CGUIText copy(localised);
    // No text is called here; those with an ID must fetch their new string and break it into lines
    // by themselves, the copy as well as its source.
    LoadLanguage(LanguageFileWriter().Line("Hallo"));
    EXPECT_STREQ(localised.GetTextString().GetUtf8(), "Hallo");
    EXPECT_EQ(LinesOf(copy), (TextLines{"Hallo"}));
    EXPECT_STREQ(literal.GetTextString().GetUtf8(), "fixed");
    EXPECT_FALSE(literal.HasTextID());
    // Setting an ID turns the literal back into a localised text that follows the next language
    // change.
    literal.SetTextID(1);
    LoadLanguage(LanguageFileWriter().Line("Bonjour"));
    EXPECT_EQ(LinesOf(literal), (TextLines{"Bonjour"}));
    EXPECT_EQ(literal.GetTextID(), 1);
}

TEST_F(TextTest, IdsOutsideTheTableAreRefused) {
    CGUIObject* owner = Owner(10, 1);
    // 1047 already lies beyond the table. The constructor throws, so no text object comes into
    // being.
    EXPECT_EQ(ThrownText([&] { CGUIText text(owner, 1047, 0, 0, true); }),
              "CGUIText::CGUIText: The text ID is out of range.\n");
    CGUIText text(owner, 1, 0, 0, true);
    EXPECT_EQ(ThrownText([&] { text.SetTextID(-1); }), "CGUIText::SetTextID: The given Text ID is out of range.\n");
    // The refused call leaves the earlier ID in place.
    EXPECT_EQ(text.GetTextID(), 1);
}

// TextLines are placed by the alignment formulas, rounded up to whole pixels, plus the extra
// shift.
TEST_F(TextTest, AlignmentPlacesTheLinesInTheArea) {
    // The odd sizes 101 and 51 give halves when centred, so the rounding shows. With a cell of 8
    // pixels, x would be 10 + 50.5 - 12 = 48.5 and become 49.
    auto* owner = new CGUIObject(Px(10), Px(20), Px(101), Px(51), root.get(), 0);
    CGUIText text(owner, CGUIString("abc"), 0, 0, true);
    const double width = 3.0 * cell;
    // Alignments 0, 1 and 2 stand for start, middle and end of the area. Values beyond that, as in
    // the last case, are placed like 2.
    const struct {
        int32_t vertical;
        int32_t horizontal;
        double x;
        double y;
    } cases[] = {
        {0, 0, 10, 20},
        {1, 1, std::ceil(10 + 50.5 - width / 2), std::ceil(20 + 25.5 - lineHeight / 2.0)},
        {2, 2, 10 + 101 - width, 20.0 + 51 - lineHeight},
        {7, 9, 10 + 101 - width, 20.0 + 51 - lineHeight},
    };
    // A whole number of pixels, added after rounding; the expected positions therefore add 2 and 3
    // to the rounded values.
    text.SetExtraShift(Px(2), Px(3));
    for (const auto& c : cases) {
        // The vertical alignment comes first.
        text.SetAlignment(c.vertical, c.horizontal);
        gfx->ClearCalls();
        text.Draw();
        const std::string expected = "Text " + std::to_string(static_cast<int>(c.x) + 2) + "," +
                                     std::to_string(static_cast<int>(c.y) + 3) + " \"abc\"";
        EXPECT_EQ(gfx->CallsStartingWith("Text"), TextLines{expected}) << c.vertical << "," << c.horizontal;
    }
}

TEST_F(TextTest, LinesFollowEachOtherByTheLineHeight) {
    auto* owner = new CGUIObject(Px(10), Px(20), Px(100), Px(100), root.get(), 0);
    CGUIText text(owner, CGUIString("ab\nc"), 0, 0, false);
    text.SetAlignment(CGUIText::kBottom, CGUIText::kRight);
    gfx->ClearCalls();
    text.Draw();
    // The block of both lines ends at the lower edge, 20 + 100 = 120, so the first starts two line
    // heights above it.
    const int top = 20 + 100 - 2 * lineHeight;
    // Each line is aligned by its own width: from the right edge at 110, "ab" starts two cells to
    // the left and "c" one.
    EXPECT_EQ(gfx->CallsStartingWith("Text"),
              (TextLines{"Text " + std::to_string(110 - 2 * cell) + "," + std::to_string(top) + " \"ab\"",
                     "Text " + std::to_string(110 - cell) + "," + std::to_string(top + lineHeight) + " \"c\""}));
}

// Runs each test once per stream format. Read writes a text element with a number behind it, loads
// it through the current reader and returns the text of the exception, or an empty string on
// success.
class TextStreamTest : public TextTest, public ::testing::WithParamInterface<GuiStreamFormat> {
protected:
    void SetUp() override {
        TextTest::SetUp();
        if (GetParam() == GuiStreamFormat::TaggedText) {
            CGUITaggedTextStreamReader::CreateInstance();
            // Read asks GetInstance for its reader, so the tagged one has to be made current; the
            // binary format uses the reader that is already in place.
            CGUITaggedTextStreamReader::SetAsCurrent();
        }
    }
    // Reads a text element into a text owned by a 200 x 100 object.
    std::string Read(const testsupport::GuiTextDesc& desc, CGUIText& text) {
        GuiStreamWriter out(GetParam());
        testsupport::WriteGuiTextAttributes(out, desc);
        out.Int(99, "After");
        bytes = out.Bytes();
        // The memory file is built on the buffer of the bytes member, so the bytes must stay
        // unchanged while it is being read.
        stream = std::make_unique<CGUIMemoryFile>(bytes.data(), static_cast<uint32_t>(bytes.size()), CGUIStream::kRead);
        CGUIStreamReader& reader = *CGUIStreamReader::GetInstance();
        reader.SetStream(stream.get());
        std::string thrown = ThrownText([&] { text.ReadFromStream(); });
        // After an exception the stream may stand in the middle of the element, so the number
        // behind it is checked only on success.
        if (thrown.empty()) {
            EXPECT_EQ(reader.ReadInt(), 99);  // the dialog stream goes on after the text
        }
        // Done after failures too, because the next call replaces both the bytes and the stream.
        reader.ReleaseStream();
        return thrown;
    }
    std::vector<uint8_t> bytes;
    std::unique_ptr<CGUIMemoryFile> stream;
};

TEST_P(TextStreamTest, ATemplateGivesColoursAndFontTheDialogStreamTheRest) {
    testsupport::GuiTextStyleDesc style;
    style.colours = {0x010203, 0x040506, 0x070809, 0x0A0B0C};
    style.fontId = 5;
    style.fontSize = 9.5f;
    style.attribute = 2.0f;
    // The template is written in the format under test, since the same reader reads it and the
    // dialog stream.
    WriteDisk("label.tpl", testsupport::BuildGuiTextTemplate(GetParam(), style));
    testsupport::GuiTextDesc desc;
    desc.templatePath = "label.tpl";
    desc.singleLine = true;
    desc.verticalAlignment = 1;
    desc.horizontalAlignment = 2;
    desc.x = 4, desc.y = 2.5f, desc.width = 100, desc.height = 20;
    desc.textId = 2;
    CGUIText text(Owner(10, 1), 0, 0, 0, true);
    EXPECT_EQ(Read(desc, text), "");
    uint32_t colours[4];
    text.GetTextColors(colours[0], colours[1], colours[2], colours[3]);
    EXPECT_EQ(colours[0], 0x010203u);
    EXPECT_EQ(colours[3], 0x0A0B0Cu);
    EXPECT_EQ(text.GetFont(), 5);
    EXPECT_EQ(text.GetFontSize(), 9.5f);
    EXPECT_EQ(text.GetFontAttribute(), 2.0f);
    EXPECT_EQ(text.GetVerticalAlignment(), 1);
    EXPECT_EQ(text.GetHorizontalAlignment(), 2);
    EXPECT_EQ(text.GetXOffset(), Px(4));
    // 2.5 * 65536 = 163840 = 0x28000, so fractions of a pixel survive loading.
    EXPECT_EQ(text.GetYOffset(), 0x28000);
    EXPECT_EQ(text.GetTextWidth(), Px(100));
    EXPECT_EQ(LinesOf(text), (TextLines{"Guten Tag"}));

    // Loads into the same object again without a template, so the colours in the dialog stream
    // must replace those from label.tpl.
    desc.templatePath = testsupport::kGuiNoTemplate;
    desc.style.colours = {7, 7, 7, 7};
    // -1 announces a literal string in place of an ID from the table.
    desc.textId = -1;
    desc.literal = "Literal";
    EXPECT_EQ(Read(desc, text), "");
    EXPECT_EQ(text.GetTextID(), -1);
    EXPECT_EQ(LinesOf(text), (TextLines{"Literal"}));
    text.GetTextColors(colours[0], colours[1], colours[2], colours[3]);
    EXPECT_EQ(colours[1], 7u);
}

TEST_P(TextStreamTest, AnotherVersionOrAnIdOutsideTheTableIsRefused) {
    CGUIText text(Owner(10, 1), 0, 0, 0, true);
    testsupport::GuiTextDesc desc;
    desc.version = 2;
    EXPECT_EQ(Read(desc, text),
              "CGUIText::ReadFromStream: Incompatible class version! Current version is 1, read version is 2.\n");
    desc.version = -1;
    EXPECT_NE(Read(desc, text).find("read version is -1."), std::string::npos);
    // Version 0 is accepted: the error that follows concerns the ID, which is checked after the
    // version. -2 is the first negative ID refused, as -1 marks a literal.
    desc.version = 0;
    desc.textId = -2;
    EXPECT_EQ(Read(desc, text), "CGUIText::ReadFromStream: Invalid text ID -2.\n");
    desc.textId = 1047;
    EXPECT_EQ(Read(desc, text), "CGUIText::ReadFromStream: Invalid text ID 1047.\n");
}

INSTANTIATE_TEST_SUITE_P(Formats, TextStreamTest,
                         ::testing::Values(GuiStreamFormat::Binary, GuiStreamFormat::TaggedText));

// Without a graphics wrapper nothing can be measured or drawn: each of these is refused
// with the framework's logged exception instead of reaching for a wrapper that is not there.
TEST_F(TextTest, WithoutAGraphicsWrapperATextIsRefusedWithTheLoggedError) {
    // Built while the wrapper still exists, because without one the constructor itself throws.
    std::unique_ptr<CGUIText> text = Literal("Hello", 10, 1);
    // The name beside each call is the method that reports the error, not always the one called:
    // the constructors, Draw and SetText all fail in SetUpFont.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { CGUIText made(nullptr, CGUIString("free"), 0, 0, true); }, "CGUIText::SetUpFont"},
        {[&] { CGUIText made(Owner(10, 1), 1, 0, 0, true); }, "CGUIText::SetUpFont"},
        {[&] { text->SetFont(3); }, "CGUIText::SetFont"},
        {[&] { static_cast<void>(text->WouldTruncateInFont(3)); }, "CGUIText::WouldTruncateInFont"},
        {[&] { text->Draw(); }, "CGUIText::SetUpFont"},
        {[&] {
             int32_t width = 0;
             int32_t height = 0;
             text->GetTextExtent(width, height);
         },
         "CGUIText::Measure"},
        {[&] { text->SetText(CGUIString("Other")); }, "CGUIText::SetUpFont"},
    };
    CGfxWrap::DeleteInstance();
    for (const auto& [call, where] : cases) {
        // Emptied before each call, so the last error can only come from the call under test.
        errors.Clear();
        const std::string message = std::string(where) + ": There is no graphics wrapper.\n";
        EXPECT_EQ(ThrownText(call), message);
        EXPECT_EQ(errors.Last(), message);
    }
    // The old pointer is invalid since DeleteInstance. A new wrapper is needed for whatever the
    // end of the test and the fixture still do with graphics.
    gfx = testsupport::RecordingGfxWrap::CreateInstance();
}

}  // namespace
