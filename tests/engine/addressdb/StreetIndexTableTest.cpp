#include <gtest/gtest.h>

#include "engine/addressdb/streets/ReadPackedField.h"
#include "engine/addressdb/streets/StreetIndexTable.h"
#include "platform/ByteReader.h"
#include "tests/engine/addressdb/StreetFilesTestBase.h"
#include "tests/support/writers/StreetIndexTableWriter.h"

namespace {

using testsupport::StreetIndexTableWriter;

struct FieldCase {
    uint8_t descriptor;
    std::vector<uint8_t> bytes;
    uint32_t value;
    size_t consumed;
};

TEST(ReadPackedFieldTest, DecodesStopFlagsAndFixedWidths) {
    const FieldCase cases[] = {
        {0x13, {0x03, 0xEE}, 1, 1},                  // stop flag on the first byte: 7 bits, one byte
        {0x13, {0x02, 0x34, 0x56}, 0x13456, 3},      // flag clear: all three bytes
        {0x03, {0x01, 0x02, 0x03, 0x04}, 0x010203, 3},  // mask 0: exactly n bytes, big-endian
        {0x01, {0xFF}, 0xFF, 1},
        {0x32, {0x04, 0x07}, (2u * 256 + 7) >> 1, 2},  // both flagged: the stop on the second byte
        {0x00, {0x09, 0x01}, 9, 1},                  // width 0 still reads the first byte
    };
    for (const FieldCase& c : cases) {
        ByteReader in(c.bytes.data(), c.bytes.size());
        uint32_t value = 0;
        ASSERT_TRUE(ReadPackedField(in, c.descriptor, value)) << int(c.descriptor);
        EXPECT_EQ(value, c.value) << int(c.descriptor);
        EXPECT_EQ(in.Position(), c.consumed) << int(c.descriptor);
    }
    const std::vector<uint8_t> cut = {0x02, 0x34};
    ByteReader in(cut.data(), cut.size());
    uint32_t value = 0;
    EXPECT_FALSE(ReadPackedField(in, 0x13, value));
}

TEST(ReadPackedFieldTest, WriterEncodingsReadBack) {
    for (uint8_t descriptor : {0x13, 0x03, 0x74, 0xF4, 0x54, 0x22}) {
        for (uint32_t value : {0u, 1u, 0x7Fu, 0x80u, 0x3FFFu, 0x13456u, 0xABCDEFu}) {
            std::vector<uint8_t> bytes;
            try {
                bytes = StreetIndexTableWriter::EncodeField(descriptor, value);
            } catch (const std::invalid_argument&) {
                continue;  // does not fit this descriptor
            }
            bytes.push_back(0xFF);
            ByteReader in(bytes.data(), bytes.size());
            uint32_t read = 0;
            ASSERT_TRUE(ReadPackedField(in, descriptor, read));
            EXPECT_EQ(read, value) << int(descriptor);
            EXPECT_EQ(in.Position(), bytes.size() - 1) << int(descriptor);
        }
    }
}

class StreetIndexTableTest : public StreetFilesTestBase {
protected:
    bool Open(const StreetIndexTableWriter& writer) {
        Write(L"CStreets.itbl", writer.Build());
        return table_.Open(kFolder + L"CStreets");
    }
    StreetIndexTable table_;
};

TEST_F(StreetIndexTableTest, SlotsFillPageZeroAfterTheHeaderThenPageOne) {
    // S = 3 + 3 + 4 = 10: c0 = 3274 slots on page 0, 3276 on each later page.
    StreetIndexTableWriter writer(0x13, 0x03, 0x74);
    constexpr uint32_t kRecords = 3274 + 3276 + 5;
    for (uint32_t i = 0; i < kRecords; ++i) writer.Add(i % 7 == 0 ? 0 : i + 1, i * 3, i % 2 ? 0x1FFF : 0);
    ASSERT_TRUE(Open(writer));
    EXPECT_EQ(table_.GetSlotSize(), 10u);
    EXPECT_EQ(table_.GetRecordCount(), kRecords);
    for (uint32_t i : {0u, 1u, 3273u, 3274u, 3275u, 6549u, 6550u, kRecords - 1}) {
        uint32_t fields[3] = {};
        ASSERT_TRUE(table_.ReadRecord(i, fields)) << i;
        EXPECT_EQ(fields[0], i % 7 == 0 ? 0 : i + 1) << i;
        EXPECT_EQ(fields[1], i * 3) << i;
        EXPECT_EQ(fields[2], i % 2 ? 0x1FFFu : 0u) << i;
    }
    uint32_t fields[3] = {};
    EXPECT_FALSE(table_.ReadRecord(kRecords, fields));
}

TEST_F(StreetIndexTableTest, BadHeadersAndShortPages) {
    ASSERT_FALSE(table_.Open(kFolder + L"CStreets"));  // missing
    EXPECT_EQ(LastCode(), 18);
    EXPECT_FALSE(table_.IsOpen());

    ClearThreadErrorInfo();
    EXPECT_FALSE(Open(StreetIndexTableWriter(0x11, 0x11, 0x11).SetFieldCount(4)));
    EXPECT_EQ(LastCode(), 0);  // no report for a foreign field count
    EXPECT_FALSE(table_.IsOpen());

    EXPECT_FALSE(Open(StreetIndexTableWriter(0x10, 0x20, 0x00)));  // no width at all
    EXPECT_EQ(LastCode(), 18);

    Write(L"CStreets.itbl", {3, 0, 0});
    EXPECT_FALSE(table_.Open(kFolder + L"CStreets"));
    EXPECT_EQ(LastCode(), 18);

    // A record count past the file: page 1 cannot be read whole.
    ASSERT_TRUE(Open(StreetIndexTableWriter(0x01, 0x01, 0x01).Add(5, 6, 7).SetRecordCount(0xFFFFFFFF)));
    uint32_t fields[3] = {};
    ASSERT_TRUE(table_.ReadRecord(0, fields));
    EXPECT_EQ(fields[2], 7u);
    ClearThreadErrorInfo();
    EXPECT_FALSE(table_.ReadRecord(20000, fields));
    EXPECT_EQ(LastCode(), 18);
    EXPECT_FALSE(table_.ReadRecord(0xFFFFFFFE, fields));  // a page beyond what a seek reaches
    EXPECT_EQ(LastCode(), 18);
    EXPECT_TRUE(table_.ReadRecord(0, fields));  // the buffered page was forgotten and is read again
}

}  // namespace
