/*
 * Checks the text lines that CTargetFormatter writes for a target: their order, how the parts are
 * joined and which lines are left out when the limit is small. MakeTarget builds a chain of search
 * results and puts its leaf into a target; Lines runs the formatter on it and returns the entries
 * as UTF-8 strings. The language is loaded in SetUp because fixed texts such as 340 to 342 are
 * looked up by number.
 */
#include "app/formatters/target/CTargetFormatter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shell/CFormatter.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "engine/routing/targets/ITarget.h"
#include "engine/routing/targets/Target.h"
#include "foundation/lists/StringList.h"
#include "tests/support/formatters/FormatterKit.h"
#include "tests/support/writers/LanguageFileWriter.h"

namespace {

// One level of a result chain. The second text is stored as the result's info text, such as a
// street with its house number; null means that none is set.
struct Element {
    int kind;
    const wchar_t* name;
    const wchar_t* secondText = nullptr;
};

class TargetFormatterTest : public testsupport::FormatterKitTest {
protected:
    void SetUp() override {
        FormatterKitTest::SetUp();
        LoadLanguage(testsupport::LanguageFileWriter().NumberedLines("T", 1047));
    }
    // A target over a result chain, root first; country carries the country ID.
    static ITargetPtr MakeTarget(const std::vector<Element>& chain, int countryId = 0, int kind = ITarget::kPlace) {
        GeoResultPtr leaf;
        for (const Element& element : chain) {
            GeoResultPtr result(new GeoResult(element.kind));
            result->SetName(element.name);
            if (element.secondText != nullptr) result->SetInfoText(element.secondText);
            // The ID is stored only on a country element, so a chain without one carries no ID
            // even if the caller passes it.
            if (element.kind == GeoResult::kCountry && countryId != 0) {
                result->GetAttributes()->SetInt(ResultAttributes::kCountryCode, countryId);
            }
            if (leaf) result->SetParent(leaf);
            leaf = result;
        }
        ITargetPtr target = Target::Create(nullptr);
        target->SetKind(kind, nullptr);
        // An empty chain leaves the target without a search result, a case of its own that must
        // give no lines.
        if (leaf) target->SetSearchResult(leaf);
        return target;
    }
    static std::vector<std::string> Lines(const ITargetPtr& target, int maxLines) {
        CTargetFormatter formatter(target);
        // Each call needs a new list, because GetEntries throws on one that already has entries.
        StringList list;
        formatter.GetEntries(list, maxLines);
        std::vector<std::string> lines;
        for (auto it = list.Begin(); it.IsValid(); it.Next()) lines.emplace_back(it.Get().GetUtf8());
        return lines;
    }
    using Lines_t = std::vector<std::string>;
};

TEST_F(TargetFormatterTest, TheCurrentPositionShowsItsCoordinates) {
    ITargetPtr target = Target::Create(nullptr);
    // The first value is the longitude. Both values are exact as floats, so the six printed
    // decimals are certain.
    GeoPoint at{11.5f, 48.125f};
    ASSERT_TRUE(target->SetKind(ITarget::kCurrentPosition, &at));
    EXPECT_EQ(Lines(target, 5), (Lines_t{Text(340), "Long: 11.500000, Lat: 48.125000"}));
    EXPECT_EQ(Lines(target, 1), (Lines_t{Text(340)}));
    // Long coordinates are cut to what the line held.
    GeoPoint far{-179.5f, -89.5f};
    ASSERT_TRUE(target->SetKind(ITarget::kCurrentPosition, &far));
    EXPECT_EQ(Lines(target, 5), (Lines_t{Text(340), "Long: -179.500000, Lat: -89.500"}));

    // Without a point, text 341 takes the place of the coordinates.
    ITargetPtr nowhere = Target::Create(nullptr);
    ASSERT_TRUE(nowhere->SetKind(ITarget::kCurrentPosition, nullptr));
    EXPECT_EQ(Lines(nowhere, 5), (Lines_t{Text(340), Text(341)}));
}

TEST_F(TargetFormatterTest, HomeAndFavouritesLeadWithTheirMarks) {
    ITargetPtr home = MakeTarget({{0, L"Germany"}, {8, L"Berlin"}}, 49, 1);
    // A target of kind 1 shows text 342 first and not its own name; the place follows if the limit
    // allows it.
    home->SetName(L"My home");
    EXPECT_EQ(Lines(home, 1), (Lines_t{Text(342)}));
    EXPECT_EQ(Lines(home, 2), (Lines_t{Text(342), "Berlin"}));

    ITargetPtr favourite = MakeTarget({{0, L"Germany"}, {8, L"Berlin"}}, 49);
    favourite->SetName(L"Office");
    // A comment puts a star in front of the name, and setting the comment back to null takes it
    // away.
    favourite->SetComment(L"note");
    EXPECT_EQ(Lines(favourite, 1), (Lines_t{"*Office"}));
    favourite->SetComment(nullptr);
    EXPECT_EQ(Lines(favourite, 1), (Lines_t{"Office"}));
}

TEST_F(TargetFormatterTest, AddressLinesFillUpToTheLimit) {
    const std::vector<Element> chain = {
        {0, L"Germany"}, {2, L"Bavaria"}, {5, L"80331"}, {8, L"Munich"}, {16, L"Main Street", L"Main Street 5"}};
    // With country ID 48 the place stands before the street, and the street with its number before
    // the postal code. The target's own name takes the first of the allowed lines, so a limit of 3
    // leaves room for just the two address lines.
    ITargetPtr target = MakeTarget(chain, 48);
    target->SetName(L"Shop");
    EXPECT_EQ(Lines(target, 3), (Lines_t{"Shop", "Munich Main Street", "Main Street 5 80331"}));
    EXPECT_EQ(Lines(target, 5), (Lines_t{"Shop", "Munich Main Street", "Main Street 5 80331", "Germany"}));
    // The state line appears only while this core flag is set, and then stands before the country.
    app.core->federalStates = true;
    EXPECT_EQ(Lines(target, 5), (Lines_t{"Shop", "Munich Main Street", "Main Street 5 80331", "Bavaria", "Germany"}));
    // One line left: the country, not the state.
    EXPECT_EQ(Lines(target, 4), (Lines_t{"Shop", "Munich Main Street", "Main Street 5 80331", "Germany"}));
    EXPECT_TRUE(Lines(target, 0).empty());
    // Country 49 writes the number first.
    ITargetPtr german = MakeTarget(chain, 49);
    // No name was set on this target, so the address starts on the first line. Both pairs are
    // turned round compared with ID 48: street before place, and postal code before the street
    // with its number.
    EXPECT_EQ(Lines(german, 2), (Lines_t{"Main Street Munich", "80331 Main Street 5"}));
}

TEST_F(TargetFormatterTest, PlaceAndStreetVariants) {
    // No country ID is passed for these chains. In the first row the name Usa still comes out as
    // USA, and the space after Elm 3 is the separator left over from the missing postal code. In
    // the museum row neither the town nor the info text is shown.
    const struct {
        std::vector<Element> chain;
        Lines_t lines;
    } cases[] = {
        // A place with a district and no kind-16 name; the street keeps its separator
        // when there is no postal code.
        {{{0, L"Usa"}, {8, L"Springfield"}, {11, L"North", L"Elm 3"}}, {"Springfield - North", "Elm 3 ", "USA"}},
        // Kind 9 without kind 8: the kind-17 name stands for the place.
        {{{9, L"Village"}, {17, L"Lane", L"Lane 1"}}, {"Lane", "Lane 1 "}},
        {{{6, L"County"}, {9, L"Village"}}, {"Village", "County"}},
        // A POI shows its own name; kind 10 when there is no place.
        {{{8, L"Town"}, {15, L"Museum", L"Museum Rd"}}, {"Museum"}},
        {{{10, L"Harbour"}}, {"Harbour"}},
        {{}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(Lines(MakeTarget(c.chain), 5), c.lines);
    // A null target gives no lines whatever the limit leaves room for.
    EXPECT_TRUE(Lines(ITargetPtr(), 5).empty());
}

TEST_F(TargetFormatterTest, ANonEmptyListIsRefused) {
    CTargetFormatter formatter(MakeTarget({{8, L"Town"}}));
    StringList list;
    list.PushBack(CGUIString("old"));
    // The refusal is an exception with this exact text, line break included. It comes before
    // anything is added, so the old entry is still the only one.
    EXPECT_EQ(ThrownText([&] { formatter.GetEntries(list, 3); }),
              "CTargetFormatter::GetEntries: Got a non-empty list to be filled.\n");
    EXPECT_EQ(list.GetCount(), 1);
}

}  // namespace
