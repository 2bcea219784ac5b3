#include "app/shell/CFormatter.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

class QueueOnlyFormatter : public CFormatter {
public:
    bool GetData(FormatterRecord&) override { return false; }
};

TEST(FormatterTest, RequestsComeOutInOrderWithTheirFlagsAndData) {
    QueueOnlyFormatter formatter;
    FormatterData data{};
    data[0] = 0x5;
    data[7] = 0x80000000u;
    EXPECT_TRUE(formatter.PushRequest(true, 5));
    EXPECT_TRUE(formatter.PushRequestWithData(false, data.data(), 7));
    data[0] = 0;  // the request holds its own copy
    EXPECT_TRUE(formatter.PushRequestWithData(true, data.data(), 9));

    int32_t id = -1;
    bool flag = false;
    FormatterData out;
    out.fill(0xFFFFFFFFu);
    ASSERT_TRUE(formatter.PopRequestWithData(id, flag, out.data()));
    EXPECT_EQ(id, 5);
    EXPECT_TRUE(flag);
    EXPECT_EQ(out, FormatterData{});
    ASSERT_TRUE(formatter.PopRequestWithData(id, flag, out.data()));
    EXPECT_EQ(id, 7);
    EXPECT_FALSE(flag);
    EXPECT_EQ(out[0], 0x5u);
    EXPECT_EQ(out[7], 0x80000000u);
    // The plain pop drops the data.
    ASSERT_TRUE(formatter.PopRequest(id, flag));
    EXPECT_EQ(id, 9);

    id = 42;
    flag = true;
    out.fill(3);
    EXPECT_FALSE(formatter.PopRequestWithData(id, flag, out.data()));
    EXPECT_FALSE(formatter.PopRequest(id, flag));
    EXPECT_EQ(id, 42);
    EXPECT_TRUE(flag);
    EXPECT_EQ(out[4], 3u);
}

TEST(FormatterTest, PushesFromAnotherThreadKeepTheirOrder) {
    QueueOnlyFormatter formatter;
    constexpr int32_t kCount = 2000;
    std::thread producer([&] {
        for (int32_t i = 1; i <= kCount; ++i) formatter.PushRequest(false, i);
    });
    int32_t expected = 1;
    while (expected <= kCount) {
        int32_t id = 0;
        bool flag = false;
        if (formatter.PopRequest(id, flag)) {
            ASSERT_EQ(id, expected);
            ++expected;
        } else {
            std::this_thread::yield();
        }
    }
    producer.join();
}

TEST(FormatterTest, ClearInt8ArrayClearsEightWords) {
    uint32_t words[9];
    for (uint32_t& w : words) w = 7;
    ClearInt8Array(words);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(words[i], 0u);
    EXPECT_EQ(words[8], 7u);
}

}  // namespace
