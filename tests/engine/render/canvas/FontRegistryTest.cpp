/*
 * Tests how the font registry hands out numbers for font descriptions and how it looks them up
 * again, along with its built-in fonts and colours. Each test starts with a new registry, since
 * numbers depend on what was registered before.
 */
#include <gtest/gtest.h>

#include "engine/render/canvas/FontRegistry.h"

namespace {

using platform::gdi::LogFont;

// Copies the name without its terminator, so the rest of the array keeps LogFont's initial values.
// The name must be shorter than lfFaceName.
LogFont Face(const char16_t* name, int32_t height) {
    LogFont font;
    for (int i = 0; name[i] != 0; ++i) font.lfFaceName[i] = name[i];
    font.lfHeight = height;
    return font;
}

TEST(FontRegistryTest, NumbersStartAtThreeAndEqualDescriptionsShareOne) {
    FontRegistry registry;
    EXPECT_EQ(registry.Register(Face(u"Sans", -13)), 3);
    EXPECT_EQ(registry.Register(Face(u"Sans", -13)), 3);
    EXPECT_EQ(registry.Register(Face(u"Sans", -14)), 4);
    EXPECT_EQ(registry.Register(Face(u"Serif", -13)), 5);
    // 2 lies between the built-in fonts and the first registered number, and 6 is one past the
    // last.
    EXPECT_EQ(registry.Get(2), nullptr);
    EXPECT_EQ(registry.Get(6), nullptr);
    ASSERT_NE(registry.Get(4), nullptr);
    EXPECT_EQ(registry.Get(4)->lfHeight, -14);
}

TEST(FontRegistryTest, BuiltInFontsAndColoursNeedNoRegistration) {
    FontRegistry registry;
    const LogFont* regular = registry.Get(0);
    const LogFont* bold = registry.Get(1);
    ASSERT_NE(regular, nullptr);
    ASSERT_NE(bold, nullptr);
    EXPECT_EQ(std::u16string(regular->lfFaceName), u"Microsoft Sans Serif");
    EXPECT_EQ(regular->lfWeight, 400);
    EXPECT_EQ(bold->lfWeight, 700);
    EXPECT_EQ(regular->lfHeight, 0);
    EXPECT_EQ(registry.GetColour1(), 0x3C3C3Cu);
    EXPECT_EQ(registry.GetColour2(), 0xDCDCDCu);
    registry.SetRegular(Face(u"Other", -9));
    registry.SetColour1(7);
    // Restores both the replaced font and the replaced colour.
    registry.ResetDefaults();
    EXPECT_EQ(std::u16string(registry.Get(0)->lfFaceName), u"Microsoft Sans Serif");
    EXPECT_EQ(registry.GetColour1(), 0x3C3C3Cu);
}

TEST(FontRegistryTest, BytesAfterTheFaceNameTerminatorMakeAnotherFont) {
    FontRegistry registry;
    LogFont a = Face(u"Sans", -13);
    LogFont b = a;
    // "Sans" ends at index 4, so a comparison as strings would find a and b equal. Different
    // numbers show that the characters behind the terminator count as well.
    b.lfFaceName[20] = u'x';
    const int32_t first = registry.Register(a);
    const int32_t second = registry.Register(b);
    EXPECT_NE(first, second);
    EXPECT_EQ(registry.Get(second)->lfFaceName[20], u'x');
}

}  // namespace
