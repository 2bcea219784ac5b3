/*
 * Feeds damaged street records to the list, house number and crossing readers and expects them to
 * fail with error code 18 when the data runs past its page. Cases builds a table of records, each
 * paired with a lambda that calls one reader; CountsPastThePageGiveAFileError writes each record
 * into a new file and runs the lambda at the record's offset and at one beyond the file. Two
 * further tests cover a parallel list of unknown kind, which fails with no error code, and a page
 * that is cut short.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/addressdb/streets/AreaRecordTable.h"
#include "engine/addressdb/streets/CrossingRepresentatives.h"
#include "engine/addressdb/streets/HouseNumberRanges.h"
#include "engine/addressdb/streets/ICrossingAreaSource.h"
#include "engine/addressdb/streets/PackedIdList.h"
#include "tests/engine/addressdb/StreetFilesTestBase.h"
#include "tests/support/writers/AreaRecordsWriter.h"
#include "tests/support/writers/ByteWriter.h"
#include "tests/support/writers/CrossingRecordWriter.h"
#include "tests/support/writers/HouseNumberRecordWriter.h"
#include "tests/support/writers/PackedIdListWriter.h"
#include "tests/support/writers/StreetListWriter.h"

namespace {

using testsupport::ByteWriter;
using testsupport::PackedIdList;

constexpr uint32_t kPage = 32768;

// Answers -1 to every question, so the crossing readers get no area from the map and a failure has
// to come from the record.
class NoAreas final : public ICrossingAreaSource {
public:
    int32_t GetElementAreaId(int32_t) override { return -1; }
    std::vector<int32_t> GetAreasOfType(int32_t, int) override { return {-1}; }
};

// States 0xFFFFFF (16,777,215) entries in a three-byte count but stores only three deltas, so a
// reader that follows the count runs out of the page.
PackedIdList HugeList(uint8_t mode) {
    PackedIdList list;
    list.mode = mode;
    list.countWidth = 3;
    list.count = 0xFFFFFF;
    list.base = 100;
    list.deltas = {1, 2, 3};
    return list;
}

struct CorruptCase {
    const char* name;
    std::vector<uint8_t> record;
    // Where the record goes: right after the format byte, or so that it ends at the page end.
    bool atPageEnd;
    std::function<bool(PagedDataFile&, AreaRecordTable&, uint32_t)> read;
};

std::vector<CorruptCase> Cases() {
    const auto crossings = [](PagedDataFile& r, AreaRecordTable&, uint32_t at) {
        std::vector<uint32_t> out;
        return DecodeCrossings(r, at, out);
    };
    // Key 106 is in both lists used here: 100 + 1 + 2 + 3 in the running one and 100 + 6 in the
    // centred one of three. The lookup therefore cannot end early as a plain miss.
    const auto find = [](PagedDataFile& r, AreaRecordTable&, uint32_t at) {
        uint32_t value = 0;
        bool found = false;
        return FindInList(r, at, 106, value, found);
    };
    const auto streetAreas = [](PagedDataFile& r, AreaRecordTable& a, uint32_t at) {
        std::vector<uint32_t> out;
        uint32_t count = 0;
        return DecodeStreetAreas(r, a, at, out, count);
    };
    const auto ranges = [](PagedDataFile& r, AreaRecordTable&, uint32_t at) {
        std::vector<HouseNumberRange> even, odd;
        return ReadHouseNumberRanges(r, at, even, odd);
    };
    const auto numberAreas = [](PagedDataFile& r, AreaRecordTable& a, uint32_t at) {
        std::vector<uint32_t> out;
        uint32_t groups = 0;
        return FindHouseNumberAreas(r, a, at, 9, out, groups);
    };
    const auto crossingCities = [](PagedDataFile& r, AreaRecordTable& a, uint32_t at) {
        NoAreas map;
        std::vector<uint32_t> out;
        uint32_t count = 0;
        return ReadCrossingCities(r, {a, map}, at, 1, 2, out, count);
    };
    const auto crossingPairs = [](PagedDataFile& r, AreaRecordTable& a, uint32_t at) {
        NoAreas map;
        std::vector<CrossingElementPair> out;
        return ReadCrossingElementsInArea(r, {a, map}, at, 1, 2, 5, out);
    };

    // One real range under a stated count of 0xFFFFFF; both the range reader and the number lookup
    // get this record.
    testsupport::HouseNumberSubBlock longBlock = testsupport::HalvedRanges(true, {{1, 2}});
    longBlock.countWidth = 3;
    longBlock.count = 0xFFFFFF;
    testsupport::CrossingPoint open;
    open.areaWords = {5, 6, 7};  // no word with bit 31
    std::vector<testsupport::CrossingPoint> points(3);

    std::vector<CorruptCase> cases;
    cases.push_back({"centred count 2^24", HugeList(PackedIdList::kCentred).Encode(), false, crossings});
    cases.push_back({"running count 2^24", HugeList(PackedIdList::kRunning).Encode(), false, crossings});
    cases.push_back({"areas count 2^24", HugeList(PackedIdList::kRunning).Encode(), false, streetAreas});
    cases.push_back({"key past the page", HugeList(PackedIdList::kRunning).Encode(), true, find});
    cases.push_back({"count cut by the page", {0x70, 0x05}, true, crossings});
    PackedIdList three;
    three.count = 3;
    three.base = 100;
    three.deltas = {4, 6};
    cases.push_back({"parallel list cut by the page",
                     testsupport::WithParallel(three, std::vector<uint8_t>{0x4F}), true, find});
    cases.push_back({"group count 65535", ByteWriter().U16(0xFFFF).U8(0x04).U8(1).Data(), false, ranges});
    // Two groups are stated, but these four bytes are the last of the page, so the group data
    // cannot all be there.
    cases.push_back({"group count past the page", ByteWriter().U16(2).U8(0x00).U8(1).Data(), true, numberAreas});
    cases.push_back({"range count 2^24", testsupport::EncodeHouseNumberRecord({{1, 1, {longBlock}}}), false, ranges});
    cases.push_back({"range count 2^24, lookup", testsupport::EncodeHouseNumberRecord({{1, 1, {longBlock}}}), false,
                     numberAreas});
    // The last argument sets the stated point count: three points are stored, 32767 are claimed.
    cases.push_back({"32767 points", testsupport::EncodeCrossingRecord(false, points, 32767), false, crossingCities});
    cases.push_back({"area list without end", testsupport::EncodeCrossingRecord(true, {open}), true, crossingPairs});
    return cases;
}

class CorruptStreetFilesTest : public StreetFilesTestBase {};

TEST_F(CorruptStreetFilesTest, CountsPastThePageGiveAFileError) {
    Write(L"AreaRecsFull.bin", testsupport::AreaRecordsWriter().Add(5, {1}).Build());
    AreaRecordTable areas;
    ASSERT_TRUE(areas.Load(kFolder + L"AreaRecsFull.bin"));
    for (const CorruptCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        testsupport::StreetListWriter writer;
        // Padding puts the record's last byte on the page's last byte: a two-byte record starts at
        // 32766.
        if (c.atPageEnd) writer.PadTo(kPage - c.record.size());
        const uint32_t at = writer.Add(c.record);
        PagedDataFile reader;
        OpenList(L"List.bin", writer.Build(), reader);
        // The error info belongs to the thread and outlives a call. Without clearing it, a code 18
        // left by the previous read would pass for this one's.
        ClearThreadErrorInfo();
        EXPECT_FALSE(c.read(reader, areas, at));
        EXPECT_EQ(LastCode(), 18);
        // An offset past the file.
        ClearThreadErrorInfo();
        EXPECT_FALSE(c.read(reader, areas, kPage + 1));
        EXPECT_EQ(LastCode(), 18);
    }
}

TEST_F(CorruptStreetFilesTest, UnknownParallelListFailsWithoutAReport) {
    PackedIdList one;
    one.count = 1;
    one.base = 106;
    testsupport::StreetListWriter writer;
    const uint32_t at = writer.Add(testsupport::WithParallel(one, std::vector<uint8_t>{0x20, 9}));
    PagedDataFile reader;
    OpenList(L"CStreetCross.lst", writer.Build(), reader);
    uint32_t value = 0;
    // Starts as true to show that the lookup resets it even when it fails.
    bool found = true;
    EXPECT_FALSE(FindInList(reader, at, 106, value, found));
    EXPECT_FALSE(found);
    // A false result is thus no proof of a file error: here no code is set.
    EXPECT_EQ(LastCode(), 0);
}

TEST_F(CorruptStreetFilesTest, ShortLastPageIsRefused) {
    testsupport::StreetListWriter writer;
    const uint32_t at = writer.Add(testsupport::RunningIdList({1, 2}).Encode());
    std::vector<uint8_t> bytes = writer.Build();
    // The record lies within the first 100 bytes and is intact; the read is refused because its
    // page is incomplete.
    bytes.resize(100);
    PagedDataFile reader;
    OpenList(L"CStreetCross.lst", bytes, reader);
    std::vector<uint32_t> out;
    EXPECT_FALSE(DecodeCrossings(reader, at, out));
    EXPECT_EQ(LastCode(), 18);
}

}  // namespace
