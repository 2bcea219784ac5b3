/*
 * These tests run a serial line against a pseudo-terminal that plays the receiver, reached through
 * a port table that maps COM3 to it. They check opening, configuring, reading, writing and
 * cancelling by return value and by the state the line keeps afterwards. Time-outs are measured on
 * the platform clock, so the time-out test moves a virtual clock from one thread while the read
 * blocks on another. Cancelling is tested the same way round, with the wait on a helper thread and
 * the cancel on the test's own.
 */
#include "engine/positioning/ports/SerialLine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/serial/SerialPortTable.h"
#include "platform/time/Clock.h"
#include "tests/support/PtyReceiver.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

// The line's wait looks at the platform clock between short polls: advance until the
// reader is done, however late it started waiting.
template <class Body>
void RunWhileAdvancing(platform::VirtualClock& clock, Body body) {
    std::atomic<bool> done{false};
    std::thread worker([&] {
        body();
        done = true;
    });
    // Each pass adds a second, so a 5 s time-out takes at least five passes; the clock may run
    // past it before the worker reports done.
    while (!done) {
        clock.Advance(1000);
        std::this_thread::yield();
    }
    worker.join();
}

class SerialLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(receiver_.Ok());
        ASSERT_TRUE(platform::SetSerialPortTable({{3, {receiver_.SlavePath(), L"Serial Port"}}}));
    }
    // Clears the table while receiver_ still exists, since members are destroyed after this body.
    // It also runs when SetUp failed.
    ~SerialLineTest() override { (void)platform::SetSerialPortTable({}); }

    TempDeviceRoot root_;
    testsupport::PtyReceiver receiver_;
};

TEST_F(SerialLineTest, OpensMappedComPortOnlyWhileClosed) {
    SerialLine line;
    EXPECT_FALSE(line.Open(4, nullptr));  // not in the table
    EXPECT_EQ(line.GetState(), SerialLine::kClosed);
    ASSERT_TRUE(line.Open(3, nullptr));
    EXPECT_EQ(line.GetState(), SerialLine::kReady);
    EXPECT_FALSE(line.Open(3, nullptr));
    EXPECT_TRUE(line.Close());
    EXPECT_TRUE(line.Close());  // closing a closed line
    // The line is closed again here, so it is the device name that is refused, not a second open.
    EXPECT_FALSE(line.Open(3, L"LPT"));
}

TEST_F(SerialLineTest, UnsupportedRateKeepsThePreviousOne) {
    SerialLine line;
    SerialSettings settings;
    settings.port = 3;
    settings.baudRate = 38400;
    ASSERT_TRUE(line.OpenAndConfigure(settings));
    EXPECT_EQ(receiver_.SlaveBaud(), 38400u);
    settings.baudRate = 14400;
    // True does not mean the rate was taken: both the line's own state and the terminal still show
    // 38400.
    EXPECT_TRUE(line.Configure(settings));
    EXPECT_EQ(line.PortState().baudRate, 38400u);
    EXPECT_EQ(receiver_.SlaveBaud(), 38400u);
}

TEST_F(SerialLineTest, OpenAndConfigureIsTrueWhenTheConfigurationIsRefused) {
    // /dev/null opens but has no line settings to set.
    ASSERT_TRUE(platform::SetSerialPortTable({{3, {"/dev/null", L"Serial Port"}}}));
    SerialLine line;
    SerialSettings settings;
    settings.port = 3;
    EXPECT_TRUE(line.OpenAndConfigure(settings));
    // The return value only tells that the port opened; the refused configuration shows in the
    // state alone. A port that is not in the table gives false.
    EXPECT_EQ(line.GetState(), SerialLine::kIoError);
    SerialLine missing;
    settings.port = 9;
    EXPECT_FALSE(missing.OpenAndConfigure(settings));
}

TEST_F(SerialLineTest, ReadResults) {
    platform::VirtualClock clock;
    SerialLine line;
    uint8_t buffer[32];
    // Reading a closed line fails with -1 but leaves the state at closed instead of turning it
    // into an I/O error.
    EXPECT_EQ(line.Read(buffer, sizeof buffer), -1);
    EXPECT_EQ(line.GetState(), SerialLine::kClosed);

    SerialSettings settings;
    settings.port = 3;
    ASSERT_TRUE(line.OpenAndConfigure(settings));
    ASSERT_TRUE(receiver_.Send("$GPGGA"));
    // The six bytes are already waiting, so this read ends without the clock being moved.
    EXPECT_EQ(line.Read(buffer, sizeof buffer), 6);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 6), "$GPGGA");

    // Nothing within the 5 s time-out on the platform clock: 0 and state 2.
    int n = -5;
    const uint64_t start = clock.Now();
    RunWhileAdvancing(clock, [&] { n = line.Read(buffer, sizeof buffer); });
    EXPECT_GE(clock.Now() - start, 5000u);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(line.GetState(), SerialLine::kNoData);

    // A one-byte buffer is cleared only as far as it goes (the guard byte stays).
    uint8_t small[2] = {0xAA, 0xBB};
    RunWhileAdvancing(clock, [&] { n = line.Read(small, 1); });
    EXPECT_EQ(small[0], 0);
    EXPECT_EQ(small[1], 0xBB);
}

TEST_F(SerialLineTest, CancelEndsAWaitingReadAndVanishedReceiverIsAnError) {
    SerialLine line;
    SerialSettings settings;
    settings.port = 3;
    settings.timeOut = 1000;
    ASSERT_TRUE(line.OpenAndConfigure(settings));
    uint8_t buffer[32];
    int n = 5;
    std::thread reader([&] { n = line.Read(buffer, sizeof buffer); });
    // The reader may not have reached its wait yet, so the cancel has to hold for a read that
    // starts waiting after it.
    line.CancelWait();
    reader.join();
    EXPECT_EQ(n, -1);
    EXPECT_EQ(line.GetState(), SerialLine::kIoError);

    receiver_.Vanish();
    // A lost receiver gives -1, which keeps it apart from the 0 of a time-out.
    EXPECT_EQ(line.Read(buffer, sizeof buffer), -1);
    EXPECT_TRUE(line.Close());
}

TEST_F(SerialLineTest, WriteAndReceiveEvent) {
    SerialLine line;
    // The mode is chosen before the line is opened.
    line.SetReadMode(SerialLine::kReceiveEvent);
    SerialSettings settings;
    settings.port = 3;
    ASSERT_TRUE(line.OpenAndConfigure(settings));
    ASSERT_TRUE(line.Write(reinterpret_cast<const uint8_t*>("\xff\x56"), 2));
    EXPECT_EQ(receiver_.Written(), "\xff\x56");
    ASSERT_TRUE(receiver_.Send("$"));
    EXPECT_TRUE(line.WaitForReceive());
    bool woke = true;
    uint8_t buffer[4];
    // WaitForReceive left the byte in place. It must be read out here, or the next wait could end
    // with true because of it and not because of the cancel.
    ASSERT_EQ(line.Read(buffer, 4), 1);
    std::thread waiter([&] { woke = line.WaitForReceive(); });
    line.CancelWait();
    waiter.join();
    EXPECT_FALSE(woke);
}

}  // namespace
