#include "engine/positioning/ports/GpsPortDetector.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/registry/Registry.h"
#include "platform/serial/SerialPortTable.h"
#include "platform/time/Clock.h"
#include "tests/support/PtyReceiver.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

class RecordingDetectionListener : public PortDetectionListener {
public:
    bool IsCancelled() override { return cancel; }
    void Progress(int percent) override { progress.push_back(percent); }
    void AdjustPortList(std::vector<int>&) override {}
    std::atomic<bool> cancel{false};
    std::vector<int> progress;
};

class GpsPortDetectorTest : public ::testing::Test {
protected:
    void SetUp() override { platform::ReloadRegistry(); }
    ~GpsPortDetectorTest() override { (void)platform::SetSerialPortTable({}); }

    // Runs the detection on a thread while the clock moves on freely.
    bool RunFreely(GpsPortDetector& detector, PortDetectionListener* listener, const std::vector<int>& ports,
                   const std::vector<uint32_t>& baudRates) {
        std::atomic<bool> done{false};
        bool found = false;
        std::thread runner([&] {
            found = detector.Run(listener, ports, baudRates);
            done = true;
        });
        while (!done) {
            clock_.Advance(100);
            std::this_thread::yield();
        }
        runner.join();
        return found;
    }

    TempDeviceRoot root_;
    platform::VirtualClock clock_;
};

TEST_F(GpsPortDetectorTest, ProgressStepsCountEachPortOnce) {
    GpsPortDetector three;
    three.Setup(1, {1, 2, 3}, {38400, 4800, 9600, 19200, 57600});
    EXPECT_EQ(three.ProbeCount(), 3u);
    EXPECT_EQ(three.PortStep(), 33);
    EXPECT_EQ(three.BaudStep(), 6);
    GpsPortDetector twice;
    twice.Setup(1, {2, 2}, {4800});
    EXPECT_EQ(twice.ProbeCount(), 1u);
    EXPECT_EQ(twice.PortStep(), 100);
}

TEST_F(GpsPortDetectorTest, ReceiverAnsweringOnlyAt4800IsFoundThere) {
    testsupport::PtyReceiver receiver;
    ASSERT_TRUE(receiver.Ok());
    receiver.SetAnswerBaud(4800);
    ASSERT_TRUE(platform::SetSerialPortTable({{2, {receiver.SlavePath(), L"Serial Port"}}}));
    GpsPortDetector detector;
    RecordingDetectionListener listener;
    std::atomic<bool> done{false};
    bool found = false;
    std::thread runner([&] {
        found = detector.Run(&listener, {2, 2}, {38400, 4800, 9600, 19200, 57600});
        done = true;
    });
    while (!done) {
        (void)receiver.Send("$G");
        (void)receiver.Send("PGGA,1");  // "$GP" split over two reads
        // The probe polls its line in real time: give it a few milliseconds (a bounded
        // wait; only the controller waits on the clock) per 100 virtual ones.
        (void)clock_.WaitForWaiters(2, 10);
        clock_.Advance(100);
    }
    runner.join();
    EXPECT_TRUE(found);
    EXPECT_EQ(detector.GetPort(), 2);
    EXPECT_EQ(detector.GetBaudRate(), 4800);
    ASSERT_FALSE(listener.progress.empty());
    EXPECT_EQ(listener.progress.front(), 0);
    EXPECT_EQ(listener.progress.back(), 100);
    // The port given twice is probed once: every step between is the single probe's
    // share of one baud rate (20), and only 38400 failed.
    for (size_t i = 1; i + 1 < listener.progress.size(); ++i) EXPECT_EQ(listener.progress[i], 20) << i;
    EXPECT_LE(listener.progress.size(), 3u);
    // While silent at 38400 the probe woke the receiver after every empty read.
    EXPECT_NE(receiver.Written().find("\xff\x56\x56\x56\x56"), std::string::npos);
}

TEST_F(GpsPortDetectorTest, NoReceiverEndsAtTheTimeLimitAndCancelEndsEarly) {
    testsupport::PtyReceiver silent;
    ASSERT_TRUE(silent.Ok());
    ASSERT_TRUE(platform::SetSerialPortTable({{3, {silent.SlavePath(), L"Serial Port"}}}));
    {
        GpsPortDetector detector;
        const uint64_t start = clock_.Now();
        EXPECT_FALSE(RunFreely(detector, nullptr, {3}, {38400, 4800, 9600, 19200, 57600}));
        EXPECT_GE(clock_.Now() - start, 5 * GpsPortDetector::kMsPerBaudRate);
        // All the probe ever wrote is the wake-up call, after each empty read.
        const std::string written = silent.Written();
        ASSERT_GE(written.size(), 5u);
        ASSERT_EQ(written.size() % 5, 0u);
        for (size_t i = 0; i < written.size(); i += 5) ASSERT_EQ(written.substr(i, 5), "\xff\x56\x56\x56\x56") << i;
    }
    {
        // A port given twice in a live run is one probe: its two baud rates each add half.
        GpsPortDetector detector;
        RecordingDetectionListener listener;
        EXPECT_FALSE(RunFreely(detector, &listener, {3, 3}, {4800, 9600}));
        for (int percent : listener.progress) EXPECT_EQ(percent % 50, 0) << percent;
        EXPECT_EQ(listener.progress.front(), 0);
    }
    {
        // Port 9 is not there: its open fails, the listener cancels, the run ends at once.
        GpsPortDetector detector;
        RecordingDetectionListener listener;
        listener.cancel = true;
        std::atomic<bool> done{false};
        bool found = true;
        std::thread runner([&] {
            found = detector.Run(&listener, {9}, {4800, 9600});
            done = true;
        });
        while (!done) {
            if (clock_.WaitForWaiters(1, 10)) clock_.Advance(1);
        }
        runner.join();
        EXPECT_FALSE(found);
        EXPECT_EQ(listener.progress, (std::vector<int>{0, 100}));
    }
}

// After a success Run returns only once the result is final (the found event follows
// the full progress) and the other probes have let go of their lines.
TEST_F(GpsPortDetectorTest, SuccessReturnsWithTheOtherProbesStopped) {
    testsupport::PtyReceiver silent;
    testsupport::PtyReceiver talking;
    ASSERT_TRUE(silent.Ok() && talking.Ok());
    ASSERT_TRUE(platform::SetSerialPortTable(
        {{3, {silent.SlavePath(), L"Serial Port"}}, {4, {talking.SlavePath(), L"Serial Port"}}}));
    GpsPortDetector detector;
    RecordingDetectionListener listener;
    std::atomic<bool> done{false};
    bool found = false;
    bool silentOpenAtReturn = true;
    bool talkingOpenAtReturn = true;
    std::vector<int> progressAtReturn;
    int portAtReturn = 0;
    std::thread runner([&] {
        found = detector.Run(&listener, {3, 4}, {4800});
        silentOpenAtReturn = silent.SlaveOpen();
        talkingOpenAtReturn = talking.SlaveOpen();
        progressAtReturn = listener.progress;
        portAtReturn = detector.GetPort();
        done = true;
    });
    while (!done) {
        if (talking.SlaveOpen()) (void)talking.Send("$GPGGA,1");
        (void)clock_.WaitForWaiters(2, 10);
        clock_.Advance(100);
    }
    runner.join();
    EXPECT_TRUE(found);
    EXPECT_EQ(portAtReturn, 4);
    EXPECT_EQ(detector.GetBaudRate(), 4800);
    ASSERT_FALSE(progressAtReturn.empty());
    EXPECT_EQ(progressAtReturn.back(), 100);
    EXPECT_FALSE(silentOpenAtReturn);
    EXPECT_FALSE(talkingOpenAtReturn);
}

}  // namespace
