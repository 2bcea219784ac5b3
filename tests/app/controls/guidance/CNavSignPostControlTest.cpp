/*
 * Checks how CNavSignPostControl composes its text, picks a font for it, paints its border and
 * passes on a click. The controls come mostly from a stream through Streamed and do the text work
 * in DoDraw, so the label is inspected only after a draw. Font choice is also compared with
 * PlainCascade, a simple search run on a copy of the label. The font widths from SetUp and the 60
 * x 30 label size are what the expected fonts and line breaks rest on.
 */
#include "app/controls/guidance/CNavSignPostControl.h"

#include <gtest/gtest.h>

#include "gui/framework/CGUIText.h"
#include "tests/app/controls/guidance/GuidanceFixture.h"

namespace {

// The colour channels differ from one another, so a swapped channel would show: 0x0055AA has to
// come out as 0,85,170.
constexpr uint32_t kSignTextColour = 0x112233, kSignColour = 0x0055AA;

class NavSignPostTest : public GuidanceTest {
protected:
    void SetUp() override {
        GuidanceTest::SetUp();
        // Characters 10, 8, 6, 4 and 2 pixels wide, 12 high; the label is 60 x 30.
        for (int32_t font = 1; font <= 5; ++font) Font(font, 22 - 2 * font, 12 - 2 * font);
    }
    static testsupport::NavSignPostDesc Desc(float border = 2) {
        testsupport::NavSignPostDesc desc;
        desc.secondText = testsupport::GuiTextDesc{};
        desc.signColour = kSignColour;
        // The sign is given by its corners, not by a size: from (2, 3) to (58, 27). A border of 2
        // shrinks it to (4, 5) and (56, 25).
        desc.signX1 = 2, desc.signY1 = 3, desc.signX2 = 58, desc.signY2 = 27;
        desc.border = border;
        desc.fonts = {1, 2, 3, 4, 5};
        testsupport::GuiTextDesc label;
        // A text ID of -1 goes with the literal below. That "x" is only a start value, as DoDraw
        // puts in the composed text.
        label.textId = -1;
        label.literal = "x";
        label.style.colours = {kSignTextColour, 1, 2, 3};
        label.style.fontId = 1;
        label.width = 60;
        label.height = 30;
        desc.field.label = label;
        desc.field.object = testsupport::GuiPlain(0, 0, 60, 30, 172);
        return desc;
    }
    std::unique_ptr<CNavSignPostControl> Streamed(const testsupport::NavSignPostDesc& desc) {
        return LoadAs<CNavSignPostControl>(desc, &testsupport::WriteNavSignPostElement);
    }
    // The cascade as first written: every font on one line, then on several.
    static void PlainCascade(CGUIText& label, const CNavSignPostControl::Fonts& fonts) {
        // Returns at the first setting that shows the whole text. If none does, the label keeps
        // the last font on several lines and stays truncated, which is the result the longest text
        // below expects.
        for (int32_t font : fonts) {
            label.SetFont(font);
            label.SetSingleLine(true);
            if (!label.IsTruncated()) return;
            label.SetSingleLine(false);
            if (!label.IsTruncated()) return;
        }
    }
};

TEST_F(NavSignPostTest, ThePrefixStandsThreeBlanksBeforeTheMainText) {
    auto sign = Streamed(Desc());
    ASSERT_NE(sign, nullptr);
    sign->SetMainText(CGUIString("A9"));
    // The label is read only after this draw, because SetMainText and SetPrefixText take effect on
    // it there.
    ASSERT_TRUE(sign->DoDraw());
    EXPECT_EQ(std::string(sign->GetLabel()->GetTextString().GetUtf8()), "A9");
    sign->SetPrefixText(CGUIString("(1)"));
    ASSERT_TRUE(sign->DoDraw());
    EXPECT_EQ(std::string(sign->GetLabel()->GetTextString().GetUtf8()), "(1)   A9");
}

TEST_F(NavSignPostTest, TheTextTakesTheFirstFontItFitsOnOneLineBeforeSeveral) {
    // The first font fits 60 / 10 = 6 characters on a line, and two lines of 12 fit into 30
    // pixels. "ABCD EFGH" would fit on one line at 6 pixels a character (54), yet two lines in the
    // first font win. Thirteen characters exceed 2 x 6, but the second font holds 2 x 7 = 14.
    // Eighty exceed even 2 x 30 in the last font.
    const struct {
        std::string text;
        int32_t font;
        bool singleLine, truncated;
    } cases[] = {{"ABCDE", 1, true, false},
                 {"ABCD EFGH", 1, false, false},  // two lines in the first font, not one in a smaller
                 {"ABCDEFGHIJKLM", 2, false, false},  // 12 characters fit in two lines of the first
                 {std::string(80, 'W'), 5, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto sign = Streamed(Desc());
        ASSERT_NE(sign, nullptr);
        sign->SetMainText(CGUIString(c.text.c_str()));
        // Drops the calls made while loading, so that the Text calls found below stem from this
        // draw.
        gfx->ClearCalls();
        ASSERT_TRUE(sign->DoDraw());
        CGUIText& label = *sign->GetLabel();
        EXPECT_EQ(label.GetFont(), c.font);
        EXPECT_EQ(label.IsSingleLine(), c.singleLine);
        EXPECT_EQ(label.IsTruncated(), c.truncated);
        EXPECT_FALSE(gfx->CallsStartingWith("Text ").empty());

        // The copy starts in the font already chosen. That does not matter, because the cascade
        // begins by setting the first font and single line itself.
        CGUIText plain(label);
        PlainCascade(plain, sign->GetFonts());
        EXPECT_EQ(plain.GetFont(), label.GetFont());
        EXPECT_EQ(plain.IsSingleLine(), label.IsSingleLine());
        EXPECT_EQ(plain.GetLines().GetCount(), label.GetLines().GetCount());
    }
}

TEST_F(NavSignPostTest, TheBorderIsTheTextColourAroundTheSignColour) {
    for (float border : {2.0f, 0.0f}) {
        SCOPED_TRACE(border);
        auto sign = Streamed(Desc(border));
        ASSERT_NE(sign, nullptr);
        sign->SetMainText(CGUIString("A9"));
        gfx->ClearCalls();
        ASSERT_TRUE(sign->DoDraw());
        std::vector<std::string> fills;
        // Only colour changes and fills are kept, in call order, so each fill can be matched with
        // the colour set before it.
        for (const std::string& call : gfx->Calls()) {
            if (call.rfind("SetForegroundColor", 0) == 0 || call.rfind("FilledRect", 0) == 0) fills.push_back(call);
        }
        // Guards the begin() + 4 below, which would run past the end of a shorter vector.
        ASSERT_GE(fills.size(), 4u);
        uint32_t text = 0, highlighted = 0, grayedOut = 0, pressed = 0;
        sign->GetLabel()->GetTextColors(text, highlighted, grayedOut, pressed);
        EXPECT_EQ(text, kSignTextColour);
        // Splits the colour into decimal channels as the wrapper records them: 0x112233 becomes
        // 17,34,51.
        const std::string textColour = "SetForegroundColor " + std::to_string(text >> 16) + "," +
                                       std::to_string((text >> 8) & 0xFF) + "," + std::to_string(text & 0xFF);
        const std::string inner = border == 0 ? "FilledRect 2,3,58,27" : "FilledRect 4,5,56,25";
        // The order matters: the whole sign is filled in the text colour first and the inner part
        // then in the sign colour, which leaves the border standing. With border 0 the second fill
        // covers the first completely.
        EXPECT_EQ(std::vector<std::string>(fills.begin(), fills.begin() + 4),
                  (std::vector<std::string>{textColour, "FilledRect 2,3,58,27",
                                            "SetForegroundColor 0,85,170", inner}));
    }
}

TEST_F(NavSignPostTest, AClickPostsTheCommandAndWithoutOneIsNotHandled) {
    auto sign = Streamed(Desc());
    ASSERT_NE(sign, nullptr);
    // Without a command the click is reported as not handled.
    EXPECT_FALSE(sign->DoClick(Px(5), Px(5)));
    sign->SetCommand(probe.Make("sign"));
    EXPECT_TRUE(sign->DoClick(Px(5), Px(5)));
    // The click only queues the command; it waits there until the handler runs it.
    EXPECT_EQ(probe.In(CGUICommandHandler::Queue::Waiting), std::vector<std::string>{"sign"});
    ASSERT_NE(sign->GetSecondText(), nullptr);
    EXPECT_EQ(sign->GetSecondText()->GetOwner(), sign.get());
}

TEST_F(NavSignPostTest, WithoutFontsTheLabelKeepsItsOwnFont) {
    // Made directly and not from a stream, so no font list has been read and the cascade has
    // nothing to try.
    auto* sign = new CNavSignPostControl();
    sign->Create(0, 0, Px(60), Px(30), root.get());
    sign->SetLabelText(CGUIString("x"));
    sign->GetLabel()->SetFont(2);
    sign->SetMainText(CGUIString("ABCD EFGH"));
    ASSERT_TRUE(sign->DoDraw());
    // Nine characters of 8 pixels make 72, too wide for 60, so the text needs two lines. The label
    // must get there by itself, without a change of font.
    EXPECT_EQ(sign->GetLabel()->GetFont(), 2);
    EXPECT_FALSE(sign->GetLabel()->IsSingleLine());
    EXPECT_FALSE(sign->GetLabel()->IsTruncated());
}

TEST_F(NavSignPostTest, ReadRefusesANewerVersionAndFontsOutsideTheTable) {
    testsupport::NavSignPostDesc newer = Desc();
    newer.version = 2;
    EXPECT_THROW(Streamed(newer), CGUIException);
    EXPECT_TRUE(Logged("CNavSignPostControl::ReadFromStream: Incompatible class version! Current version is 1, read "
                       "version is 2.\n"));
    testsupport::NavSignPostDesc badFont = Desc();
    // The other four fonts stay valid: one bad entry is enough to refuse the stream.
    badFont.fonts[3] = 36;
    EXPECT_THROW(Streamed(badFont), CGUIException);
    EXPECT_TRUE(Logged("CNavSignPostControl::ReadFromStream: The font ID 36 is out of range.\n"));
}

}  // namespace
