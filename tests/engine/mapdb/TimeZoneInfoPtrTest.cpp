#include "engine/mapdb/timezone/TimeZoneInfoPtr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<uint8_t> Record(uint8_t value, uint8_t flag, const std::string& text, bool terminate = true) {
    std::vector<uint8_t> r = {1, 2, 3, 4, value, flag};
    r.insert(r.end(), text.begin(), text.end());
    if (terminate) r.push_back(0);
    return r;
}

TEST(TimeZoneInfoPtrTest, ReadsTheRecordFields) {
    struct Case {
        std::vector<uint8_t> record;
        uint8_t value;
        bool subdivided;
        const char* name;
    };
    const Case cases[] = {
        {Record(7, 2, "CET-1CEST"), 7, true, "CET-1CEST"},
        {Record(0, 0, ""), 0, false, ""},
        {Record(255, 1, "EST5", false), 255, true, "EST5"},  // unterminated: ends with the record
    };
    for (const Case& c : cases) {
        TimeZoneInfoPtr p;
        ASSERT_TRUE(p.AssignFromRecord(c.record.data(), c.record.size()));
        EXPECT_EQ(p.GetValue(), c.value);
        EXPECT_EQ(p.IsSubdivided(), c.subdivided);
        EXPECT_STREQ(p.GetName(), c.name);
    }
    TimeZoneInfoPtr p;
    const uint8_t tooShort[5] = {};
    EXPECT_FALSE(p.AssignFromRecord(tooShort, sizeof tooShort));
    EXPECT_TRUE(p.IsNull());
    EXPECT_STREQ(p.GetName(), "");
}

TEST(TimeZoneInfoPtrTest, AssigningANewRecordOnlyDropsTheOldOnesCount) {
    const auto first = Record(1, 0, "A");
    const auto second = Record(2, 0, "B");
    TimeZoneInfoPtr a;
    ASSERT_TRUE(a.AssignFromRecord(first.data(), first.size()));
    TimeZoneInfoPtr b(a);
    EXPECT_EQ(b.UseCount(), 2);
    ASSERT_TRUE(a.AssignFromRecord(second.data(), second.size()));
    EXPECT_EQ(b.UseCount(), 1);
    EXPECT_STREQ(b.GetName(), "A");
    EXPECT_STREQ(a.GetName(), "B");
    EXPECT_EQ(a.UseCount(), 1);
    b = a;
    EXPECT_EQ(a.UseCount(), 2);
    b.Release();
    EXPECT_EQ(a.UseCount(), 1);
}

}  // namespace
