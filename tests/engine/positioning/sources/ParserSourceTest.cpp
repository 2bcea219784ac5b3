// The reader loop through the text feed and demo file sources, on a virtual clock.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/positioning/config/SimulationRecord.h"
#include "engine/positioning/service/SensorRunner.h"
#include "engine/positioning/sources/DemoFileSource.h"
#include "engine/positioning/sources/SourceFactories.h"
#include "engine/positioning/sources/TextFeedSource.h"
#include "foundation/errors/ErrorInfo.h"
#include "platform/time/Clock.h"
#include "tests/engine/positioning/support/PosSysFixture.h"
#include "tests/support/writers/NmeaLogWriter.h"
#include "tests/support/RealWait.h"

namespace {

std::string Gga(const char* latitude) {
    return testsupport::FrameNmea(std::string("GPGGA,120000,") + latitude + ",N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,");
}

struct Recorder {
    std::mutex mutex;
    std::vector<GpsFix> fixes;
    std::vector<int> statuses;
    std::vector<uint64_t> fixTimes;

    void Attach(PositionSource& source) {
        (void)source.AddFixListener(MakeListenerDelegate<GpsFix>(this, [this](GpsFix fix) {
            std::lock_guard lock(mutex);
            fixes.push_back(fix);
            fixTimes.push_back(platform::MonotonicMs());
        }));
        (void)source.AddStatusListener(MakeListenerDelegate<int>(this, [this](int status) {
            std::lock_guard lock(mutex);
            statuses.push_back(status);
        }));
    }
    size_t Fixes() {
        std::lock_guard lock(mutex);
        return fixes.size();
    }
    size_t Statuses() {
        std::lock_guard lock(mutex);
        return statuses.size();
    }
};

class ParserSourceTest : public PosSysFixture {
protected:
    void SetUp() override {
        WriteIni(kProgramIni, {"[Default Sensor Gps Parser]", "ParserFormat1=NMEA", "[NMEA]", "Type=NMEA",
                               "Input1=GPGGA,utctime,latitude,ns,longitude,ew,quality,satellites,hdop,altitude,,,,,"});
    }

    // Runs the source on a thread; `until` is checked each time the runner waits on the
    // clock, which is then moved on by stepMs.
    template <class Until>
    void RunUntil(ParserSource& source, uint32_t stepMs, Until until, std::function<void()> stop) {
        std::atomic<bool> done{false};
        std::thread runner([&] {
            source.Run();
            done = true;
        });
        while (!done && !until()) {
            if (clock_.WaitForWaiters(1, 2000)) clock_.Advance(stepMs);
        }
        stop();
        while (!done) {
            if (clock_.WaitForWaiters(1, 50)) clock_.Advance(stepMs);
        }
        runner.join();
    }

    platform::VirtualClock clock_;
    Recorder recorder_;
};

TEST_F(ParserSourceTest, TextFeedParsesOnlyTheLastTextPushedBeforeARead) {
    TextFeedSource source;
    ASSERT_TRUE(source.Init(kProgramIni));
    recorder_.Attach(source);
    source.PushText(L"garbage");
    const std::string first = Gga("4807.000");
    const std::string second = Gga("4900.000");
    source.PushText(std::wstring(first.begin(), first.end()).c_str());
    source.PushText(std::wstring(second.begin(), second.end()).c_str());
    RunUntil(source, 10, [&] { return recorder_.Fixes() >= 1; }, [&] { source.Stop(); });
    ASSERT_EQ(recorder_.fixes.size(), 2u);  // the fix, then the no-data fix of the stop
    EXPECT_NEAR(recorder_.fixes[0].latitude, 49.0, 1e-4);
    EXPECT_EQ(recorder_.fixes[1].hdop, GpsFix::kHdopNoData);
}

TEST_F(ParserSourceTest, OversizedTextFailsEveryReadUntilReplaced) {
    TextFeedSource source;
    ASSERT_TRUE(source.Init(kProgramIni));
    recorder_.Attach(source);
    source.PushText(std::wstring(2049, L'x').c_str());
    bool replaced = false;
    auto gotRealFix = [&] {
        std::lock_guard lock(recorder_.mutex);
        for (const GpsFix& fix : recorder_.fixes) {
            if (fix.hdop != GpsFix::kHdopNoData) return true;
        }
        return false;
    };
    RunUntil(source, 100, [&] {
        if (!replaced && recorder_.Statuses() >= 3) {
            const std::string fix = Gga("4807.000");
            source.PushText(std::wstring(fix.begin(), fix.end()).c_str());
            replaced = true;
        }
        return gotRealFix();
    }, [&] { source.Stop(); });
    EXPECT_GE(recorder_.statuses.size(), 3u);
    for (int status : recorder_.statuses) EXPECT_EQ(status, ParserSource::kStatusReconnecting);
    // Each failed read brought a no-data fix; the replacement text then parsed.
    EXPECT_EQ(recorder_.fixes[0].hdop, GpsFix::kHdopNoData);
}

TEST_F(ParserSourceTest, PausedRunWakesOnStopWithANoDataFix) {
    TextFeedSource source;
    ASSERT_TRUE(source.Init(kProgramIni));
    recorder_.Attach(source);
    source.SetPaused(true);
    std::atomic<bool> done{false};
    std::thread runner([&] {
        source.Run();
        done = true;
    });
    // Run clears the stop event as it starts: stop until it has ended.
    while (!done) {
        source.Stop();
        std::this_thread::yield();
    }
    runner.join();
    ASSERT_EQ(recorder_.fixes.size(), 1u);
    EXPECT_EQ(recorder_.fixes[0].hdop, GpsFix::kHdopNoData);
}

TEST_F(ParserSourceTest, DemoPacingStaysFiniteBelowOne) {
    const std::pair<float, uint32_t> cases[] = {{1.0f, 1000}, {2.5f, 500}, {2.0f, 500}, {0.5f, 2000},
                                                {0.0f, 1000}, {-3.0f, 1000}, {4.0f, 250}};
    for (const auto& [speed, interval] : cases) EXPECT_EQ(DemoFileSource::PacingInterval(speed), interval) << speed;
}

TEST_F(ParserSourceTest, DemoFileReplaysAtItsPaceAndLoops) {
    std::string log;
    for (int i = 0; i < 3; ++i) log += Gga("4807.000");
    WriteText(L"\\Prog\\demo.txt", log);
    DemoFileSource source;
    ASSERT_TRUE(source.Init(kProgramIni));
    recorder_.Attach(source);
    source.SetFileName(L"\\Prog\\demo.txt");
    source.SetSpeed(2.5f);
    RunUntil(source, 10, [&] { return recorder_.Fixes() >= 6; }, [&] { source.Stop(); });
    std::lock_guard lock(recorder_.mutex);
    // Three fixes 500 ms apart, then the end of the file: status 9, a no-data fix, 2 s.
    ASSERT_GE(recorder_.fixes.size(), 6u);
    // The harness may move the clock while the reader is between waits, so only the
    // lower bound is exact here (the interval itself is checked above).
    for (size_t i = 1; i < 3; ++i) EXPECT_GE(recorder_.fixTimes[i] - recorder_.fixTimes[i - 1], 500u);
    EXPECT_EQ(recorder_.fixes[3].hdop, GpsFix::kHdopNoData);
    ASSERT_FALSE(recorder_.statuses.empty());
    EXPECT_EQ(recorder_.statuses[0], ParserSource::kStatusReconnecting);
    EXPECT_NEAR(recorder_.fixes[4].latitude, 48.1166, 1e-3);  // replay from byte 0
    EXPECT_GE(recorder_.fixTimes[4] - recorder_.fixTimes[3], 2000u);
}

// Short sentences put two fixes into one 32-byte read. The stop comes while the reader
// paces the first; the second fix must not start a pacing wait of its own. The clock stays
// frozen, so a stop that only the runner's repeat completes never ends here.
TEST_F(ParserSourceTest, DemoStopEndsInTheWaitItInterrupts) {
    WriteIni(kProgramIni, {"[Default Sensor Gps Parser]", "ParserFormat1=NMEA", "[NMEA]", "Type=NMEA",
                           "Input1=GPXX,latitude"});
    std::string log;
    for (int i = 0; i < 20; ++i) log += testsupport::FrameNmea("GPXX,1");
    WriteText(L"\\Prog\\demo.txt", log);
    DemoFileSource source;
    ASSERT_TRUE(source.Init(kProgramIni));
    recorder_.Attach(source);
    source.SetFileName(L"\\Prog\\demo.txt");
    SensorRunner runner;
    runner.Attach(&source);
    ASSERT_TRUE(runner.Start());
    ASSERT_TRUE(clock_.WaitForWaiters(1));  // pacing the first fix
    const uint64_t frozen = clock_.Now();
    std::atomic<bool> stopped{false};
    std::thread stopper([&] {
        runner.Stop();
        stopped = true;
    });
    const bool inOneWait = testsupport::WaitReally([&] { return stopped.load(); }, std::chrono::seconds(5));
    while (!stopped) {
        if (clock_.WaitForWaiters(1, 50)) clock_.Advance(100);
    }
    stopper.join();
    EXPECT_TRUE(inOneWait);
    EXPECT_EQ(clock_.Now(), frozen);
    std::lock_guard lock(recorder_.mutex);
    ASSERT_FALSE(recorder_.fixes.empty());
    EXPECT_EQ(recorder_.fixes.back().hdop, GpsFix::kHdopNoData);
}

TEST_F(ParserSourceTest, MissingDemoFileReportsAboutOnceASecond) {
    DemoFileSource source;
    ASSERT_TRUE(source.Init(kProgramIni));
    recorder_.Attach(source);
    source.SetFileName(L"\\Prog\\none.txt");
    const uint64_t start = clock_.Now();
    RunUntil(source, 1000, [&] { return recorder_.Statuses() >= 3; }, [&] { source.Stop(); });
    for (int status : recorder_.statuses) EXPECT_EQ(status, ParserSource::kStatusFileOpenFailed);
    EXPECT_GE(clock_.Now() - start, 2000u);
    EXPECT_EQ(recorder_.fixes.size(), 1u);  // only the no-data fix of the stop
}

TEST_F(ParserSourceTest, PositionSetWhileClosedAppliesAtOpen) {
    const std::string first = Gga("4807.000");
    WriteText(L"\\Prog\\demo.txt", first + Gga("4900.000"));
    DemoFileSource source;
    ASSERT_TRUE(source.Init(kProgramIni));
    recorder_.Attach(source);
    source.SetFileName(L"\\Prog\\demo.txt");
    source.SetPosition(static_cast<int32_t>(first.size()));
    EXPECT_EQ(source.GetPosition(), static_cast<int32_t>(first.size()));
    RunUntil(source, 10, [&] { return recorder_.Fixes() >= 1; }, [&] { source.Stop(); });
    ASSERT_GE(recorder_.fixes.size(), 1u);
    EXPECT_NEAR(recorder_.fixes[0].latitude, 49.0, 1e-4);
}

}  // namespace

namespace {

TEST_F(ParserSourceTest, DemoSourceExchangesTheSimulationRecord) {
    DemoFileSource source;
    ASSERT_TRUE(source.Init(kProgramIni));
    SimulationRecord in(L"Default Simulation");
    ASSERT_TRUE(in.speed.Accept(2.5f));
    ASSERT_TRUE(in.replayPosition.Accept(40));
    ASSERT_TRUE(in.demoFileName.Set(L"\\Prog\\demo.txt"));
    EXPECT_TRUE(source.ApplyConfig(in));
    EXPECT_EQ(source.GetSpeed(), 2.5f);
    EXPECT_EQ(source.GetPosition(), 40);
    SimulationRecord out(L"Default Simulation");
    EXPECT_TRUE(source.QueryConfig(out));
    EXPECT_EQ(out.demoFileName.GetValue(), L"\\Prog\\demo.txt");
    EXPECT_EQ(out.replayPosition.value, 40);
    SimulationRecord other(L"Other Simulation");
    EXPECT_FALSE(source.ApplyConfig(other));
    EXPECT_EQ(GetThreadErrorInfo()->GetCode(), 2);
}

}  // namespace

namespace {

TEST_F(ParserSourceTest, FactoriesMakeModulesWithTheirFormat) {
    auto text = CreateTextFeedSource(kProgramIni);
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->Parser().GetFormat());
    EXPECT_TRUE(CreateDemoFileSource(kProgramIni));
    EXPECT_TRUE(CreateSerialPortSource(kProgramIni));
    EXPECT_TRUE(CreateGpsDriverSource(kProgramIni));
    EXPECT_TRUE(CreateConnectionSource(kProgramIni, nullptr));
    auto unnamed = CreateTextFeedSource(L"");
    ASSERT_TRUE(unnamed);
    EXPECT_EQ(GetThreadErrorInfo()->GetCode(), 11);
}

}  // namespace

namespace {

TEST_F(ParserSourceTest, WithoutDetectionAFormatWithoutInputKeysNeverCompletesAFix) {
    WriteIni(kProgramIni, {"[Default Sensor Gps Parser]", "AutoDetectEnabled=0", "ParserFormat1=NMEA", "[NMEA]",
                           "Type=NMEA"});
    TextFeedSource source;
    ASSERT_TRUE(source.Init(kProgramIni));
    source.SetAutoDetect(false, 60);
    recorder_.Attach(source);
    const std::string text = Gga("4807.000") + Gga("4808.000");
    int pushes = 0;
    RunUntil(source, 10, [&] {
        source.PushText(std::wstring(text.begin(), text.end()).c_str());
        return ++pushes >= 30;
    }, [&] { source.Stop(); });
    // Only the stop's no-data fix; no detection ran, so no status either.
    ASSERT_EQ(recorder_.fixes.size(), 1u);
    EXPECT_EQ(recorder_.fixes[0].hdop, GpsFix::kHdopNoData);
    EXPECT_TRUE(recorder_.statuses.empty());
}

// The service's side: listeners on the position source, which may leave while notified,
// and the sentence writing and raw log reached through it.
TEST_F(ParserSourceTest, ServiceListenersMayLeaveWhileNotified) {
    TextFeedSource source;
    ASSERT_TRUE(source.Init(kProgramIni));
    PositionSource& service = source;
    recorder_.Attach(service);
    int leaverCalls = 0;
    struct Leaver final : ListenerDelegate<GpsFix> {
        PositionSource* source = nullptr;
        int* calls = nullptr;
        void Detach() override {}
        void Invoke(GpsFix) override {
            ++*calls;
            source->RemoveFixListener(*this);
        }
        const void* GetTarget() const override { return calls; }
    };
    auto leaver = std::make_unique<Leaver>();
    leaver->source = &service;
    leaver->calls = &leaverCalls;
    ASSERT_TRUE(service.AddFixListener(std::move(leaver)));
    ASSERT_TRUE(service.StartRawLog(L"\\Prog\\raw.txt"));
    const std::string text = Gga("4807.000") + Gga("4808.000");
    source.PushText(std::wstring(text.begin(), text.end()).c_str());
    RunUntil(source, 10, [&] { return recorder_.Fixes() >= 2; }, [&] { service.Stop(); });
    service.StopRawLog();
    EXPECT_EQ(leaverCalls, 1);
    ASSERT_EQ(recorder_.fixes.size(), 3u);  // two fixes and the stop's no-data fix
    EXPECT_NEAR(recorder_.fixes[1].latitude, 48.1333, 1e-3);
    EXPECT_EQ(ReadText(L"\\Prog\\raw.txt"), text);

    std::wstring sentences;
    service.WriteSentences(recorder_.fixes[1], sentences);
    EXPECT_EQ(sentences.rfind(L"$GPGGA,", 0), 0u);
}

}  // namespace

namespace {

// The pace through the source itself: whole speeds from 1 on, the speed itself below 1.
// Only the lower bound is exact: the harness may move the clock on while the woken
// reader has not yet left its wait.
TEST_F(ParserSourceTest, DemoPaceFollowsTheSpeed) {
    std::string log;
    for (int i = 0; i < 3; ++i) log += Gga("4807.000");
    WriteText(L"\\Prog\\demo.txt", log);
    const std::pair<float, uint64_t> cases[] = {{1.0f, 1000}, {2.5f, 500}, {0.5f, 2000}};
    for (const auto& [speed, interval] : cases) {
        Recorder recorder;
        DemoFileSource source;
        ASSERT_TRUE(source.Init(kProgramIni));
        recorder.Attach(source);
        source.SetFileName(L"\\Prog\\demo.txt");
        source.SetSpeed(speed);
        RunUntil(source, 10, [&] { return recorder.Fixes() >= 3; }, [&] { source.Stop(); });
        std::lock_guard lock(recorder.mutex);
        ASSERT_GE(recorder.fixTimes.size(), 3u);
        for (size_t i = 1; i < 3; ++i) {
            const uint64_t gap = recorder.fixTimes[i] - recorder.fixTimes[i - 1];
            EXPECT_GE(gap, interval) << speed;
        }
    }
}

// Whatever text a caller hands over (any character, any length) is taken without harm,
// and a good text afterwards still parses.
TEST_F(ParserSourceTest, RandomTextIsHarmless) {
    TextFeedSource source;
    ASSERT_TRUE(source.Init(kProgramIni));
    recorder_.Attach(source);
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return seed >> 8;
    };
    int pushes = 0;
    const std::string good = Gga("4807.000") + Gga("4808.000");
    RunUntil(source, 10, [&] {
        if (pushes < 40) {
            std::wstring text(next() % 3000, L' ');
            for (wchar_t& c : text) {
                const uint32_t r = next();
                c = (r & 7) == 0 ? L"$,*\r\n"[r % 5] : static_cast<wchar_t>(r % 0x2000);
            }
            source.PushText(text.c_str());
        } else if (pushes == 40) {
            source.PushText(std::wstring(good.begin(), good.end()).c_str());
        }
        ++pushes;
        std::lock_guard lock(recorder_.mutex);
        for (const GpsFix& fix : recorder_.fixes) {
            if (fix.hdop != GpsFix::kHdopNoData && std::abs(fix.latitude - 48.1333) < 1e-3) return true;
        }
        return false;
    }, [&] { source.Stop(); });
    EXPECT_GE(pushes, 40);
}

}  // namespace
