// The demo tree's parked-car log (\Qelmo\GPS\Park.nmea, which the start-up replays) through
// the demo file source with the demo tree's positioning configuration: it gives fixes at the
// first town's centre, and only because its lines end in CR LF.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/positioning/sources/DemoFileSource.h"
#include "platform/time/Clock.h"
#include "tests/engine/positioning/support/PosSysFixture.h"
#include "tests/support/BuildPaths.h"

namespace {

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string WithLineFeeds(std::string text) {
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) text.erase(at, 1);
    return text;
}

class ParkLogReplayTest : public PosSysFixture {
protected:
    void SetUp() override {
        WriteText(kProgramIni, ReadBytes(std::string(testsupport::SourceFolder()) + "/data/ini/spgps.ini"));
        park_ = ReadBytes(std::string(testsupport::BuildFolder()) + "/demo-root/Qelmo/GPS/Park.nmea");
    }
    // The real fixes (not the no-data fix at the end of the file) of `seconds` of replay.
    std::vector<GpsFix> Replay(const std::string& log, uint32_t seconds) {
        WriteText(L"\\Qelmo\\GPS\\Park.nmea", log);
        DemoFileSource source;
        EXPECT_TRUE(source.Init(kProgramIni));
        std::mutex mutex;
        std::vector<GpsFix> fixes;
        static_cast<void>(source.AddFixListener(MakeListenerDelegate<GpsFix>(this, [&](GpsFix fix) {
            std::lock_guard lock(mutex);
            if (fix.hdop != GpsFix::kHdopNoData) fixes.push_back(fix);
        })));
        source.SetFileName(L"\\Qelmo\\GPS\\Park.nmea");
        std::atomic<bool> done{false};
        std::thread runner([&] {
            source.Run();
            done = true;
        });
        const uint64_t end = platform::MonotonicMs() + seconds * 1000ull;
        while (!done && platform::MonotonicMs() < end) {
            if (clock_.WaitForWaiters(1, 2000)) clock_.Advance(100);
        }
        source.Stop();
        while (!done) {
            if (clock_.WaitForWaiters(1, 50)) clock_.Advance(100);
        }
        runner.join();
        std::lock_guard lock(mutex);
        return fixes;
    }

    platform::VirtualClock clock_;
    std::string park_;
};

TEST_F(ParkLogReplayTest, TheParkLogGivesFixesStandingAtTheTownCentreWithinFiveSeconds) {
    ASSERT_NE(park_.find("\r\n"), std::string::npos);
    const std::vector<GpsFix> fixes = Replay(park_, 5);
    ASSERT_GE(fixes.size(), 3u);
    for (const GpsFix& fix : fixes) {
        // Lindenau's centre in the region description.
        EXPECT_NEAR(fix.latitude, 48.1503, 1e-3);
        EXPECT_NEAR(fix.longitude, 10.0404, 1e-3);
        EXPECT_EQ(fix.speed, 0.0f);
    }
}

TEST_F(ParkLogReplayTest, TheSameLogWithLineFeedsOnlyGivesNoFix) {
    EXPECT_TRUE(Replay(WithLineFeeds(park_), 5).empty());
}

}  // namespace
