#include "app/shell/CFormatter.h"

#include <gtest/gtest.h>

#include <memory>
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

TEST(FormatterTest, PushesFromAnotherThreadKeepTheirOrderAndData) {
    QueueOnlyFormatter formatter;
    constexpr int32_t kCount = 100000;
    std::thread producer([&] {
        FormatterData data{};
        for (int32_t i = 1; i <= kCount; ++i) {
            data[static_cast<size_t>(i) % 8] = static_cast<uint32_t>(i);
            ASSERT_TRUE(formatter.PushRequestWithData(i % 2 == 0, data.data(), i));
        }
    });
    int32_t expected = 1;
    while (expected <= kCount) {
        int32_t id = 0;
        bool flag = false;
        FormatterData out{};
        if (formatter.PopRequestWithData(id, flag, out.data())) {
            ASSERT_EQ(id, expected);
            ASSERT_EQ(flag, expected % 2 == 0);
            ASSERT_EQ(out[static_cast<size_t>(expected) % 8], static_cast<uint32_t>(expected));
            ++expected;
        } else {
            std::this_thread::yield();
        }
    }
    producer.join();
    int32_t id = 0;
    bool flag = false;
    EXPECT_FALSE(formatter.PopRequest(id, flag));
}

TEST(FormatterTest, APushWithoutNodeFailsAndLeavesTheQueue) {
    QueueOnlyFormatter formatter;
    CFormatter::FailNodeAllocationsForTesting(1);
    EXPECT_FALSE(formatter.PushRequest(true, 1));
    // Nodes come in blocks: the first push after a failure gets a block, and so do the
    // pushes once it is used up.
    int32_t pushed = 0;
    while (formatter.PushRequest(false, pushed + 1)) {
        ++pushed;
        CFormatter::FailNodeAllocationsForTesting(1);
    }
    EXPECT_GT(pushed, 1);
    CFormatter::FailNodeAllocationsForTesting(1);
    FormatterData data{};
    EXPECT_FALSE(formatter.PushRequestWithData(false, data.data(), 99));
    CFormatter::FailNodeAllocationsForTesting(0);
    int32_t id = 0;
    bool flag = false;
    for (int32_t expected = 1; expected <= pushed; ++expected) {
        ASSERT_TRUE(formatter.PopRequest(id, flag));
        EXPECT_EQ(id, expected);
    }
    EXPECT_FALSE(formatter.PopRequest(id, flag));
}

TEST(FormatterTest, AFormatterDeletedWithQueuedRequestsFreesThem) {
    auto formatter = std::make_unique<QueueOnlyFormatter>();
    // Several blocks of nodes, some of them popped and handed back for reuse.
    for (int32_t i = 1; i <= 600; ++i) ASSERT_TRUE(formatter->PushRequest(false, i));
    int32_t id = 0;
    bool flag = false;
    for (int i = 0; i < 400; ++i) ASSERT_TRUE(formatter->PopRequest(id, flag));
    EXPECT_EQ(id, 400);
    formatter.reset();  // the sanitizer reports any node left behind
}

TEST(FormatterTest, ClearInt8ArrayClearsEightWords) {
    uint32_t words[9];
    for (uint32_t& w : words) w = 7;
    ClearInt8Array(words);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(words[i], 0u);
    EXPECT_EQ(words[8], 7u);
}

}  // namespace
