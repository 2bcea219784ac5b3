/*
 * Checks the decoding of packed id lists and lookups in them. A list stores a base and deltas, and
 * a parallel list behind it holds the value for each id; DecodeCrossings returns the ids, while
 * FindInList locates a key and returns the value at the same position. ListCases holds the
 * expected results for both, and its records share one file, so each is read at its own offset.
 * The remaining tests cover empty lists, a file whose format byte changes the decoding, and areas
 * expanded to cities through AreaRecordTable.
 */
#include <gtest/gtest.h>

#include "engine/addressdb/streets/AreaRecordTable.h"
#include "engine/addressdb/streets/PackedIdList.h"
#include "tests/engine/addressdb/StreetFilesTestBase.h"
#include "tests/support/writers/AreaRecordsWriter.h"
#include "tests/support/writers/PackedIdListWriter.h"
#include "tests/support/writers/PagedDataWriter.h"
#include "tests/support/writers/StreetListWriter.h"

namespace {

using testsupport::PackedIdList;
using testsupport::StreetListWriter;

constexpr uint32_t kNotFound = 0xFFFFFFFF;

struct Lookup {
    uint32_t key;
    uint32_t value;  // kNotFound: not in the list
};

struct ListCase {
    const char* name;
    PackedIdList list;
    std::vector<uint8_t> parallel;
    std::vector<uint32_t> values;
    std::vector<Lookup> lookups;
};

// The deltas are distances from the base, subtracted in the first half and added in the second.
// With count 4, base 100 and {7, 3, 2, 9} the ids are 93, 97, 102 and 109, and the base itself is
// no id; with an odd count it is the middle one, as in 96, 100, 106.
PackedIdList Centred(uint32_t count, uint32_t base, std::vector<uint32_t> deltas) {
    PackedIdList list;
    list.count = count;
    list.base = base;
    list.deltas = std::move(deltas);
    return list;
}

// Here a delta is added to the id before it: base 10 with {5, 1} gives 10, 15, 16.
PackedIdList Running(uint32_t count, uint32_t base, std::vector<uint32_t> deltas) {
    PackedIdList list = Centred(count, base, std::move(deltas));
    list.mode = PackedIdList::kRunning;
    return list;
}

std::vector<ListCase> ListCases() {
    std::vector<ListCase> cases;
    cases.push_back({"single", Centred(1, 7, {}), PackedList(4, 500, {}, 2), {7}, {{7, 500}, {8, kNotFound}}});
    cases.push_back({"centred even",
                     Centred(4, 100, {7, 3, 2, 9}),
                     PackedList(4, 1000, {10, 5, 5, 10}, 2),
                     {93, 97, 102, 109},
                     {{97, 995}, {109, 1010}, {93, 990}, {102, 1005}, {100, kNotFound}, {98, kNotFound}}});
    cases.push_back({"centred odd",
                     Centred(3, 100, {4, 6}),
                     PackedList(4, 70, {1, 2}),
                     {96, 100, 106},
                     {{100, 70}, {96, 69}, {106, 72}, {104, kNotFound}}});
    // The 0 in the parallel list is an escape that makes the next delta count downwards: 50, then
    // 50 - 20 = 30, then 30 + 5 = 35.
    cases.push_back({"running, parallel with escape",
                     Running(3, 10, {5, 1}),
                     PackedList(8, 50, {0, 20, 5}),
                     {10, 15, 16},
                     {{10, 50}, {15, 30}, {16, 35}, {11, kNotFound}}});
    PackedIdList wide = Running(2, 0x01020304, {0x10000});
    wide.baseWidth = 4;
    wide.deltaWidth = 3;
    wide.countWidth = 2;
    cases.push_back({"wide fields", wide, PackedList(8, 9, {1}, 2, 2), {0x01020304, 0x01030304},
                     {{0x01030304, 10}}});
    // Mode 0 is no error: decoding succeeds with no ids, and even the base value 5 is not found.
    PackedIdList noMode = Centred(2, 5, {1, 1});
    noMode.mode = 0;
    cases.push_back({"mode without values", noMode, {}, {}, {{5, kNotFound}}});
    return cases;
}

class PackedIdListTest : public StreetFilesTestBase {
protected:
    PagedDataFile reader_;
};

TEST_F(PackedIdListTest, DecodesAndFindsByTable) {
    StreetListWriter writer;
    std::vector<ListCase> cases = ListCases();
    std::vector<uint32_t> offsets;
    for (const ListCase& c : cases) offsets.push_back(writer.Add(testsupport::WithParallel(c.list, c.parallel)));
    OpenList(L"CStreetCross.lst", writer.Build(), reader_);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        std::vector<uint32_t> values = {1, 2, 3};
        ASSERT_TRUE(DecodeCrossings(reader_, offsets[i], values));
        EXPECT_EQ(values, cases[i].values);
        for (const Lookup& lookup : cases[i].lookups) {
            uint32_t value = kNotFound;
            bool found = true;
            // A missing key is still a successful lookup; only found tells the two outcomes apart.
            ASSERT_TRUE(FindInList(reader_, offsets[i], lookup.key, value, found)) << lookup.key;
            EXPECT_EQ(found, lookup.value != kNotFound) << lookup.key;
            if (found) {
                EXPECT_EQ(value, lookup.value) << lookup.key;
            }
        }
    }
}

TEST_F(PackedIdListTest, EmptyListsAndTheNoneOffset) {
    StreetListWriter writer;
    // Without a count field, decoding treats the list as empty, but a lookup in it fails with code
    // 22, even for the base value 4.
    PackedIdList empty = Centred(9, 4, {});
    empty.countWidth = 0;
    const uint32_t at = writer.Add(empty.Encode());
    OpenList(L"CStreetCross.lst", writer.Build(), reader_);
    std::vector<uint32_t> values = {1};
    ASSERT_TRUE(DecodeCrossings(reader_, at, values));
    EXPECT_TRUE(values.empty());
    uint32_t value = 0;
    bool found = true;
    EXPECT_FALSE(FindInList(reader_, at, 4, value, found));
    EXPECT_EQ(LastCode(), 22);

    // Offset 0 is the format byte: "no list", answered without any file.
    PagedDataFile closed;
    // Removes the 22 left by the lookup above, which would spoil the check for 0 at the end.
    ClearThreadErrorInfo();
    values = {1};
    EXPECT_TRUE(DecodeCrossings(closed, 0, values));
    EXPECT_TRUE(values.empty());
    EXPECT_TRUE(FindInList(closed, 0, 4, value, found));
    EXPECT_FALSE(found);
    EXPECT_EQ(LastCode(), 0);
}

TEST_F(PackedIdListTest, RepresentativesFileWithFormatByteZeroHoldsOneValue) {
    PackedIdList record = Running(200, 4711, {});
    record.baseWidth = 2;  // H = 0x91
    ASSERT_EQ(record.Header(), 0x91);
    // Format byte 0 makes the reader take only the base, so the list of three gives just 20; with
    // 1 the deltas count and it gives 20, 21, 23.
    for (uint8_t format : {0, 1}) {
        SCOPED_TRACE(format);
        StreetListWriter writer(format);
        const uint32_t single = writer.Add(record.Encode());
        const uint32_t several = writer.Add(Running(3, 20, {1, 2}).Encode());
        PagedDataFile reader;
        OpenList(L"CStreetAreaReps.bin", writer.Build(), reader);
        std::vector<uint32_t> values;
        ASSERT_TRUE(DecodeAreaRepresentatives(reader, several, values));
        EXPECT_EQ(values, format == 0 ? std::vector<uint32_t>{20} : (std::vector<uint32_t>{20, 21, 23}));
        // With format 1 the count 200 asks for 199 deltas the page holds as zeros.
        ASSERT_TRUE(DecodeAreaRepresentatives(reader, single, values));
        EXPECT_EQ(values.size(), format == 0 ? 1u : 200u);
        EXPECT_EQ(values.front(), 4711u);
    }
}

TEST_F(PackedIdListTest, StreetAreasExpandThroughTheAreaTable) {
    Write(L"AreaRecsFull.bin", testsupport::AreaRecordsWriter().Add(1, {10, 30}).Add(3, {20, 30}).Build());
    AreaRecordTable areas;
    ASSERT_TRUE(areas.Load(kFolder + L"AreaRecsFull.bin"));
    StreetListWriter writer;
    const uint32_t at =
        writer.Add(testsupport::WithParallel(Running(3, 1, {2, 2}), PackedList(8, 1, {1, 1})));  // areas 1, 3, 5
    OpenList(L"CStreetAreas.lst", writer.Build(), reader_);
    std::vector<uint32_t> cities;
    uint32_t count = 0;
    ASSERT_TRUE(DecodeStreetAreas(reader_, areas, at, cities, count));
    // Cities come out sorted but repeats stay: 30 belongs to areas 1 and 3 and is listed twice.
    EXPECT_EQ(cities, (std::vector<uint32_t>{10, 20, 30, 30}));  // area 5 is not in the table
    // Area 5 is counted although it adds no city.
    EXPECT_EQ(count, 3u);
}

}  // namespace
