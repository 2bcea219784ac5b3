/*
 * Builds name trees in which a list record points to countries and each country to its states,
 * then checks how country and state entries find their record by number. An entry gets the name
 * file from its owner, follows the lists and reports twice the position of the matching record, or
 * -1. A found offset stays with the entry, while a failed search is repeated on the next call.
 * Rectangles come from the area database for countries and from the owner's ReadStateRect for
 * states.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/mapdb/areas/AreaTree.h"
#include "engine/mapdb/places/CountryEntry.h"
#include "engine/mapdb/places/INameIndexOwner.h"
#include "engine/mapdb/places/StateEntry.h"
#include "tests/engine/mapdb/areas/AreaFixture.h"

namespace {

using areatest::kDir;

using testsupport::AreaRecordDef;
using testsupport::AreaTreeWriter;

constexpr uint32_t kPageSize = 128;

// The country sits in the high byte and the state in the low one: country 49 and state 7 give 49 *
// 256 + 7 = 12551.
uint16_t StateNumber(uint16_t country, uint16_t state) { return static_cast<uint16_t>(country << 8 | state); }

using CountryList = std::vector<std::pair<std::string, std::vector<std::string>>>;

// A name file: the record at 0 lists the countries, each country record lists its states.
struct NameTree {
    AreaTreeWriter w{false, kPageSize};

    // Works in two passes, because a record's position is known only once everything before it is
    // laid out. The first pass adds each record with zeroed member slots of the final count, so
    // filling them in later changes no record size and moves nothing.
    explicit NameTree(const CountryList& countries) {
        const size_t list = w.Add({0, -1, 0, {}, "Countries", std::vector<uint32_t>(countries.size())});
        std::vector<std::pair<size_t, std::vector<size_t>>> at;
        for (const auto& [name, states] : countries) {
            at.push_back({w.Add({10, -1, 0, {}, name, std::vector<uint32_t>(states.size())}), {}});
            for (const std::string& state : states) at.back().second.push_back(w.Add({8, -1, 0, {}, state, {}}));
        }
        const std::vector<int32_t> positions = w.Positions();
        for (size_t i = 0; i < at.size(); ++i) {
            w.records[list].members[i] = static_cast<uint32_t>(positions[at[i].first]);
            for (size_t j = 0; j < at[i].second.size(); ++j) {
                w.records[at[i].first].members[j] = static_cast<uint32_t>(positions[at[i].second[j]]);
            }
        }
    }
    // The position of the n-th record named so (in file order).
    int32_t PositionOf(const std::string& name, int n = 0) const {
        const std::vector<int32_t> positions = w.Positions();
        for (size_t i = 0; i < w.records.size(); ++i) {
            // n counts down only on records whose name matches, since && skips the decrement for
            // the others; n = 1 therefore returns the second match.
            if (w.records[i].name == name && n-- == 0) return positions[i];
        }
        ADD_FAILURE() << name;
        return -1;
    }
    // Gives a reference into the writer's records so that a test can damage one before Build; with
    // equal names the first record is taken.
    AreaRecordDef& Record(const std::string& name) {
        for (AreaRecordDef& r : w.records) {
            if (r.name == name) return r;
        }
        throw std::out_of_range(name);
    }
};

// Supplies the entries with their name files. ReadStateRect logs the offset it is asked for and
// returns it as the first rectangle value, so a test can see both that a read took place and with
// which offset.
class FakeOwner : public INameIndexOwner {
public:
    const AreaDatabase* GetAreaDatabase() const override { return areas; }
    const AreaTree* GetCountryNameFile() const override { return &countries; }
    const AreaTree* GetStateNameFile() const override { return &states; }
    GeoRectMicro ReadStateRect(int32_t recordOffset) const override {
        stateReads.push_back(recordOffset);
        return {recordOffset, 1, 2, 3};
    }

    const AreaDatabase* areas = nullptr;
    AreaTree countries{false};
    AreaTree states{false};
    mutable std::vector<int32_t> stateReads;
};

class PlaceEntryTest : public areatest::AreaDatabaseTestBase {
protected:
    void OpenNames(AreaTree& tree, const NameTree& names, const std::wstring& file = L"Names.tre") {
        Write(file, names.w.Build());
        ASSERT_TRUE(tree.Open(cache_, kDir + L"\\" + file, false, kPageSize));
    }
    // Each call creates a fresh entry, so no offset kept by an earlier one can hide a failed
    // search.
    int32_t CountryOffset(uint16_t number) {
        return CountryEntry::Create(&owner_, L"", L"", number, 0)->GetRecordOffset();
    }
    int32_t StateOffset(uint16_t number) { return StateEntry::Create(&owner_, L"", L"", number, 0)->GetRecordOffset(); }

    FakeOwner owner_;
};

TEST_F(PlaceEntryTest, CountryRecordOffsetIsTwiceThePositionOfItsNumberedRecord) {
    // The numbers are not sorted, and "4" is a prefix of "48" and "49", so a match must cover the
    // whole name. With 128-byte pages "49" starts page 1, and its offset is 2 * 128 = 256.
    const NameTree names(CountryList{{"48", {}}, {"4", {}}, {"49", {}}, {"0", {}}});
    OpenNames(owner_.countries, names);
    for (const char* number : {"48", "4", "49", "0"}) {
        SCOPED_TRACE(number);
        ASSERT_GT(names.PositionOf(number), 0);
        EXPECT_EQ(CountryOffset(static_cast<uint16_t>(std::stoi(number))), 2 * names.PositionOf(number));
    }
    EXPECT_EQ(CountryOffset(50), -1);
    EXPECT_EQ(CountryOffset(49 | 0x100), -1);  // the whole number, not its low byte
}

TEST_F(PlaceEntryTest, AFoundOffsetIsKeptAndAMissingOneIsLookedForAgain) {
    OpenNames(owner_.countries, NameTree(CountryList{{"49", {}}}));
    const PlaceEntryPtr found = CountryEntry::Create(&owner_, L"", L"", 49, 0);
    const PlaceEntryPtr missing = CountryEntry::Create(&owner_, L"", L"", 50, 0);
    const int32_t offset = found->GetRecordOffset();
    ASSERT_GT(offset, 0);
    EXPECT_EQ(missing->GetRecordOffset(), -1);

    // In the first file "49" lies at 30 + 10 + 4 = 44, giving 88; here it lies at 160, which would
    // give 320. The entry that already found it must keep 88, while the one that failed now finds
    // "50" at 56 and gives 112.
    const NameTree more(CountryList{{"50", {}}, {"1", {}}, {"2", {}}, {"49", {}}});
    OpenNames(owner_.countries, more, L"More.tre");
    ASSERT_NE(2 * more.PositionOf("49"), offset);
    EXPECT_EQ(found->GetRecordOffset(), offset);
    EXPECT_EQ(missing->GetRecordOffset(), 2 * more.PositionOf("50"));

    owner_.countries.Close();
    EXPECT_EQ(found->GetRecordOffset(), offset);
    EXPECT_EQ(CountryOffset(49), -1);
}

TEST_F(PlaceEntryTest, StateIsLookedForOnlyUnderItsOwnCountry) {
    const std::string bavaria = std::to_string(StateNumber(49, 7));
    // A record with the same number listed under another country comes first in the file.
    const NameTree names(CountryList{{"48", {bavaria, std::to_string(StateNumber(48, 7))}},
                          {"49", {std::to_string(StateNumber(49, 3)), bavaria}},
                          {"50", {}}});
    OpenNames(owner_.states, names);
    const PlaceEntryPtr state = StateEntry::Create(&owner_, L"Bayern", L"Bavaria", StateNumber(49, 7), 2);
    // The second match is the one under 49, at position 292, so 584 is expected; the first match
    // in the file would give 256.
    const int32_t expected = 2 * names.PositionOf(bavaria, 1);
    EXPECT_EQ(state->GetRecordOffset(), expected);
    EXPECT_EQ(StateOffset(StateNumber(48, 7)), 2 * names.PositionOf(std::to_string(StateNumber(48, 7))));
    EXPECT_EQ(StateOffset(StateNumber(50, 7)), -1);
    EXPECT_EQ(StateOffset(StateNumber(51, 7)), -1);

    EXPECT_EQ(state->GetRect(), (GeoRectMicro{expected, 1, 2, 3}));
    EXPECT_EQ(owner_.stateReads, std::vector<int32_t>{expected});
    // Without a record offset the owner is not asked at all, so the log still holds one read.
    EXPECT_EQ(StateEntry::Create(&owner_, L"", L"", StateNumber(50, 7), 0)->GetRect(), GeoRectMicro{});
    EXPECT_EQ(owner_.stateReads.size(), 1u);

    EXPECT_EQ(state->GetDisplayName(), L"Bayern");
    EXPECT_EQ(state->GetSecondName(), L"Bavaria");
    EXPECT_EQ(state->GetNameCode(), 2);
    EXPECT_EQ(state->GetEntryNumber(), StateNumber(49, 7));
}

TEST_F(PlaceEntryTest, CountryRectangleComesFromTheAreaDatabase) {
    WriteMap(map_);  // country "49" with {-100, -200, 300, 400}
    ASSERT_TRUE(Open());
    const PlaceEntryPtr germany = CountryEntry::Create(&owner_, L"Deutschland", L"Germany", 49, 1);
    const PlaceEntryPtr other = CountryEntry::Create(&owner_, L"", L"", 48, 1);
    EXPECT_EQ(germany->GetRect(), GeoRectMicro{});  // no area database
    owner_.areas = &db_;
    EXPECT_EQ(germany->GetRect(), (GeoRectMicro{-100, -200, 300, 400}));
    EXPECT_EQ(other->GetRect(), GeoRectMicro{});
    EXPECT_EQ(CountryEntry::Create(nullptr, L"", L"", 49, 1)->GetRect(), GeoRectMicro{});
    EXPECT_EQ(CountryEntry::Create(nullptr, L"", L"", 49, 1)->GetRecordOffset(), -1);
}

TEST_F(PlaceEntryTest, DamagedCountryListsEndTheWalkWithoutAnOffset) {
    struct Case {
        const char* what;
        uint16_t number;
        std::function<void(NameTree&)> damage;
        bool found;
    };
    // The first member belongs to "48", so a bad position there ends the walk before the intact
    // "49" in third place is reached; a list that names itself is merely passed over. A length of
    // 30 + 10 + 8 keeps two of the three members and drops "49", and a length of 32 leaves its
    // name no room for the terminator.
    const Case cases[] = {
        {"intact", 49, [](NameTree&) {}, true},
        {"position past the file", 49, [](NameTree& t) { t.Record("Countries").members[0] = 0x7FFFFF00; }, false},
        {"negative position", 49, [](NameTree& t) { t.Record("Countries").members[0] = 0xFFFFFFFF; }, false},
        {"position in a page's unused rest", 49, [](NameTree& t) { t.Record("Countries").members[0] = kPageSize - 1; },
         false},
        {"list naming itself", 49, [](NameTree& t) { t.Record("Countries").members[0] = 0; }, true},
        {"list length cut before the last position", 49,
         [](NameTree& t) { t.Record("Countries").statedLength = 30 + 10 + 8; }, false},
        {"list longer than its page", 49, [](NameTree& t) { t.Record("Countries").statedLength = kPageSize + 1; },
         false},
        {"list record shorter than its fields", 49, [](NameTree& t) { t.Record("Countries").statedLength = 20; }, false},
        {"name without terminator", 49, [](NameTree& t) { t.Record("49").statedLength = 32; }, false},
        {"name only starts with the number", 49, [](NameTree& t) { t.Record("49").name = "49x"; }, false},
        {"name with a sign", 49, [](NameTree& t) { t.Record("49").name = "+49"; }, false},
        {"a text is no country 0", 0, [](NameTree& t) { t.Record("48").name = "Europe"; }, false},
        {"an empty name is no country 0", 0, [](NameTree& t) { t.Record("48").name = ""; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NameTree names(CountryList{{"48", {}}, {"50", {}}, {"49", {}}});
        c.damage(names);
        owner_.countries.Close();
        OpenNames(owner_.countries, names);
        const int32_t offset = CountryOffset(c.number);
        EXPECT_EQ(offset, c.found ? 2 * names.PositionOf("49") : -1);
    }
}

TEST_F(PlaceEntryTest, DamagedStateListsEndTheWalkWithoutAnOffset) {
    const std::string bavaria = std::to_string(StateNumber(49, 7));
    struct Case {
        const char* what;
        std::function<void(NameTree&)> damage;
        bool found;
    };
    const Case cases[] = {
        {"intact", [](NameTree&) {}, true},
        {"country naming itself and the list", [&](NameTree& t) {
             // The third member lengthens the record from 41 to 45 bytes. It starts at 81 and
             // still ends inside the 128-byte page, at 126, so the positions taken here stay
             // right.
             t.Record("49").members = {static_cast<uint32_t>(t.PositionOf("49")), 0,
                                       static_cast<uint32_t>(t.PositionOf(bavaria))};
         }, true},
        {"country naming only itself", [&](NameTree& t) {
             t.Record("49").members = {static_cast<uint32_t>(t.PositionOf("49"))};
         }, false},
        {"state position past the file", [](NameTree& t) { t.Record("49").members[0] = 0x40000000; }, false},
        {"country unreadable", [](NameTree& t) { t.Record("49").statedLength = kPageSize * 2; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // "12547" is state 3 of country 49 and is listed ahead of state 7, so a bad position in
        // member 0 ends the walk before the wanted state.
        NameTree names(CountryList{{"48", {}}, {"49", {"12547", bavaria}}});
        c.damage(names);
        owner_.states.Close();
        OpenNames(owner_.states, names);
        EXPECT_EQ(StateOffset(StateNumber(49, 7)), c.found ? 2 * names.PositionOf(bavaria) : -1);
    }
}

}  // namespace
