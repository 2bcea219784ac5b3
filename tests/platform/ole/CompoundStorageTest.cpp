#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files/File.h"
#include "platform/ole/CompoundFileWriter.h"
#include "platform/ole/Ole.h"
#include "tests/support/CompoundFileReader.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

using namespace platform::ole;
using testsupport::CompoundFileReader;

constexpr uint32_t kWriteMode = kStgmTransacted | kStgmShareExclusive | kStgmReadWrite;

std::vector<uint8_t> Pattern(size_t size, uint8_t seed) {
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(seed + i * 31 + (i >> 9));
    return bytes;
}

TEST(ComApartmentTest, CountsInitialisationsPerThreadAndRefusesAnotherModel) {
    EXPECT_EQ(CoInitializeEx(nullptr, kCoInitMultithreaded), kS_OK);
    EXPECT_EQ(CoInitializeEx(nullptr, kCoInitMultithreaded), kS_FALSE);
    EXPECT_EQ(CoInitializeEx(nullptr, kCoInitApartmentThreaded), kRPC_E_CHANGED_MODE);
    CoUninitialize();
    CoUninitialize();
    EXPECT_EQ(CoInitializeEx(nullptr, kCoInitApartmentThreaded), kS_OK);  // all released: a fresh start
    CoUninitialize();
}

// Sizes around the mini-stream cutoff and the sector size, and several streams at once.
TEST(CompoundFileWriterTest, StreamsOfEverySizeReadBackWhole) {
    const std::vector<std::vector<size_t>> layouts = {
        {0}, {1}, {63, 64, 65}, {4095}, {4096}, {512 * 3}, {100000, 10, 5000}, {4000, 4000, 4000, 4000, 4000}};
    for (const auto& sizes : layouts) {
        std::vector<CompoundStreamData> streams;
        for (size_t i = 0; i < sizes.size(); ++i) {
            streams.push_back({u"S" + std::u16string(i + 1, u'x'), Pattern(sizes[i], static_cast<uint8_t>(i))});
        }
        std::vector<const CompoundStreamData*> pointers;
        for (const auto& s : streams) pointers.push_back(&s);
        CompoundFileReader reader;
        ASSERT_TRUE(reader.Open(BuildCompoundFile(pointers))) << reader.Error() << " layout of " << sizes.size();
        EXPECT_EQ(reader.TreeNames().size(), streams.size());
        for (const auto& s : streams) {
            auto read = reader.ReadStream(s.name);
            ASSERT_TRUE(read.has_value()) << s.data.size();
            EXPECT_EQ(*read, s.data) << s.data.size();
        }
    }
}

TEST(CompoundFileWriterTest, MoreThan109FatSectorsUseDifatSectors) {
    CompoundStreamData big{u"Workbook", Pattern(110 * 128 * 512, 7)};  // needs 111 FAT sectors
    CompoundFileReader reader;
    ASSERT_TRUE(reader.Open(BuildCompoundFile({&big}))) << reader.Error();
    EXPECT_GT(reader.FatSectorCount(), 109u);
    EXPECT_EQ(reader.DifatSectorCount(), 1u);
    auto read = reader.ReadStream(u"Workbook");
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(*read == big.data);
}

TEST(CompoundFileWriterTest, DirectoryTreeIsOrderedByLengthThenName) {
    std::vector<CompoundStreamData> streams = {{u"bb", {1}}, {u"A", {2}}, {u"ccc", {3}}, {u"AA", {4}}, {u"b", {5}}};
    std::vector<const CompoundStreamData*> pointers;
    for (const auto& s : streams) pointers.push_back(&s);
    CompoundFileReader reader;
    ASSERT_TRUE(reader.Open(BuildCompoundFile(pointers))) << reader.Error();
    EXPECT_EQ(reader.TreeNames(), (std::vector<std::u16string>{u"A", u"b", u"AA", u"bb", u"ccc"}));
}

class CompoundStorageTest : public ::testing::Test {
protected:
    TempDeviceRoot root_;
};

TEST_F(CompoundStorageTest, CommittedStreamsReachTheFileAndTheRestIsLost) {
    IStorage* storage = nullptr;
    ASSERT_EQ(StgCreateDocfile(L"\\Book.xls", kWriteMode, 0, &storage), kS_OK);
    IStream* stream = nullptr;
    ASSERT_EQ(storage->CreateStream(L"Workbook", kStgmShareExclusive | kStgmReadWrite, 0, 0, &stream), kS_OK);
    IStream* again = nullptr;
    EXPECT_EQ(storage->CreateStream(L"WORKBOOK", kStgmShareExclusive | kStgmReadWrite, 0, 0, &again),
              kSTG_E_FILEALREADYEXISTS);
    EXPECT_EQ(storage->CreateStream(L"a/b", kStgmShareExclusive | kStgmReadWrite, 0, 0, &again), kSTG_E_INVALIDNAME);
    const std::vector<uint8_t> first = Pattern(5000, 1);
    uint32_t written = 0;
    ASSERT_EQ(stream->Write(first.data(), static_cast<uint32_t>(first.size()), &written), kS_OK);
    EXPECT_EQ(written, first.size());
    EXPECT_EQ(stream->Commit(kStgcDefault), kS_OK);
    EXPECT_EQ(storage->Commit(kStgcDefault), kS_OK);
    const std::vector<uint8_t> more = Pattern(100, 2);
    ASSERT_EQ(stream->Write(more.data(), static_cast<uint32_t>(more.size()), &written), kS_OK);
    stream->Release();
    storage->Release();  // without a commit: the last 100 bytes never reach the file

    CompoundFileReader reader;
    ASSERT_TRUE(reader.Open(root_.ReadFile(L"\\Book.xls"))) << reader.Error();
    auto read = reader.ReadStream(u"Workbook");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, first);
}

TEST_F(CompoundStorageTest, CreationFailures) {
    root_.WriteFile(L"\\Old.xls", std::string("old"));
    IStorage* storage = nullptr;
    EXPECT_EQ(StgCreateDocfile(L"\\Old.xls", kWriteMode, 0, &storage), kSTG_E_FILEALREADYEXISTS);
    EXPECT_EQ(storage, nullptr);
    EXPECT_EQ(root_.ReadFile(L"\\Old.xls"), (std::vector<uint8_t>{'o', 'l', 'd'}));
    EXPECT_EQ(StgCreateDocfile(L"\\Missing\\New.xls", kWriteMode, 0, &storage), kSTG_E_PATHNOTFOUND);
    EXPECT_EQ(StgCreateDocfile(L"\\New.xls", kStgmRead, 0, &storage), kSTG_E_INVALIDFLAG);
    EXPECT_FALSE(platform::FileExists(L"\\New.xls"));

    ASSERT_EQ(StgCreateDocfile(L"\\Old.xls", kWriteMode | kStgmCreate, 0, &storage), kS_OK);
    storage->Release();
    CompoundFileReader reader;
    EXPECT_TRUE(reader.Open(root_.ReadFile(L"\\Old.xls"))) << reader.Error();  // an empty document
    EXPECT_TRUE(reader.TreeNames().empty());
}

}  // namespace
