/*
 * Checks a text field that tries a list of fonts in order and keeps the first in which its label
 * fits, or the last one if none does. The fixture registers three fonts with fixed character
 * widths, so each expected font follows from the number of letters and the field's 60 pixels.
 * Fonts arrive from a stream or through AddFont, and both that call and the field's own label
 * setters fit again. A change made directly on the label needs an explicit FitFont.
 */
#include "app/controls/fields/CNavTextFieldAutoFontSize.h"

#include <gtest/gtest.h>

#include "tests/app/controls/ControlsFixture.h"
#include "tests/support/writers/NavFieldWriter.h"

namespace {

// The IDs must stay 1 to 3 in this order, since SetUp uses the ID less one as index into its
// widths.
constexpr int32_t kLargeFont = 1, kMediumFont = 2, kSmallFont = 3;

class NavAutoFontTest : public NavControlsTest {
protected:
    // The base class goes first, as the fonts are registered on the fixture's gfx.
    void SetUp() override {
        NavControlsTest::SetUp();
        // Characters 10, 7 and 4 pixels wide; the fields are 60 wide.
        const int32_t widths[] = {10, 7, 4};
        for (int32_t font : {kLargeFont, kMediumFont, kSmallFont}) {
            ASSERT_TRUE(gfx->RegisterFont(font, "Sans", 12, 0));
            gfx->SetFontMetrics(font, widths[font - 1], 12);
        }
    }
    // A text ID of -1 marks a label that carries its own string. It is single-line and as wide as
    // the field, so fitting depends on width alone.
    static testsupport::GuiTextDesc Label(const std::string& text, int32_t font = 0) {
        testsupport::GuiTextDesc label;
        label.textId = -1;
        label.literal = text;
        label.singleLine = true;
        label.style.fontId = font;
        label.width = 60;
        label.height = 20;
        return label;
    }
    static testsupport::NavTextFieldAutoFontSizeDesc Desc(std::vector<int32_t> fonts,
                                                          std::optional<testsupport::GuiTextDesc> label) {
        testsupport::NavTextFieldAutoFontSizeDesc desc;
        desc.fonts = std::move(fonts);
        desc.field.label = std::move(label);
        desc.field.backgroundImage = 12;
        desc.field.object = testsupport::GuiPlain(0, 0, 60, 20, 4);
        return desc;
    }
    std::unique_ptr<CNavTextFieldAutoFontSize> Streamed(const testsupport::NavTextFieldAutoFontSizeDesc& desc) {
        return LoadAs<CNavTextFieldAutoFontSize>(desc, &testsupport::WriteNavTextFieldAutoFontSizeElement);
    }
};

// Ten letters need 100, 70 and 40 pixels, so only the small font stays within 60. Five need 50 in
// the large font, and eight need 80 and then 56, which gives the medium one. Twenty still need 80
// in the small font, which is kept with the text shortened.
TEST_F(NavAutoFontTest, PicksTheFirstFontInWhichTheLabelFits) {
    const struct {
        std::string text;
        int32_t font;
        bool truncated;
    } cases[] = {{"ABCDEFGHIJ", kSmallFont, false}, {"ABCDE", kLargeFont, false},
                 {"ABCDEFGHIJKLMNOPQRST", kSmallFont, true}, {"ABCDEFGH", kMediumFont, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto field = Streamed(Desc({kLargeFont, kMediumFont, kSmallFont}, Label(c.text)));
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->GetLabel()->GetFont(), c.font);
        EXPECT_EQ(field->GetLabel()->IsTruncated(), c.truncated);
    }
    // An empty list keeps the label's own font.
    auto field = Streamed(Desc({}, Label("ABCDEFGHIJKLMNOPQRST", kMediumFont)));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetLabel()->GetFont(), kMediumFont);
    // Without a label there is nothing to fit.
    EXPECT_NE(Streamed(Desc({kLargeFont}, std::nullopt)), nullptr);
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(NavAutoFontTest, AddFontAndTheLabelSettersRefit) {
    CNavTextFieldAutoFontSize field(0, 0, Px(60), Px(20), CGUIString("ABCDEFGHIJ"), root.get(), 4, 0);
    // The first font is taken although 100 pixels do not fit, as it is the only one. The medium
    // font (70) replaces it as the last tried, and the small one (40) fits at last.
    field.AddFont(kLargeFont);
    EXPECT_EQ(field.GetLabel()->GetFont(), kLargeFont);
    field.AddFont(kMediumFont);
    EXPECT_EQ(field.GetLabel()->GetFont(), kMediumFont);
    field.AddFont(kSmallFont);
    EXPECT_EQ(field.GetLabel()->GetFont(), kSmallFont);
    // A fit starts again at the head of the list, so a short text returns to the large font.
    field.SetLabelText(CGUIString("ABC"));
    EXPECT_EQ(field.GetLabel()->GetFont(), kLargeFont);
    field.SetLabel(1000);  // "T1000"
    EXPECT_EQ(field.GetLabel()->GetFont(), kLargeFont);
    // A change on the label object itself is not refitted.
    field.GetLabel()->SetText(CGUIString("ABCDEFGHIJ"));
    EXPECT_EQ(field.GetLabel()->GetFont(), kLargeFont);
    // The label still had the large font from its last fit; this call sees the ten letters and
    // moves on to the small one.
    field.FitFont();
    EXPECT_EQ(field.GetLabel()->GetFont(), kSmallFont);
}

TEST_F(NavAutoFontTest, TheFitEndsAsSettingEveryFontInTurnWould) {
    // Too wide with its hyphen mark, whole without it: not shortened in the first font.
    CNavTextFieldAutoFontSize marked(0, 0, Px(60), Px(20), CGUIString("ABCDE\\-F"), root.get(), 4, 0);
    for (int32_t font : {kLargeFont, kMediumFont, kSmallFont}) marked.AddFont(font);
    EXPECT_EQ(marked.GetLabel()->GetFont(), kLargeFont);
    EXPECT_FALSE(marked.GetLabel()->IsTruncated());

    // A size set on the label gives way to the registered one when the fit passes other
    // fonts, also when it ends in the font the label already has.
    CNavTextFieldAutoFontSize field(0, 0, Px(60), Px(20), CGUIString("ABCDEFGH"), root.get(), 5, 0);
    for (int32_t font : {kLargeFont, kMediumFont, kSmallFont}) field.AddFont(font);
    ASSERT_EQ(field.GetLabel()->GetFont(), kMediumFont);
    // The label already has the font the fit will end in. If the fit skipped setting it for that
    // reason, the size would stay at 20 and not return to the registered 12.
    field.GetLabel()->SetFontSize(20.0f);
    field.FitFont();
    EXPECT_EQ(field.GetLabel()->GetFont(), kMediumFont);
    EXPECT_EQ(field.GetLabel()->GetFontSize(), 12.0f);
    // The last font is kept, shortened, when none fits.
    field.SetLabelText(CGUIString("ABCDEFGHIJKLMNOPQRST"));
    EXPECT_EQ(field.GetLabel()->GetFont(), kSmallFont);
    EXPECT_TRUE(field.GetLabel()->IsTruncated());
}

// A count may be 0 to 36 and an ID -1 to 35. The count cases use an empty list and overwrite the
// written count, while the ID cases leave the count alone, so each case breaks one rule.
TEST_F(NavAutoFontTest, BadFontCountsAndIdsFailTheRead) {
    const struct {
        std::vector<int32_t> fonts;
        std::optional<int32_t> count;
        std::string message;
    } cases[] = {
        {{}, -1, "CNavTextFieldAutoFontSize::ReadFromStream: The font count -1 is out of range.\n"},
        {{}, 37, "CNavTextFieldAutoFontSize::ReadFromStream: The font count 37 is out of range.\n"},
        {{1, 36}, std::nullopt, "CNavTextFieldAutoFontSize::ReadFromStream: The font ID 36 is out of range.\n"},
        {{-2}, std::nullopt, "CNavTextFieldAutoFontSize::ReadFromStream: The font ID -2 is out of range.\n"},
    };
    Resources().SetImageFile(CGUIString("field.png"), 12, false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        errors.Clear();
        testsupport::NavTextFieldAutoFontSizeDesc desc = Desc(c.fonts, Label("A"));
        desc.fontCount = c.count;
        testsupport::GuiStreamWriter out(testsupport::GuiStreamFormat::Binary);
        testsupport::WriteNavTextFieldAutoFontSizeElement(out, desc);
        EXPECT_THROW(LoadElementFromBytes(testsupport::GuiStreamFormat::Binary, out.Bytes()), CGUIException);
        ASSERT_FALSE(errors.Errors().empty());
        EXPECT_EQ(errors.Errors().front(), c.message);
        // The field names image 12 as its background, and a failed read must not keep it in use.
        EXPECT_EQ(Resources().GetImageUseCount(12), 0);
    }
    // The ends of the ranges are read.
    std::vector<int32_t> most(36, 35);
    most.front() = -1;
    auto field = Streamed(Desc(most, Label("A")));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetFonts().size(), 36u);
}

}  // namespace
