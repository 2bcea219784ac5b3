/*
 * Checks the map file streams, which share one interface but differ in modes, seeking and end
 * handling, against a 20-byte file written to a temporary device root. Win32Stream and CrtStream
 * are tested for reading and writing, SfsStream and SfsBufferStream for reading through the
 * archive file system. The last tests cover the factory that picks a stream and the search through
 * the data folders, which are global and must be cleared after use.
 */
#include "engine/mapdb/network/IMapFileStream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/mapdb/network/CrtStream.h"
#include "engine/mapdb/network/MapFileSearchPath.h"
#include "engine/mapdb/network/SfsBufferStream.h"
#include "engine/mapdb/network/SfsStream.h"
#include "engine/mapdb/network/Win32Stream.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "platform/files/File.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

constexpr const wchar_t* kPath = L"\\data\\file.bin";

class MapFileStreamTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Runs after sfs_ and root_ have been constructed, since the members of a fixture exist
        // before SetUp is called.
        SfsModuleInit::ResetForTesting();
        root_.WriteFile(kPath, bytes_);
    }
    SfsModuleInit sfs_;
    TempDeviceRoot root_;
    // Each byte is its offset plus one, so a value read shows where it came from: 17 lies at
    // offset 16.
    std::vector<uint8_t> bytes_{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
};

TEST_F(MapFileStreamTest, Win32StreamReadsToEndAndFlagsIt) {
    Win32Stream s;
    ASSERT_TRUE(OpenPath(s, kPath, 0));
    uint8_t buffer[32] = {};
    // The second argument is the origin: 0 for the start, 1 for the current position, 2 for the
    // end.
    ASSERT_TRUE(s.Seek(16, 0));
    EXPECT_EQ(s.Tell(), 16);
    // A short read returns false but still delivers the bytes that were there. The end flag comes
    // only with the next read, which gets nothing, and a seek clears it.
    EXPECT_FALSE(s.Read(buffer, 8));  // only 4 bytes left
    EXPECT_EQ(buffer[0], 17);
    EXPECT_FALSE(s.IsEndOfFile());
    EXPECT_FALSE(s.Read(buffer, 1));
    EXPECT_TRUE(s.IsEndOfFile());
    // Here an offset from the end is negative: 20 - 2 = 18, where the bytes 19 and 20 lie.
    ASSERT_TRUE(s.Seek(-2, 2));
    EXPECT_FALSE(s.IsEndOfFile());
    EXPECT_TRUE(s.Read(buffer, 2));
    EXPECT_EQ(buffer[1], 20);
    EXPECT_EQ(s.GetBuffer(), nullptr);
}

TEST_F(MapFileStreamTest, Win32StreamModes) {
    Win32Stream missing;
    EXPECT_FALSE(OpenPath(missing, L"\\data\\none.bin", 0));
    uint8_t b = 0;
    // After a failed open the object can still be called: reads fail and the position is -1.
    EXPECT_FALSE(missing.Read(&b, 1));
    EXPECT_EQ(missing.Tell(), -1);

    Win32Stream writer;  // mode 1 opens or creates for writing
    ASSERT_TRUE(OpenPath(writer, L"\\data\\new.bin", 1));
    const uint8_t data[3] = {7, 8, 9};
    EXPECT_TRUE(writer.Write(data, 3));
    // Closed before the file is read back through the root.
    writer.Close();
    EXPECT_EQ(root_.ReadFile(L"\\data\\new.bin"), (std::vector<uint8_t>{7, 8, 9}));

    Win32Stream truncating;  // mode 3 needs the file and empties it
    EXPECT_FALSE(OpenPath(truncating, L"\\data\\other.bin", 3));
    ASSERT_TRUE(OpenPath(truncating, L"\\data\\new.bin", 3));
    // Seeking to the end and landing on 0 proves that the three bytes are gone.
    EXPECT_TRUE(truncating.Seek(0, 2));
    EXPECT_EQ(truncating.Tell(), 0);
    truncating.Close();

    {
        Win32Stream temporary;  // mode 4: gone once closed
        ASSERT_TRUE(OpenPath(temporary, L"\\data\\temp.bin", 4));
        // The file exists while the stream is open; leaving the block destroys the stream and with
        // it the file.
        EXPECT_TRUE(platform::FileExists(L"\\data\\temp.bin"));
    }
    EXPECT_FALSE(platform::FileExists(L"\\data\\temp.bin"));
    Win32Stream badMode;
    EXPECT_FALSE(OpenPath(badMode, kPath, 6));
}

TEST_F(MapFileStreamTest, SfsStreamCannotTellItsPosition) {
    // Counted relative to the start, so streams alive elsewhere do not disturb the test.
    const int before = SfsStream::LiveCount();
    {
        SfsStream s;
        EXPECT_EQ(SfsStream::LiveCount(), before + 1);
        ASSERT_TRUE(OpenPath(s, kPath, 0));
        EXPECT_EQ(s.Tell(), -1);
        ASSERT_TRUE(s.Seek(4, 0));
        uint8_t buffer[32] = {};
        EXPECT_TRUE(s.Read(buffer, 4));
        EXPECT_EQ(buffer[0], 5);
        // The position is now 8, which leaves 12 bytes for a request of 20, so the read reports
        // failure.
        EXPECT_FALSE(s.Read(buffer, 20));
        EXPECT_FALSE(s.Write(buffer, 1));
        EXPECT_EQ(s.Tell(), -1);
        EXPECT_FALSE(OpenPath(s, kPath, 1));  // read-only
    }
    EXPECT_EQ(SfsStream::LiveCount(), before);
}

TEST_F(MapFileStreamTest, SfsBufferStreamSeeksFromTheEndBackwards) {
    SfsBufferStream s;
    ASSERT_TRUE(OpenPath(s, kPath, 0));
    ASSERT_NE(s.GetBuffer(), nullptr);
    EXPECT_EQ(s.GetBuffer()[20], 0);  // one byte more than the file, always 0
    ASSERT_TRUE(s.Seek(0, 2));
    EXPECT_EQ(s.Tell(), 20);
    // Origin 2 subtracts the offset: 20 - 10 = 10. Win32Stream expects a negative offset for the
    // same place, so the two cannot be swapped without adjusting such seeks.
    ASSERT_TRUE(s.Seek(10, 2));
    EXPECT_EQ(s.Tell(), 10);
    uint8_t b = 0;
    EXPECT_TRUE(s.Read(&b, 1));
    EXPECT_EQ(b, 11);
    // Origin 1 adds the offset as usual: 11 - 1 = 10.
    ASSERT_TRUE(s.Seek(-1, 1));
    EXPECT_EQ(s.Tell(), 10);
    EXPECT_FALSE(s.Write(&b, 1));
}

TEST_F(MapFileStreamTest, SfsBufferStreamClipsReadsAtTheEnd) {
    SfsBufferStream s;
    ASSERT_TRUE(OpenPath(s, kPath, 0));
    ASSERT_TRUE(s.Seek(16, 0));
    uint8_t buffer[8];
    // The filler shows which bytes Read has touched: from offset 16 four are copied, and buffer[4]
    // keeps its 0xAA.
    std::memset(buffer, 0xAA, sizeof buffer);
    EXPECT_FALSE(s.Read(buffer, 8));
    EXPECT_EQ(buffer[3], 20);
    EXPECT_EQ(buffer[4], 0xAA);  // nothing past the file
    EXPECT_EQ(s.Tell(), 20);
    EXPECT_FALSE(s.Read(buffer, 1));

    // A position outside the content closes the window until a seek brings it back.
    EXPECT_FALSE(s.Seek(21, 0));
    EXPECT_FALSE(s.IsOpen());
    EXPECT_FALSE(s.Read(buffer, 1));
    EXPECT_FALSE(s.Seek(-30, 1));
    EXPECT_TRUE(s.Seek(0, 0));
    EXPECT_TRUE(s.IsOpen());
}

TEST_F(MapFileStreamTest, SfsBufferStreamNeedsTheArchiveSystemAndReadMode) {
    SfsBufferStream s;
    // Mode 2 is refused even though the file exists.
    EXPECT_FALSE(OpenPath(s, kPath, 2));
    EXPECT_FALSE(OpenPath(s, L"\\data\\none.bin", 0));
    root_.WriteFile(L"\\data\\empty.bin", std::vector<uint8_t>{});
    // An empty file opens successfully, with its start and its end both at 0.
    ASSERT_TRUE(OpenPath(s, L"\\data\\empty.bin", 0));
    EXPECT_TRUE(s.Seek(0, 2));
    EXPECT_EQ(s.Tell(), 0);
    EXPECT_TRUE(s.Close());
    EXPECT_FALSE(s.IsOpen());
}

TEST_F(MapFileStreamTest, CrtStreamModes) {
    CrtStream s;
    EXPECT_FALSE(OpenPath(s, L"\\data\\none.bin", 0));  // "rb" needs the file
    ASSERT_TRUE(OpenPath(s, L"\\data\\none.bin", 2));   // "r+b" falls back to "w+b"
    const uint8_t data[2] = {5, 6};
    EXPECT_TRUE(s.Write(data, 2));
    EXPECT_EQ(s.Tell(), 2);
    // C streams opened for update need a seek between writing and reading.
    ASSERT_TRUE(s.Seek(0, 0));
    uint8_t back[2] = {};
    EXPECT_TRUE(s.Read(back, 2));
    EXPECT_EQ(back[1], 6);
    // Opening again on a stream already in use switches it to the new file and mode; mode 0 then
    // rejects the write.
    ASSERT_TRUE(OpenPath(s, kPath, 0));
    EXPECT_FALSE(s.Write(data, 1));
}

TEST_F(MapFileStreamTest, FactoryPicksTheStreamByTheArchiveFlag) {
    auto plain = CreateMapFileStream(kPath, 0, false);
    EXPECT_NE(dynamic_cast<Win32Stream*>(plain.get()), nullptr);
    EXPECT_TRUE(plain->IsOpen());
    EXPECT_EQ(plain->Tell(), 0);
    auto archive = CreateMapFileStream(kPath, 0, true);
    EXPECT_NE(dynamic_cast<SfsStream*>(archive.get()), nullptr);
    EXPECT_TRUE(archive->IsOpen());
    auto missing = CreateMapFileStream(L"\\data\\none.bin", 0, true);
    // The factory returns a closed stream for a missing file, not a null pointer, so callers have
    // to ask IsOpen.
    ASSERT_NE(missing, nullptr);
    EXPECT_FALSE(missing->IsOpen());
}

class MapFileSearchPathTest : public MapFileStreamTest {
protected:
    // The folder list outlives a test, so without this later tests would search folders of an
    // earlier one.
    void TearDown() override { SetMapDataFolders({}); }
};

TEST_F(MapFileSearchPathTest, FileNameIsLookedForInEachDataFolderInTurn) {
    // The content tells the folders apart: 1 and 2 for the file present in both, S for the one in
    // the second folder alone.
    root_.WriteFile(L"\\first\\both.bin", std::string("1"));
    root_.WriteFile(L"\\second\\both.bin", std::string("2"));
    root_.WriteFile(L"\\second\\only.bin", std::string("S"));
    SetMapDataFolders({L"\\first", L"\\second"});
    struct Case {
        const wchar_t* path;
        char content;  // 0: not found
    };
    // The path is tried as given, then its bare file name in each folder. "\\gone\\both.bin" fails
    // as it stands, becomes both.bin and is found in the first folder, so it reads 1.
    const Case cases[] = {
        {L"D:\\Maps.old\\only.bin", 'S'},  // only in the second folder
        {L"X:only.bin", 'S'},                 // a drive without a folder
        {L"only.bin", 'S'},
        {L"\\gone\\both.bin", '1'},        // the first folder wins
        {L"\\second\\both.bin", '2'},      // the path itself comes first
        {L"\\first\\none.bin", 0},
    };
    for (const Case& c : cases) {
        // Plain and archive streams must find the same file.
        for (bool archive : {false, true}) {
            // Narrows the path character by character, which suits the ASCII paths used here.
            SCOPED_TRACE(std::string(c.path, c.path + std::wcslen(c.path)) + (archive ? " archive" : " plain"));
            auto stream = CreateMapFileStream(c.path, 0, archive);
            ASSERT_NE(stream, nullptr);
            ASSERT_EQ(stream->IsOpen(), c.content != 0);
            if (c.content == 0) continue;
            char read = 0;
            ASSERT_TRUE(stream->Read(&read, 1));
            EXPECT_EQ(read, c.content);
        }
    }
}

TEST_F(MapFileSearchPathTest, OpenPathAloneDoesNotSearch) {
    root_.WriteFile(L"\\second\\only.bin", std::string("S"));
    SetMapDataFolders({L"\\second"});
    Win32Stream s;
    EXPECT_FALSE(OpenPath(s, L"\\elsewhere\\only.bin", 0));
    // The same stream and path succeed once the search is asked for explicitly; code calling
    // OpenPath directly gets exactly the path it names.
    EXPECT_TRUE(OpenWithSearchPath(s, L"\\elsewhere\\only.bin", 0));
    EXPECT_EQ(MapFileNameOf(L"D:\\Maps\\Europe.map"), L"Europe.map");
    // Without a separator the whole string is the file name.
    EXPECT_EQ(MapFileNameOf(L"Europe"), L"Europe");
}

}  // namespace
