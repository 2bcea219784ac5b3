/*
 * Reads house number records through three functions: ReadHouseNumberRanges collects merged even
 * and odd ranges, FindHouseNumberAreas returns the cities of the groups that hold a number, and
 * GroupHasHouseNumber asks about one area. Ranges are half-open and step by two, so {10, 14} holds
 * 10 and 12. They feed HouseNumberEnumerator, which merges both parities in ascending order and
 * lists the numbers that begin with the typed digits; MakeCurrent comes first, then HasCurrent,
 * Current and Next.
 */
#include <gtest/gtest.h>

#include "engine/addressdb/results/HouseNumberEnumerator.h"
#include "engine/addressdb/results/IAddressEntry.h"
#include "engine/addressdb/streets/AreaRecordTable.h"
#include "engine/addressdb/streets/HouseNumberRanges.h"
#include "tests/engine/addressdb/StreetFilesTestBase.h"
#include "tests/support/writers/AreaRecordsWriter.h"
#include "tests/support/writers/HouseNumberRecordWriter.h"
#include "tests/support/writers/StreetListWriter.h"

namespace {

using testsupport::EncodeHouseNumberRecord;
using testsupport::HalvedRanges;
using testsupport::HouseNumberGroup;
using testsupport::HouseNumbers;
using testsupport::HouseNumberSubBlock;
using Ranges = std::vector<HouseNumberRange>;

class HouseNumberRangesTest : public StreetFilesTestBase {
protected:
    void SetUp() override {
        StreetFilesTestBase::SetUp();
        Write(L"AreaRecsFull.bin",
              testsupport::AreaRecordsWriter().Add(1, {10}).Add(2, {20, 21}).Add(3, {30}).Build());
        ASSERT_TRUE(areas_.Load(kFolder + L"AreaRecsFull.bin"));
    }
    // One record per street, in the order given; returns their offsets.
    std::vector<uint32_t> OpenRecords(const std::vector<std::vector<HouseNumberGroup>>& streets) {
        testsupport::StreetListWriter writer;
        std::vector<uint32_t> offsets;
        for (const auto& groups : streets) offsets.push_back(writer.Add(EncodeHouseNumberRecord(groups)));
        OpenList(L"CStreetHN.bin", writer.Build(), reader_);
        return offsets;
    }
    AreaRecordTable areas_;
    PagedDataFile reader_;
};

TEST_F(HouseNumberRangesTest, MergesRangesPerParity) {
    HouseNumberSubBlock one = HalvedRanges(false, {{5, 6}});
    one.countWidth = 0;  // no count: exactly one range
    HouseNumberSubBlock none = HalvedRanges(true, {});
    none.count = 0;  // K = 0: only the sub-block byte and the count
    // Stored values are halved: v stands for 2v in an even sub-block and 2v + 1 in an odd one, so
    // even {5, 7} is [10,14) and odd {0, 2} is [1,5). Touching ranges join, as in the first
    // street; the second keeps two because 14 is missing. The third street shows that merging also
    // crosses groups.
    const auto offsets = OpenRecords({
        {{1, 2, {HalvedRanges(false, {{5, 7}}), HalvedRanges(false, {{7, 10}})}}},  // [10,14) + [14,20)
        {{1, 2, {HalvedRanges(false, {{5, 7}, {8, 10}})}}},                  // [10,14), [16,20)
        {{1, 2, {none, one, HalvedRanges(true, {{0, 2}})}}, {2, 1, {HalvedRanges(true, {{1, 5}}), HalvedRanges(false, {{4, 6}})}}},
    });
    struct Case {
        Ranges even;
        Ranges odd;
    } const expected[] = {
        {{{10, 20}}, {}},
        {{{10, 14}, {16, 20}}, {}},
        {{{8, 12}}, {{1, 11}}},  // [10,12) from one range, [8,12) merged over it; odd [1,5) and [3,11)
    };
    for (size_t i = 0; i < offsets.size(); ++i) {
        Ranges even;
        Ranges odd;
        ASSERT_TRUE(ReadHouseNumberRanges(reader_, offsets[i], even, odd)) << i;
        EXPECT_EQ(even, expected[i].even) << i;
        EXPECT_EQ(odd, expected[i].odd) << i;
    }
}

TEST_F(HouseNumberRangesTest, FindsTheAreasOfANumber) {
    HouseNumberSubBlock hidden = HouseNumbers(false, {40});
    hidden.noLookup = true;
    const auto offsets = OpenRecords({{
        {1, 1, {HouseNumbers(true, {1, 3, 5}), HouseNumbers(false, {2, 4}), HouseNumbers(false, {4, 6})}},
        {2, 2, {HouseNumbers(false, {4, 8}), hidden}},
        {3, 1, {HouseNumbers(true, {3})}},
    }});
    struct Case {
        uint32_t number;
        std::vector<uint32_t> cities;
        uint32_t groups;
    } const cases[] = {
        {4, {10, 20, 21}, 2},  // two sub-blocks of area 1 hold 4: the group counts once
        {3, {10, 30}, 2},
        {7, {}, 0},
        {6, {10}, 1},
        {40, {}, 0},  // only in a sub-block kept out of lookups
    };
    for (const Case& c : cases) {
        // Stale values show that both outputs are reset, even for 7, which no group holds.
        std::vector<uint32_t> cities = {99};
        uint32_t groups = 99;
        ASSERT_TRUE(FindHouseNumberAreas(reader_, areas_, offsets[0], c.number, cities, groups)) << c.number;
        EXPECT_EQ(cities, c.cities) << c.number;
        EXPECT_EQ(groups, c.groups) << c.number;
    }
    bool found = false;
    // The return value tells only that the record could be read; found carries the answer. Number
    // 8 is in area 2 and not in area 1.
    ASSERT_TRUE(GroupHasHouseNumber(reader_, offsets[0], 8, 2, found));
    EXPECT_TRUE(found);
    ASSERT_TRUE(GroupHasHouseNumber(reader_, offsets[0], 8, 1, found));
    EXPECT_FALSE(found);
    ASSERT_TRUE(GroupHasHouseNumber(reader_, offsets[0], 5, 1, found));
    EXPECT_TRUE(found);

    // The enumerator still lists the hidden number.
    Ranges even;
    Ranges odd;
    ASSERT_TRUE(ReadHouseNumberRanges(reader_, offsets[0], even, odd));
    HouseNumberEnumerator numbers(true, 4, L"4", even, odd);
    ASSERT_TRUE(numbers.MakeCurrent());
    ASSERT_TRUE(numbers.HasCurrent());
    EXPECT_EQ(numbers.Current()->Name(), L"4");
    ASSERT_TRUE(numbers.Next());
    EXPECT_EQ(numbers.Current()->Name(), L"40");
    EXPECT_FALSE(numbers.Next());
}

// Packs numbers of one parity into ranges, joining neighbours two apart: {10, 12, 120} gives
// [10,14) and [120,122). The input must be ascending, since only the last range is compared.
Ranges Singles(const std::vector<uint32_t>& numbers) {
    Ranges out;
    for (uint32_t n : numbers) {
        if (!out.empty() && out.back().to == n) {
            out.back().to = n + 2;
        } else {
            out.push_back({n, n + 2});
        }
    }
    return out;
}

// Collects the numbers from the entries' first id word. A failed MakeCurrent yields 0xDEAD, which
// no expected list contains, so it cannot be mistaken for an empty walk.
std::vector<uint32_t> Walk(HouseNumberEnumerator& numbers) {
    std::vector<uint32_t> out;
    if (!numbers.MakeCurrent()) return {0xDEAD};
    while (numbers.HasCurrent()) {
        out.push_back(numbers.Current()->Id()[0]);
        if (!numbers.Next()) break;
    }
    EXPECT_FALSE(numbers.HasCurrent());
    EXPECT_EQ(numbers.Current().Get(), nullptr);
    return out;
}

// Reads a set of 256 bits in eight words: character c is bit c % 32 of word c / 32, so '1' (49) is
// bit 17 of word 1.
std::string Digits(const uint32_t* set) {
    std::string out;
    for (int c = 0; c < 256; ++c) {
        if (set[c / 32] & (1u << (c % 32))) out += static_cast<char>(c);
    }
    return out;
}

// A prefix is matched one length at a time: 1 covers 1, then 10 to 19, 100 to 199 and 1000 to
// 1999, which keeps the result ascending. The next digits are those right after the prefix: 10 and
// 101 give 0, 11 gives 1, 12 and 120 give 2.
TEST(HouseNumberEnumeratorTest, ListsNumbersByPrefixAndNextDigits) {
    struct Case {
        std::vector<uint32_t> even;
        std::vector<uint32_t> odd;
        std::wstring typed;
        std::vector<uint32_t> listed;
        std::string nextDigits;
    } const cases[] = {
        {{2, 4, 6, 8}, {1, 3, 5, 7, 9}, L"1", {1}, ""},
        {{2, 4, 6, 8}, {1, 3, 5, 7, 9}, L"", {1, 2, 3, 4, 5, 6, 7, 8, 9}, "123456789"},
        {{2, 4, 26}, {25, 27}, L"2", {2, 25, 26, 27}, "567"},
        {{10, 12, 120, 1000}, {11, 101, 1001}, L"1", {10, 11, 12, 101, 120, 1000, 1001}, "012"},
        {{0, 2}, {5}, L"0", {0}, ""},  // a typed 0 fills no next-digit set
        {{}, {}, L"", {}, ""},
    };
    for (const Case& c : cases) {
        // The words for characters 0 to 127 start full, so the expected sets prove that the
        // constructor clears them.
        uint32_t set[8] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0, 0, 0, 0};
        // Empty input and a typed 0 both give prefix 0; only the string tells them apart, listing
        // everything for the first and just 0 for the second.
        const uint32_t prefix = c.typed.empty() ? 0 : static_cast<uint32_t>(std::stoul(c.typed));
        HouseNumberEnumerator numbers(true, prefix, c.typed, Singles(c.even), Singles(c.odd), set);
        EXPECT_EQ(Digits(set), c.nextDigits) << std::string(c.typed.begin(), c.typed.end());
        EXPECT_EQ(Walk(numbers), c.listed) << std::string(c.typed.begin(), c.typed.end());
    }
}

TEST(HouseNumberEnumeratorTest, EntriesAndLimits) {
    HouseNumberEnumerator numbers(true, 12, L"12", Singles({12}), {});
    ASSERT_TRUE(numbers.MakeCurrent());
    const AddressEntryPtr entry = numbers.Current();
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->Name(), L"12");
    EXPECT_EQ(entry->AttributeA(), -1);
    EXPECT_EQ(entry->AttributeB(), 1);
    EXPECT_EQ(entry->AttributeC(), 0);
    EXPECT_EQ(entry->Id()[0], 12u);
    EXPECT_EQ(entry->Highlight()[0], 3u);  // two typed characters

    // Without numbers the enumerator starts exhausted.
    HouseNumberEnumerator unavailable(false, 1, L"1", Singles({1}), {});
    // MakeCurrent still has to succeed here, otherwise Walk would return 0xDEAD instead of an
    // empty list.
    EXPECT_EQ(Walk(unavailable), std::vector<uint32_t>{});

    // Widening past 32 bits ends the walk: 400000000 is listed, 4000000000 (window up to
    // 5000000000) is not.
    HouseNumberEnumerator large(true, 4, L"4", {{400000000u, 400000002u}, {4000000000u, 4000000002u}}, {{5, 7}});
    EXPECT_EQ(Walk(large), std::vector<uint32_t>{400000000u});
    uint32_t set[8] = {};
    // This range is empty because both its ends are 4294967295, and the prefix plus one no longer
    // fits in 32 bits.
    HouseNumberEnumerator limit(true, 4294967295u, L"4294967295", {}, {{4294967295u, 0xFFFFFFFF}}, set);
    EXPECT_EQ(Walk(limit), std::vector<uint32_t>{});
}

}  // namespace
