/*
 * Tests the font cache against a live screen surface and a factory that records font requests. The
 * fixture gives built-in fonts 0 and 1 known heights and creates the device context. The tests
 * then ask for fonts and text extents and compare the results with the recorded requests or the
 * count of live GDI objects. The life test builds its own small cache, so that it can count
 * objects after the cache is gone.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/canvas/FontCache.h"
#include "platform/gdi/Gdi.h"
#include "tests/engine/render/canvas/FailingGdiObjectFactory.h"
#include "tests/engine/render/canvas/ScreenBinding.h"

namespace {

using platform::gdi::LogFont;
using rendertest::FailingGdiObjectFactory;

class FontCacheTest : public ::testing::Test {
protected:
    FontCacheTest() {
        LogFont regular = *cache_.GetLogFont(0);
        regular.lfHeight = -13;
        cache_.SetLogFont0(regular);
        LogFont bold = *cache_.GetLogFont(1);
        bold.lfHeight = -12;
        cache_.SetLogFont1(bold);
        cache_.CreateDC();
    }

    // The order matters, because members are destroyed in reverse: the screen is bound before the
    // cache exists and unbound after it, and the factory outlives the cache that holds its
    // address.
    rendertest::ScreenBinding screen_;
    FailingGdiObjectFactory factory_;
    FontCache cache_{90, &factory_};
};

TEST_F(FontCacheTest, FontsAreMadeTurnedAtTheScreenResolution) {
    factory_.fonts.clear();
    // Angles are tenths of a degree and are brought into one positive turn: -900 + 3600 = 2700.
    const GdiObjectRef font = cache_.GetFont(FontKey{0, -900, &cache_});
    ASSERT_TRUE(font);
    ASSERT_EQ(factory_.fonts.size(), 1u);
    const LogFont& made = factory_.fonts[0];
    EXPECT_EQ(made.lfEscapement, 2700);
    EXPECT_EQ(made.lfOrientation, 2700);
    EXPECT_EQ(made.lfHeight, -13);  // 96 logical pixels per inch
    EXPECT_EQ(made.lfQuality, 5);
    // The built-in fonts answer without the cache: font 1 at any angle, font 0 at angle 0.
    EXPECT_EQ(cache_.GetFont(FontKey{1, 900, &cache_}).Get(), cache_.GetFont(FontKey{1, 0, &cache_}).Get());
    EXPECT_TRUE(cache_.GetFont(FontKey{0, 0, &cache_}));
    // Still one request, so neither built-in lookup reached the factory.
    EXPECT_EQ(factory_.fonts.size(), 1u);
}

TEST_F(FontCacheTest, ANumberWithoutDescriptionGivesNoFontAndNoRetry) {
    factory_.fonts.clear();
    // Nothing is registered under 7. Failed attempts would be recorded too, so the empty list
    // proves that the factory was not asked even once.
    EXPECT_FALSE(cache_.GetFont(FontKey{7, 0, &cache_}));
    EXPECT_FALSE(cache_.GetTextExtent(7, L"Main Street"));
    EXPECT_TRUE(factory_.fonts.empty());
}

TEST_F(FontCacheTest, TextExtentsOfTheFixedCellFont) {
    // Height 13: cells of 16 rows and glyphs advancing 9 pixels.
    struct Case {
        std::wstring text;
        int32_t font;
        platform::gdi::Size size;
    };
    // Widths are 9 per character: 2 * 9 = 18, and 10000 * 9 = 90000, which needs more than 16
    // bits. Empty text still has the height of a row.
    const Case cases[] = {
        {L"AB", 0, {18, 16}},
        {L"", 0, {0, 16}},
        {std::wstring(10000, L'x'), 0, {90000, 16}},
        {L"\U0001F600", 0, {9, 16}},  // beyond 16 bits: one missing-glyph box
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.size());
        const auto size = cache_.GetTextExtent(c.font, c.text);
        ASSERT_TRUE(size);
        EXPECT_EQ(*size, c.size);
    }
    ASSERT_TRUE(cache_.GetTextExtent(1, L"AB"));
    EXPECT_EQ(cache_.GetTextExtent(1, L"AB")->cy, 15);
}

TEST_F(FontCacheTest, AMeasuringFontIsReleasedWhenEvicted) {
    const platform::gdi::GdiCounts before = platform::gdi::LiveGdiObjects();
    ASSERT_TRUE(cache_.GetTextExtent(0, L"AB"));
    // The font made for measuring stays in the cache after the call, with no reference left
    // outside it.
    EXPECT_EQ(platform::gdi::LiveGdiObjects().fonts, before.fonts + 1);
    EXPECT_TRUE(cache_.Objects().EvictUnused());
    EXPECT_EQ(platform::gdi::LiveGdiObjects(), before);
}

TEST_F(FontCacheTest, DayAndNightColours) {
    cache_.SetDayColors(false);
    EXPECT_EQ(cache_.GetTextColor(), 0xDCDCDCu);
    EXPECT_EQ(cache_.GetHaloColor(), 0x3C3C3Cu);
    cache_.SetDayColors(true);
    EXPECT_EQ(cache_.GetTextColor(), 0x3C3C3Cu);
    EXPECT_EQ(cache_.GetHaloColor(), 0xDCDCDCu);
}

TEST(FontCacheLifeTest, EveryObjectIsReleasedWithTheCache) {
    rendertest::ScreenBinding screen;
    const platform::gdi::GdiCounts before = platform::gdi::LiveGdiObjects();
    {
        // The limit is two objects. The block ends the cache's life before the final count.
        FontCache cache(2);
        cache.CreateDC();
        const GdiObjectRef held = cache.GetFont(FontKey{0, 450, &cache});
        // Asks for 180 angles, 1 to 3581. The + 1 avoids angle 0, which the built-in font would
        // answer, and no angle equals the held 450.
        for (int32_t angle = 0; angle < 3600; angle += 20) (void)cache.GetFont(FontKey{0, angle + 1, &cache});
        // The held font and the latest of the others.
        EXPECT_EQ(cache.Objects().Count(), 2u);
        cache.ReleaseDC();
        cache.CreateDC();
    }
    EXPECT_EQ(platform::gdi::LiveGdiObjects(), before);
}

}  // namespace
