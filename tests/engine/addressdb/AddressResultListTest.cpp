/*
 * Checks how StreetResultList and CityResultList turn a search cursor's results into address
 * entries and how the walk over them ends. ScriptedCursor stands in for the real search, and
 * Result and Cursor build its input. The calls run in a fixed order: FetchCurrent first, then
 * HasCurrent or Current, then Next, which returns false both at the end and after a failed read.
 */
#include <gtest/gtest.h>

#include "engine/addressdb/results/CityResultList.h"
#include "engine/addressdb/results/StreetResultList.h"
#include "engine/addressdb/results/IAddressEntry.h"
#include "foundation/errors/ErrorInfo.h"

namespace {

// A cursor over a fixed run of results; `failAt` makes that Next report a read failure.
class ScriptedCursor final : public NameSearchCursor {
public:
    explicit ScriptedCursor(std::vector<NameSearchResult> results, size_t failAt = SIZE_MAX)
        : results_(std::move(results)), failAt_(failAt) {}
    // Returns false only at failAt; stepping past the last result still returns true, so the end
    // shows through IsValid alone. With one result, the first Next moves to position 1, returns
    // true and leaves the cursor invalid.
    bool Next() override {
        ++position_;
        return position_ != failAt_;
    }
    NameSearchResultPtr GetCurrent() const override {
        if (!IsValid()) return nullptr;
        return NameSearchResultPtr(new NameSearchResult(results_[position_]));
    }
    bool IsValid() const override { return position_ < results_.size() && position_ != failAt_; }

private:
    std::vector<NameSearchResult> results_;
    size_t failAt_;
    size_t position_ = 0;
};

// The values differ so that an entry reading the wrong field shows up: 200, 1 and 0 become
// attributes A, B and C, and 7 and 1007 become a street's two id words.
NameSearchResult Result(const wchar_t* name, uint32_t value) {
    NameSearchResult r;
    r.name = name;
    r.recordValue = value;
    r.thirdAttribute = 200;
    r.noneFlag = 1;
    r.priorityFlag = 0;
    r.recordInBlock = 7;
    r.recordInIndex = 1007;
    for (int i = 0; i < NameSearchResult::kMatchValueCount; ++i) r.matchValues[i] = 0x100u + i;
    return r;
}

NameSearchCursorPtr Cursor(std::vector<NameSearchResult> results, size_t failAt = SIZE_MAX) {
    return NameSearchCursorPtr(new ScriptedCursor(std::move(results), failAt));
}

TEST(AddressResultListTest, EntriesTakeTheirFieldsFromTheResult) {
    StreetResultList streets(Cursor({Result(L"Hauptstraße", 44)}));
    ASSERT_TRUE(streets.FetchCurrent());
    AddressEntryPtr street = streets.Current();
    ASSERT_TRUE(street);
    EXPECT_EQ(street->Name(), L"Hauptstraße");
    EXPECT_EQ(street->AttributeA(), 200);
    EXPECT_EQ(street->AttributeB(), 1);
    EXPECT_EQ(street->AttributeC(), 0);
    EXPECT_EQ(street->Id()[0], 7u);
    EXPECT_EQ(street->Id()[1], 1007u);
    for (int i = 0; i < IAddressEntry::kHighlightWords; ++i) EXPECT_EQ(street->Highlight()[i], 0x100u + i);

    NameSearchResult priority = Result(L"Ulm", 0x2A);
    priority.priorityFlag = 1;
    priority.noneFlag = 0;
    CityResultList cities(Cursor({priority}));
    ASSERT_TRUE(cities.FetchCurrent());
    AddressEntryPtr city = cities.Current();
    ASSERT_TRUE(city);
    EXPECT_EQ(city->Name(), L"Ulm");
    EXPECT_EQ(city->AttributeB(), 0);
    EXPECT_EQ(city->AttributeC(), 1);
    // A city's first id word is the record value, 0x2A here, and not the 7 from recordInBlock that
    // a street uses.
    EXPECT_EQ(city->Id()[0], 0x2Au);
}

TEST(AddressResultListTest, WalkEndsWhenTheCursorDoes) {
    CityResultList one(Cursor({Result(L"A", 1)}));
    ASSERT_TRUE(one.FetchCurrent());
    EXPECT_TRUE(one.HasCurrent());
    EXPECT_FALSE(one.Next());
    EXPECT_FALSE(one.HasCurrent());
    EXPECT_EQ(one.Current().Get(), nullptr);
    // Calling Next on a finished list is allowed and keeps returning false.
    EXPECT_FALSE(one.Next());

    StreetResultList two(Cursor({Result(L"A", 1), Result(L"B", 2)}));
    ASSERT_TRUE(two.FetchCurrent());
    ASSERT_TRUE(two.Next());
    EXPECT_EQ(two.Current()->Name(), L"B");
    EXPECT_FALSE(two.Next());

    StreetResultList none(Cursor({}));
    EXPECT_TRUE(none.FetchCurrent());  // an empty search succeeds with no entry
    EXPECT_FALSE(none.HasCurrent());

    StreetResultList failing(Cursor({Result(L"A", 1), Result(L"B", 2)}, 1));
    ASSERT_TRUE(failing.FetchCurrent());
    EXPECT_FALSE(failing.Next());  // the cursor's read failed
    EXPECT_FALSE(failing.HasCurrent());
}

}  // namespace
