#include "engine/mapdb/records/FsxFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/mapdb/cache/FileCache.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "tests/support/writers/FsxFileWriter.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

using testsupport::FsxFileWriter;
constexpr const wchar_t* kFsxPath = L"\\maps\\TimeZone.fsx";

// A record keyed by a 32-bit id, with a payload that tells records apart.
FsxFileWriter::Record Rec(uint32_t id, const std::string& payload) {
    FsxFileWriter::Record r(4);
    std::memcpy(r.data(), &id, 4);
    r.insert(r.end(), payload.begin(), payload.end());
    return r;
}

std::vector<std::string> Collect(FsxCursor c) {
    std::vector<std::string> out;
    for (; c.IsValid(); c.Next()) out.emplace_back(reinterpret_cast<const char*>(c.Data()) + 4, c.Length() - 4);
    return out;
}

class FsxFileTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        SfsModuleInit::ResetForTesting();
        ClearThreadErrorInfo();
        writer_.types = {5};
    }
    void Write() { root_.WriteFile(kFsxPath, writer_.Build()); }
    bool Open(FsxFile& file) { return GetParam() ? file.Open(kFsxPath) : file.OpenFile(kFsxPath); }
    FsxCursor Find(const FsxFile& file, uint32_t id) {
        return file.Find(reinterpret_cast<const uint8_t*>(&id), 4, false);
    }

    SfsModuleInit sfs_;
    TempDeviceRoot root_;
    FileCachePtr cache_ = FileCache::Create(64);
    FsxFileWriter writer_;
};

// Five pages: ids 10.., id 40 ends page 4 and goes on at page 5's start.
void FivePages(FsxFileWriter& w) {
    w.pageSize = 160;
    w.pages = {
        {Rec(10, "a"), Rec(11, "b")},
        {Rec(20, "c"), Rec(21, "d")},
        {Rec(30, "e"), Rec(31, "f")},
        {Rec(39, "g"), Rec(40, "h1"), Rec(40, "h2")},
        {Rec(40, "h3"), Rec(40, "h4"), Rec(50, "i")},
    };
}

TEST_P(FsxFileTest, FindsRunsThatStartOnThePreviousPageAndContinueOnTheNext) {
    FivePages(writer_);
    Write();
    FsxFile file(cache_);
    ASSERT_TRUE(Open(file));
    EXPECT_EQ(file.GetPageCount(), 5u);

    FsxCursor forty = Find(file, 40);
    ASSERT_TRUE(forty.IsValid());
    EXPECT_EQ(forty.PageNumber(), 4u);
    EXPECT_EQ(Collect(forty), (std::vector<std::string>{"h1", "h2", "h3", "h4"}));

    EXPECT_EQ(Collect(Find(file, 10)), std::vector<std::string>{"a"});
    EXPECT_EQ(Collect(Find(file, 31)), std::vector<std::string>{"f"});
    EXPECT_EQ(Collect(Find(file, 50)), std::vector<std::string>{"i"});
    EXPECT_TRUE(Collect(Find(file, 35)).empty());
}

TEST_P(FsxFileTest, KeysOutsideTheIndexReadAtMostTheLastPage) {
    FivePages(writer_);
    Write();
    FsxFile file(cache_);
    ASSERT_TRUE(Open(file));
    EXPECT_FALSE(Find(file, 5).IsValid());
    EXPECT_EQ(cache_->GetBlockCache().GetPageCount(), 0u);
    EXPECT_FALSE(Find(file, 99).IsValid());
    if (GetParam()) {
        EXPECT_EQ(cache_->GetBlockCache().GetPageCount(), 1u);  // block files: page 5 only
    }
}

TEST_P(FsxFileTest, FileWithoutRecordsOpens) {
    Write();
    FsxFile file(cache_);
    ASSERT_TRUE(Open(file));
    EXPECT_FALSE(Find(file, 0).IsValid());
    file.Close();
    EXPECT_FALSE(file.IsOpen());
}

TEST_P(FsxFileTest, UnterminatedChainsEndThePageScan) {
    writer_.pageSize = 160;
    writer_.terminate = false;
    writer_.pages = {{Rec(1, "x"), Rec(2, "y")}, {Rec(3, "z")}};
    Write();
    FsxFile file(cache_);
    ASSERT_TRUE(Open(file));
    EXPECT_EQ(Collect(Find(file, 2)), std::vector<std::string>{"y"});
    EXPECT_EQ(Collect(Find(file, 3)), std::vector<std::string>{"z"});
    EXPECT_FALSE(Find(file, 4).IsValid());
}

INSTANTIATE_TEST_SUITE_P(ArchiveAndPlain, FsxFileTest, ::testing::Bool());

struct HeaderFailure {
    const char* what;
    void (*damage)(FsxFileWriter&);
    int code;
};

class FsxHeaderFailureTest : public FsxFileTest {};

TEST_P(FsxHeaderFailureTest, TableOfDamagedHeaders) {
    const HeaderFailure cases[] = {
        {"wrong magic", [](FsxFileWriter& w) { w.magic = 0x012CC175; }, 2},
        {"version 4022001", [](FsxFileWriter& w) { w.version = 4022001; }, 1},
        {"fields past the compare kind", [](FsxFileWriter& w) { w.statedFieldCount = 65; }, 2},
        {"unknown type", [](FsxFileWriter& w) { w.types = {17}; }, 2},
        {"unknown compare kind", [](FsxFileWriter& w) { w.compareKind = 7; }, 2},
        {"page too small", [](FsxFileWriter& w) { w.pageSize = 2; w.pages.clear(); w.statedRecordCount = 1; }, 2},
        {"index past the end", [](FsxFileWriter& w) { w.statedPageCount = 1000; }, 4},
    };
    for (const HeaderFailure& c : cases) {
        writer_ = FsxFileWriter();
        writer_.types = {5};
        writer_.pages = {{Rec(1, "x")}};
        c.damage(writer_);
        Write();
        FsxFile file(cache_);
        ClearThreadErrorInfo();
        EXPECT_FALSE(Open(file)) << c.what;
        ASSERT_NE(GetThreadErrorInfo(), nullptr) << c.what;
        EXPECT_EQ(GetThreadErrorInfo()->GetComponent(), 2);
        EXPECT_EQ(GetThreadErrorInfo()->GetCode(), c.code) << c.what;
        EXPECT_FALSE(file.IsOpen());
    }
    EXPECT_EQ(cache_->GetFileCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(ArchiveAndPlain, FsxHeaderFailureTest, ::testing::Bool());

}  // namespace
