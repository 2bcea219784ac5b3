#include "engine/positioning/ports/GpsPortDetector.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/registry/Registry.h"
#include "platform/serial/SerialPortTable.h"
#include "platform/time/Clock.h"
#include "tests/support/PtyReceiver.h"
#include "tests/support/RealWait.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

class RecordingDetectionListener : public PortDetectionListener {
public:
    bool IsCancelled() override {
        {
            std::lock_guard lock(askedMutex_);
            asked_ = true;
        }
        askedChanged_.notify_all();
        return cancel;
    }
    void Progress(int percent) override { progress.push_back(percent); }
    void AdjustPortList(std::vector<int>&) override {}
    // Waits (really, bounded) until the detection has asked whether to cancel.
    bool WaitUntilAsked() {
        std::unique_lock lock(askedMutex_);
        return askedChanged_.wait_for(lock, std::chrono::seconds(10), [this] { return asked_; });
    }
    std::atomic<bool> cancel{false};
    std::vector<int> progress;

private:
    std::mutex askedMutex_;
    std::condition_variable askedChanged_;
    bool asked_ = false;
};

// What a probe does on its line never waits on the clock.
using testsupport::WaitReally;

class GpsPortDetectorTest : public ::testing::Test {
protected:
    void SetUp() override { platform::ReloadRegistry(); }
    ~GpsPortDetectorTest() override { (void)platform::SetSerialPortTable({}); }

    // Runs the detection on a thread while the clock moves on freely; with `line`, only
    // once the probe has opened that line, so that on a busy machine the whole time limit
    // cannot pass before the probe has even started.
    bool RunFreely(GpsPortDetector& detector, PortDetectionListener* listener, const std::vector<int>& ports,
                   const std::vector<uint32_t>& baudRates, const testsupport::PtyReceiver* line = nullptr) {
        std::atomic<bool> done{false};
        bool found = false;
        std::thread runner([&] {
            found = detector.Run(listener, ports, baudRates);
            done = true;
        });
        if (line) WaitForProbeOnLine(*line, done);
        while (!done) {
            // Moves on once the controller and the probe's read both wait on the clock, so
            // that no read starts only after its time has passed. Once the probe has given
            // up only the controller waits: the bound lets the clock move on then.
            (void)clock_.WaitForWaiters(2, 20);
            clock_.Advance(100);
        }
        runner.join();
        return found;
    }

    // The probe opens each line without the clock: wait (really, bounded) until it holds
    // the line again or the run is over.
    static void WaitForProbeOnLine(const testsupport::PtyReceiver& line, const std::atomic<bool>& done) {
        if (!WaitReally([&] { return done || line.SlaveOpen(); })) ADD_FAILURE() << "the probe never opened its line";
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
        WaitForProbeOnLine(receiver, done);
        if (receiver.SlaveBaud() == 4800) {
            // Listening at 4800 the probe needs the text, not time: moving the clock on
            // meanwhile could let its attempt run out on a busy machine.
            (void)receiver.Send("$G");
            (void)receiver.Send("PGGA,1");  // "$GP" split over two reads
            if (WaitReally([&] { return done.load(); })) break;
            ADD_FAILURE() << "not found at 4800 within ten seconds";
        }
        // The controller and the probe's read both wait on the clock: move it once both
        // do (bounded, for the moments the probe reopens its line).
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
        EXPECT_FALSE(RunFreely(detector, nullptr, {3}, {38400, 4800, 9600, 19200, 57600}, &silent));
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
        // The failed open and the cancel need no time to pass: moving the clock before
        // they are seen would end the run at its time limit instead. Only the last wait,
        // for a result that never comes, needs the clock.
        EXPECT_TRUE(listener.WaitUntilAsked());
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
    // The talking probe needs the text, not time: the clock stays still, so that a busy
    // machine cannot let the attempt run out before the probe has read it.
    EXPECT_TRUE(WaitReally([&] { return done || talking.SlaveOpen(); }));
    (void)talking.Send("$GPGGA,1");
    EXPECT_TRUE(WaitReally([&] { return done.load(); }));
    // Only after a failure above: let the run end at its time limit.
    while (!done) {
        if (clock_.WaitForWaiters(1, 10)) clock_.Advance(100);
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
