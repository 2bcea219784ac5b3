/*
 * Tests the reader of record files: a header page, data pages of fixed-size records sorted by key,
 * and an index with the first key of each data page. A writer builds the bytes, sound or damaged,
 * and the reader opens them as an archive, block by block, or as a plain mapped file. Lookups
 * choose a page through the index and search within it; the iterator or cursor they return walks
 * on across pages until the records or the matches end. Failed opens are judged by the calling
 * thread's error info.
 */
#include "engine/mapdb/records/FsrFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/records/FsrKeyValue.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "tests/support/writers/FsrFileWriter.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

using testsupport::CodeTextRecord;
using testsupport::FsrFileWriter;

constexpr const wchar_t* kPath = L"\\maps\\places.fsr";

// (16-bit code, 16-byte text) records, 18 bytes: 33 to a 600-byte page.
FsrFileWriter CodeTextWriter(const std::vector<std::vector<uint8_t>>& records) {
    FsrFileWriter w;
    w.recordSize = 18;
    // The key is both fields, 2 + 16 bytes, and fills the whole record. 33 records take 594 of a
    // page's 600 bytes.
    w.types = {3, 9};
    w.records = records;
    return w;
}

// Codes 1 to 10, ten names each, sorted: 100 records on 4 pages.
std::vector<std::vector<uint8_t>> TenByTen() {
    std::vector<std::vector<uint8_t>> records;
    // A record's index is (code - 1) * 10 plus the letter's place: code 7 with NAMEC is 6 * 10 + 2
    // = 62. The tests count on this order. Codes 4, 7 and 10 each straddle two pages.
    for (uint16_t code = 1; code <= 10; ++code) {
        for (char c = 'A'; c < 'A' + 10; ++c) records.push_back(CodeTextRecord(code, std::string("NAME") + c));
    }
    return records;
}

// Archives are read one block per page, the others through one mapping; both must give the same
// records, scrambled or not.
struct Variant {
    bool archive;
    bool scrambled;
};

class FsrFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        SfsModuleInit::ResetForTesting();
        // The error info belongs to the thread and could otherwise carry over from an earlier test
        // in the same process.
        ClearThreadErrorInfo();
    }
    void Write(const FsrFileWriter& w) { root_.WriteFile(kPath, w.Build()); }
    bool Open(FsrFile& file, bool archive) {
        return archive ? file.OpenFromArchive(kPath) : file.OpenFromFile(kPath);
    }
    static std::vector<uint8_t> Bytes(const FsrIterator& it) {
        return std::vector<uint8_t>(it.Record(), it.Record() + it.RecordSize());
    }

    SfsModuleInit sfs_;
    TempDeviceRoot root_;
    // Declared last, so it is destroyed before root_.
    FileCachePtr cache_ = FileCache::Create(64);
};

class FsrFileVariantTest : public FsrFileTest, public ::testing::WithParamInterface<Variant> {};

TEST_P(FsrFileVariantTest, WalksEveryRecordAndFindsEveryCodeAcrossPages) {
    FsrFileWriter w = CodeTextWriter(TenByTen());
    w.scramble = GetParam().scrambled;
    Write(w);
    FsrFile file(cache_);
    ASSERT_TRUE(Open(file, GetParam().archive));
    EXPECT_EQ(file.IsScrambled(), GetParam().scrambled);
    EXPECT_EQ(file.GetPageCount(), 4u);

    FsrIterator it = file.GetRecordAt(0);
    for (size_t i = 0; i < w.records.size(); ++i, it.Next()) {
        ASSERT_TRUE(it.IsValid()) << i;
        EXPECT_EQ(Bytes(it), w.records[i]) << i;
    }
    EXPECT_FALSE(it.IsValid());
    EXPECT_FALSE(file.GetRecordAt(100).IsValid());

    // A cursor ends by itself at the first record with another code, also when the run crosses a
    // page: for code 4, found 3 is record 33, the first of page 2.
    for (uint16_t code = 1; code <= 10; ++code) {
        FsrCursor cursor = file.FindByCode(code, false);
        int found = 0;
        for (; cursor.IsValid(); cursor.Next(), ++found) {
            EXPECT_EQ(std::vector<uint8_t>(cursor.Record(), cursor.Record() + 18), w.records[(code - 1) * 10 + found]);
        }
        EXPECT_EQ(found, 10) << code;
    }
    EXPECT_FALSE(file.FindByCode(11, false).IsValid());
}

INSTANTIATE_TEST_SUITE_P(Variants, FsrFileVariantTest,
                         ::testing::Values(Variant{true, false}, Variant{true, true}, Variant{false, false},
                                           Variant{false, true}));

TEST_F(FsrFileTest, KeyBelowTheFirstPageEndsWithoutLoadingAPage) {
    Write(CodeTextWriter(TenByTen()));
    FsrFile file(cache_);
    ASSERT_TRUE(file.OpenFromArchive(kPath));
    // Code 0 lies below the first index entry, so the index alone settles both searches.
    EXPECT_FALSE(file.FindByCode(0, false).IsValid());
    EXPECT_FALSE(file.FindFloor(reinterpret_cast<const uint8_t*>("\0\0"), 2, false).IsValid());
    EXPECT_EQ(cache_->GetBlockCache().GetPageCount(), 0u);
}

TEST_F(FsrFileTest, RunThatStartsAtTheEndOfThePreviousPageIsFoundThere) {
    // Page 1 holds 31 records of code 1 and the first two of code 5; page 2 starts with
    // the third record of code 5, so code 5 is page 2's first key.
    std::vector<std::vector<uint8_t>> records;
    for (int i = 0; i < 31; ++i) records.push_back(CodeTextRecord(1, "A" + std::to_string(100 + i)));
    for (int i = 0; i < 6; ++i) records.push_back(CodeTextRecord(5, "B" + std::to_string(i)));
    records.push_back(CodeTextRecord(6, "C"));
    Write(CodeTextWriter(records));
    FsrFile file(cache_);
    ASSERT_TRUE(file.OpenFromFile(kPath));

    // The index entry of page 2 matches code 5, but the run began with records 31 and 32, so the
    // search must also look at the end of page 1.
    FsrCursor cursor = file.FindByCode(5, false);
    ASSERT_TRUE(cursor.IsValid());
    EXPECT_EQ(cursor.Index(), 31u);
    int walked = 0;
    for (; cursor.IsValid(); cursor.Next()) ++walked;
    EXPECT_EQ(walked, 6);

    // The same with the full key of page 2's first record, and with the floor search.
    FsrCursor exact = file.FindByCodeAndName(5, L"B2", false);
    ASSERT_TRUE(exact.IsValid());
    EXPECT_EQ(exact.Index(), 33u);
    const auto key = CodeTextRecord(5, "B0");
    EXPECT_EQ(file.FindFloor(key.data(), key.size(), false).Index(), 31u);
}

TEST_F(FsrFileTest, FloorGivesTheRecordAtOrBeforeTheKey) {
    Write(CodeTextWriter({CodeTextRecord(2, "A"), CodeTextRecord(4, "A"), CodeTextRecord(6, "A")}));
    FsrFile file(cache_);
    ASSERT_TRUE(file.OpenFromArchive(kPath));
    // Code 6, the last record's own code, ends the search just as 9 does; of the codes tried, 2 to
    // 5 give a record.
    struct Case {
        uint16_t code;
        bool valid;
        uint32_t index;
    };
    // Equal: on it; between: the one before; above the last record: ended.
    for (const Case& c : {Case{2, true, 0}, Case{3, true, 0}, Case{4, true, 1}, Case{5, true, 1}, Case{6, false, 0},
                          Case{9, false, 0}}) {
        // The code is written low byte first, as in the records; the codes used here fit in one
        // byte.
        const uint8_t key[2] = {static_cast<uint8_t>(c.code), 0};
        FsrIterator it = file.FindFloor(key, 2, false);
        EXPECT_EQ(it.IsValid(), c.valid) << c.code;
        // An ended iterator has no index to compare, so the 0 in those rows is never looked at.
        if (c.valid) {
            EXPECT_EQ(it.Index(), c.index) << c.code;
        }
    }
}

TEST_F(FsrFileTest, FloorAboveEveryRecordOfAPageIsThatPagesLastRecord) {
    // 33 records to a page: record 32 (4, NAMEC) ends page 1, record 33 (4, NAMED) starts
    // page 2. A key between them lies above every record of page 1.
    Write(CodeTextWriter(TenByTen()));
    FsrFile file(cache_);
    ASSERT_TRUE(file.OpenFromFile(kPath));
    const auto key = CodeTextRecord(4, "NAMECZ");
    // Page 2 starts above the key, so the index leads to page 1, where the search passes all 33
    // records and must fall back to the last.
    FsrIterator it = file.FindFloor(key.data(), key.size(), false);
    ASSERT_TRUE(it.IsValid());
    EXPECT_EQ(it.Index(), 32u);
}

TEST_F(FsrFileTest, FileWithoutRecordsOpensAndFindsNothing) {
    Write(CodeTextWriter({}));
    FsrFile file(cache_);
    ASSERT_TRUE(file.OpenFromArchive(kPath));
    EXPECT_EQ(file.GetPageCount(), 0u);
    EXPECT_FALSE(file.FindByCode(1, false).IsValid());
    EXPECT_FALSE(file.GetRecordAt(0).IsValid());
    EXPECT_FALSE(file.FindFloor(nullptr, 0, false).IsValid());
    EXPECT_TRUE(file.Close());
    // The second close returns false because nothing is open any more.
    EXPECT_FALSE(file.Close());
}

TEST_F(FsrFileTest, PageArithmeticAndLastPageBounds) {
    // 40 records of 100 bytes to a 4096-byte page; 81 records give 3 data pages and the
    // index at byte 16384, and the last page holds one record.
    FsrFileWriter w;
    w.pageSize = 4096;
    w.recordSize = 100;
    w.types = {5};
    // Index entries hold just the 4-byte key, so three pages need 12 bytes of index behind the
    // header page and the data, 4 * 4096 bytes.
    w.entrySize = 4;
    for (uint32_t i = 0; i < 81; ++i) {
        std::vector<uint8_t> r(100, 0);
        // Only even keys exist: record i is found under 2 * i, and every odd key falls into a gap
        // or beyond the end.
        const uint32_t key = i * 2;
        std::memcpy(r.data(), &key, 4);
        w.records.push_back(r);
    }
    const auto bytes = w.Build();
    ASSERT_EQ(bytes.size(), 16384u + 3 * 4);
    root_.WriteFile(kPath, bytes);
    FsrFile file(cache_);
    ASSERT_TRUE(file.OpenFromFile(kPath));
    EXPECT_EQ(file.GetPageCount(), 3u);
    // These sit at page edges: 78 is record 39, the last of page 1; 80 is record 40, the first of
    // page 2; 160 is record 80, alone on page 3.
    for (uint32_t key : {0u, 78u, 80u, 160u}) {
        FsrCursor c = file.Find(reinterpret_cast<const uint8_t*>(&key), 4, false);
        ASSERT_TRUE(c.IsValid()) << key;
        EXPECT_EQ(c.Index(), key / 2);
    }
    // Key 159 falls between pages 2 and 3. For 161 and 1000 the search must stop after the single
    // record of page 3 and not take the rest of the page for records.
    for (uint32_t key : {1u, 159u, 161u, 1000u}) {
        EXPECT_FALSE(file.Find(reinterpret_cast<const uint8_t*>(&key), 4, false).IsValid()) << key;
    }
}

TEST_F(FsrFileTest, TypedValueLookups) {
    Write(CodeTextWriter(TenByTen()));
    FsrFile file(cache_);
    ASSERT_TRUE(file.OpenFromArchive(kPath));
    const uint16_t codeTypes[] = {3, 9};
    EXPECT_TRUE(file.HasFieldTypes(codeTypes, 2));
    // The number of types must match as well, not just the leading ones.
    EXPECT_FALSE(file.HasFieldTypes(codeTypes, 1));
    // This layout has no rectangle fields; OpenNameRectFile returns the same 4 when it refuses
    // such a file.
    EXPECT_EQ(file.GetNameRectVariant(), 4);

    FsrKeyValue code;
    const uint16_t seven = 7;
    code.SetFrom(&seven, sizeof seven, 3);
    FsrKeyValue name;
    name.SetString(L"namec", 9);  // compared folded: case does not matter
    // Values are matched against the fields in order. The record after 62 is NAMED, so a single
    // step ends this cursor.
    FsrRecordCursor cursor = file.FindByValues({code, name}, false);
    ASSERT_TRUE(cursor.IsValid());
    EXPECT_EQ(cursor.Index(), 62u);
    EXPECT_EQ(cursor.GetField(0).ToKeyBytes(), (std::vector<uint8_t>{7, 0}));
    FsrKeyValue text = cursor.GetField(1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(text.Data())), "NAMEC");
    cursor.Next();
    EXPECT_FALSE(cursor.IsValid());

    FsrRecordCursor byCode = file.FindRecords(code, true);
    ASSERT_TRUE(byCode.IsValid());
    EXPECT_EQ(byCode.Index(), 60u);
    // An empty value finds nothing rather than everything.
    EXPECT_FALSE(file.FindRecords(FsrKeyValue(), false).IsValid());
}

struct OpenFailure {
    const char* what;
    // Applied to a sound writer before Build. Only lambdas without captures convert to this plain
    // function pointer.
    void (*damage)(FsrFileWriter&);
    int code;
    int severity;
};

class FsrOpenFailureTest : public FsrFileTest, public ::testing::WithParamInterface<OpenFailure> {};

TEST_P(FsrOpenFailureTest, FailsTheOpenWithTheHeaderError) {
    FsrFileWriter w = CodeTextWriter(TenByTen());
    GetParam().damage(w);
    Write(w);
    for (bool archive : {true, false}) {
        FsrFile file(cache_);
        // Without this, the second pass could succeed on the error left by the first.
        ClearThreadErrorInfo();
        EXPECT_FALSE(Open(file, archive));
        EXPECT_FALSE(file.IsOpen());
        const IErrorInfo* error = GetThreadErrorInfo();
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->GetComponent(), 2);
        EXPECT_EQ(error->GetCode(), GetParam().code);
        EXPECT_EQ(error->GetSeverity(), GetParam().severity);
        EXPECT_EQ(error->GetLine(), -1);
    }
    // A refused file must not stay registered in the cache.
    EXPECT_EQ(cache_->GetFileCount(), 0u);
}

// A page of 17 bytes is one short of the 18-byte record. A stated count of 1000 means 31 data
// pages and an index at 32 * 600 = 19200, in a file of 3072 bytes. With 0xFFFFFFF0 the index
// position no longer fits in 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Damaged, FsrOpenFailureTest,
    ::testing::Values(
        OpenFailure{"wrong magic", [](FsrFileWriter& w) { w.magic = 19641128; }, 2, 2},
        OpenFailure{"old version", [](FsrFileWriter& w) { w.version = 9021995; }, 1, 2},
        OpenFailure{"record size 0", [](FsrFileWriter& w) { w.recordSize = 0; w.records.clear(); w.statedCount = 5; }, 2, 2},
        OpenFailure{"page below record", [](FsrFileWriter& w) { w.pageSize = 17; w.statedCount = 3; w.records.clear(); }, 2, 2},
        OpenFailure{"too many fields", [](FsrFileWriter& w) { w.statedFieldCount = 260; }, 2, 2},
        OpenFailure{"unknown type", [](FsrFileWriter& w) { w.types = {3, 16}; }, 2, 2},
        OpenFailure{"key above record", [](FsrFileWriter& w) { w.types = {3, 10}; }, 2, 2},
        OpenFailure{"index past the end", [](FsrFileWriter& w) { w.statedCount = 1000; }, 4, 2},
        OpenFailure{"huge count", [](FsrFileWriter& w) { w.statedCount = 0xFFFFFFF0; }, 4, 2}),
    [](const ::testing::TestParamInfo<OpenFailure>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so the spaces
        // have to go.
        std::string name = info.param.what;
        for (char& c : name) {
            if (c == ' ') c = '_';
        }
        return name;
    });

TEST_F(FsrFileTest, OtherOpenFailures) {
    FsrFile file(cache_);
    EXPECT_FALSE(file.OpenFromFile(nullptr));
    ASSERT_NE(GetThreadErrorInfo(), nullptr);
    EXPECT_EQ(GetThreadErrorInfo()->GetCode(), 5);

    root_.WriteFile(kPath, std::vector<uint8_t>(549, 0));  // short header
    EXPECT_FALSE(file.OpenFromArchive(kPath));
    // The 5 from the null path was not cleared, so reading 2 shows that this open set its own
    // error.
    EXPECT_EQ(GetThreadErrorInfo()->GetCode(), 2);

    // The data cannot be opened without a cache to open them through.
    Write(CodeTextWriter(TenByTen()));
    // The braces matter: with parentheses around FileCachePtr() this would declare a function.
    // Unlike the default constructor, which brings a private cache, this passes a null one.
    FsrFile uncached{FileCachePtr()};
    EXPECT_FALSE(uncached.OpenFromFile(kPath));
    EXPECT_EQ(GetThreadErrorInfo()->GetCode(), 6);
    EXPECT_EQ(GetThreadErrorInfo()->GetSeverity(), 1);
}

TEST_F(FsrFileTest, FlagWordIsIgnoredUpToTheFirstScrambledVersion) {
    FsrFileWriter w = CodeTextWriter(TenByTen());
    w.version = 9021996;
    // The records are written plain although the flag is set. A reader that obeyed it at this
    // version would garble them and miss code 3 at record 20.
    w.scrambleWord = 1;
    Write(w);
    FsrFile file(cache_);
    ASSERT_TRUE(file.OpenFromArchive(kPath));
    EXPECT_FALSE(file.IsScrambled());
    EXPECT_EQ(file.FindByCode(3, false).Index(), 20u);
}

TEST_F(FsrFileTest, PrivateCacheGrowsToOnePage) {
    FsrFileWriter w = CodeTextWriter(TenByTen());
    // 113 records fit into 2048 bytes, so all 100 share one page.
    w.pageSize = 2048;
    Write(w);
    FsrFile file;
    ASSERT_TRUE(file.OpenFromArchive(kPath));
    FsrCursor c = file.FindByCode(10, false);
    ASSERT_TRUE(c.IsValid());
    EXPECT_EQ(c.Index(), 90u);
}

TEST_F(FsrFileTest, UnsortedIndexAndTruncatedDataEndLookupsQuietly) {
    FsrFileWriter w = CodeTextWriter(TenByTen());
    auto bytes = w.Build();
    // Swap the first two index entries, then cut the last data page short in a copy
    // opened as a plain (mapped) file.
    const size_t index = 600 * 5;
    // The index follows the header page and four data pages, at 5 * 600, with 18 bytes to an
    // entry. The swap puts its keys out of order.
    std::swap_ranges(bytes.begin() + index, bytes.begin() + index + 18, bytes.begin() + index + 18);
    root_.WriteFile(kPath, bytes);
    {
        FsrFile file(cache_);
        ASSERT_TRUE(file.OpenFromFile(kPath));
        // Nothing is expected of the results, since a search over an unsorted index may miss
        // records; the walks just have to end. Codes 0 and 11 lie outside the stored range.
        for (uint16_t code = 0; code <= 11; ++code) {
            for (FsrCursor c = file.FindByCode(code, false); c.IsValid(); c.Next()) {
            }
        }
    }
    // Keeps 2500 bytes while the header still places the index at 3000, so the open itself fails.
    root_.WriteFile(L"\\maps\\cut.fsr", std::vector<uint8_t>(bytes.begin(), bytes.begin() + 600 * 4 + 100));
    FsrFile cut(cache_);
    // The index lies past the end now.
    EXPECT_FALSE(cut.OpenFromFile(L"\\maps\\cut.fsr"));
}

TEST_F(FsrFileTest, OpenChecksTheLayout) {
    Write(CodeTextWriter(TenByTen()));
    FsrFile file(cache_);
    const uint16_t codeText[] = {3, 9};
    const uint16_t other[] = {3, 3, 11, 4, 3};
    EXPECT_TRUE(file.OpenWithFieldTypes(kPath, true, codeText, 2));
    // The file is still open from the previous call; the failed layout check must leave it closed.
    EXPECT_FALSE(file.OpenWithFieldTypes(kPath, false, other, 5));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(file.OpenNameRectFile(kPath, true), 4);
    EXPECT_FALSE(file.IsOpen());

    FsrFileWriter rect;
    rect.recordSize = 38;
    rect.types = {3, 9, 5, 6, 6, 6, 6};
    // The key is the code and the name, 18 bytes; the five other fields take the remaining 20 of
    // the 38.
    rect.keyFields = 2;
    rect.records = {std::vector<uint8_t>(38, 1)};
    root_.WriteFile(L"\\maps\\rect.fsr", rect.Build());
    EXPECT_EQ(file.OpenNameRectFile(L"\\maps\\rect.fsr", false), 3);
    EXPECT_TRUE(file.IsOpen());
}

TEST_F(FsrFileTest, ClosingOneReaderOfASharedFileEndsTheOtherQuietly) {
    Write(CodeTextWriter(TenByTen()));
    FsrFile first(cache_);
    FsrFile second(cache_);
    ASSERT_TRUE(first.OpenFromArchive(kPath));
    ASSERT_TRUE(second.OpenFromArchive(kPath));
    // Both readers share one file object through cache_, and no iterator holds a page, so this
    // also closes the file under second.
    EXPECT_TRUE(first.Close());
    // The shared data file is closed now: no page, no zeros taken for records.
    EXPECT_FALSE(second.FindByCode(4, false).IsValid());
    EXPECT_FALSE(second.GetRecordAt(5).IsValid());
}

}  // namespace
