// Extents remembered while a scope is open, and forgotten with the last one.
#include "gui/framework/TextMeasureMemo.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIEvent.h"
#include "gui/framework/CGUIInputField.h"
#include "gui/framework/controls/CGUICursor.h"
#include "tests/gui/framework/RootFixture.h"

namespace {

constexpr int32_t kMemoFont = 3;
constexpr int32_t kOtherFont = 4;

class TextMeasureMemoTest : public RootTest {
protected:
    void SetUp() override {
        RootTest::SetUp();
        ASSERT_TRUE(gfx->RegisterFont(kMemoFont, "Sans", 12, 0));
        ASSERT_TRUE(gfx->RegisterFont(kOtherFont, "Sans", 12, 0));
        gfx->SetFontMetrics(kMemoFont, 7, 19);
        gfx->SetFontMetrics(kOtherFont, 5, 19);
    }
    // Width in pixels of the string in the current font, given as that font with size 12.
    int32_t Width(int32_t fontId, const std::string& utf8, float size = 12.0f, float attribute = 1.0f) {
        int32_t width = 0;
        int32_t height = 0;
        MeasureInCurrentFont(fontId, size, attribute, utf8, width, height);
        return width >> 16;
    }
};

TEST_F(TextMeasureMemoTest, InsideAScopeAStringIsMeasuredOnceForEachFontSizeAndAttribute) {
    gfx->SetFont(kMemoFont);
    {
        const TextMeasureScope outer;
        EXPECT_EQ(Width(kMemoFont, "abc"), 21);
        gfx->SetFontMetrics(kMemoFont, 9, 19);
        {
            const TextMeasureScope inner;
            EXPECT_EQ(Width(kMemoFont, "abc"), 21);
        }
        // The inner scope's end forgets nothing; both forms of the string find it.
        EXPECT_EQ(Width(kMemoFont, "abc"), 21);
        int32_t width = 0;
        int32_t height = 0;
        MeasureInCurrentFont(kMemoFont, 12.0f, 1.0f, CGUIString("abc"), width, height);
        EXPECT_EQ(width, 21 << 16);
        EXPECT_EQ(height, 19 << 16);
        // Other strings, sizes and attributes are measured afresh.
        EXPECT_EQ(Width(kMemoFont, "abcd"), 36);
        EXPECT_EQ(Width(kMemoFont, "abc", 13.0f), 27);
        EXPECT_EQ(Width(kMemoFont, "abc", 12.0f, 2.0f), 27);
    }
    EXPECT_EQ(Width(kMemoFont, "abc"), 27);
    // The next scope starts with nothing remembered.
    const TextMeasureScope next;
    EXPECT_EQ(Width(kMemoFont, "abc"), 27);
}

TEST_F(TextMeasureMemoTest, OutsideAScopeOrInAnotherFontNothingIsRemembered) {
    gfx->SetFont(kMemoFont);
    EXPECT_EQ(Width(kMemoFont, "ab"), 14);
    gfx->SetFontMetrics(kMemoFont, 9, 19);
    EXPECT_EQ(Width(kMemoFont, "ab"), 18);

    const TextMeasureScope scope;
    // The wrapper holds another font than the caller names: the wrapper's measure counts.
    gfx->SetFont(kOtherFont);
    EXPECT_EQ(Width(kMemoFont, "ab"), 10);
    gfx->SetFont(kMemoFont);
    EXPECT_EQ(Width(kMemoFont, "ab"), 18);
}

// A font changed between two keys is measured anew by the second key.
TEST_F(TextMeasureMemoTest, EachKeyOfAnInputFieldMeasuresInTheFontsOfThatMoment) {
    CGUIInputField field(0, 0, Px(200), Px(30), CGUIString(""), root.get(), 4);
    field.SetFont(kMemoFont);
    CGUIEvent a(CGUIEvent::kKeyPressed, 'a', CGUIEvent::kCharacter);
    ASSERT_TRUE(field.DoUserEvent(&a));
    EXPECT_EQ(field.GetCursor()->GetRelativeX(), Px(7));
    gfx->SetFontMetrics(kMemoFont, 9, 19);
    CGUIEvent backspace(CGUIEvent::kKeyPressed, CGUIInputField::kBackspace, CGUIEvent::kCharacter);
    ASSERT_TRUE(field.DoUserEvent(&backspace));
    ASSERT_TRUE(field.DoUserEvent(&a));
    EXPECT_EQ(field.GetCursor()->GetRelativeX(), Px(9));
    EXPECT_EQ(field.GetText()->GetTextWidth(), Px(9));
}

}  // namespace
