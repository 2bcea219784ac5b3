#include <gtest/gtest.h>

#include "engine/addressdb/streets/AreaRecordTable.h"
#include "tests/engine/addressdb/StreetFilesTestBase.h"
#include "tests/support/writers/AreaRecordsWriter.h"

namespace {

using testsupport::AreaRecordsWriter;

class AreaRecordTableTest : public StreetFilesTestBase {
protected:
    bool Load(const AreaRecordsWriter& writer) {
        Write(L"AreaRecsFull.bin", writer.Build());
        return table_.Load(kFolder + L"AreaRecsFull.bin");
    }
    std::vector<uint32_t> Cities(uint32_t area) {
        const uint32_t* payload = nullptr;
        uint32_t count = 0;
        if (!table_.Find(area, payload, count)) return {0xDEAD};
        return std::vector<uint32_t>(payload, payload + count);
    }
    AreaRecordTable table_;
};

TEST_F(AreaRecordTableTest, FindsForwardAndRestartsBelowTheCursor) {
    // Headers at words 0 (area 1), 3 (area 3), 4 (area 5), 6 (area 7).
    ASSERT_TRUE(Load(AreaRecordsWriter().Add(1, {10, 11}).Add(3, {}).Add(5, {50}).Add(7, {70, 71, 72})));
    EXPECT_EQ(table_.GetWordCount(), 10u);
    EXPECT_EQ(Cities(5), std::vector<uint32_t>{50});
    EXPECT_EQ(table_.GetCursor(), 4u);
    EXPECT_EQ(Cities(1), (std::vector<uint32_t>{10, 11}));  // below the cursor: from the start
    EXPECT_EQ(table_.GetCursor(), 0u);
    EXPECT_EQ(Cities(3), std::vector<uint32_t>{});
    EXPECT_EQ(Cities(7), (std::vector<uint32_t>{70, 71, 72}));
    EXPECT_EQ(Cities(7), (std::vector<uint32_t>{70, 71, 72}));  // equal to the cursor's area
    EXPECT_EQ(table_.GetCursor(), 6u);

    // Absent between two present areas, above the cursor: the forward scan stops at the
    // next area and does not start over.
    EXPECT_EQ(Cities(3), std::vector<uint32_t>{});
    EXPECT_EQ(Cities(4), std::vector<uint32_t>{0xDEAD});
    EXPECT_EQ(table_.GetCursor(), 4u);
    // Absent below the cursor: one scan from the start, stopping before the old cursor.
    EXPECT_EQ(Cities(2), std::vector<uint32_t>{0xDEAD});
    EXPECT_EQ(table_.GetCursor(), 3u);
    EXPECT_EQ(Cities(9), std::vector<uint32_t>{0xDEAD});  // past the last
    EXPECT_EQ(table_.GetCursor(), 10u);
    EXPECT_EQ(Cities(1), (std::vector<uint32_t>{10, 11}));
}

TEST_F(AreaRecordTableTest, RefusesACutOffRecordAndKeepsWholeWordsOnly) {
    std::vector<uint8_t> bytes = AreaRecordsWriter().Add(2, {20}).Word(4 | 3u << 26).Word(40).Build();
    bytes.push_back(0x77);  // a stray byte after the last whole word
    Write(L"AreaRecsFull.bin", bytes);
    ASSERT_TRUE(table_.Load(kFolder + L"AreaRecsFull.bin"));
    EXPECT_EQ(table_.GetWordCount(), 4u);
    EXPECT_EQ(Cities(2), std::vector<uint32_t>{20});
    EXPECT_EQ(Cities(4), std::vector<uint32_t>{0xDEAD});  // claims three words, one is there

    EXPECT_FALSE(table_.Load(kFolder + L"Missing.bin"));
    EXPECT_EQ(LastCode(), 18);
    EXPECT_FALSE(table_.IsLoaded());
}

}  // namespace
