// A read-only stream over a window of a data file.
#include "foundation/files/DataFileStream.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/foundation/files/CountingDataFile.h"
#include "tests/support/writers/ByteWriter.h"

namespace {

// Streams read through *file_, so it has to stay alive while one is in use. Calling OpenOver again
// replaces it, and a stream made earlier must not be used after that.
class DataFileStreamTest : public ::testing::Test {
protected:
    void OpenOver(const std::vector<uint8_t>& bytes) {
        file_ = std::make_unique<CountingDataFile>(bytes, std::make_shared<FileLayerLog>());
        ASSERT_TRUE(file_->Open(L"\\any", 0, 1, 2, 0));
    }
    std::unique_ptr<CountingDataFile> file_;
};

TEST_F(DataFileStreamTest, AnEmptyLengthPrefixedBlockEndsEveryRead) {
    OpenOver(testsupport::ByteWriter().U32(0).U32(0xAABBCCDD).Data());
    // With true the stream first takes four bytes at the file's position as the length of its
    // window. Here that is 0, so the window is empty although four more bytes follow.
    DataFileStream stream(*file_, true);
    EXPECT_TRUE(stream.IsOpen());
    EXPECT_EQ(stream.GetSize(), 0u);
    EXPECT_EQ(stream.GetRemaining(), 0u);
    uint8_t bytes[4] = {};
    uint16_t shorts[2] = {};
    uint32_t longs[1] = {};
    EXPECT_EQ(stream.ReadBytes(bytes, 1), 0u);
    EXPECT_EQ(stream.GetStatus(), CGUIStream::kEndOfData);
    // Rewinding resets the status, so that each check below sees the result of its own read.
    EXPECT_TRUE(stream.Rewind());
    EXPECT_EQ(stream.GetStatus(), CGUIStream::kOk);
    EXPECT_EQ(stream.ReadShorts(shorts, 1), 0u);
    EXPECT_EQ(stream.GetStatus(), CGUIStream::kEndOfData);
    EXPECT_TRUE(stream.Rewind());
    EXPECT_EQ(stream.ReadLongs(longs, 1), 0u);
    EXPECT_EQ(stream.GetStatus(), CGUIStream::kEndOfData);
    // Only the length was consumed; the failed reads did not move the file into the bytes behind
    // the window.
    EXPECT_EQ(file_->Seek(0, 1), 4u);
}

TEST_F(DataFileStreamTest, ValueReadsTakeWholeValuesAndSwapOnRequest) {
    // A leading byte, then a block of 5 bytes.
    OpenOver(testsupport::ByteWriter().U8(0xEE).U32(5).U16(0x0102).U16(0x0304).U8(0x05).U8(0x99).Data());
    // The length is read from offset 1, so the window covers offsets 5 to 9, and the final 0x99
    // lies outside it.
    ASSERT_EQ(file_->Seek(1, 0), 1u);
    DataFileStream stream(*file_, true);
    EXPECT_EQ(stream.GetSize(), 5u);
    EXPECT_EQ(stream.GetPosition(), 0u);
    uint16_t values[3] = {};
    // Three values need 6 bytes and the window has 5, so two whole values are read. The result
    // counts bytes, not values, and the odd fifth byte is left unread at position 4.
    EXPECT_EQ(stream.ReadShorts(values, 3), 4u);
    EXPECT_EQ(stream.GetStatus(), CGUIStream::kEndOfData);
    EXPECT_EQ(values[0], 0x0102);
    EXPECT_EQ(values[1], 0x0304);
    EXPECT_EQ(stream.GetPosition(), 4u);

    // Goes back to the start of the window, not of the file.
    EXPECT_TRUE(stream.Rewind());
    stream.SetByteOrder(CGUIStream::kSwapped);
    uint32_t value = 0;
    EXPECT_EQ(stream.ReadLongs(&value, 1), 4u);
    // The bytes are 02 01 04 03, which read as 0x03040102 in the normal order and as 0x02010403
    // swapped.
    EXPECT_EQ(value, 0x02010403u);
    EXPECT_EQ(stream.GetStatus(), CGUIStream::kOk);
    uint8_t bytes[4] = {};
    // One byte of the window is left, so the read stops short of the 0x99 that follows in the
    // file.
    EXPECT_EQ(stream.ReadBytes(bytes, 4), 1u);
    EXPECT_EQ(bytes[0], 0x05);
    EXPECT_EQ(stream.GetRemaining(), 0u);
    // Nothing is ever written.
    EXPECT_EQ(stream.WriteBytes(bytes, 1), 0u);
}

TEST_F(DataFileStreamTest, SeeksStayInsideTheWindow) {
    OpenOver(testsupport::ByteWriter().U32(0x11111111).U32(0x22222222).U32(0x33333333).Data());
    ASSERT_EQ(file_->Seek(4, 0), 4u);
    DataFileStream stream(*file_, false);
    EXPECT_EQ(stream.GetSize(), 8u);  // from the position to the file's end
    EXPECT_TRUE(stream.Seek(2, CGUIStream::kFromStart));
    EXPECT_EQ(stream.GetPosition(), 2u);
    // From the end the distance counts backwards: 8 - 3 = 5.
    EXPECT_TRUE(stream.Seek(3, CGUIStream::kFromEnd));
    EXPECT_EQ(stream.GetPosition(), 5u);
    EXPECT_TRUE(stream.Seek(-1, CGUIStream::kFromCurrent));
    EXPECT_EQ(stream.GetPosition(), 4u);
    // 4 - 10 falls before the window: the call reports failure but still moves, to the nearest
    // edge.
    EXPECT_FALSE(stream.Seek(-10, CGUIStream::kFromCurrent));
    EXPECT_EQ(stream.GetPosition(), 0u);
    // In the same way a target past the end stops at 8.
    EXPECT_FALSE(stream.Seek(20, CGUIStream::kFromStart));
    EXPECT_EQ(stream.GetPosition(), 8u);
    // An unknown origin is refused and the position remains 8.
    EXPECT_FALSE(stream.Seek(0, 7));
    EXPECT_EQ(stream.GetPosition(), 8u);
}

TEST_F(DataFileStreamTest, ALengthPastTheFileEndIsCutThere) {
    OpenOver(testsupport::ByteWriter().U32(1000).U16(7).Data());
    DataFileStream stream(*file_, true);
    // The length says 1000, but only two bytes follow it in the file.
    EXPECT_EQ(stream.GetSize(), 2u);
    uint8_t bytes[8] = {};
    EXPECT_EQ(stream.ReadBytes(bytes, 8), 2u);
    EXPECT_EQ(stream.GetStatus(), CGUIStream::kEndOfData);

    // Too few bytes for the length itself: an empty window.
    OpenOver({1, 2});
    // Two bytes can't hold the four-byte length. The status tells so right after construction,
    // before a read is tried.
    DataFileStream shortLength(*file_, true);
    EXPECT_EQ(shortLength.GetSize(), 0u);
    EXPECT_EQ(shortLength.GetStatus(), CGUIStream::kEndOfData);

    // A closed file gives a stream that is not open.
    file_->Close();
    DataFileStream closed(*file_, false);
    EXPECT_FALSE(closed.IsOpen());
    EXPECT_EQ(closed.ReadBytes(bytes, 1), 0u);
    // A file that is not open has its own status, so callers can tell it from a window that has
    // run out.
    EXPECT_EQ(closed.GetStatus(), CGUIStream::kNotOpen);
}

}  // namespace
