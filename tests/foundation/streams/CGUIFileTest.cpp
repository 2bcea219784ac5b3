/*
 * Drives the file-backed stream against real files under a temporary device root and compares
 * return values, status codes and the bytes left on disk. The mode bits passed to the constructor
 * decide whether a file is opened, created, emptied or updated in place, and also the byte order
 * of 16-bit and 32-bit values. Reads and writes return byte counts, while the reason for a short
 * or refused call is fetched afterwards through GetStatus, so the status has to be checked before
 * the next operation replaces it. Where a test reads back what it wrote through the root, an inner
 * scope first destroys the stream.
 */
#include "foundation/streams/CGUIFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/TempDeviceRoot.h"

namespace {

constexpr uint32_t kRead = CGUIStream::kRead;
constexpr uint32_t kWrite = CGUIStream::kWrite;
constexpr uint32_t kSwapped = CGUIStream::kSwapped;

}  // namespace

// Three ways to end up closed: no access bits although the file exists, reading a missing file,
// and read plus write on a missing file. The last shows that update mode does not create the file.
TEST(CGUIFileTest, NotOpenStreamFailsEveryOperation) {
    TempDeviceRoot root;
    root.WriteFile(L"\\present.bin", std::string(10, 'x'));
    CGUIFile noMode("\\present.bin", 0);
    CGUIFile missing("\\missing.bin", kRead);
    CGUIFile missingReadWrite("\\missing.bin", kRead | kWrite);
    uint8_t bytes[4] = {};
    uint16_t shorts[2] = {};
    uint32_t longs[1] = {};
    // Seek and Rewind return bool, so their false is cast to 0 and one expectation serves the
    // whole table. The lambdas hold the buffers by reference, so these must outlive the table.
    const std::vector<std::pair<const char*, std::function<uint32_t(CGUIFile&)>>> operations = {
        {"ReadBytes", [&](CGUIFile& f) { return f.ReadBytes(bytes, 4); }},
        {"ReadShorts", [&](CGUIFile& f) { return f.ReadShorts(shorts, 2); }},
        {"ReadLongs", [&](CGUIFile& f) { return f.ReadLongs(longs, 1); }},
        {"WriteBytes", [&](CGUIFile& f) { return f.WriteBytes(bytes, 4); }},
        {"WriteShorts", [&](CGUIFile& f) { return f.WriteShorts(shorts, 2); }},
        {"WriteLongs", [&](CGUIFile& f) { return f.WriteLongs(longs, 1); }},
        {"Seek", [&](CGUIFile& f) { return static_cast<uint32_t>(f.Seek(0, 0)); }},
        {"Rewind", [&](CGUIFile& f) { return static_cast<uint32_t>(f.Rewind()); }},
        {"GetSize", [&](CGUIFile& f) { return f.GetSize(); }},
        {"GetRemaining", [&](CGUIFile& f) { return f.GetRemaining(); }},
        {"GetPosition", [&](CGUIFile& f) { return f.GetPosition(); }},
        {"ReadLine", [&](CGUIFile& f) { return f.ReadLine(reinterpret_cast<char*>(bytes), 4); }},
    };
    for (CGUIFile* f : {&noMode, &missing, &missingReadWrite}) {
        EXPECT_FALSE(f->IsOpen());
        f->SetByteOrder(kSwapped);  // must not make a closed stream look open
        EXPECT_FALSE(f->IsOpen());
        // The byte order bit requested just before must not be kept either, since a nonzero mode
        // would stand for an open stream.
        EXPECT_EQ(f->GetMode(), 0u);
        for (const auto& [name, op] : operations) {
            EXPECT_EQ(op(*f), 0u) << name;
            EXPECT_EQ(f->GetStatus(), CGUIStream::kNotOpen) << name;
        }
    }
    // The write attempts on the stream without access bits left the ten bytes in place.
    EXPECT_EQ(root.ReadFile(L"\\present.bin").size(), 10u);
}

TEST(CGUIFileTest, ReadOnlySeekStaysWithinTheFile) {
    TempDeviceRoot root;
    std::vector<uint8_t> bytes(100);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i);
    root.WriteFile(L"\\Data\\hundred.bin", bytes);

    // The name differs in case from the one the file was written under, and the open must still
    // succeed.
    CGUIFile f("\\data\\HUNDRED.BIN", kRead);
    ASSERT_TRUE(f.IsOpen());
    EXPECT_EQ(f.GetSize(), 100u);
    struct Case {
        int32_t offset;
        int origin;
        bool ok;
        int status;
    };
    // The cases share one stream, so origin 1 depends on the position left by the case before. The
    // position goes to 100, stays there through two refusals, is set to the end at 100 and then
    // moves back 10 to 90. From 90, +11 would give 101 and -200 would give -110, so both are
    // refused. Note that -1 from the end is refused here, whereas a writable file accepts a
    // negative offset from the end.
    const Case cases[] = {
        {100, 0, true, CGUIStream::kOk},
        {101, 0, false, CGUIStream::kWriteOrSeekFailed},
        {-1, 2, false, CGUIStream::kWriteOrSeekFailed},
        {0, 2, true, CGUIStream::kOk},
        {-10, 1, true, CGUIStream::kOk},
        {11, 1, false, CGUIStream::kWriteOrSeekFailed},
        {-200, 1, false, CGUIStream::kWriteOrSeekFailed},
        {0, 5, false, CGUIStream::kBadOrigin},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(f.Seek(c.offset, c.origin), c.ok) << c.offset << "/" << c.origin;
        EXPECT_EQ(f.GetStatus(), c.status) << c.offset << "/" << c.origin;
    }
    EXPECT_EQ(f.GetPosition(), 90u);
    EXPECT_EQ(f.GetRemaining(), 10u);

    uint8_t out[16] = {};
    // Sixteen bytes are asked for at position 90 of 100, so ten arrive and the status reports the
    // end. Byte i holds the value i, hence 90 comes first.
    EXPECT_EQ(f.ReadBytes(out, 16), 10u);
    EXPECT_EQ(f.GetStatus(), CGUIStream::kEndOfData);
    EXPECT_EQ(out[0], 90);
    EXPECT_EQ(f.WriteBytes(out, 1), 0u);
    EXPECT_EQ(f.GetStatus(), CGUIStream::kNotOpenForWriting);

    EXPECT_TRUE(f.Rewind());
    uint32_t value = 0;
    EXPECT_EQ(f.ReadLongs(&value, 1), 4u);
    // Without kSwapped the bytes 0, 1, 2, 3 are taken in the machine's order, which the test
    // expects to be little-endian.
    EXPECT_EQ(value, 0x03020100u);
}

TEST(CGUIFileTest, SwappedReadAndWrite) {
    TempDeviceRoot root;
    {
        // Swapping on a little-endian machine puts the high byte first, so 0x01020304 is stored as
        // 1, 2, 3, 4.
        CGUIFile f("\\values.bin", kWrite | kSwapped);
        ASSERT_TRUE(f.IsOpen());
        const uint32_t longs[2] = {0x01020304u, 0x05060708u};
        const uint16_t shorts[1] = {0x0A0B};
        EXPECT_EQ(f.WriteLongs(longs, 2), 8u);
        EXPECT_EQ(f.WriteShorts(shorts, 1), 2u);
        EXPECT_EQ(longs[0], 0x01020304u);  // the caller's values stay as they were
        uint8_t out[1];
        EXPECT_EQ(f.ReadBytes(out, 1), 0u);
        EXPECT_EQ(f.GetStatus(), CGUIStream::kNotOpenForReading);
    }
    EXPECT_EQ(root.ReadFile(L"\\values.bin"), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8, 0x0A, 0x0B}));

    // Reading with the same flag undoes the swap and gives the original values back.
    CGUIFile f("\\values.bin", kRead | kSwapped);
    uint32_t longs[2] = {};
    uint16_t shortValue = 0;
    EXPECT_EQ(f.ReadLongs(longs, 2), 8u);
    EXPECT_EQ(f.ReadShorts(&shortValue, 1), 2u);
    EXPECT_EQ(longs[1], 0x05060708u);
    EXPECT_EQ(shortValue, 0x0A0B);
}

TEST(CGUIFileTest, SwappedWritesOfManyValuesKeepTheirOrder) {
    TempDeviceRoot root;
    std::vector<uint16_t> shorts(1000);
    std::vector<uint32_t> longs(300);
    // The low byte of the index goes into the high half and the rest into the low half, so all
    // 1000 values differ. Index 258 gives 0x0201.
    for (size_t i = 0; i < shorts.size(); ++i) shorts[i] = static_cast<uint16_t>(0x0100 * (i & 0xFF) + (i >> 8));
    // Up to index 255 the four bytes of a value are equal and only show that the values keep their
    // sequence. From 256 on the product is cut to 32 bits and the bytes differ, as in 0x01010100,
    // which also shows the order within a value.
    for (size_t i = 0; i < longs.size(); ++i) longs[i] = static_cast<uint32_t>(i * 0x01010101u);
    {
        CGUIFile f("\\many.bin", kWrite | kSwapped);
        ASSERT_TRUE(f.IsOpen());
        EXPECT_EQ(f.WriteShorts(shorts.data(), 1000), 2000u);
        EXPECT_EQ(f.WriteLongs(longs.data(), 300), 1200u);
    }
    const std::vector<uint8_t> bytes = root.ReadFile(L"\\many.bin");
    ASSERT_EQ(bytes.size(), 3200u);
    for (size_t i = 0; i < shorts.size(); ++i) {
        ASSERT_EQ(bytes[2 * i], shorts[i] >> 8) << i;
        ASSERT_EQ(bytes[2 * i + 1], shorts[i] & 0xFF) << i;
    }
    for (size_t i = 0; i < longs.size(); ++i) {
        // The longs start at 2000, behind 1000 shorts of two bytes. For b = 0 the shift is 24,
        // which picks the high byte first.
        for (size_t b = 0; b < 4; ++b) ASSERT_EQ(bytes[2000 + 4 * i + b], (longs[i] >> (24 - 8 * b)) & 0xFF) << i;
    }
}

TEST(CGUIFileTest, OpenModes) {
    TempDeviceRoot root;
    root.WriteFile(L"\\text.txt", std::string("old contents\r\nline two"));

    // "r+b" keeps the contents and writes in place.
    {
        CGUIFile f("\\text.txt", kRead | kWrite);
        ASSERT_TRUE(f.IsOpen());
        EXPECT_EQ(f.WriteBytes("OLD", 3), 3u);
        // The write left the position at 3, so the line would otherwise be read from the middle.
        ASSERT_TRUE(f.Rewind());
        char line[32];
        // The count is the 12 characters plus the terminator; the CR and LF are consumed but
        // neither stored nor counted.
        EXPECT_EQ(f.ReadLine(line, sizeof line), 13u);
        EXPECT_STREQ(line, "OLD contents");
        EXPECT_EQ(f.ReadLine(line, sizeof line), 9u);
        EXPECT_STREQ(line, "line two");
        EXPECT_EQ(f.GetStatus(), CGUIStream::kEndOfData);
    }
    // "wb" empties the file; a bare name lives in the root.
    {
        CGUIFile f("text.txt", kWrite);
        ASSERT_TRUE(f.IsOpen());
        EXPECT_EQ(f.WriteBytes("new", 3), 3u);
    }
    const std::vector<uint8_t> contents = root.ReadFile(L"\\text.txt");
    EXPECT_EQ(std::string(contents.begin(), contents.end()), "new");

    // 8-bit names are code page 1252.
    {
        // The literal is split because the "e" would otherwise be read as another hex digit of
        // \xDF. Byte 0x80 tells code page 1252 from Latin-1: it has to become the euro sign, not
        // U+0080.
        CGUIFile f("\\Gr\xFC\xDF" "e \x80.txt", kWrite);
        ASSERT_TRUE(f.IsOpen());
    }
    EXPECT_TRUE(root.ReadFile(L"\\Gr\u00FC\u00DFe \u20AC.txt").empty());
}

TEST(CGUIFileTest, WritableSeekGoesToTheFile) {
    TempDeviceRoot root;
    root.WriteFile(L"\\four.bin", std::string("abcd"));
    CGUIFile f("\\four.bin", kRead | kWrite);
    ASSERT_TRUE(f.IsOpen());
    // No end check for writable files: the file extends on the next write.
    EXPECT_TRUE(f.Seek(6, 0));
    EXPECT_EQ(f.GetPosition(), 6u);
    EXPECT_TRUE(f.Seek(-2, 2));
    // Four minus two is 2, so the earlier seek to 6 did not lengthen the file by itself.
    EXPECT_EQ(f.GetPosition(), 2u);
    // Two minus three lies before the start of the file; the refusal leaves the position at 2.
    EXPECT_FALSE(f.Seek(-3, 1));
    EXPECT_EQ(f.GetStatus(), CGUIStream::kWriteOrSeekFailed);
    // The file itself refuses an unknown origin.
    EXPECT_FALSE(f.Seek(0, 3));
    // A read-only stream reports kBadOrigin for an unknown origin, but here it counts as an
    // ordinary seek failure.
    EXPECT_EQ(f.GetStatus(), CGUIStream::kWriteOrSeekFailed);
    EXPECT_EQ(f.GetPosition(), 2u);
}
