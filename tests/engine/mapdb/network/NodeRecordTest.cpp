/*
 * Checks how a road graph record is framed inside its page and how packed pages are expanded in
 * place. The writers produce the bytes, UnpackGraphPage turns the short packed form into the full
 * one, and NodeRecord reads the result. A packed link holds a signed distance instead of a page
 * and offset, so page number, record offset and record order all enter the outcome. Oversized
 * parts are tried too: NodeRecord has to refuse a record that leaves the page, and unpacking must
 * not write past it.
 */
#include "engine/mapdb/network/NodeRecord.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/mapdb/network/UnpackGraphPage.h"
#include "tests/support/writers/ByteWriter.h"
#include "tests/support/writers/GraphWriter.h"

namespace {

using testsupport::ByteWriter;
using testsupport::GraphLink;
using testsupport::GraphNode;
using testsupport::GraphWriter;

GraphNode FullNode() {
    GraphNode n;
    // A target of -1 makes the writer use the address beside it; otherwise the target is the index
    // of a node in the writer.
    n.links = {GraphLink{-1, {1, 2}, 10, 0x0282, 7}, GraphLink{-1, {3, 4}, 20, 0x0282, 8}};
    n.hasTurnTable = true;
    n.turns = {0x10, 0x01, 0x11, 0x21};  // four entries: two words
    n.hasAttributeBlock = true;
    n.access = {testsupport::GraphCondition(1, 1, 2)};
    n.upper = GraphAddress{5, 6};
    return n;
}

TEST(NodeRecordTest, FramesEveryPart) {
    GraphWriter w(256);
    w.firstNodeNumber = 77;
    w.Add(FullNode());
    w.Layout();
    std::vector<uint8_t> bytes = w.Record(0);
    // header 4, links 16, turn table 8, attribute block 8, upper 4, link ids 8
    ASSERT_EQ(bytes.size(), 48u);
    const NodeRecord r(bytes.data(), static_cast<uint32_t>(bytes.size()));
    ASSERT_TRUE(r.IsValid());
    EXPECT_EQ(r.Size(), 48u);
    EXPECT_EQ(r.NodeNumber(), 77u);
    EXPECT_EQ(r.LinkCount(), 2);
    EXPECT_EQ(r.LinkTarget(1), (GraphAddress{3, 4}));
    EXPECT_EQ(r.LinkLengthField(1), 20);
    EXPECT_EQ(r.LinkId(0), 7u);
    EXPECT_EQ(r.LinkId(1), 8u);
    EXPECT_EQ(r.TurnTable().Size(), 8u);
    EXPECT_EQ(r.AttributeBlockBytes().Size(), 8u);
    EXPECT_EQ(r.UpperAddress(), (GraphAddress{5, 6}));
    EXPECT_EQ(NodeRecord::FramedSize(bytes.data(), 48), 48u);
}

// Each part stated by the header must lie within the bytes left in the page.
TEST(NodeRecordTest, RecordsThatCrossThePageEndAreInvalid) {
    GraphWriter w(256);
    w.Add(FullNode());
    w.Layout();
    const std::vector<uint8_t> whole = w.Record(0);
    // Prefixes of 0 to 47 bytes must all be refused. The copy has exactly the stated size, so a
    // read beyond it would leave the vector's elements.
    for (uint32_t available = 0; available < whole.size(); ++available) {
        std::vector<uint8_t> page(whole.begin(), whole.begin() + available);
        const NodeRecord r(page.data(), available);
        EXPECT_FALSE(r.IsValid()) << available;
    }
    // Offsets follow the layout 4 + 16 + 8 + 8: byte 3 is the top of the header, byte 20 the turn
    // table's count, byte 28 the block's word count. Fifteen links alone would need 4 + 15 x 8 =
    // 124 of the 64 bytes.
    struct Case {
        const char* what;
        size_t at;
        uint8_t value;
    } cases[] = {
        {"link count 15", 3, 0xEF},
        {"turn table of 255 entries", 20, 0xFF},
        {"attribute block of 255 words", 28, 0xFF},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> page = whole;
        page[c.at] = c.value;
        // Zero padding leaves spare room behind the 48 bytes, so the changed byte is what causes
        // the refusal.
        page.resize(64, 0);
        EXPECT_FALSE(NodeRecord(page.data(), 64).IsValid()) << c.what;
    }
}

// The lone count byte is padded to a word: header 4, link 8, table 4, link id 4, together 20
// bytes.
TEST(NodeRecordTest, EmptyTurnTableStillTakesAWord) {
    GraphNode n;
    n.links = {GraphLink{-1, {0, 0}, 1, 0, 1}};
    n.hasTurnTable = true;
    GraphWriter w(64);
    w.Add(n);
    w.Layout();
    const auto bytes = w.Record(0);
    EXPECT_EQ(bytes.size(), 4u + 8 + 4 + 4);
    EXPECT_EQ(NodeRecord(const_cast<uint8_t*>(bytes.data()), 64).Size(), bytes.size());
}

// Works on a by-value copy, so the caller's packed bytes stay as they were. The page number is
// needed to turn distances into absolute addresses.
std::vector<uint8_t> UnpackedCopy(std::vector<uint8_t> page, uint16_t number) {
    std::vector<uint8_t> scratch;
    UnpackGraphPage(page.data(), static_cast<uint32_t>(page.size()), number, scratch);
    return page;
}

TEST(UnpackGraphPageTest, MatchesTheUnpackedFileAndNumbersRecordsOnward) {
    GraphWriter w(64);
    w.firstNodeNumber = 1000;
    for (int i = 0; i < 6; ++i) {
        GraphNode n;
        n.links = {GraphLink{(i + 1) % 6, {}, static_cast<uint16_t>(i), 0x0282, static_cast<uint32_t>(i)}};
        if (i == 2) {
            n.hasAttributeBlock = true;
            n.manoeuvres = {{0, {1, 0}}};
        }
        w.Add(n);
    }
    const auto plain = w.Graph();
    const auto packed = w.PackedGraph();
    // Packing shortens records but not pages, so the same 64-byte slice of both files holds the
    // same nodes.
    ASSERT_EQ(plain.size(), packed.size());
    ASSERT_GE(w.LastPage(), 1);
    for (uint16_t page = 0; page <= w.LastPage(); ++page) {
        const std::vector<uint8_t> in(packed.begin() + page * 64, packed.begin() + (page + 1) * 64);
        const auto out = UnpackedCopy(in, page);
        uint32_t offset = 0;
        for (int i = 0; i < w.NodeCount(); ++i) {
            if (w.AddressOf(i).page != page) continue;
            NodeRecord r(const_cast<uint8_t*>(out.data()) + offset, 64 - offset);
            ASSERT_TRUE(r.IsValid());
            EXPECT_EQ(r.NodeNumber(), w.NodeNumberOf(i));
            EXPECT_EQ(r.Header() & ~NodeRecord::kPackedLinksBit, r.Header() & 0xEFFFFFFFu);
            const NodeRecord expected(const_cast<uint8_t*>(plain.data()) + page * 64 + offset, 64 - offset);
            ASSERT_EQ(r.Size(), expected.Size());
            EXPECT_EQ(r.LinkTarget(0), expected.LinkTarget(0));
            // Starts behind the header word, whose number has its own check above.
            EXPECT_EQ(0, std::memcmp(r.Data() + 4, expected.Data() + 4, r.Size() - 4)) << "node " << i;
            offset += r.Size();
        }
    }
}

TEST(UnpackGraphPageTest, PackedDistanceIsFromTheUnpackedRecord) {
    constexpr uint32_t P = 64;
    ByteWriter in;
    // Record at offset 0 (10 + 4 + 4 = 18 bytes unpacked) then the record at 18.
    in.U32(0x11000000u | 5).U16(0x0000).U16(1).U16(0).U32(1);  // one packed link, distance 0
    // A one-byte header: the high half marks packed links, the low half counts one link. The
    // record number continues from the first, 5 + 1 = 6. Both records unpack to 4 + 8 + 4 = 16
    // bytes, so this one lands at 16 and the end marker at 32.
    in.U8(0x11).U16(static_cast<uint16_t>(-8)).U16(2).U16(0).U32(2);
    in.PadTo(P);
    const auto out = UnpackedCopy(in.Data(), 2);
    NodeRecord first(const_cast<uint8_t*>(out.data()), P);
    ASSERT_TRUE(first.IsValid());
    EXPECT_EQ(first.LinkTarget(0), (GraphAddress{2, 0}));
    NodeRecord second(const_cast<uint8_t*>(out.data()) + first.Size(), P - first.Size());
    ASSERT_TRUE(second.IsValid());
    EXPECT_EQ(second.NodeNumber(), 6u);
    // (2 x 64 + 16) - 8 = page 2, offset 8.
    EXPECT_EQ(second.LinkTarget(0), (GraphAddress{2, 8}));
    // End marker after the last record: 0xCD 0xCD 0xCD and the link-count-0 header byte.
    EXPECT_EQ(out[32], 0xCD);
    EXPECT_EQ(out[35], 0x00);
}

TEST(UnpackGraphPageTest, PackedTargetArithmetic) {
    constexpr uint32_t P = 4096;
    // The target is position plus distance, split by the page size: 2P + 10 - 12 = 2P - 2 gives
    // page 1, offset P - 2. A negative sum gives the default address.
    struct Case {
        uint64_t record;
        int16_t distance;
        GraphAddress target;
    } cases[] = {
        {2 * P + 10, -8, {2, 2}},
        {2 * P + 10, -12, {1, P - 2}},
        {0, 100, {0, 100}},
        {P - 4, 8, {1, 4}},
        {4, -8, {}},  // before the file: no address
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PackedLinkTarget(c.record, c.distance, P), c.target) << c.record << " " << c.distance;
    }
}

TEST(UnpackGraphPageTest, NeverWritesPastThePage) {
    constexpr uint32_t P = 40;
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    ByteWriter fourPacked;  // 4 + 4 x 6 + 16 in, 4 + 32 + 16 = 52 out: does not fit
    fourPacked.U32(0x14000000u);
    for (int i = 0; i < 4; ++i) fourPacked.U16(0).U16(0).U16(0);
    for (int i = 0; i < 4; ++i) fourPacked.U32(9);
    ByteWriter secondTooBig;  // the first fits (18), the second would end at 36 + 4 ids
    // Packed, the two records take 14 + 21 = 35 bytes and fit the page of 40; unpacked they would
    // need 16 + 28 = 44.
    secondTooBig.U32(0x11000000u).U16(0).U16(0).U16(0).U32(1).U8(0x12).U16(0).U16(0).U16(0).U16(0).U16(0).U16(0);
    secondTooBig.U32(1).U32(2);
    ByteWriter hugeTable;  // a turn table of 255 entries
    hugeTable.U32(0x21000000u).U16(0).U16(0).U16(0).U8(255);
    const Case cases[] = {{"links grow past the page", fourPacked.Data()},
                          {"second record grows past the page", secondTooBig.Data()},
                          {"turn table past the input", hugeTable.Data()}};
    for (const Case& c : cases) {
        std::vector<uint8_t> page = c.bytes;
        // Pads short input and cuts long input to one page: the 44 bytes of the first case lose
        // their last four.
        page.resize(P, 0);
        // A guard region after the page catches any write beyond it (ASan would too).
        std::vector<uint8_t> buffer(page);
        buffer.resize(P + 16, 0x5A);
        std::vector<uint8_t> scratch;
        UnpackGraphPage(buffer.data(), P, 0, scratch);
        for (uint32_t i = P; i < P + 16; ++i) ASSERT_EQ(buffer[i], 0x5A) << c.what;
        // What is left is walkable: any record there fits the page.
        uint32_t offset = 0;
        // A zeroed tail reads as link count 0 and ends the walk.
        while (offset + 4 < P) {
            NodeRecord r(buffer.data() + offset, P - offset);
            if (!r.IsValid() || r.LinkCount() == 0) break;
            offset += r.Size();
        }
        EXPECT_LE(offset, P) << c.what;
    }
}

}  // namespace
