// Reads served from one 8192-byte block, counted at the file layer underneath.
#include "foundation/files/BufferedDataFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/foundation/files/CountingDataFile.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

constexpr uint32_t kBlock = BufferedDataFile::kBlockSize;

// Puts the buffered file over an in-memory file that logs its reads. The buffered file owns that
// lower file, so the tests look at it through the shared log_, and bytes_ stays behind as the
// content to compare with.
class BufferedDataFileTest : public ::testing::Test {
protected:
    void OpenOver(size_t size) {
        bytes_ = PositionBytes(size);
        file_ = std::make_unique<BufferedDataFile>(std::make_unique<CountingDataFile>(bytes_, log_));
        // The in-memory file ignores the path and the numbers, so the values here have no effect
        // on what is read.
        ASSERT_TRUE(file_->Open(L"\\any", 0, 1, 2, 0));
    }
    std::vector<uint8_t> Expected(size_t at, size_t n) const {
        return std::vector<uint8_t>(bytes_.begin() + at, bytes_.begin() + at + n);
    }

    std::shared_ptr<FileLayerLog> log_ = std::make_shared<FileLayerLog>();
    std::vector<uint8_t> bytes_;
    std::unique_ptr<BufferedDataFile> file_;
};

TEST_F(BufferedDataFileTest, SmallReadsLoadEachBlockOnce) {
    OpenOver(20000);
    std::vector<uint8_t> all;
    uint8_t piece[10];
    for (;;) {
        const uint32_t got = file_->Read(piece, 10);
        all.insert(all.end(), piece, piece + got);
        // 20000 bytes make 2000 full pieces, so the loop ends on the next read, which returns 0.
        if (got < 10) break;
    }
    EXPECT_EQ(all, bytes_);
    // The blocks start at 0, 8192 and 16384, and the last one holds only 3616 bytes. The loop's
    // final read at the end of the file caused no fourth request.
    EXPECT_EQ(log_->readAt, (std::vector<uint32_t>{0, kBlock, 2 * kBlock}));
    // Blocks read in order follow one another in the lower file, so it never has to be moved.
    EXPECT_EQ(log_->seeks, 0);
    // At the end the position stays at the end.
    EXPECT_EQ(file_->Read(piece, 10), 0u);
    EXPECT_EQ(file_->Seek(0, 1), 20000u);
}

TEST_F(BufferedDataFileTest, AReadStraddlingABlockEndTakesBothParts) {
    OpenOver(20000);
    std::vector<uint8_t> piece(100);
    // Position 8152: the read takes 40 bytes from the first block and 60 from the second, and ends
    // at 8252.
    ASSERT_EQ(file_->Seek(kBlock - 40, 0), kBlock - 40);
    EXPECT_EQ(file_->Read(piece.data(), 100), 100u);
    EXPECT_EQ(piece, Expected(kBlock - 40, 100));
    EXPECT_EQ(file_->Seek(0, 1), kBlock + 60);
}

TEST_F(BufferedDataFileTest, WholeBlocksGoStraightToTheCaller) {
    OpenOver(20000);
    std::vector<uint8_t> piece(10000);
    EXPECT_EQ(file_->Read(piece.data(), 10000), 10000u);
    EXPECT_EQ(piece, Expected(0, 10000));
    // The first 8192 bytes are one whole block. The other 1808 come from the second block, which
    // is requested in full and then kept.
    EXPECT_EQ(log_->readCounts, (std::vector<uint32_t>{kBlock, kBlock}));
    EXPECT_EQ(log_->readAt, (std::vector<uint32_t>{0, kBlock}));
    // Within the loaded block a seek costs nothing.
    const size_t reads = log_->readAt.size();
    // The loaded block covers 8192 to 16383, so only the position changes.
    EXPECT_EQ(file_->Seek(9000, 0), 9000u);
    EXPECT_EQ(log_->readAt.size(), reads);
    EXPECT_EQ(log_->seeks, 0);
    EXPECT_EQ(file_->Read(piece.data(), 5), 5u);
    EXPECT_EQ(std::vector<uint8_t>(piece.begin(), piece.begin() + 5), Expected(9000, 5));

    // A short direct read at the end leaves the position there.
    std::vector<uint8_t> rest(30000);
    // The five bytes just read moved the position to 9005, which leaves 10995 of the 30000 asked
    // for.
    EXPECT_EQ(file_->Read(rest.data(), 30000), 20000u - 9005u);
    EXPECT_EQ(file_->Seek(0, 1), 20000u);
}

TEST_F(BufferedDataFileTest, SeeksCountFromStartCurrentOrBackFromTheEnd) {
    OpenOver(5000);
    // With origin 2 the distance is taken off the end: 5000 - 100 = 4900. The in-memory file
    // underneath adds it instead.
    EXPECT_EQ(file_->Seek(100, 2), 4900u);
    uint8_t byte = 0;
    EXPECT_EQ(file_->Read(&byte, 1), 1u);
    EXPECT_EQ(byte, bytes_[4900]);
    // The one-byte read moved the position to 4901, and 4901 - 901 = 4000.
    EXPECT_EQ(file_->Seek(-901, 1), 4000u);
    EXPECT_EQ(file_->Seek(10, 9), 0u);  // any other origin: the start
    // The end itself is a valid position; a read there returns 0, and the first refused position
    // is 5001.
    EXPECT_EQ(file_->Seek(5000, 0), 5000u);
    EXPECT_EQ(file_->Read(&byte, 1), 0u);
    // Outside the file: refused, the position kept.
    EXPECT_EQ(file_->Seek(5001, 0), kDataFileSeekFailed);
    EXPECT_EQ(file_->Seek(-1, 0), kDataFileSeekFailed);
    EXPECT_EQ(file_->Seek(0, 1), 5000u);
    EXPECT_EQ(file_->GetSize(), 5000u);

    EXPECT_TRUE(file_->Close());
    EXPECT_FALSE(file_->IsOpen());
    EXPECT_EQ(file_->Seek(0, 0), kDataFileSeekFailed);
    EXPECT_EQ(file_->Read(&byte, 1), 0u);
}

TEST(BufferedDataFileOnDisk, ReadsAPlainFile) {
    TempDeviceRoot root;
    const std::vector<uint8_t> bytes = PositionBytes(9000);
    root.WriteFile(L"\\Style\\map.mpl", bytes);
    BufferedDataFile file;
    EXPECT_FALSE(file.Open(L"\\Style\\missing.mpl", 0, 1, 2, 0));
    EXPECT_FALSE(file.IsOpen());
    // The failed open above leaves the object usable for another one. The path is found although
    // its case differs from the name written.
    ASSERT_TRUE(file.Open(L"\\style\\MAP.MPL", 0, 1, 2, 0));
    std::vector<uint8_t> back(9000);
    EXPECT_EQ(file.Read(back.data(), 4000), 4000u);
    // Only 5000 bytes remain and the buffer has room for just those, so the read must not touch
    // more than it returns.
    EXPECT_EQ(file.Read(back.data() + 4000, 6000), 5000u);
    EXPECT_EQ(back, bytes);
}

}  // namespace
