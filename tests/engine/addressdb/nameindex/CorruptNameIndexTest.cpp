// Index files whose header, layout or tables state what the files do not hold: each open
// fails with its code and nothing is read outside the page, the group or the file.
#include <gtest/gtest.h>

#include "engine/addressdb/nameindex/NameGroupRecord.h"
#include "engine/addressdb/nameindex/NameIndexErrors.h"
#include "engine/addressdb/nameindex/NameSearchIndex.h"
#include "tests/engine/addressdb/nameindex/NameIndexTestBase.h"
#include "tests/support/writers/ByteWriter.h"

using testsupport::NameIndexLayoutByte;

namespace {

// Reads four bytes low byte first, so 28 00 00 00 gives 40. The top byte is cast before the shift
// because shifting a promoted int by 24 could reach its sign bit. An offset past the end throws
// from at() instead of reading beyond the vector.
uint32_t WordAt(const std::vector<uint8_t>& b, size_t at) {
    return b.at(at) | b.at(at + 1) << 8 | b.at(at + 2) << 16 | static_cast<uint32_t>(b.at(at + 3)) << 24;
}
// Overwrites four bytes in place in the same low-byte-first order that WordAt reads. The vector
// never grows, so a patch offset must lie inside the index file or at() throws.
void SetWord(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.at(at + i) = static_cast<uint8_t>(v >> (8 * i));
}

class CorruptNameIndexTest : public NameIndexTestBase {
protected:
    // Gives 40 records in five groups of 8. The block fields are id, first record, end record,
    // first priority and end priority, with exclusive ends. Priority record 5 therefore belongs to
    // block 1 and 33 to block 2. The patches in the test below are chosen against these numbers.
    static testsupport::NameIndexFiles Base() {
        testsupport::NameIndexOptions o;
        o.groupSize = 8;
        o.blocks = {{1, 0, 32, 0, 1}, {2, 32, 40, 1, 2}};
        o.priorities = {5, 33};
        return testsupport::BuildNameIndex(GeneratedRecords(40), o);
    }
};

TEST_F(CorruptNameIndexTest, BadLayoutsAndTablesFailTheOpen) {
    const testsupport::NameIndexFiles base = Base();
    const std::vector<uint8_t>& stb = base.index;
    const uint32_t pageWords = base.pageSize / 4;
    // Header words hold table positions counted in words, so a byte offset into the file is four
    // times the word, as blockTable does next. Literal patch offsets are bytes as well: 16 is
    // header word 4 and 44 is header word 11.
    const auto header = [&](uint32_t w) { return WordAt(stb, 4 * w); };
    const size_t blockTable = 4 * size_t{header(4)};
    const uint32_t fileWords = static_cast<uint32_t>(stb.size() / 4);
    struct Patch {
        size_t at;
        uint32_t value;
    };
    // The block table is a count followed by five words per block, so words 6 to 10 describe the
    // second block. An end of 41 exceeds the 40 records, a start of 33 is no multiple of 8, and an
    // end priority of 3 exceeds the two priorities. Code 18 is expected only where the block table
    // starts a whole page past the end of the file.
    const struct {
        const char* name;
        std::vector<Patch> index;
        int code;
    } cases[] = {
        {"layout record past the header", {{4, 80}}, 17},
        {"layout record far away", {{4, 0xFFFFFFFF}}, 17},
        {"page size 0", {{NameIndexLayoutByte(1), 0}}, 17},
        {"page size not in words", {{NameIndexLayoutByte(1), 4098}}, 17},
        {"page larger than the file", {{NameIndexLayoutByte(1), 1u << 30}}, 17},
        {"stride 0", {{NameIndexLayoutByte(2), 0}}, 17},
        {"bucket size 0", {{NameIndexLayoutByte(4), 0}}, 17},
        {"group size 0", {{NameIndexLayoutByte(5), 0}}, 17},
        {"group size above 32", {{NameIndexLayoutByte(5), 33}}, 17},
        {"eleven data files", {{NameIndexLayoutByte(3), 1}, {NameIndexLayoutByte(5), 1}, {NameIndexLayoutByte(10), 11}}, 17},
        {"fixed groups without groups per page", {{NameIndexLayoutByte(6), 64}, {NameIndexLayoutByte(7), 0}}, 17},
        {"group buffer smaller than the header", {{NameIndexLayoutByte(8), 10}}, 17},
        {"group buffer beyond reason", {{NameIndexLayoutByte(8), 0x7FFFFFFF}}, 17},
        {"data file larger than stated", {{NameIndexLayoutByte(14), 1u << 20}}, 17},
        {"block table at the page end", {{16, pageWords - 1}}, 17},
        {"block table past the file", {{16, fileWords + pageWords}}, 18},
        {"block count past the page", {{blockTable, 1000}}, 17},
        {"block count 0", {{blockTable, 0}}, 17},
        {"block end past the records", {{blockTable + 4 * 8, 41}}, 17},
        {"block start off a group", {{blockTable + 4 * 7, 33}}, 17},
        {"block priorities past the table", {{blockTable + 4 * 10, 3}}, 17},
        {"feature maps at the page end", {{20, pageWords - 2}}, 17},
        {"trigram count past the page", {{4 * size_t{header(7)}, 70000}}, 17},
        {"remap past the file", {{32, fileWords - 2}}, 17},
        {"group offsets descending", {{4 * size_t{header(9)} + 4, 0xFFFF}, {4 * size_t{header(9)} + 8, 3}}, 17},
        {"group offset past the data file", {{4 * size_t{header(9)} + 16, 0x100000}}, 17},
        {"priority record past the records", {{4 * size_t{header(11)} + 4, 40}}, 17},
        {"priority table past the file", {{44, 0xFFFFFFF0}}, 17},
        {"priority count beyond the file", {{NameIndexLayoutByte(13), 0xF0000000}}, 17},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case keeps one case's patches from leaking into the next. Within a
        // case they add up, which the cases with two or three patches need.
        std::vector<uint8_t> bytes = stb;
        for (const Patch& p : c.index) SetWord(bytes, p.at, p.value);
        testsupport::NameIndexFiles files = base;
        files.index = bytes;
        WriteFiles(files);
        auto index = NameSearchIndex::Create();
        // The error code belongs to the thread and outlives the index object. Without the reset,
        // the 17 left by one case could satisfy the check of the next.
        ClearThreadErrorInfo();
        EXPECT_FALSE(index->Open(kBase)) << c.name;
        EXPECT_EQ(LastCode(), c.code) << c.name;
        EXPECT_FALSE(index->IsOpen()) << c.name;
    }
    // The untouched files still open.
    WriteFiles(base);
    auto index = NameSearchIndex::Create();
    EXPECT_TRUE(index->Open(kBase));
}

TEST_F(CorruptNameIndexTest, NamesRunningPastTheGroupAreRefused) {
    testsupport::NameIndexOptions o;
    o.groupSize = 2;
    const auto records = RecordsNamed({"AB", "CD"});
    testsupport::NameIndexFiles files = testsupport::BuildNameIndex(records, o);
    // The layout is filled by hand because DecodeNameGroup is called directly on byte vectors
    // here, with no index open.
    NameIndexLayout layout;
    layout.groupSize = 2;
    layout.groupHeaderSize = 10;
    layout.maxNameLength = 255;
    // A zero length byte announces a 32-bit length. In the wrapping case the name starts at byte
    // 15, and 15 + 0xFFFFFFFF wraps to 14 in 32 bits, which looks like a place inside the 17-byte
    // group. The case with missing values has room for both names but holds one 32-bit value for
    // two records.
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"32-bit length past the group", testsupport::ByteWriter().Zeros(10).U8(0).U32(1000).Str("AB").Data()},
        {"32-bit length wrapping", testsupport::ByteWriter().Zeros(10).U8(0).U32(0xFFFFFFFF).Str("AB").Data()},
        {"length byte past the group", testsupport::ByteWriter().Zeros(10).U8(9).Str("AB").Data()},
        {"values missing", testsupport::ByteWriter().Zeros(10).U8(1).Str("A").U8(1).Str("B").U32(7).Data()},
        {"header cut", testsupport::ByteWriter().Zeros(9).Data()},
    };
    for (const auto& c : cases) {
        NameGroup group;
        EXPECT_FALSE(DecodeNameGroup(c.bytes.data(), static_cast<uint32_t>(c.bytes.size()), layout, 2, group))
            << c.name;
    }

    // Through the index: the first name's length byte turned into the escape.
    files.data[0].at(10) = 0;
    WriteFiles(files);
    auto index = NameSearchIndex::Create();
    // The open succeeds because the changed byte lies inside a group and not in a table. Names are
    // looked at only when a group is decoded.
    ASSERT_TRUE(index->Open(kBase));
    NameGroup group;
    ASSERT_TRUE(index->ReadGroup(0));
    // The four bytes after the zero are now taken as the length. They are 'A', 'B', the next
    // length byte 2 and 'C', which makes 0x43024241 and runs far past the group.
    EXPECT_FALSE(index->DecodeGroup(group));
    EXPECT_EQ(LastCode(), nameindex::kErrorLayout);
    // Two records in groups of two make a single group, so group 1 does not exist and is reported
    // as a file access error, not a layout error.
    EXPECT_FALSE(index->ReadGroup(1));
    EXPECT_EQ(LastCode(), nameindex::kErrorFileAccess);
}

}  // namespace
