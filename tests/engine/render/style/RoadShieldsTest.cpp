// Road-number shields: which route numbers a road's full name shows, by country and class.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/style/LabelPlacer.h"
#include "engine/render/style/RoadShields.h"

namespace {

// One road name with the pick it must give. Only the table test compares numbers and shieldClass;
// callers that check the result themselves pass L"" and 0.
struct ShieldCase {
    int32_t country;
    uint32_t roadClass;
    const wchar_t* fullName;
    const wchar_t* numbers;
    uint32_t shieldClass;
};

// Every class shown unless the case hides 1010. The pick into kept texts (reused from case
// to case, as the map layer keeps them) must give what a fresh pick gives.
ShieldNumbers Pick(const ShieldCase& c, bool hideFirst = false) {
    const auto shown = [&](uint32_t cls) { return !(hideFirst && cls == kShieldClassFirst); };
    ShieldNumbers fresh = PickShieldNumbers(c.fullName, c.country, c.roadClass, shown);
    // Static, so each pick starts with the texts of the one before; numbers not cleared in between
    // would differ from the fresh pick.
    static ShieldScratch scratch;
    static ShieldNumbers kept;
    PickShieldNumbers(c.fullName, c.country, c.roadClass, shown, scratch, kept);
    EXPECT_EQ(kept.numbers, fresh.numbers) << c.fullName;
    EXPECT_EQ(kept.roadClass, fresh.roadClass) << c.fullName;
    return fresh;
}

TEST(RoadShieldsTest, NumbersByCountryAndClass) {
    // A full name lists routes between slashes. With prefix A, "A 8/A 81/E41" keeps its first two,
    // and "AB 5" gives nothing because a letter follows the prefix. For country 49 the shield
    // class follows the number found, not the road class: I-95 asked as 1020 answers 1010, and
    // CA-1 asked as 1010 answers 1030.
    const ShieldCase cases[] = {
        {17, 1010, L"A 8/A 81/E41", L"A 8/A 81", 1010},
        {17, 1020, L"A 8/A 81/E41", L"", 1020},
        {17, 1010, L"AB 5", L"", 1010},
        {17, 1010, L"A-5", L"A-5", 1010},
        {17, 1010, L"A_5", L"A_5", 1010},
        {17, 1010, L"A 5", L"A 5", 1010},
        {17, 1010, L"A5", L"A5", 1010},
        {17, 1010, L"A", L"A", 1010},
        {17, 1010, L"X~A 3", L"A 3", 1010},
        {17, 1020, L"B 27/A 8", L"B 27", 1020},
        {19, 1010, L"E75/1", L"1", 1010},
        {19, 1010, L"Egnatia/1", L"", 1010},
        {49, 1020, L"I-95/US-1", L"95", 1010},
        {49, 1010, L"CA-1", L"1", 1030},
        {49, 1010, L"Main Street", L"", 1030},
        {10, 1010, L"HWY 401", L"HWY 401", 1010},
        {99, 1010, L"A 8/B 3", L"A 8", 1010},
        {17, 1040, L"A 8", L"A 8", 1040},  // no prefix for other classes: the whole segment
    };
    for (const ShieldCase& c : cases) {
        const ShieldNumbers picked = Pick(c);
        EXPECT_EQ(picked.numbers, c.numbers) << c.fullName;
        // Without a number there is no shield to colour, so the class is left unchecked.
        if (*c.numbers != 0) {
            EXPECT_EQ(picked.roadClass, c.shieldClass) << c.fullName;
        }
    }
    // With 1010 hidden at this scale the USA shows the next class's number.
    const ShieldNumbers usRoute = Pick({49, 1010, L"I-95/US-1", L"", 0}, true);
    EXPECT_EQ(usRoute.numbers, L"1");
    EXPECT_EQ(usRoute.roadClass, 1020u);
}

TEST(RoadShieldsTest, PrefixesAndColoursFallBackToGermany) {
    EXPECT_EQ(GetShieldPrefix(17, 1010), L"A");
    EXPECT_EQ(GetShieldPrefix(17, 1030), L"B");
    EXPECT_EQ(GetShieldPrefix(19, 1010), L"");
    EXPECT_EQ(GetShieldPrefix(10, 1020), L"AUT");
    EXPECT_EQ(GetShieldPrefix(77, 1010), L"A");
    EXPECT_EQ(GetShieldPrefix(77, 1020), L"B");
    EXPECT_EQ(GetShieldPrefix(17, 1100), L"");
    const ShieldColours motorway = GetShieldColours(77, 1010);
    EXPECT_EQ(motorway.box, 0xFF0000u);  // blue, 0x00BBGGRR
    EXPECT_EQ(motorway.text, 0xFFFFFFu);
    const ShieldColours national = GetShieldColours(17, 1020);
    // Red is the low byte: 0xFF red, 0xC8 green and no blue.
    EXPECT_EQ(national.box, 0x00C8FFu);  // yellow
    EXPECT_EQ(national.text, 0u);
    const ShieldColours none = GetShieldColours(17, 1100);
    EXPECT_EQ(none.box, 0u);
    EXPECT_EQ(none.text, 0u);
}

TEST(RoadShieldsTest, StateAbbreviationsInTableOrder) {
    EXPECT_EQ(FindStateAbbreviation(L"CA-1"), L"CA");
    EXPECT_EQ(FindStateAbbreviation(L"TX 71/CA 1"), L"CA");  // CA comes before TX in the table
    EXPECT_EQ(FindStateAbbreviation(L"C"), L"");
    // "Main" has the letters of MA and IN, but not both as capitals, so no code is found.
    EXPECT_EQ(FindStateAbbreviation(L"Main"), L"");
}

TEST(RoadShieldsTest, LongAndOddTextsAreSafe) {
    const std::wstring longText(1000, L'A');
    const std::wstring manyRoutes = [] {
        std::wstring t;
        // Every piece fits prefix A, so country 17 can keep all 200; the closing slash leaves an
        // empty last piece.
        for (int i = 0; i < 200; ++i) t += L"A " + std::to_wstring(i) + L"/";
        return t;
    }();
    // Zero, a negative and a very large country must not be used as a table position, and 7 is no
    // road class.
    for (const int32_t country : {17, 19, 49, 10, 0, -5, 1 << 30})
        for (const std::wstring& text : {longText, manyRoutes, std::wstring(L"~~//~"), std::wstring(L"E"),
                                         std::wstring(L"E1"), std::wstring()})
            for (const uint32_t cls : {1010u, 1020u, 1030u, 7u}) {
                const ShieldNumbers picked = Pick({country, cls, text.c_str(), L"", 0});
                EXPECT_LE(picked.numbers.size(), text.size() + 1);
            }
    // The text begins with the prefix A, but another letter follows it, as in "AB 5", so no number
    // is picked.
    EXPECT_EQ(Pick({17, 1010, longText.c_str(), L"", 0}).numbers, L"");
}

}  // namespace
