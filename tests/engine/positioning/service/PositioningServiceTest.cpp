// The positioning service: starts and stops, batches of fixes, status codes, the
// matched-position log, replaced map matchers and the error record of each failure.
#include "engine/positioning/service/PositioningService.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include "engine/positioning/config/PosSysVocabulary.h"
#include "engine/positioning/configservice/PosSysConfig.h"
#include "engine/positioning/matcher/AreaMetric.h"
#include "engine/positioning/matcher/JumpCheckRecord.h"
#include "engine/positioning/module/MatchReport.h"
#include "engine/positioning/sources/TextFeedSource.h"
#include "foundation/errors/ErrorComponents.h"
#include "foundation/threads/CThreadRegistry.h"
#include "platform/threads/Sync.h"
#include "tests/engine/positioning/support/PosSysFixture.h"
#include "tests/support/MatchMapFixture.h"
#include "tests/support/writers/NmeaLogWriter.h"
#include "tests/support/RealWait.h"
#include "tests/support/SourceTree.h"

namespace {

using testsupport::WaitReally;

// What the modules of the factories below saw; one test at a time uses it.
struct ModuleLog {
    // Guards batches and made, which the service's threads fill while the test reads them. The
    // source and refuse are set before the service is made and are read without it.
    std::mutex mutex;
    std::vector<std::vector<GpsFix>> batches;
    // Holding the modules here keeps a replaced one alive, so a test can still look at it.
    std::vector<MapMatcherModulePtr> made;
    IMapElementSourcePtr source;
    bool refuse = false;

    size_t Batches() {
        std::lock_guard guard(mutex);
        return batches.size();
    }
};
// The module factories are plain functions and can carry no state of their own, so they reach the
// current test's log through this pointer. The fixture sets it before a service is made and clears
// it after the service is gone.
ModuleLog* g_modules = nullptr;

// Records every batch and answers the newest fix as the matched position.
class RecordingModule final : public MapMatcherModule {
public:
    RecordingModule() : MapMatcherModule(nullptr, nullptr, 0) {}

    // Empty batches are recorded too, but they answer false and leave the last position as it was.
    bool Match(const std::vector<GpsFix>& fixes) override {
        std::lock_guard guard(g_modules->mutex);
        g_modules->batches.push_back(fixes);
        if (!fixes.empty()) {
            // Assigns only the GpsFix part of last_; the fields that PositionInfo adds keep their
            // values, and the matched point is set separately with longitude as x and latitude as
            // y.
            static_cast<GpsFix&>(last_) = fixes.back();
            last_.matchedPoint = GeoPoint{fixes.back().longitude, fixes.back().latitude};
        }
        return !fixes.empty();
    }
    PositionInfo GetPosition() override {
        std::lock_guard guard(g_modules->mutex);
        return last_;
    }

private:
    PositionInfo last_;
};

MapMatcherModulePtr MakeRecordingModule(const MapDatabasePtr&, int) {
    // A null module is how a test gets a service without a map matcher.
    if (g_modules->refuse) return nullptr;
    return MapMatcherModulePtr(new RecordingModule());
}

// Real modules over the test's element source, each kept for the test to look at.
MapMatcherModulePtr MakeKeptModule(const MapDatabasePtr&, int mode) {
    // Reads the source at the moment the module is made, so a test has to fill modules_.source
    // before it calls Make.
    MapMatcherModulePtr module = CreateMapMatcherModule(g_modules->source, mode);
    std::lock_guard guard(g_modules->mutex);
    g_modules->made.push_back(module);
    return module;
}

// Every position, report and status the service publishes.
class Published : public EventTarget {
public:
    // Runs on the service's thread. The position is stored and the lock given up before any
    // blocking, so the test can go on reading the lists while this thread is held.
    void OnPosition(const PositionInfo& position) {
        {
            std::lock_guard guard(mutex_);
            positions_.push_back(position);
        }
        if (block_) {
            // Signals that the thread is now held, then waits at most ten seconds, so that a test
            // that fails before Release cannot hang the service for good. The flag is cleared
            // afterwards, so only one notification is held.
            entered_.Set();
            (void)platform::WaitForSingleObject(&release_, 10000);
            block_ = false;
        }
    }
    void OnReport(const MatchReport&) { ++reports_; }
    void OnStatus(int status) {
        std::lock_guard guard(mutex_);
        statuses_.push_back(status);
    }
    // Called before the start in these tests, so that no early position or status is missed.
    void Attach(IPositioningService& service) {
        ASSERT_TRUE(service.GetPositionListeners().Add(*this, &Published::OnPosition));
        ASSERT_TRUE(service.GetReportListeners().Add(*this, &Published::OnReport));
        ASSERT_TRUE(service.GetStatusListeners().Add(*this, &Published::OnStatus));
    }

    size_t Positions() {
        std::lock_guard guard(mutex_);
        return positions_.size();
    }
    // Returns a copy made under the lock, so the caller can walk it while more positions arrive.
    std::vector<PositionInfo> PositionList() {
        std::lock_guard guard(mutex_);
        return positions_;
    }
    std::vector<int> StatusList() {
        std::lock_guard guard(mutex_);
        return statuses_;
    }
    // Counts all positions since Attach, not further ones: after one position, waiting for the
    // next means passing 2.
    bool WaitForPositions(size_t n) {
        return WaitReally([&] { return Positions() >= n; });
    }

    // The next position holds the service thread until Release.
    void BlockNext() { block_ = true; }
    // Must come back true before a test relies on the service thread being held; BlockNext alone
    // only arms it for the next position.
    bool WaitEntered() { return platform::WaitForSingleObject(&entered_, 10000) == platform::kWaitObject0; }
    void Release() { release_.Set(); }
    int Reports() const { return reports_; }

private:
    std::mutex mutex_;
    std::vector<PositionInfo> positions_;
    std::vector<int> statuses_;
    std::atomic<int> reports_{0};
    std::atomic<bool> block_{false};
    platform::Event entered_{false, false};
    platform::Event release_{false, false};
};

// One number marks both time and place: 2 gives 12:00:02 and 48°02.000' N, about 48.0333 degrees,
// so a test can tell from the latitude which sentence a fix came from. It has to stay within 0 to
// 59 to be a valid minute.
std::string GgaAt(int minute) {
    char body[128];
    std::snprintf(body, sizeof body, "GPGGA,1200%02d,48%02d.000,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,", minute,
                  minute);
    return testsupport::FrameNmea(body);
}

// Widens character by character, which is right for the plain ASCII of NMEA sentences but would
// not decode any other encoding.
std::wstring Widen(const std::string& text) { return std::wstring(text.begin(), text.end()); }

// Tests compare this count with one taken earlier instead of with a fixed number, because other
// threads may be registered in the same process.
size_t RegisteredThreads() {
    size_t count = 0;
    CThreadRegistry& registry = CThreadRegistry::GetInstance();
    for (platform::Handle h = registry.First(); h != nullptr; h = registry.Next()) ++count;
    return count;
}

class PositioningServiceTest : public PosSysFixture {
protected:
    PositioningServiceTest() {
        g_modules = &modules_;
        // These two records are shared by the whole process, so they are reset before and after
        // each test to keep one test's matches out of the next.
        AreaMetric::Instance().Reset();
        JumpCheckRecord::Instance().Reset();
        // GGA sentences only, read as they come.
        WriteIni(kProgramIni, {"[PosSys]", "Positioner=Default Positioner", "Sensor1=Default Sensor Gps",
                               "[Default Sensor Gps]", "Parser=Default Sensor Gps Parser",
                               "Connection=Default Sensor Gps Serial", "[Default Sensor Gps Parser]",
                               "AutoDetectEnabled=0", "ParserFormat1=NMEA", "[NMEA]", "Type=NMEA",
                               "Input1=GPGGA,utctime,latitude,ns,longitude,ew,quality,satellites,hdop,altitude,,,,,"});
    }
    ~PositioningServiceTest() override {
        // The service goes first: its thread may still be calling a module, and the recording
        // modules lock a mutex reached through g_modules, which must not be null by then.
        service_ = nullptr;
        g_modules = nullptr;
        AreaMetric::Instance().Reset();
        JumpCheckRecord::Instance().Reset();
    }

    // The fixture keeps the only lasting reference, so the returned one is good until service_ is
    // cleared or Make is called again.
    PositioningService& Make(PositioningService::ModuleFactory factory = &MakeRecordingModule) {
        service_ = CreatePositioningService(nullptr, kProgramIni.c_str(), factory);
        EXPECT_NE(service_, nullptr);
        return static_cast<PositioningService&>(*service_);
    }
    // The source selection as the GPS manager stores it, 0 included.
    static void UseSource(PositioningService& service, int type) {
        PositionerRecord record(possys::kDefaultPositioner);
        record.sourceSelection.value = type;
        record.sourceSelection.active = true;
        record.sourceSelection.valid = true;
        // Storing the record is what tells the service: it reacts to the change in its
        // configuration, so a test can switch the source after the service is made.
        ASSERT_TRUE(service.GetConfiguration()->Set(record));
    }
    // The error record belongs to the calling thread, so this only works on the thread that made
    // the failing call, and before another service call there records its own result.
    static void ExpectRecorded(int code) {
        const IErrorInfo* info = GetThreadErrorInfo();
        // Leaves the helper when there is no record, so the lines below never follow a null
        // pointer.
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->GetComponent(), errc::kPositioning);
        EXPECT_EQ(info->GetCode(), code);
    }
    std::vector<std::filesystem::path> MatchedLogs() const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(root_.LinuxPath("Prog"))) {
            // rfind with position 0 matches only at the start of the name, so this picks files
            // that begin with MM_Log_, the default log name. A log with a name of its own is not
            // found.
            if (entry.path().filename().string().rfind("MM_Log_", 0) == 0) found.push_back(entry.path());
        }
        return found;
    }

    // Declared before service_ and so destroyed after it, which keeps the log alive for as long as
    // the service can reach it.
    ModuleLog modules_;
    IPositioningServicePtr service_;
};

TEST_F(PositioningServiceTest, CreatedServiceHasItsPartsAndNoThreads) {
    PositioningService& service = Make();
    EXPECT_STREQ(service.GetVersion(), L"6.2.1");
    EXPECT_STREQ(service.GetMapMatcherVersion(), L"6.1.1");
    // Empty while no source is open; after a start with the text feed it reads 6.2.9, as the next
    // test shows.
    EXPECT_STREQ(service.GetSourceVersion(), L"");
    EXPECT_EQ(service.GetSourceType(), IPositioningService::kSerialPortSource);
    EXPECT_TRUE(service.GetConfiguration());
    EXPECT_TRUE(service.ReservedQuery1() && service.ReservedQuery2());
    EXPECT_FALSE(service.IsSensorRunning());
    EXPECT_FALSE(service.IsServiceThreadRunning());
    // Stopping a service that never ran succeeds.
    EXPECT_TRUE(service.Command(IPositioningService::kStop));
    EXPECT_FALSE(service.Command(7));
    // An unknown command is refused with a code of its own.
    ExpectRecorded(PositioningService::kUnknownCommand);
}

TEST_F(PositioningServiceTest, MissingConfigurationFileGivesTheDefaultsAndAServiceThatRuns) {
    // The fixture's constructor has already written the file, so it is removed here, before Make,
    // to have the service created without one.
    std::filesystem::remove(root_.LinuxPath("Prog/spgps.ini"));
    PositioningService& service = Make();
    EXPECT_EQ(service.GetSourceType(), IPositioningService::kSerialPortSource);
    PositionerRecord positioner(possys::kDefaultPositioner);
    ASSERT_TRUE(service.GetConfiguration()->Get(positioner));
    EXPECT_EQ(positioner.sourceSelection.value, IPositioningService::kSerialPortSource);
    // The default is the serial port; the text feed lets the start succeed without any port on the
    // test machine.
    UseSource(service, IPositioningService::kTextFeedSource);
    ASSERT_TRUE(service.Command(IPositioningService::kStart));
    EXPECT_STREQ(service.GetSourceVersion(), L"6.2.9");
    EXPECT_TRUE(service.IsSensorRunning());
    EXPECT_TRUE(service.IsServiceThreadRunning());
    EXPECT_TRUE(service.Command(IPositioningService::kStop));
}

TEST_F(PositioningServiceTest, StartWithoutSourceTypeFailsYetOpensTheMatchedLog) {
    PositioningService& service = Make();
    UseSource(service, IPositioningService::kNoSource);
    // Recorded by UseSource itself: the service answers the configuration change at once and on
    // the calling thread, before any command is given.
    ExpectRecorded(PositioningService::kNoSourceType);
    // An empty name leaves the naming to the service, which is why MatchedLogs can find the file
    // by its MM_Log_ prefix.
    ASSERT_TRUE(service.EnableMatchedLog(L""));
    EXPECT_TRUE(MatchedLogs().empty());  // not before the start

    EXPECT_FALSE(service.Command(IPositioningService::kStart));
    ExpectRecorded(PositioningService::kNoSourceType);
    EXPECT_TRUE(service.IsMatchedLogOpen());
    EXPECT_EQ(MatchedLogs().size(), 1u);
    EXPECT_FALSE(service.IsSensorRunning());
    EXPECT_FALSE(service.IsServiceThreadRunning());
    EXPECT_FALSE(service.StartSourceLog(L""));
    ExpectRecorded(PositioningService::kNoSourceType);

    // A failed start can leave the matched log open, so a stop is still needed afterwards to close
    // it.
    EXPECT_TRUE(service.Command(IPositioningService::kStop));
    EXPECT_FALSE(service.IsMatchedLogOpen());
}

TEST_F(PositioningServiceTest, FailedStartLeavesNothingRunning) {
    PositioningService& service = Make();
    // Taken before the failing start, so a thread left behind by it would show as a higher count.
    const size_t before = RegisteredThreads();
    // The connection source needs the receiver's byte source, which nobody attached.
    UseSource(service, IPositioningService::kConnectionSource);
    EXPECT_FALSE(service.Command(IPositioningService::kStart));
    ExpectRecorded(PositioningService::kConnectionSourceFailed);
    EXPECT_EQ(service.GetOpenSource(), nullptr);
    EXPECT_FALSE(service.IsSensorRunning());
    EXPECT_FALSE(service.IsServiceThreadRunning());
    EXPECT_EQ(RegisteredThreads(), before);
    // With no source open, pausing fails, while a stop succeeds even on a service that never ran.
    EXPECT_FALSE(service.Command(IPositioningService::kPause));
    ExpectRecorded(PositioningService::kNoOpenSource);
    EXPECT_FALSE(service.StopSourceLog());
    ExpectRecorded(PositioningService::kNoOpenSource);
}

TEST_F(PositioningServiceTest, TwoStartsLeaveOneSourceAndOneSensorThread) {
    PositioningService& service = Make();
    UseSource(service, IPositioningService::kTextFeedSource);
    // Taken once the service exists but before it starts, so the difference is what the starts
    // add.
    const size_t before = RegisteredThreads();
    ASSERT_TRUE(service.Command(IPositioningService::kStart));
    // Held here, the first source cannot be freed: its address is not free for the next
    // one, and the count shows what the service kept of it.
    const quor::RefCntPtr<TextFeedSource> first = service.OpenTextFeedSource();
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(service.GetOpenSource(), first.Get());
    ASSERT_TRUE(service.Command(IPositioningService::kStart));
    EXPECT_NE(service.GetOpenSource(), nullptr);
    // A second start without a stop is not refused; it replaces the running source with a new one.
    EXPECT_NE(service.GetOpenSource(), first.Get());
    EXPECT_EQ(first.UseCount(), 1);  // the service let go of it
    EXPECT_TRUE(service.IsSensorRunning());
    EXPECT_TRUE(service.IsServiceThreadRunning());
    // The sensor thread and the service thread.
    EXPECT_EQ(RegisteredThreads(), before + 2);

    // Pausing and resuming need an open source, so this also shows that the replaced one was fully
    // put in place.
    EXPECT_TRUE(service.Command(IPositioningService::kPause));
    EXPECT_TRUE(service.Command(IPositioningService::kResume));
    EXPECT_TRUE(service.Command(IPositioningService::kStop));
    EXPECT_EQ(service.GetOpenSource(), nullptr);
    EXPECT_FALSE(service.IsSensorRunning());
    EXPECT_FALSE(service.IsServiceThreadRunning());
    EXPECT_EQ(RegisteredThreads(), before);
}

TEST_F(PositioningServiceTest, FixesQueuedWhileTheServiceThreadIsBusyFormOneBatch) {
    PositioningService& service = Make();
    UseSource(service, IPositioningService::kTextFeedSource);
    Published published;
    published.Attach(service);
    ASSERT_TRUE(service.Command(IPositioningService::kStart));
    // Counts fixes as the source hands them out, independently of the service thread, which is
    // being held meanwhile.
    std::atomic<int> delivered{0};
    const quor::RefCntPtr<TextFeedSource> feed = service.OpenTextFeedSource();
    ASSERT_NE(feed, nullptr);
    // The lambda refers to a local variable, so the source must have stopped delivering before the
    // test ends; the stop command below sees to that.
    ASSERT_TRUE(feed->AddFixListener(MakeListenerDelegate<GpsFix>(&delivered, [&](GpsFix) { ++delivered; })));

    // Armed before the first text is pushed; later, the notification could be over before the flag
    // is seen.
    published.BlockNext();
    ASSERT_TRUE(service.PushSourceText(Widen(GgaAt(1)).c_str()));
    ASSERT_TRUE(published.WaitEntered());
    // Queued one after another while the service thread is still in the notification.
    ASSERT_TRUE(service.PushSourceText(Widen(GgaAt(2) + GgaAt(3) + GgaAt(4)).c_str()));
    // One fix from the first push and three from the second. Releasing earlier could let the
    // service thread take the first of the three alone and split the batch.
    ASSERT_TRUE(WaitReally([&] { return delivered.load() >= 4; }));
    published.Release();
    // Four fixes give two positions, because the service publishes one for each batch.
    ASSERT_TRUE(published.WaitForPositions(2));
    ASSERT_TRUE(WaitReally([&] { return published.Reports() >= 2; }));
    EXPECT_TRUE(service.Command(IPositioningService::kStop));

    // The modules' log is read only after the stop, and under its mutex, like everywhere else.
    std::lock_guard guard(modules_.mutex);
    ASSERT_GE(modules_.batches.size(), 2u);
    ASSERT_EQ(modules_.batches[0].size(), 1u);
    ASSERT_EQ(modules_.batches[1].size(), 3u);
    // The batch keeps the order of arrival: minutes 2, 3 and 4, so index 0 is 48.0333 and index 2
    // is 48.0667.
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(modules_.batches[1][i].latitude, 48.0 + (2.0 + i) / 60.0, 1e-4);
    const std::vector<PositionInfo> positions = published.PositionList();
    // The second position carries minute 4, the newest fix, since that is what the recording
    // module answers for a batch.
    EXPECT_NEAR(positions[1].latitude, 48.0 + 4.0 / 60.0, 1e-4);
}

TEST_F(PositioningServiceTest, ReceivedFixesArriveMatchedToTheRoad) {
    testsupport::MatchMapFixture map;
    const int32_t road = map.AddRoad({{11.50f, 48.10f}, {11.53f, 48.10f}});
    // Has to be set before Make, because creating the service already makes the first module from
    // it.
    modules_.source = map.Source();
    PositioningService& service = Make(&MakeKeptModule);
    UseSource(service, IPositioningService::kTextFeedSource);
    Published published;
    published.Attach(service);
    ASSERT_TRUE(service.Command(IPositioningService::kStart));
    // 48°06.003' N, 11°31' E: about 5 m north of the road.
    ASSERT_TRUE(service.PushSourceText(
        Widen(testsupport::FrameNmea("GPGGA,120001,4806.003,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,")).c_str()));
    ASSERT_TRUE(published.WaitForPositions(1));
    PositionInfo kept;
    // The position can also be fetched directly; it must name the same road as the one sent to the
    // listeners.
    ASSERT_TRUE(service.GetPosition(kept));
    EXPECT_EQ(kept.segmentId, road);
    EXPECT_TRUE(service.Command(IPositioningService::kStop));
    const PositionInfo position = published.PositionList()[0];
    EXPECT_EQ(position.GetFixState(), PositionInfo::kFixStateFix);
    EXPECT_EQ(position.segmentId, road);
    // The matched point lies on the road at 48.10, while the latitude keeps the received 48.10005.
    // The gap of 0.00005 is five times the tolerance, so swapping the two would fail.
    EXPECT_NEAR(position.matchedPoint.y, 48.10f, 1e-5);
    EXPECT_NEAR(position.latitude, 48.10005f, 1e-5);
}

// The demo tree's spgps.ini: a receiver that sends GN-talker sentences only, as
// multi-system receivers do, gives fixes through the format detection (the built-in
// formats know the GP talker only).
TEST_F(PositioningServiceTest, ShippedConfigurationGivesFixesFromGnTalkerReceivers) {
    std::ifstream shipped(testsupport::SourceFile("data/ini/spgps.ini"), std::ios::binary);
    ASSERT_TRUE(shipped);
    // Replaces the small file written by the fixture, and does so before Make so that the service
    // is created from the shipped settings.
    WriteText(kProgramIni, std::string(std::istreambuf_iterator<char>(shipped), std::istreambuf_iterator<char>()));
    PositioningService& service = Make();
    UseSource(service, IPositioningService::kTextFeedSource);
    Published published;
    published.Attach(service);
    ASSERT_TRUE(service.Command(IPositioningService::kStart));
    std::string log;
    // Three rounds of RMC, VTG and GGA, one second apart, give the format detection a repeating
    // pattern to work on; they are joined and pushed as a single text.
    for (int second = 1; second <= 3; ++second) {
        char rmc[96];
        char vtg[64];
        char gga[96];
        std::snprintf(rmc, sizeof rmc, "GNRMC,12000%d.00,A,4806.003,N,01131.000,E,10.0,90.0,181226,,,A", second);
        std::snprintf(vtg, sizeof vtg, "GNVTG,90.0,T,,M,10.0,N,18.5,K,A");
        std::snprintf(gga, sizeof gga, "GNGGA,12000%d.00,4806.003,N,01131.000,E,1,12,0.8,545.4,M,46.9,M,,", second);
        log += testsupport::FrameNmea(rmc) + testsupport::FrameNmea(vtg) + testsupport::FrameNmea(gga);
    }
    ASSERT_TRUE(service.PushSourceText(Widen(log).c_str()));
    ASSERT_TRUE(published.WaitForPositions(1));
    EXPECT_TRUE(service.Command(IPositioningService::kStop));
    // The very first position must already be a full fix: nothing may be published from sentences
    // read while the format is still unsettled.
    const PositionInfo position = published.PositionList()[0];
    EXPECT_EQ(position.GetFixState(), PositionInfo::kFixStateFix);
    // 6.003 minutes are 0.10005 degrees, so 48.10005 is expected.
    EXPECT_NEAR(position.latitude, 48.0 + 6.003 / 60.0, 1e-4);
    EXPECT_NEAR(position.longitude, 11.0 + 31.0 / 60.0, 1e-4);
    // 18.5 km/h from VTG, or 10 knots from RMC: the format picked converts either way.
    EXPECT_NEAR(position.speed, 18, 1);
}

TEST_F(PositioningServiceTest, StatusCodesReachTheListenersWithoutAnyFix) {
    PositioningService& service = Make();
    UseSource(service, IPositioningService::kTextFeedSource);
    Published published;
    published.Attach(service);
    ASSERT_TRUE(service.Command(IPositioningService::kStart));
    // More than one read can take: the read fails and the source reconnects.
    ASSERT_TRUE(service.PushSourceText(std::wstring(3000, L'$').c_str()));
    ASSERT_TRUE(WaitReally([&] { return !published.StatusList().empty(); }));
    // Only the first status is checked, since more may follow while the source reconnects.
    EXPECT_EQ(published.StatusList()[0], ParserSource::kStatusReconnecting);
    // Positions may be published here too, but none of them may claim to hold data.
    for (const PositionInfo& p : published.PositionList()) {
        EXPECT_EQ(p.GetFixState(), PositionInfo::kFixStateNoData);
    }
    EXPECT_TRUE(service.Command(IPositioningService::kStop));
}

TEST_F(PositioningServiceTest, ListenerRemovedDuringItsNotificationHearsNoMore) {
    PositioningService& service = Make();
    UseSource(service, IPositioningService::kTextFeedSource);
    // Takes itself off the list from inside its own notification, which means the list changes
    // while the service is working through it.
    struct Leaver : EventTarget {
        IPositioningService* service = nullptr;
        std::atomic<int> calls{0};
        void OnPosition(const PositionInfo&) {
            ++calls;
            service->GetPositionListeners().Remove(*this);
        }
    } leaver;
    // Set before the listener is added, because the callback uses it on the service's thread.
    leaver.service = &service;
    Published published;
    // Added ahead of the other listener, which must still receive the same position after this one
    // has left.
    ASSERT_TRUE(service.GetPositionListeners().Add(leaver, &Leaver::OnPosition));
    published.Attach(service);
    ASSERT_TRUE(service.Command(IPositioningService::kStart));
    ASSERT_TRUE(service.PushSourceText(Widen(GgaAt(1)).c_str()));
    // Waiting between the pushes keeps the fixes apart. Taken together they could form one batch
    // with a single position, and the wait for the second would fail.
    ASSERT_TRUE(published.WaitForPositions(1));
    ASSERT_TRUE(service.PushSourceText(Widen(GgaAt(2)).c_str()));
    ASSERT_TRUE(published.WaitForPositions(2));
    EXPECT_TRUE(service.Command(IPositioningService::kStop));
    // Read after the stop, when no notification can still be under way: two positions were
    // published, and only the first was heard.
    EXPECT_EQ(leaver.calls.load(), 1);
}

TEST_F(PositioningServiceTest, MatchedLogGetsOneLineFeedEndedSentencePerPosition) {
    PositioningService& service = Make();
    UseSource(service, IPositioningService::kTextFeedSource);
    Published published;
    published.Attach(service);
    // A null name works like the empty one used above: the service picks a default name.
    ASSERT_TRUE(service.EnableMatchedLog(nullptr));
    ASSERT_TRUE(service.Command(IPositioningService::kStart));
    const std::vector<std::filesystem::path> logs = MatchedLogs();
    ASSERT_EQ(logs.size(), 1u);
    // Read beside the open log, which the service holds without write sharing.
    const auto readLog = [&] {
        // Opened anew on each call, so that every look sees what the log holds by then.
        std::ifstream in(logs[0], std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };

    ASSERT_TRUE(service.PushSourceText(Widen(GgaAt(1)).c_str()));
    // As above, the wait keeps each fix in a batch of its own; one line per position can only be
    // counted when there are two positions.
    ASSERT_TRUE(published.WaitForPositions(1));
    ASSERT_TRUE(service.PushSourceText(Widen(GgaAt(2)).c_str()));
    ASSERT_TRUE(published.WaitForPositions(2));
    // The line follows the notification.
    ASSERT_TRUE(WaitReally([&] {
        const std::string t = readLog();
        return std::count(t.begin(), t.end(), '\n') >= 2;
    }));
    const std::string text = readLog();
    ASSERT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << text;
    EXPECT_EQ(text.find('\r'), std::string::npos);
    // The log must begin with this sentence, without anything before it; the next check finds a
    // second one right after a line feed.
    EXPECT_EQ(text.rfind("$GPRMC,", 0), 0u) << text;
    EXPECT_NE(text.find("\n$GPRMC,"), std::string::npos);
    // Minute 1 comes back as 4801.0000: 48 degrees and 1 minute, now with four decimals where the
    // pushed sentence had three.
    EXPECT_NE(text.find(",4801.0000,N,"), std::string::npos) << text;

    // Ends the writing at once, but the file stays open until the service stops.
    ASSERT_TRUE(service.DisableMatchedLog());
    ASSERT_TRUE(service.PushSourceText(Widen(GgaAt(3)).c_str()));
    ASSERT_TRUE(published.WaitForPositions(3));
    EXPECT_TRUE(service.IsMatchedLogOpen());  // until the stop
    EXPECT_TRUE(service.Command(IPositioningService::kStop));
    EXPECT_FALSE(service.IsMatchedLogOpen());
    // Compared only after the stop, so a late line for the third position would have been written
    // by now and would show as a difference.
    EXPECT_EQ(readLog(), text);
}

TEST_F(PositioningServiceTest, MatchedLogThatCannotBeMadeIsSwitchedOffWhileTheSourceRuns) {
    PositioningService& service = Make();
    UseSource(service, IPositioningService::kTextFeedSource);
    // Accepted although the folder does not exist: the path is not tried until the start.
    ASSERT_TRUE(service.EnableMatchedLog(L"\\No Such Folder\\mm.txt"));
    // False here does not mean that nothing runs. The source was opened before the log failed, so
    // a caller that sees this still has a running sensor to stop.
    EXPECT_FALSE(service.Command(IPositioningService::kStart));
    ExpectRecorded(PositioningService::kMatchedLogNotOpened);
    EXPECT_TRUE(service.IsSensorRunning());
    EXPECT_FALSE(service.IsMatchedLogOpen());
    // Switched off: the next start opens nothing and succeeds.
    EXPECT_TRUE(service.Command(IPositioningService::kStart));
    EXPECT_TRUE(service.Command(IPositioningService::kStop));
}

TEST_F(PositioningServiceTest, PushedTextNeedsTheTextFeedSource) {
    PositioningService& service = Make();
    // The source type is still the default serial port, so the push is refused for its type.
    EXPECT_FALSE(service.PushSourceText(L"x"));
    ExpectRecorded(PositioningService::kWrongSourceType);
    UseSource(service, IPositioningService::kTextFeedSource);
    // The type now fits but the service was never started, so there is no feed to take the text,
    // and the code differs.
    EXPECT_FALSE(service.PushSourceText(L"x"));
    ExpectRecorded(PositioningService::kTextFeedSourceFailed);
}

TEST_F(PositioningServiceTest, WithoutMapMatcherThereIsNoPosition) {
    // Set before Make, since the service asks the factory for its module while it is being
    // created.
    modules_.refuse = true;
    PositioningService& service = Make();
    PositionInfo out;
    EXPECT_FALSE(service.GetPosition(out));
    ExpectRecorded(PositioningService::kNoMapMatcher);
    EXPECT_STREQ(service.GetMapMatcherVersion(), L"");
    // Neither call returns anything to check; the test is that both get by without a map matcher.
    service.ResetMapMatcher();
    service.SetRoute(nullptr);
}

TEST_F(PositioningServiceTest, ReplacedMapMatcherHearsItsSectionNoMore) {
    testsupport::MatchMapFixture map;
    map.AddRoad({{8.5f, 49.5f}, {8.51f, 49.5f}});
    modules_.source = map.Source();
    PositioningService& service = Make(&MakeKeptModule);
    service.ReplaceMapMatcher(1, nullptr);
    // One module from creating the service and one from replacing it, in that order.
    ASSERT_EQ(modules_.made.size(), 2u);
    const MapMatcherModulePtr old = modules_.made[0];
    const MapMatcherModulePtr current = modules_.made[1];
    EXPECT_EQ(service.GetMapMatcherModule(), current);

    MapMatcherRecord record(possys::kDefaultMapMatcher);
    ASSERT_TRUE(record.gpsMode.Accept(4));
    ASSERT_TRUE(service.GetConfiguration()->Set(record));
    EXPECT_EQ(current->GetGpsMode(), 4);
    // The old module is still alive through the references held here, so if it were still
    // listening to the configuration it would now read 4 as well.
    EXPECT_EQ(old->GetGpsMode(), 1);

    // Drops only the log's reference; the local variable old still holds the replaced module while
    // the next change is stored.
    modules_.made.erase(modules_.made.begin());
    ASSERT_TRUE(record.gpsMode.Accept(5));
    ASSERT_TRUE(service.GetConfiguration()->Set(record));
    EXPECT_EQ(current->GetGpsMode(), 5);
    PositionInfo out;
    EXPECT_TRUE(service.GetPosition(out));
    // Success is recorded as well, so the code read after a call belongs to that call and not to
    // an earlier failure.
    ExpectRecorded(PositioningService::kOk);
}

TEST_F(PositioningServiceTest, ConfigurationOutlivingTheServiceCallsItNoMore) {
    PositioningService& service = Make();
    // A reference of its own keeps the configuration alive after the service has let go of it.
    const quor::IntfPtr<PosSysConfig> config = service.GetConfiguration();
    service_ = nullptr;
    PositionerRecord record(possys::kDefaultPositioner);
    ASSERT_TRUE(record.sourceSelection.Accept(2));
    // The value changes, which would normally be passed on to the service. It is gone, so the call
    // must succeed without reaching for it.
    EXPECT_TRUE(config->Set(record));
}

TEST_F(PositioningServiceTest, FactoryRegisteredAtStartUpMakesTheService) {
    RegisterPositioningService();
    // Goes through the registered factory instead of calling CreatePositioningService directly, as
    // the other tests do through Make.
    IPositioningServicePtr made = CreatePositioningServiceFor(nullptr, kProgramIni.c_str());
    ASSERT_NE(made, nullptr);
    // The cast holds because the factory registered above makes this class.
    EXPECT_EQ(static_cast<PositioningService&>(*made).GetConfigPath(), kProgramIni);
    made = CreatePositioningServiceFor(nullptr);
    ASSERT_NE(made, nullptr);
    // Without a path, the service falls back to spgps.ini in the \Prog folder.
    EXPECT_EQ(static_cast<PositioningService&>(*made).GetConfigPath(), L"\\Prog\\spgps.ini");
    // The factory is shared by the whole process, so it is taken out again for the tests that
    // follow. This line is not reached if an assertion above fails.
    SetPositioningServiceFactory(nullptr);
}

}  // namespace
