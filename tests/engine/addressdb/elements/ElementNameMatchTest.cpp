/*
 * Checks two ways of finding a street in an element's marked name text: MatchNameWordInText gives
 * the index of the name that equals the text, and MatchBaseName gives the words in front of the
 * base name.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/addressdb/elements/ElementNameMatch.h"

namespace {

int Match(const std::wstring& nameText, const std::wstring& text) {
    return MatchNameWordInText(nameText, text.c_str(), text.size());
}

// The index counts names from 0, and -1 means no match. Berlin~Hauptstr counts as one name, so
// Hauptstr gives 0, whereas B in ~A~B gives 1.
TEST(ElementNameMatchTest, NameIndexOfTheWholeNameThatEqualsTheText) {
    const struct {
        const wchar_t* nameText;
        const wchar_t* text;
        int index;
    } cases[] = {
        {L"~Main/B27", L"B27", 1},
        {L"~Main/B27", L"Mai", -1},
        {L"~Main/B27", L"Main", 0},
        {L"Berlin~Hauptstr", L"~Hauptstr", 0},
        {L"Berlin~Hauptstr", L"Hauptstr", 0},
        {L"~A\\~B", L"B", 1},
        {L"~A~B", L"B", 1},
        {L"~A\\B/C", L"C", 2},
        // The first hit runs on into a letter; the search goes on to the whole name.
        {L"~Ringstr\\Ring", L"Ring", 1},
        {L"~Ringstr", L"Ring", -1},
        // A base flag must start a base name, not a place name.
        {L"~Ulm~Hauptstr", L"~Ulm", 0},
        {L"", L"Ring", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(Match(c.nameText, c.text), c.index) << c.nameText << " / " << c.text;
}

TEST(ElementNameMatchTest, LongNameTextIsMatchedWithinItsBounds) {
    std::wstring nameText = L"~" + std::wstring(3990, L'a') + L"/B27";
    EXPECT_EQ(Match(nameText, L"B27"), 1);
    // One letter more than the run of 3990, so the comparison fails at the slash.
    EXPECT_EQ(Match(nameText, std::wstring(3991, L'a')), -1);
    // The text itself ends at the name text's end: no reading past it.
    EXPECT_EQ(Match(nameText, L"B27x"), -1);
    EXPECT_EQ(MatchNameWordInText(nameText, nullptr, 0), -1);
}

// Without words in front of the marker the qualifier is the street itself, as for ~Paix/B7. In
// Neustadt~Paixhof\Altstadt~Paix the first name runs on after Paix, so the second one supplies
// Altstadt.
TEST(ElementNameMatchTest, BaseNameGivesTheStreetNameOrThePlaceInFrontOfIt) {
    const struct {
        const wchar_t* elementText;
        const wchar_t* street;
        bool found;
        const wchar_t* qualifier;
    } cases[] = {
        {L"Rue de la ~Paix", L"Paix", true, L"Rue de la "},
        {L"~Paix/B7", L"Paix", true, L"Paix"},
        {L"~Paixhof", L"Paix", false, L"unchanged"},
        {L"~Ring/B3\\Altstadt~Paix", L"Paix", true, L"Altstadt"},
        {L"Neustadt~Paixhof\\Altstadt~Paix", L"Paix", true, L"Altstadt"},
        {L"/B7\\~Paix", L"Paix", true, L"Paix"},
    };
    for (const auto& c : cases) {
        // Set anew for each case, so a miss shows that the output was left alone.
        std::wstring qualifier = L"unchanged";
        EXPECT_EQ(MatchBaseName(c.elementText, c.street, qualifier), c.found) << c.elementText;
        EXPECT_EQ(qualifier, c.qualifier) << c.elementText;
    }
}

}  // namespace
