// Country keys, driving side, road letters, street and intersection names.
#include <gtest/gtest.h>

#include "engine/guidance/rules/CountryRules.h"
#include "tests/support/MapFixture.h"

namespace {

class CountryRulesTest : public ::testing::Test {
protected:
    // The map is shared with the fixture, while the properties belong to the returned object; a
    // case can hold several rule sets over one map.
    CountryRules Rules(const GuidanceTextMap& properties = {}) {
        CountryRules rules;
        rules.SetMapDatabase(fixture_.Map());
        rules.SetProperties(properties);
        return rules;
    }
    MapFixture fixture_;
};

TEST_F(CountryRulesTest, CountryKeysAndDrivingSide) {
    fixture_.Add(1, 1030, MapFixture::kEngland);
    fixture_.Add(2, 1030, 2);
    // Country 99 has no key of its own and comes out as Germany below.
    fixture_.Add(3, 1030, 99);
    fixture_.Add(4, 1030, MapFixture::kUsa);
    const CountryRules rules = Rules({{L"England.Drivingside", L"Left"}});
    const std::pair<int32_t, const wchar_t*> countries[] = {{1, L"England"}, {2, L"Germany"}, {3, L"Germany"}, {4, L"USA"}};
    for (const auto& [id, key] : countries) {
        std::wstring out;
        ASSERT_TRUE(rules.GetCountryName(id, out)) << id;
        EXPECT_EQ(out, key) << id;
    }
    std::wstring side;
    ASSERT_TRUE(rules.GetDrivingSide(1, side));
    EXPECT_EQ(side, L"Left");
    // No USA.Drivingside property is given, so this shows the default, Right.
    ASSERT_TRUE(rules.GetDrivingSide(4, side));
    EXPECT_EQ(side, L"Right");

    // Missing elements leave the output as it was.
    side = L"kept";
    EXPECT_FALSE(rules.GetDrivingSide(77, side));
    EXPECT_FALSE(rules.GetCountryName(0, side));
    EXPECT_EQ(side, L"kept");
    // Without a map database even an id that exists in the fixture is not found.
    EXPECT_FALSE(CountryRules().GetCountryName(1, side));
}

TEST_F(CountryRulesTest, RoadLetters) {
    const std::vector<std::wstring> names = {L"Hauptstrasse", L"B 27"};
    // Type 1010 gives A whatever the name or country, here an unknown country and a name without a
    // number.
    fixture_.Add(1, 1010, 99).names = {L"Anything"};
    fixture_.Add(2, 1030).names = names;
    fixture_.Add(3, 1060).names = names;
    fixture_.Add(4, 1030, MapFixture::kEngland).names = names;
    fixture_.Add(5, 1030, MapFixture::kUsa).names = names;
    // The prefix "B " is found in the second name, "B 27", so element 2 gets B. Element 3 has the
    // same names but type 1060 and gets S; England has no prefix and the USA an empty one, so both
    // get S as well.
    const CountryRules rules = Rules({{L"Germany.RoadB", L"B "}, {L"USA.RoadB", L""}});
    const std::pair<int32_t, const wchar_t*> cases[] = {{1, L"A"}, {2, L"B"}, {3, L"S"}, {4, L"S"}, {5, L"S"}};
    for (const auto& [id, letter] : cases) {
        std::wstring out;
        ASSERT_TRUE(rules.GetRoadLetter(id, out)) << id;
        EXPECT_EQ(out, letter) << id;
    }
    std::wstring out = L"old";
    EXPECT_FALSE(rules.GetRoadLetter(9, out));
    // Unlike the name and driving side queries, a failed letter query clears the output.
    EXPECT_EQ(out, L"");
    EXPECT_FALSE(CountryRules::IsMajorRoadType(1010));
    EXPECT_TRUE(CountryRules::IsMajorRoadType(1050));
    EXPECT_FALSE(CountryRules::IsMajorRoadType(1060));
}

TEST_F(CountryRulesTest, StreetNameFallsBackToKindTwo) {
    // The kind 1 name exists but its text is empty, so the search goes on to kind 2 and finds
    // Ringweg.
    fixture_.Add(1, 1030).nameIds = {{1, {10}}, {2, {20}}};
    // An id of -1 counts as no name, which leads to kind 2 as well.
    fixture_.Add(2, 1030).nameIds = {{1, {-1}}, {2, {21}}};
    fixture_.Add(3, 1030).nameIds = {{1, {11}}};
    fixture_.Add(4, 1030);
    fixture_.SetNameText(10, L"");
    fixture_.SetNameText(20, L"Ringweg");
    fixture_.SetNameText(21, L"");
    fixture_.SetNameText(11, L"Hauptstrasse");
    const CountryRules rules = Rules();
    std::wstring out;
    ASSERT_TRUE(rules.GetStreetName(1, out));
    EXPECT_EQ(out, L"Ringweg");
    ASSERT_TRUE(rules.GetStreetName(3, out));
    EXPECT_EQ(out, L"Hauptstrasse");
    out = L"x";
    ASSERT_TRUE(rules.GetStreetName(2, out));  // a kind-2 name is taken even when empty
    EXPECT_EQ(out, L"");
    // Element 4 has no name ids at all: the call fails and the output is left alone.
    out = L"kept";
    EXPECT_FALSE(rules.GetStreetName(4, out));
    EXPECT_EQ(out, L"kept");
}

TEST_F(CountryRulesTest, IntersectionNameNeedsTheBitAndIsCut) {
    FakeGuidanceElement& road = fixture_.Add(1, 1030);
    // The road needs both this bit and a crossing whose box meets its own. Element 2 has the box
    // without the bit, element 4 the bit without a crossing near it, and both fail.
    road.attributes = CountryRules::kPartOfIntersectionBit;
    road.box = {10.0f, 50.0f, 10.1f, 50.1f};
    fixture_.Add(2, 1030).box = road.box;  // no bit
    FakeGuidanceElement& crossing = fixture_.Add(3, 921);
    // Overlaps the road's box between 10.05 and 10.1 in x and between 50.05 and 50.1 in y.
    crossing.box = {10.05f, 50.05f, 10.2f, 50.2f};
    crossing.displayName = std::wstring(200, L'K');
    FakeGuidanceElement& lonely = fixture_.Add(4, 1030);
    lonely.attributes = CountryRules::kPartOfIntersectionBit;
    lonely.box = {20.0f, 20.0f, 20.1f, 20.1f};
    const CountryRules rules = Rules();

    BoundedText<65> name;
    ASSERT_TRUE(rules.GetIntersectionName(1, name));
    // The 200 characters are cut to 64, one less than the 65 of the BoundedText.
    EXPECT_EQ(name.str(), std::wstring(64, L'K'));
    name = L"kept";
    EXPECT_FALSE(rules.GetIntersectionName(2, name));
    EXPECT_FALSE(rules.GetIntersectionName(4, name));
    EXPECT_EQ(name.str(), L"kept");
}

TEST_F(CountryRulesTest, CopiesKeepTheirOwnProperties) {
    fixture_.Add(1, 1030, MapFixture::kEngland);
    CountryRules rules = Rules({{L"England.Drivingside", L"Left"}});
    const CountryRules copy = rules;
    // Must come after the copy is taken: the copy still answers Left, while the original falls
    // back to Right. Properties shared between the two would make the first check fail.
    rules.SetProperties({});
    std::wstring side;
    ASSERT_TRUE(copy.GetDrivingSide(1, side));
    EXPECT_EQ(side, L"Left");
    ASSERT_TRUE(rules.GetDrivingSide(1, side));
    EXPECT_EQ(side, L"Right");
}

}  // namespace
