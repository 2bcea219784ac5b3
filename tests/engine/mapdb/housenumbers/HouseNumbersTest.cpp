/*
 * Checks two sources of house numbers: .dcr files, where a key gives the place of a fixed-size
 * record, and .fsr files, where records are found by element id. Writers build the files under a
 * temporary device root, and both readers fill a HouseNumberRecord with a scheme and a number list
 * per side, subject to a span limit. A failed lookup must leave that record cleared, so tests
 * reuse one record and check it afterwards. DcrHouseNumbers has to be opened first; it needs the
 * one- and two-byte files and can do without the three-byte one.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/housenumbers/DcrHouseNumbers.h"
#include "engine/mapdb/housenumbers/FsrHouseNumbers.h"
#include "engine/mapdb/housenumbers/HouseNumberRecord.h"
#include "engine/mapdb/records/FsrFile.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "tests/support/writers/HouseNumberFilesWriter.h"
#include "tests/support/LastErrorCode.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

using testsupport::DcrFileWriter;
using testsupport::HouseNumberPair;
using testsupport::LastErrorCode;

const std::wstring kHouseNumbersDir = L"\\maps\\hn";

std::vector<int32_t> Numbers(const std::vector<HouseNumberListEntry>& list) {
    std::vector<int32_t> out;
    for (const HouseNumberListEntry& e : list) out.push_back(e.number);
    return out;
}

// Cleared doesn't mean zero throughout: wide goes back to 1.
void ExpectCleared(const HouseNumberRecord& r) {
    EXPECT_EQ(r.leftScheme, 0);
    EXPECT_EQ(r.rightScheme, 0);
    EXPECT_TRUE(r.left.empty());
    EXPECT_TRUE(r.right.empty());
    EXPECT_EQ(r.wide, 1u);
}

class HouseNumbersTest : public ::testing::Test {
protected:
    // Both the archive module and the thread's last error outlive a test, and several tests check
    // that no error was set.
    void SetUp() override {
        SfsModuleInit::ResetForTesting();
        ClearThreadErrorInfo();
    }
    void Write(const std::wstring& name, const std::vector<uint8_t>& bytes) {
        root_.WriteFile(kHouseNumbersDir + L"\\" + name, bytes);
    }
    // Without a third writer the three-byte file isn't created, which is how a test gets a reader
    // with two files.
    void WriteDcr(DcrFileWriter one, DcrFileWriter two, DcrFileWriter* three = nullptr) {
        Write(L"Hn1Byte.dcr", one.Build());
        Write(L"Hn2Byte.dcr", two.Build());
        if (three != nullptr) Write(L"Hn3Byte.dcr", three->Build());
    }

    SfsModuleInit sfs_;
    TempDeviceRoot root_;
};

TEST(DcrPlacement, KeysMapToRecords) {
    // These pairs fit key - 127 - key / 128, so a multiple of 128 shares the record of the key
    // before it: 256 gives 256 - 127 - 2 = 127, and 255 gives 255 - 127 - 1 = 127.
    const std::pair<int32_t, int64_t> cases[] = {{127, 0}, {128, 0}, {129, 1}, {255, 127}, {256, 127}, {257, 128}};
    for (const auto& [key, record] : cases) EXPECT_EQ(DcrHouseNumbers::RecordOffset(key, 5), record * 5) << key;
    // Keys below 127 have no record. The last value is the smallest 32-bit integer, written so
    // that its literal doesn't overflow.
    for (int32_t key : {126, 0, -1, -2147483647 - 1}) EXPECT_EQ(DcrHouseNumbers::RecordOffset(key, 13), -1) << key;
}

TEST_F(HouseNumbersTest, OneByteRecordWithSpanLimit) {
    DcrFileWriter one(1);
    // The low half of the scheme byte is the left side and the high half the right, so 0x21 means
    // left 1, right 2. Two left numbers follow, then two right ones.
    one.Set(129, 0x21, {1, 99, 2, 100});
    WriteDcr(one, DcrFileWriter(2));
    for (bool archive : {false, true}) {
        DcrHouseNumbers dcr;
        ASSERT_TRUE(dcr.Open(kHouseNumbersDir, archive));
        EXPECT_FALSE(dcr.HasThirdFile());
        // Drops whatever opening may have set, so the check at the end sees the lookups alone.
        ClearThreadErrorInfo();
        HouseNumberRecord r;
        ASSERT_TRUE(dcr.Lookup(129, r, 98));
        EXPECT_EQ(r.leftScheme, 1);
        EXPECT_EQ(r.rightScheme, 2);
        EXPECT_EQ(r.wide, 0u);
        EXPECT_EQ(Numbers(r.left), (std::vector<int32_t>{1, 99}));
        EXPECT_EQ(Numbers(r.right), (std::vector<int32_t>{2, 100}));
        // Both sides span 98 (99 - 1 and 100 - 2), so a limit of 98 passes and 97 refuses the
        // whole record.
        EXPECT_FALSE(dcr.Lookup(129, r, 97));
        ExpectCleared(r);
        EXPECT_EQ(LastErrorCode(), 0);  // a span that is too large is no error
    }
}

TEST_F(HouseNumbersTest, LaterFilesAndShareOfMultiplesOf128) {
    DcrFileWriter one(1);
    one.Set(127, 0x11, {0, 3, 0, 0});
    DcrFileWriter two(2);
    two.Set(255, 0x33, {1000, 1010, 2000, 2004});  // record 127, also that of key 256
    DcrFileWriter three(3);
    // 0xB1 is left scheme 1 and right scheme 11. The number 70000 doesn't fit in two bytes.
    three.Set(300, 0xB1, {70000, 70010, 0, 2});
    WriteDcr(one, two, &three);
    DcrHouseNumbers dcr;
    ASSERT_TRUE(dcr.Open(kHouseNumbersDir, false));
    EXPECT_TRUE(dcr.HasThirdFile());
    HouseNumberRecord r;
    ASSERT_TRUE(dcr.Lookup(127, r, 100));
    EXPECT_EQ(Numbers(r.left), (std::vector<int32_t>{3}));  // zero numbers dropped
    // A side may end up empty and the lookup still succeeds.
    EXPECT_TRUE(r.right.empty());
    for (int32_t key : {255, 256}) {
        ASSERT_TRUE(dcr.Lookup(key, r, 100)) << key;
        EXPECT_EQ(Numbers(r.right), (std::vector<int32_t>{2000, 2004}));
    }
    // Found in the third file only, after the first two had nothing for this key.
    ASSERT_TRUE(dcr.Lookup(300, r, 100));
    EXPECT_EQ(r.rightScheme, 11);
    EXPECT_EQ(r.wide, 1u);  // scheme above 9 keeps zero numbers
    EXPECT_EQ(Numbers(r.left), (std::vector<int32_t>{70000, 70010}));
    EXPECT_EQ(Numbers(r.right), (std::vector<int32_t>{0, 2}));
    EXPECT_FALSE(dcr.Lookup(200, r, 100));  // scheme 0 everywhere
    ExpectCleared(r);
}

TEST_F(HouseNumbersTest, RecordAcrossABlockBoundaryIsJoined) {
    // The 13-byte record at block offset 8190: its scheme and first number byte in one
    // block, the rest in the next; the first 24-bit number starts at offset 8191.
    int32_t key = 127;
    while (DcrFileWriter::RecordOffset(key, 13) % 8192 != 8190) ++key;
    DcrFileWriter three(3);
    // The bytes of these numbers differ from one another, so a wrongly joined record would give
    // wrong values.
    three.Set(key, 0x22, {0x123456, 0x123460, 0x010203, 0x010209});
    WriteDcr(DcrFileWriter(1), DcrFileWriter(2), &three);
    for (bool archive : {true, false}) {
        DcrHouseNumbers dcr;
        ASSERT_TRUE(dcr.Open(kHouseNumbersDir, archive));
        HouseNumberRecord r;
        ASSERT_TRUE(dcr.Lookup(key, r, 10)) << archive;
        EXPECT_EQ(Numbers(r.left), (std::vector<int32_t>{0x123456, 0x123460}));
        EXPECT_EQ(Numbers(r.right), (std::vector<int32_t>{0x010203, 0x010209}));
    }
}

TEST_F(HouseNumbersTest, BadKeysAndShortFilesAreNotPresent) {
    DcrFileWriter one(1);
    one.Set(127, 0x11, {1, 2, 3, 4});
    std::vector<uint8_t> cut = one.Build();
    // A one-byte record takes 5 bytes, one for the schemes and four numbers, so three bytes must
    // not be read as a record.
    cut.resize(3);  // the record of key 127 cut short
    Write(L"Hn1Byte.dcr", cut);
    Write(L"Hn2Byte.dcr", {});
    DcrHouseNumbers dcr;
    ASSERT_TRUE(dcr.Open(kHouseNumbersDir, true));
    ClearThreadErrorInfo();
    HouseNumberRecord r;
    // For the largest keys the record offset exceeds 32 bits: about 2147483647 * 5 even in the
    // one-byte file.
    for (int32_t key : {127, 126, 0, -5, 1 << 30, 2147483647}) {
        EXPECT_FALSE(dcr.Lookup(key, r, 1000)) << key;
        ExpectCleared(r);
    }
    EXPECT_EQ(LastErrorCode(), 0);
}

TEST_F(HouseNumbersTest, DamagedFilesTable) {
    // A record of the three-byte file that crosses the first block boundary.
    int32_t crossing = 127;
    while (DcrFileWriter::RecordOffset(crossing, 13) % 8192 != 8185) ++crossing;
    DcrFileWriter three(3);
    three.Set(crossing, 0x11, {1, 2, 3, 4});
    const std::vector<uint8_t> whole = three.Build();
    struct Case {
        const char* what;
        size_t keep;  // bytes of the three-byte file kept
        bool found;
    };
    const Case cases[] = {
        {"whole", whole.size(), true},
        {"cut inside the next block", whole.size() - 1, false},
        {"cut at the block boundary", 8192, false},
        {"cut before the record", 8185, false},
        {"empty", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write(L"Hn1Byte.dcr", {});
        // A two-byte record takes 9 bytes. Were these three taken for one, their 0xFF would pass
        // as schemes and stop the search before the third file.
        Write(L"Hn2Byte.dcr", {0xFF, 0xFF, 0xFF});  // a partial record only
        Write(L"Hn3Byte.dcr", std::vector<uint8_t>(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(c.keep)));
        for (bool archive : {true, false}) {
            DcrHouseNumbers dcr;
            ASSERT_TRUE(dcr.Open(kHouseNumbersDir, archive));
            HouseNumberRecord r;
            EXPECT_EQ(dcr.Lookup(crossing, r, 10), c.found) << archive;
            EXPECT_FALSE(dcr.Lookup(127, r, 1000)) << archive;
        }
    }
}

TEST_F(HouseNumbersTest, MissingFiles) {
    Write(L"Hn1Byte.dcr", DcrFileWriter(1).Build());
    DcrHouseNumbers dcr;
    EXPECT_FALSE(dcr.Open(kHouseNumbersDir, false));  // the two-byte file is required
    EXPECT_FALSE(dcr.IsOpen());
    HouseNumberRecord r;
    // Set beforehand to show that a lookup on a reader that isn't open still clears the record.
    r.leftScheme = 5;
    EXPECT_FALSE(dcr.Lookup(127, r, 10));
    ExpectCleared(r);
    // Unlike a number that isn't found, asking without open files sets an error.
    EXPECT_EQ(LastErrorCode(), DcrHouseNumbers::kNotAvailable);
    EXPECT_EQ(GetThreadErrorInfo()->GetSeverity(), 1);
}

class FsrHouseNumbersTest : public HouseNumbersTest {
protected:
    // Writes and opens a file under a new name for each call, so blocks cached from an earlier
    // file can't answer for this one. The record is kept between calls, so leftovers would show.
    bool Lookup(const std::vector<HouseNumberPair>& pairs, int32_t id, uint32_t maxSpan) {
        Write(L"HouseNumbers" + std::to_wstring(++files_) + L".fsr", testsupport::HouseNumbersFsr(pairs).Build());
        EXPECT_TRUE(file_.OpenFromFile((kHouseNumbersDir + L"\\HouseNumbers" + std::to_wstring(files_) + L".fsr").c_str()));
        return ReadFsrHouseNumbers(file_, id, record_, maxSpan);
    }
    FileCachePtr cache_ = FileCache::Create(64);
    // Reads through cache_, which therefore has to be declared before it.
    FsrFile file_{cache_};
    HouseNumberRecord record_;
    int files_ = 0;
};

TEST_F(FsrHouseNumbersTest, SpanTestOnlyForSomeSchemes) {
    struct Case {
        uint16_t scheme;
        uint32_t maxSpan;
        bool ok;
    };
    // The numbers 1 and 501 lie 500 apart. Schemes 2, 3, 4, 12 and 13 are refused below that
    // limit, while 1, 5 and 11 pass whatever the distance, as with limit 0.
    const Case cases[] = {{1, 100, true}, {1, 0, true}, {2, 100, false}, {2, 500, true}, {3, 499, false},
                          {4, 100, false}, {12, 100, false}, {13, 100, false}, {14, 500, true}, {5, 100, true},
                          {11, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.scheme) + "/" + std::to_string(c.maxSpan));
        EXPECT_EQ(Lookup({{7, c.scheme, 0, 1, 0, 0, 0}, {7, c.scheme, 0, 501, 0, 0, 0}}, 7, c.maxSpan), c.ok);
        if (!c.ok) ExpectCleared(record_);
    }
}

TEST_F(FsrHouseNumbersTest, PairsSuffixesAndZeroNumbers) {
    ASSERT_TRUE(Lookup({{5, 1, 1, 2, 0, 0, 0}},  // element 5 stays out of the way
                       5, 10));
    // Two records of one element are joined, each giving a left and a right number. The first has
    // 0 on the right, which is dropped, so the right list holds just 10.
    ASSERT_TRUE(Lookup({{9, 1, 2, 1, 0, -3, 0}, {9, 3, 2, 7, 10, 0, 'a'}}, 9, 10));
    EXPECT_EQ(record_.leftScheme, 3);  // the last record's schemes stand
    EXPECT_EQ(record_.rightScheme, 2);
    EXPECT_EQ(record_.wide, 0u);
    EXPECT_EQ(Numbers(record_.left), (std::vector<int32_t>{1, 7}));
    EXPECT_EQ(Numbers(record_.right), (std::vector<int32_t>{10}));
    EXPECT_EQ(record_.left[0].suffix, -3);
    EXPECT_EQ(record_.right[0].suffix, 'a');

    // Scheme 11 on the right side alone is enough to keep the zeros of both sides.
    ASSERT_TRUE(Lookup({{4, 0, 11, 0, 0, 0, 0}}, 4, 10));
    EXPECT_EQ(record_.wide, 1u);
    EXPECT_EQ(Numbers(record_.left), (std::vector<int32_t>{0}));
    EXPECT_EQ(Numbers(record_.right), (std::vector<int32_t>{0}));

    EXPECT_FALSE(Lookup({{4, 1, 1, 1, 1, 0, 0}}, 3, 10));
    ExpectCleared(record_);
}

TEST(HouseNumberSpan, FirstOrLastStretch) {
    auto list = [](std::vector<int32_t> numbers) {
        std::vector<HouseNumberListEntry> out;
        for (int32_t n : numbers) out.push_back({n, 0});
        return out;
    };
    EXPECT_TRUE(HouseNumberSpanOk(list({1, 11}), 2, 10));
    EXPECT_FALSE(HouseNumberSpanOk(list({1, 12}), 2, 10));
    // The last pair, 2 and 100, spans 98 and exceeds the limit of 10.
    EXPECT_FALSE(HouseNumberSpanOk(list({0, 1, 2, 100}), 2, 10));  // first pair has a zero: last pair
    EXPECT_TRUE(HouseNumberSpanOk(list({0, 1, 100}), 2, 10));      // three entries: no last-pair test
    // Scheme 1 isn't tested for span, so even the widest pair passes with limit 0.
    EXPECT_TRUE(HouseNumberSpanOk(list({-2147483647 - 1, 2147483647}), 1, 0));
    // The widest span is 4294967295, which fits in 32 unsigned bits but not in signed ones; one
    // less as the limit must refuse it.
    EXPECT_TRUE(HouseNumberSpanOk(list({-2147483647 - 1, 2147483647}), 2, 4294967295u));
    EXPECT_FALSE(HouseNumberSpanOk(list({-2147483647 - 1, 2147483647}), 2, 4294967294u));  // no overflow
    // With no numbers there is no pair to measure, so the test passes even at limit 0.
    EXPECT_TRUE(HouseNumberSpanOk(list({}), 2, 0));
}

}  // namespace
