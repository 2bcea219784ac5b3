/*
 * Checks how TmcFreeFormat::Parse turns a packed run of labels and values into fields. The Parse
 * helper packs the pairs into a record with SetFreeFormat and reads them back; one test passes raw
 * bytes to cut a value short. labelsRead is compared as well as the fields, because it shows where
 * reading ended.
 */
#include "engine/tmc/service/TmcFreeFormat.h"

#include <gtest/gtest.h>

#include "engine/tmc/TmcConstants.h"
#include "tests/engine/tmc/TmcTestFixture.h"

namespace {

using namespace tmctest;

TmcFreeFormat Parse(const std::vector<std::pair<unsigned, uint32_t>>& labels) {
    RdsTmcRecord r;
    SetFreeFormat(r, labels);
    return TmcFreeFormat::Parse(r);
}

TEST(TmcFreeFormatTest, ReadsTheLabelsItUses) {
    const TmcFreeFormat f = Parse({{0, 5},
                                   {1, 2},
                                   {1, 6},
                                   {1, 6},  // counted once
                                   {1, 7},
                                   {2, 3},  // not used: read past
                                   {5, 0},  // 8-bit quantifier 0 stands for 256
                                   {9, 33},
                                   {4, 3},
                                   {6, 200}});
    EXPECT_EQ(f.duration, 5);
    EXPECT_TRUE(f.directionalityReversed);
    EXPECT_FALSE(f.diversion);
    // 8 from code 6 and 16 from code 7; the repeated 6 would otherwise make it 32.
    EXPECT_EQ(f.extentAdded, 24);
    EXPECT_EQ(f.primaryQuantifier, 256);
    ASSERT_EQ(f.additionalEvents.size(), 1u);
    EXPECT_EQ(f.additionalEvents[0].code, 33);
    // A quantifier belongs to the event before it: 3 goes to event 33, while the earlier 5-label
    // came before any additional event and so went to the primary one.
    EXPECT_EQ(f.additionalEvents[0].quantifier, 3);
    EXPECT_EQ(f.supplementary, (std::vector<TmcFreeFormat::Supplementary>{{200, 0}}));
    EXPECT_EQ(f.subMessages, 1);
    // Repeated and unused labels count as read.
    EXPECT_EQ(f.labelsRead, 10u);
}

TEST(TmcFreeFormatTest, SeparatorStartsASubMessageAndReadingGoesOn) {
    const TmcFreeFormat f = Parse({{4, 4},
                                   {6, 7},
                                   {14, 0},
                                   {9, 108},
                                   {6, 2},
                                   {14, 0},
                                   {9, 33},
                                   {4, 5},
                                   {1, 5}});
    EXPECT_EQ(f.subMessages, 3);
    EXPECT_EQ(f.primaryQuantifier, 4);
    ASSERT_EQ(f.additionalEvents.size(), 2u);
    EXPECT_EQ(f.additionalEvents[0].subMessage, 1);
    // The separator closes event 108's sub-message, so the later quantifier 5 goes to event 33 and
    // not to this one.
    EXPECT_FALSE(f.additionalEvents[0].quantifier);
    EXPECT_EQ(f.additionalEvents[1].subMessage, 2);
    EXPECT_EQ(f.additionalEvents[1].quantifier, 5);
    EXPECT_EQ(f.supplementary, (std::vector<TmcFreeFormat::Supplementary>{{7, 0}, {2, 1}}));
    // Diversion holds for the whole message, although its code stands in the third sub-message.
    EXPECT_TRUE(f.diversion);
    EXPECT_EQ(f.labelsRead, 9u);
}

TEST(TmcFreeFormatTest, StopsAtReservedLabelZeroRestAndShortValues) {
    EXPECT_EQ(Parse({{0, 1}, {15, 0}, {0, 3}}).duration, 1);  // nothing after the reserved label is read
    EXPECT_EQ(Parse({{15, 0}, {9, 108}}).additionalEvents.size(), 0u);
    EXPECT_EQ(Parse({{0, 1}}).labelsRead, 1u);                // the zero padding is no label 0

    // A 16-bit label that starts in the last bits: its value runs past the data.
    uint8_t bits[2] = {0xA0, 0xFF};  // label 10, then 4 bits of its 16
    // Only the first byte counts: 1010 is label 10, which leaves 4 bits for a 16-bit value. They
    // are reported as dropped and the label is not counted as read; the 0xFF lies outside the
    // given length.
    const TmcFreeFormat cut = TmcFreeFormat::Parse(bits, 8);
    EXPECT_EQ(cut.labelsRead, 0u);
    EXPECT_EQ(cut.droppedBits, 4u);
    // A count beyond the record's buffer is clamped, never read past it.
    RdsTmcRecord r;
    SetFreeFormat(r, std::vector<std::pair<unsigned, uint32_t>>(7, {tmc::kLabelAdditionalEvent, 2047}));
    r.freeFormatBitCount = 255;
    const TmcFreeFormat full = TmcFreeFormat::Parse(r);
    EXPECT_EQ(full.additionalEvents.size(), tmc::kMaxAdditionalEvents);
}

TEST(TmcFreeFormatTest, LimitsAdditionalEventsAndSupplementaryInfo) {
    std::vector<std::pair<unsigned, uint32_t>> labels;
    // Six different values, so the limit and not a check for duplicates decides how many stay.
    for (int i = 0; i < 6; ++i) labels.push_back({6, static_cast<uint32_t>(i)});
    EXPECT_EQ(Parse(labels).supplementary.size(), tmc::kMaxSupplementary);
    EXPECT_TRUE(TmcFreeFormat::Parse(Record(101, 1, 1)).additionalEvents.empty());  // single group: no bits
}

}  // namespace
