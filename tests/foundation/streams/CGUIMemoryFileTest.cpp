/*
 * Exercises the stream that works on a buffer supplied by the caller, where the size given at
 * construction is a hard limit for reading, writing and seeking. Reads hand out what is left,
 * whereas a write that does not fit is refused as a whole. Reaching the end sets kEndOfData even
 * when the request was met in full, and a successful seek sets the status back to kOk. The tests
 * also cover changing the byte order on an open stream and splitting text into lines.
 */
#include "foundation/streams/CGUIMemoryFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

// Named, so that its helpers do not meet a neighbour's of the same name in a unity batch.
namespace memory_file_test {
namespace {

constexpr uint32_t kRead = CGUIStream::kRead;
constexpr uint32_t kWrite = CGUIStream::kWrite;
constexpr uint32_t kSwapped = CGUIStream::kSwapped;

}  // namespace

TEST(CGUIMemoryFileTest, OpensOnlyWithAccessBufferAndSize) {
    uint8_t data[4] = {};
    EXPECT_TRUE(CGUIMemoryFile(data, 4, kRead).IsOpen());
    // With no order requested, the mode reports kNative next to the access bits.
    EXPECT_EQ(CGUIMemoryFile(data, 4, kRead).GetMode(), kRead | CGUIStream::kNative);
    EXPECT_EQ(CGUIMemoryFile(data, 4, kRead | kSwapped).GetMode(), kRead | kSwapped);
    EXPECT_TRUE(CGUIMemoryFile(data, 4, kRead | kSwapped).IsSwapped());

    // kSwapped alone grants neither reading nor writing, so the stream stays closed despite a
    // valid buffer and size.
    CGUIMemoryFile noAccess(data, 4, kSwapped);
    CGUIMemoryFile noBuffer(nullptr, 4, kRead);
    CGUIMemoryFile noSize(data, 0, kRead | kWrite);
    for (CGUIMemoryFile* s : {&noAccess, &noBuffer, &noSize}) {
        EXPECT_FALSE(s->IsOpen());
        EXPECT_EQ(s->GetStatus(), CGUIStream::kNotOpen);
        s->SetByteOrder(CGUIStream::kNative);  // must not make a closed stream look open
        EXPECT_FALSE(s->IsOpen());
        EXPECT_EQ(s->ReadBytes(data, 1), 0u);
        EXPECT_EQ(s->WriteBytes(data, 1), 0u);
        EXPECT_FALSE(s->Seek(0, 0));
        EXPECT_EQ(s->GetSize(), 0u);
        EXPECT_EQ(s->GetRemaining(), 0u);
        EXPECT_EQ(s->GetStatus(), CGUIStream::kNotOpen);
    }
}

TEST(CGUIMemoryFileTest, ReadsToTheEnd) {
    uint8_t data[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    CGUIMemoryFile s(data, 8, kRead);
    uint8_t out[16] = {};
    EXPECT_EQ(s.ReadBytes(out, 8), 8u);
    // All 8 bytes arrived, yet the status already reports the end. A caller must therefore judge
    // success by the count, not by the status alone.
    EXPECT_EQ(s.GetStatus(), CGUIStream::kEndOfData);
    EXPECT_EQ(std::memcmp(out, data, 8), 0);
    EXPECT_EQ(s.GetRemaining(), 0u);
    EXPECT_EQ(s.ReadBytes(out, 1), 0u);

    ASSERT_TRUE(s.Seek(6, 0));
    EXPECT_EQ(s.GetStatus(), CGUIStream::kOk);
    EXPECT_EQ(s.GetRemaining(), 2u);
    EXPECT_EQ(s.ReadBytes(out, 5), 2u);  // short read, bounded by the buffer
    EXPECT_EQ(s.GetStatus(), CGUIStream::kEndOfData);
    EXPECT_EQ(s.WriteBytes(out, 1), 0u);
    EXPECT_EQ(s.GetStatus(), CGUIStream::kNotOpenForWriting);
}

TEST(CGUIMemoryFileTest, WritesOnlyWhatFits) {
    uint8_t data[8] = {};
    CGUIMemoryFile s(data, 8, kRead | kWrite);
    const uint8_t four[4] = {9, 9, 9, 9};
    ASSERT_TRUE(s.Seek(6, 0));
    // Two bytes are left and four are offered, so nothing is stored, not even the part that would
    // fit. The position stays at 6, which lets the two-byte write below succeed.
    EXPECT_EQ(s.WriteBytes(four, 4), 0u);
    EXPECT_EQ(s.GetStatus(), CGUIStream::kWriteOrSeekFailed);
    EXPECT_EQ(data[6], 0);
    EXPECT_EQ(s.WriteBytes(four, 2), 2u);
    // Filling the buffer to its last byte counts as reaching the end, although the write was
    // complete.
    EXPECT_EQ(s.GetStatus(), CGUIStream::kEndOfData);
    EXPECT_EQ(s.WriteBytes(four, 1), 0u);
    // With no room left at all, the refusal is reported as end of data, unlike the oversized write
    // at position 6, which was a failure.
    EXPECT_EQ(s.GetStatus(), CGUIStream::kEndOfData);

    uint8_t out[1];
    CGUIMemoryFile writeOnly(data, 8, kWrite);
    EXPECT_EQ(writeOnly.ReadBytes(out, 1), 0u);
    EXPECT_EQ(writeOnly.GetStatus(), CGUIStream::kNotOpenForReading);
}

TEST(CGUIMemoryFileTest, Seek) {
    uint8_t data[8] = {};
    CGUIMemoryFile s(data, 8, kRead);
    struct Case {
        int32_t offset;
        int origin;
        bool ok;
        int status;
        uint32_t position;
    };
    // The cases run in order on one stream, and a refused seek must leave the position alone.
    // Offset 8 equals the size and is allowed, 9 is not. From 8, -3 gives 5, and from there +4
    // would give 9 and is refused. An unknown origin has its own status.
    const Case cases[] = {
        {8, 0, true, CGUIStream::kOk, 8},
        {9, 0, false, CGUIStream::kWriteOrSeekFailed, 8},
        {-1, 0, false, CGUIStream::kWriteOrSeekFailed, 8},
        {-3, 1, true, CGUIStream::kOk, 5},
        {4, 1, false, CGUIStream::kWriteOrSeekFailed, 5},
        {0, 2, true, CGUIStream::kOk, 8},
        {-1, 2, false, CGUIStream::kWriteOrSeekFailed, 8},
        {0, 3, false, CGUIStream::kBadOrigin, 8},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(s.Seek(c.offset, c.origin), c.ok) << c.offset << "/" << c.origin;
        EXPECT_EQ(s.GetStatus(), c.status) << c.offset << "/" << c.origin;
        EXPECT_EQ(s.GetPosition(), c.position) << c.offset << "/" << c.origin;
    }
    EXPECT_TRUE(s.Rewind());
    EXPECT_EQ(s.GetPosition(), 0u);
}

TEST(CGUIMemoryFileTest, ValuesInBothByteOrders) {
    uint8_t data[4] = {1, 2, 3, 4};
    uint32_t value = 0;
    CGUIMemoryFile swapped(data, 4, kRead | kSwapped);
    EXPECT_EQ(swapped.ReadLongs(&value, 1), 4u);
    // Swapped reading takes the first byte as the highest, so 1, 2, 3, 4 becomes 0x01020304; the
    // native read below gives the reverse on a little-endian machine.
    EXPECT_EQ(value, 0x01020304u);
    CGUIMemoryFile native(data, 4, kRead);
    EXPECT_EQ(native.ReadLongs(&value, 1), 4u);
    EXPECT_EQ(value, 0x04030201u);
    uint16_t shorts[2] = {};
    CGUIMemoryFile swappedShorts(data, 4, kRead | kSwapped);
    EXPECT_EQ(swappedShorts.ReadShorts(shorts, 2), 4u);
    EXPECT_EQ(shorts[0], 0x0102);
    EXPECT_EQ(shorts[1], 0x0304);

    // The order can change on an open stream.
    native.Rewind();
    native.SetByteOrder(kSwapped);
    // The new order replaces the old one while the access bit survives.
    EXPECT_EQ(native.GetMode(), kRead | kSwapped);
    EXPECT_EQ(native.ReadLongs(&value, 1), 4u);
    EXPECT_EQ(value, 0x01020304u);
    native.Rewind();
    native.SetByteOrder(CGUIStream::kNative);
    EXPECT_EQ(native.GetMode(), kRead | CGUIStream::kNative);
    EXPECT_EQ(native.ReadLongs(&value, 1), 4u);
    EXPECT_EQ(value, 0x04030201u);

    // A short read leaves the values it did not reach as they were.
    uint32_t two[2] = {0xAAAAAAAAu, 0xBBBBBBBBu};
    CGUIMemoryFile shortRead(data, 4, kRead | kSwapped);
    // Two values need 8 bytes and only 4 exist. The result counts bytes, so 4 means one whole
    // value.
    EXPECT_EQ(shortRead.ReadLongs(two, 2), 4u);
    EXPECT_EQ(two[0], 0x01020304u);
    EXPECT_EQ(two[1], 0xBBBBBBBBu);
    EXPECT_EQ(shortRead.ReadLongs(two, 1), 0u);
    EXPECT_EQ(shortRead.GetStatus(), CGUIStream::kEndOfData);

    uint8_t out[6] = {};
    // One long and one short fill the six bytes exactly; the high byte comes first in both.
    CGUIMemoryFile writer(out, 6, kWrite | kSwapped);
    const uint32_t longValue = 0x0A0B0C0Du;
    const uint16_t shortValue = 0x0102;
    EXPECT_EQ(writer.WriteLongs(&longValue, 1), 4u);
    EXPECT_EQ(writer.WriteShorts(&shortValue, 1), 2u);
    EXPECT_EQ(std::vector<uint8_t>(out, out + 6), (std::vector<uint8_t>{0x0A, 0x0B, 0x0C, 0x0D, 0x01, 0x02}));
    EXPECT_EQ(longValue, 0x0A0B0C0Du);
}

TEST(CGUIMemoryFileTest, ReadLine) {
    struct Case {
        std::string bytes;
        uint32_t maxLength;
        std::vector<std::string> lines;  // successive ReadLine results
        // Runs parallel to lines. Each number is the count of characters plus one for the
        // terminator, so an empty line gives 1 and stays distinct from 0; the line break itself is
        // not counted.
        std::vector<uint32_t> results;
    };
    // With a limit of 4, "abcdef" comes out as "abc" and "def", because the terminator takes one
    // place and the rest waits for the next call. CR LF is one break, and a zero byte ends a line
    // too. The text containing one is built with an explicit length, since the literal alone would
    // stop at the zero.
    const std::vector<Case> cases = {
        {"abcdef", 4, {"abc", "def"}, {4, 4}},
        {"ab\r\ncd", 16, {"ab", "cd"}, {3, 3}},
        {"ab\ncd\n", 16, {"ab", "cd"}, {3, 3}},
        {"ab\rcd", 16, {"ab", "cd"}, {3, 3}},  // a lone CR keeps the next line whole
        {"last", 16, {"last"}, {5}},
        {std::string("a\0b", 3), 16, {"a", "b"}, {2, 2}},
        {"\r\n\r\nx", 16, {"", "", "x"}, {1, 1, 2}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> data(c.bytes.begin(), c.bytes.end());
        CGUIMemoryFile s(data.data(), static_cast<uint32_t>(data.size()), kRead);
        for (size_t i = 0; i < c.lines.size(); ++i) {
            // The filler makes a missing terminator visible, as the characters after the text are
            // not zero beforehand.
            std::vector<char> line(c.maxLength, '#');
            EXPECT_EQ(s.ReadLine(line.data(), c.maxLength), c.results[i]) << testing::PrintToString(c.bytes) << i;
            EXPECT_EQ(std::string(line.data()), c.lines[i]) << testing::PrintToString(c.bytes) << i;
        }
    }
    // Looking past a lone CR leaves no trace in the status: a failed write stays reported.
    {
        uint8_t text[4] = {'a', '\r', 'b', 'c'};
        CGUIMemoryFile s(text, 4, kRead | kWrite);
        // Five bytes do not fit into four, so the text stays intact and the failure status is set
        // for the check below.
        EXPECT_EQ(s.WriteBytes(text, 5), 0u);
        char line[8];
        EXPECT_EQ(s.ReadLine(line, sizeof line), 2u);
        EXPECT_EQ(s.GetStatus(), CGUIStream::kWriteOrSeekFailed);
        // Position 2 is the "b": the CR was consumed, but the byte looked at behind it was not.
        EXPECT_EQ(s.GetPosition(), 2u);
    }
    uint8_t data[2] = {'a', 'b'};
    CGUIMemoryFile s(data, 2, kRead);
    char line[4] = {'#', '#', '#', '#'};
    // A length of 0 leaves no room even for a terminator, so neither the buffer nor the position
    // changes. A length of 1 holds just the terminator and returns 1.
    EXPECT_EQ(s.ReadLine(line, 0), 0u);
    EXPECT_EQ(line[0], '#');
    EXPECT_EQ(s.GetPosition(), 0u);
    EXPECT_EQ(s.ReadLine(line, 1), 1u);
    EXPECT_EQ(line[0], '\0');
}

}  // namespace memory_file_test
