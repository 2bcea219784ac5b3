/*
 * Packs attribute blocks by hand and checks how their four sections are decoded. A block is a
 * 32-bit header with word counts, followed by the sections' words; the block hands out an iterator
 * per section, which is invalid when the section is empty or does not fit.
 */
#include "engine/mapdb/network/AttributeBlock.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/writers/ByteWriter.h"

namespace {

using testsupport::ByteWriter;

TEST(AttributeBlockTest, PathEntriesWithManyIndices) {
    // One B entry of 11 indices (3 words) and one of 2: indices 5-8 sit in bytes 6-7,
    // 9-10 in bytes 10-11.
    ByteWriter w;
    const uint32_t header = 4 | (4u << 16);  // 4 words, all in section B
    w.U32(header);
    // From the low bits up: 2 entries in the section, vehicle code 3, 11 indices, first index 7.
    // The following bytes hold two indices each, low half first, so 0x21 gives 1 and then 2.
    w.U16(static_cast<uint16_t>(2 | (3 << 4) | (11 << 8) | (7 << 12))).U8(0x21).U8(0x43);
    w.U16(0).U8(0x65).U8(0x87);
    w.U16(0).U8(0xA9).U8(0x00);
    // The entry count stands in the section's first entry, so the low bits stay 0 here.
    w.U16(static_cast<uint16_t>((2 << 8) | (1 << 12))).U8(0x05).U8(0);
    const AttributeBlock block(ByteReader(w.Data().data(), w.Size()));
    ASSERT_TRUE(block.IsValid());
    EXPECT_FALSE(block.MandatoryTurns().IsValid());
    PathEntryIterator it = block.ProhibitedManoeuvres();
    ASSERT_TRUE(it.IsValid());
    EXPECT_EQ(it.VehicleCode(), 3);
    ASSERT_EQ(it.IndexCount(), 11);
    for (int k = 0; k < 11; ++k) EXPECT_EQ(it.Index(k), k == 0 ? 7 : k) << k;
    EXPECT_EQ(it.Index(11), PathEntryIterator::kNoIndex);
    it.Next();
    ASSERT_TRUE(it.IsValid());
    EXPECT_EQ(it.Index(0), 1);
    EXPECT_EQ(it.Index(1), 5);
    it.Next();
    EXPECT_FALSE(it.IsValid());
}

TEST(AttributeBlockTest, SectionsThatDoNotFitReadAsEmpty) {
    struct Case {
        const char* what;
        // The total sits in the low bits; the counts of D, A, B and C start at bits 8, 12, 16 and
        // 20. Bits from 28 up extend B by 16 each, so 2 there and 1 at bit 16 make 33.
        uint32_t header;
        size_t words;  // actually present after the header
        bool a, b, c, d;
    } cases[] = {
        {"all fit", 4 | (1u << 12) | (1u << 16) | (1u << 20) | (1u << 8), 4, true, true, true, true},
        {"C runs past the block", 3 | (1u << 12) | (1u << 16) | (2u << 20), 3, true, true, false, false},
        {"B of 33 words", 2 | (1u << 12) | (2u << 28) | (1u << 16), 2, true, false, false, false},
        {"count says more than there is", 9 | (1u << 8), 1, false, false, false, true},
    };
    for (const Case& c : cases) {
        ByteWriter w;
        w.U32(c.header);
        // Every word: a path entry with one index, or two condition values with bit 14.
        for (size_t i = 0; i < c.words; ++i) w.U16(static_cast<uint16_t>(0x4000 | (1 << 8) | 1)).U16(0x4000);
        const AttributeBlock block(ByteReader(w.Data().data(), w.Size()));
        EXPECT_EQ(block.MandatoryTurns().IsValid(), c.a) << c.what;
        EXPECT_EQ(block.ProhibitedManoeuvres().IsValid(), c.b) << c.what;
        EXPECT_EQ(block.VehicleAccess().IsValid(), c.c) << c.what;
        EXPECT_EQ(block.VehicleDirections().IsValid(), c.d) << c.what;
    }
    EXPECT_FALSE(AttributeBlock(ByteReader()).IsValid());
}

TEST(AttributeBlockTest, TheLastConditionValueCountsOnlyWithItsFlag) {
    ByteWriter w;
    w.U32(2 | (2u << 20));
    // 0x0022 lacks bit 14 as well but counts because it is not the last value; 0x0044 is last and
    // is dropped.
    w.U16(0x4011).U16(0x0022).U16(0x4033).U16(0x0044);
    const AttributeBlock block(ByteReader(w.Data().data(), w.Size()));
    std::vector<int> links;
    for (ConditionIterator it = block.VehicleAccess(); it.IsValid(); it.Next()) links.push_back(it.LinkIndex());
    EXPECT_EQ(links, (std::vector<int>{1, 2, 3}));
}

TEST(AttributeBlockTest, EntriesCutShortByTheSectionEnd) {
    // The count says 3, but the second entry needs 2 words and only 1 is left.
    ByteWriter w;
    w.U32(2 | (2u << 12));
    w.U16(static_cast<uint16_t>(3 | (1 << 8))).U16(0);
    // Six indices need two words: five fit into the first and the sixth needs another.
    w.U16(static_cast<uint16_t>(6 << 8)).U16(0);
    const AttributeBlock block(ByteReader(w.Data().data(), w.Size()));
    int entries = 0;
    // The cap of 10 ends the loop should the iterator fail to stop.
    for (PathEntryIterator it = block.MandatoryTurns(); it.IsValid() && entries < 10; it.Next()) ++entries;
    EXPECT_EQ(entries, 1);
}

}  // namespace
