/*
 * Grows a street from one element to its connected parts and checks where the growth stops. The
 * fixture lays out a small row of roads plus decoys that each differ in one respect, and FakeAreas
 * supplies areas and postal codes from plain maps that a test may change between calls. Expand is
 * then run with different modes, with and without an area given to the expander. The last test
 * checks the name matching on its own.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/addressdb/elements/ElementNameMatch.h"
#include "engine/addressdb/elements/IStreetAreaSource.h"
#include "engine/addressdb/elements/StreetExpander.h"
#include "tests/engine/addressdb/StreetMapTestBase.h"

namespace {

// Areas and postal codes by element; containing areas by area (the same for levels 2 and 20).
class FakeAreas : public IStreetAreaSource {
public:
    std::map<int32_t, int32_t> areaOf;
    std::map<int32_t, std::wstring> postalOf;
    std::map<int32_t, std::vector<int32_t>> containing;
    std::map<int32_t, std::vector<int32_t>> related;
    // Counts the loads of the related list, so that a test can show when the expander asks for it
    // and that it does not ask twice.
    int relatedCalls = 0;

    int32_t GetElementAreaId(int32_t element) override {
        const auto it = areaOf.find(element);
        return it == areaOf.end() ? -1 : it->second;
    }
    std::vector<int32_t> GetAreasOfType(int32_t area, int) override {
        // The count check comes first because operator[] would add an empty entry for an unknown
        // area.
        std::vector<int32_t> out = containing.count(area) != 0 ? containing[area] : std::vector<int32_t>{};
        // Each list ends with -1, even for unrelated areas. If the expander took that for a common
        // area, A and C would count as neighbours and the restricted modes would return too much.
        out.push_back(-1);
        return out;
    }
    bool GetElementPostalCode(int32_t element, std::wstring& out) override {
        const auto it = postalOf.find(element);
        out = it == postalOf.end() ? std::wstring() : it->second;
        return it != postalOf.end();
    }
    bool GetRelatedAreas(int32_t area, std::vector<int32_t>& out) override {
        ++relatedCalls;
        out = related.count(area) != 0 ? related[area] : std::vector<int32_t>{};
        return !out.empty();
    }
};

class StreetExpanderTest : public StreetMapTestBase {
protected:
    // A street of three elements running east, with neighbours that must not join it and two
    // beyond its east end: one inside the 1000-millionths margin (900), one outside (1200).
    void SetUp() override {
        a_ = Road("~Lindenweg", {{0, 0}, {100, 0}});
        // The text before the tilde is a qualifier and the text after the slash a further name.
        // The element must still join by its middle part, Lindenweg.
        b_ = Road("Altstadt~Lindenweg/B27", {{100, 0}, {200, 0}});
        c_ = Road("~Lindenweg", {{200, 0}, {300, 0}});
        // Ten millionths make one unit here: from 300 to 390 is a gap of 900, inside the margin.
        // The next road starts at 570, 120 units past the end at 450, which makes 1200.
        near_ = Road("~Lindenweg", {{390, 0}, {450, 0}});
        Road("~Lindenweg", {{570, 10}, {600, 10}});
        // Touches A at the origin with the same name, so only its class keeps it out. The three
        // roads that follow differ in type code, in name and in distance.
        Road("~Lindenweg", {{0, 0}, {0, 100}}, kRoadCode, kRoadClass + 1);
        Road("~Lindenweg", {{100, 0}, {100, 100}}, 1092);
        Road("~Lindenstr", {{200, 0}, {200, 100}});
        Road("~Lindenweg", {{5000, 0}, {5100, 0}});
        // Of another class, so that they do not join the street either.
        point_ = Road("~Lindenweg", {{50, 50}}, 1050, 0, 't');
        area_ = Road("~Lindenweg", {{0, 0}, {100, 0}, {100, 100}, {0, 0}}, 1050, 0, 'y');
        unnamed_ = Road("", {{300, 0}, {300, 100}});
    }

    // Starts with an empty list and checks the return value itself, so the tests can compare the
    // returned ids directly.
    std::vector<int32_t> Expand(StreetExpander& expander, int32_t id, uint32_t mode, bool expected = true) {
        std::vector<int32_t> out;
        const std::wstring name = L"Lindenweg";
        EXPECT_EQ(expander.Expand(id, name.c_str(), name.size(), out, mode), expected);
        return out;
    }

    // A and B share area 10's neighbourhood and a postal code; C lies elsewhere.
    void SplitAreas() {
        areas_.areaOf = {{a_, 10}, {b_, 11}, {c_, 12}, {near_, 12}};
        areas_.postalOf = {{a_, L"10115"}, {b_, L"10115"}, {c_, L"10999"}, {near_, L"10999"}};
        areas_.containing = {{10, {100}}, {11, {100, 101}}, {12, {200}}};
    }

    int32_t a_ = 0, b_ = 0, c_ = 0, near_ = 0, point_ = 0, area_ = 0, unnamed_ = 0;
    FakeAreas areas_;
};

TEST_F(StreetExpanderTest, LineGrowsOverTouchingNamedRoadsOfItsClassWithinTheMargin) {
    // The set already holds an id, which must survive; the street's ids are added to it.
    std::set<int32_t> visited{1};
    StreetExpander expander(Open(), &visited, -1, &areas_);
    const std::vector<int32_t> expected{a_, b_, c_, near_};
    // The growth starts in the middle, at B, and runs both ways. A still comes first in the
    // result, and the last road is reached only through C.
    EXPECT_EQ(Expand(expander, b_, StreetExpander::kNameOnly), expected);
    EXPECT_EQ(visited, (std::set<int32_t>{1, a_, b_, c_, near_}));
}

TEST_F(StreetExpanderTest, PointsAreasAndMisses) {
    StreetExpander expander(Open(), nullptr, -1, &areas_);
    EXPECT_EQ(Expand(expander, point_, 0), std::vector<int32_t>{point_});
    EXPECT_EQ(Expand(expander, area_, 0), std::vector<int32_t>{area_});
    std::vector<int32_t> out{99};
    // An empty or null name is refused before the output is touched, so the 99 is still there
    // afterwards.
    EXPECT_FALSE(expander.Expand(a_, L"", 0, out, 0));
    EXPECT_FALSE(expander.Expand(a_, nullptr, 3, out, 0));
    EXPECT_EQ(out, std::vector<int32_t>{99});
    EXPECT_TRUE(Expand(expander, unnamed_, 0, false).empty());
    EXPECT_TRUE(Expand(expander, 9999, 0, false).empty());
    const std::wstring other = L"Lindenstr";
    // The starting element itself must bear the name. A road called Lindenstr exists in the map,
    // but A is not it.
    EXPECT_FALSE(expander.Expand(a_, other.c_str(), other.size(), out, 0));
}

TEST_F(StreetExpanderTest, ModesWithoutAnAreaRestrictByNeighbourhoodAndPostalCode) {
    SplitAreas();
    StreetExpander expander(Open(), nullptr, -1, &areas_);
    const std::vector<int32_t> westPart{a_, b_};
    EXPECT_EQ(Expand(expander, a_, StreetExpander::kRelatedArea), westPart);
    EXPECT_EQ(Expand(expander, a_, StreetExpander::kSamePostalCode), westPart);
    EXPECT_EQ(Expand(expander, a_, StreetExpander::kAreaAndPostalCode), westPart);
    // The code is changed while the expander lives, so the next calls must read it afresh. B then
    // drops out wherever postal codes count, and stays where only the area does.
    areas_.postalOf[b_] = L"10117";
    EXPECT_EQ(Expand(expander, a_, StreetExpander::kSamePostalCode), std::vector<int32_t>{a_});
    EXPECT_EQ(Expand(expander, a_, StreetExpander::kRelatedArea), westPart);
    EXPECT_EQ(Expand(expander, a_, StreetExpander::kAreaAndPostalCode), std::vector<int32_t>{a_});
}

TEST_F(StreetExpanderTest, WithAnAreaTheAreaListIsLoadedOnceAndModeZeroIsFree) {
    SplitAreas();
    // Area 10 lists only 11 as related. A lies in 10 itself and is still accepted below, so the
    // expander's own area belongs to the list too.
    areas_.related = {{10, {11}}};
    StreetExpander expander(Open(), nullptr, 10, &areas_);
    const std::vector<int32_t> whole{a_, b_, c_, near_};
    EXPECT_EQ(Expand(expander, a_, StreetExpander::kNameOnly), whole);
    // The name-only mode must not cost a load of the area list.
    EXPECT_EQ(areas_.relatedCalls, 0);
    const std::vector<int32_t> westPart{a_, b_};
    EXPECT_EQ(Expand(expander, a_, StreetExpander::kRelatedArea), westPart);
    // From C: its neighbours must lie in the expander's list, not in C's own area.
    EXPECT_EQ(Expand(expander, c_, StreetExpander::kRelatedArea), (std::vector<int32_t>{a_, b_, c_}));
    areas_.postalOf[b_] = L"10117";
    EXPECT_EQ(Expand(expander, a_, StreetExpander::kAreaAndPostalCode), std::vector<int32_t>{a_});
    // With an area, mode 2 asks for the area list only.
    EXPECT_EQ(Expand(expander, a_, StreetExpander::kSamePostalCode), westPart);
    // Four restricted calls came before this, from two different starting elements, and shared a
    // single load.
    EXPECT_EQ(areas_.relatedCalls, 1);
}

TEST_F(StreetExpanderTest, UnreadableNameTextGivesMinusTwo) {
    MapDatabase& db = Open();
    // The record is a local copy, so the changes to nameRef below do not reach the map.
    ElementType type = db.ReadElementType(a_);
    const std::wstring name = L"Lindenweg";
    EXPECT_EQ(MatchNameWord(db, type, name.c_str(), name.size()), 0);
    type.nameRef = -1;
    EXPECT_EQ(MatchNameWord(db, type, name.c_str(), name.size()), -2);
    // A reference far beyond the name data must give the same result as a negative one, not a read
    // outside it.
    type.nameRef = 0x7FFFE000;
    EXPECT_EQ(MatchNameWord(db, type, name.c_str(), name.size()), -2);
    std::wstring qualifier = L"kept";
    EXPECT_TRUE(MatchElementBaseName(db, b_, name, qualifier));
    // A match overwrites the caller's earlier text with the part before the tilde.
    EXPECT_EQ(qualifier, L"Altstadt");
    EXPECT_FALSE(MatchElementBaseName(db, unnamed_, name, qualifier));
    EXPECT_FALSE(MatchElementBaseName(db, 9999, name, qualifier));
}

}  // namespace
