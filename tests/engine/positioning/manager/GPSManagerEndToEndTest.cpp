// The GPS manager over the real positioning service: a GPS log replayed from a file, and
// a receiver on a pseudo-terminal mapped to "COM2:".
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/database/MapDatabase.h"
#include "engine/positioning/service/PositioningService.h"
#include "engine/positioning/sources/ParserSource.h"
#include "platform/serial/SerialPortTable.h"
#include "platform/time/Clock.h"
#include "tests/engine/positioning/manager/ManagerFixture.h"
#include "tests/support/MatchMapFixture.h"
#include "tests/support/MiniMapFolder.h"
#include "tests/support/writers/NmeaLogWriter.h"
#include "tests/support/PtyReceiver.h"

namespace {

using namespace managertest;

// The core over a real service; the manager listens on the service's own position list,
// where the onboard server would forward them.
class ServiceCoreLink final : public GpsCoreLink {
public:
    ServiceCoreLink(CallLog& log, const IPositioningServicePtr& service) : tmc(log), service_(service) {}

    bool IsCoreOpen() const override { return true; }
    std::wstring GetProgramFolder() const override { return L"\\Prog\\"; }
    std::wstring GetIniPath() override { return L"\\Prog\\RariDid.ini"; }
    ITMCManager* GetTMCManager(bool) override { return &tmc; }
    quor::RefCntPtr<GpsTmcReceiver> GetGpsTmcReceiver() override { return {}; }
    IPositioningServicePtr GetPositioningService() override { return service_; }
    IPositioningService::PositionListeners* GetServerPositionListeners() override {
        return &service_->GetPositionListeners();
    }

    FakeTmcManager tmc;

private:
    IPositioningServicePtr service_;
};

class GPSManagerEndToEndTest : public PosSysFixture {
protected:
    void SetUp() override {
        WriteIni(kProgramIni, {"[PosSys]", "Sensor1=Default Sensor Gps", "[Default Sensor Gps]",
                               "Parser=Default Sensor Gps Parser", "Connection=Default Sensor Gps Serial",
                               "[Default Sensor Gps Parser]", "ParserFormat1=NMEA", "AutoDetectEnabled=0", "[NMEA]", "Type=NMEA",
                               "Input1=GPGGA,utctime,latitude,ns,longitude,ew,quality,satellites,hdop,altitude,,,,,",
                               "Input2=GPVTG,course,,,,,,speed,"});
    }
    void Start(const MapDatabasePtr& map = {}) {
        service_ = CreatePositioningService(map, L"");
        ASSERT_TRUE(service_);
        link_ = quor::RefCntPtr<ServiceCoreLink>(new ServiceCoreLink(log_, service_));
        manager_ = std::make_unique<GPSManagerImpl>(quor::MakeIntfPtr<GpsCoreLink>(link_));
        ASSERT_TRUE(manager_->GetPositionListeners().Add(arrivals_, &ManagerListener::OnPosition));
    }
    ~GPSManagerEndToEndTest() override {
        Shutdown();
        (void)platform::SetSerialPortTable({});
    }

    // Drops the manager and stops the service. A source may take a second pacing wait
    // after the stop was asked for; the stop is repeated on the clock, so the clock runs.
    void Shutdown() {
        std::atomic<bool> done{false};
        std::thread stopper([&] {
            manager_.reset();
            if (service_) (void)service_->Command(IPositioningService::kStop);
            service_ = nullptr;
            done = true;
        });
        while (!done) {
            if (clock_.WaitForWaiters(1, 20)) clock_.Advance(100);
        }
        stopper.join();
    }

    // One pacing interval of the source at a time, each once the previous position is out,
    // until `count` positions arrived; `otherWaiters` more threads wait on the clock.
    bool StepUntil(size_t count, uint32_t stepMs, int otherWaiters = 0) {
        while (arrivals_.PositionCount() < count) {
            const size_t before = arrivals_.PositionCount();
            if (!clock_.WaitForWaiters(1 + otherWaiters)) return false;
            clock_.Advance(stepMs);
            if (!arrivals_.WaitFor(before + 1)) return false;
        }
        return true;
    }

    // An east-west road through the drive, in the map folder, opened.
    MapDatabasePtr OpenRoadMap() {
        testsupport::MatchMapFixture roads;
        roads.AddRoad({{8.4990f, 49.5005f}, {8.5030f, 49.5005f}});
        testsupport::MiniMapFolder folder;
        roads.WriteInto(folder);
        folder.WriteFolder(root_, L"\\Card\\Maps");
        const MapDatabasePtr map(new MapDatabase(FileCache::Create(512)));
        if (!map->Open(L"\\Card\\Maps\\europe.lvl", 0)) return {};
        return map;
    }

    platform::VirtualClock clock_;
    CallLog log_;
    IPositioningServicePtr service_;
    quor::RefCntPtr<ServiceCoreLink> link_;
    std::unique_ptr<GPSManagerImpl> manager_;
    ManagerListener arrivals_;
};

// A straight drive east at 36 km/h along a road of the map.
std::vector<testsupport::TrackPoint> EastboundDrive(size_t count) {
    std::vector<testsupport::TrackPoint> track;
    for (size_t i = 0; i < count; ++i) {
        testsupport::TrackPoint p;
        p.secondsOfDay = 12 * 3600 + static_cast<double>(i);
        p.latitude = 49.5005;
        p.longitude = 8.5000 + 0.0001386 * static_cast<double>(i);  // 10 m a second
        p.speedKmh = 36.0;
        p.course = 90.0;
        track.push_back(p);
    }
    return track;
}

TEST_F(GPSManagerEndToEndTest, ReplayedLogGivesOnePositionPerFixAtTheReplayPaceMatchedToTheRoad) {
    const MapDatabasePtr map = OpenRoadMap();
    ASSERT_TRUE(map);

    const std::vector<testsupport::TrackPoint> track = EastboundDrive(12);
    testsupport::NmeaLogWriter writer;
    const std::string log = writer.Write(track);
    ASSERT_NE(log.find("\r\n"), std::string::npos);
    WriteText(L"\\Card\\drive.txt", log);
    ASSERT_NO_FATAL_FAILURE(Start(map));

    std::atomic<uint32_t> waited{platform::kWaitFailed};
    std::atomic<uint64_t> returnedAt{~0ull};
    std::thread replay([&] {
        waited = manager_->ReplayAndWait(L"\\Card\\drive.txt", 20000);
        returnedAt = clock_.Now();
    });
    // Until the first fix the replay thread waits on the clock beside the source.
    const bool first = StepUntil(1, 1000, 1);
    replay.join();
    ASSERT_TRUE(first);
    EXPECT_EQ(waited, platform::kWaitObject0);
    EXPECT_EQ(returnedAt, 1000u);
    EXPECT_TRUE(manager_->IsReplayActive());
    // Far from the end of the file, where the source starts over.
    const size_t fixes = 8;
    ASSERT_TRUE(StepUntil(fixes, 1000));

    for (size_t i = 0; i < fixes; ++i) {
        const quor::IntfPtr<IGPSPosition>& position = arrivals_.positions[i];
        ASSERT_EQ(position->GetFixKind(), IGPSPosition::kFix) << i;
        // The matcher hands out where the vehicle is by now: up to a second along the road
        // from the fix.
        const GPSPositionData* data = position->GetData();
        EXPECT_NEAR(data->latitude, writer.Points()[i].latitude, 1e-5) << i;
        EXPECT_GE(data->longitude, writer.Points()[i].longitude - 1e-5) << i;
        EXPECT_LE(data->longitude, writer.Points()[i + 1].longitude + 1e-5) << i;
        PositionInfo record;
        static_cast<GPSPositionImpl*>(position.Get())->CopyPositionInfo(record);
        EXPECT_EQ(record.tickCount, 1000u * (i + 1)) << i;  // one fix a second
        EXPECT_TRUE(position->IsMatchedToRoad()) << i;
    }
    Shutdown();
    map->Close();
}

// Statuses of the source.
class Statuses : public EventTarget {
public:
    void OnStatus(int status) {
        std::lock_guard lock(mutex_);
        seen_.push_back(status);
    }
    bool Seen(int status) {
        std::lock_guard lock(mutex_);
        return std::find(seen_.begin(), seen_.end(), status) != seen_.end();
    }

private:
    std::mutex mutex_;
    std::vector<int> seen_;
};

TEST_F(GPSManagerEndToEndTest, ReceiverOnAPseudoTerminalGivesPositionsInOrderAndTheRawLog) {
    WriteText(L"\\Prog\\RariDid.ini", "[GPS]\r\nAutoLog=1\r\n");
    testsupport::PtyReceiver receiver;
    ASSERT_TRUE(receiver.Ok());
    receiver.SetAnswerBaud(4800);
    ASSERT_TRUE(platform::SetSerialPortTable({{2, {receiver.SlavePath(), L"Serial Port"}}}));
    const MapDatabasePtr map = OpenRoadMap();
    ASSERT_TRUE(map);
    ASSERT_NO_FATAL_FAILURE(Start(map));
    Statuses statuses;
    ASSERT_TRUE(service_->GetStatusListeners().Add(statuses, &Statuses::OnStatus));

    GpsModeConfig config;
    config.mode = GpsModeConfig::kSerial;
    config.gpsPort = 2;
    config.baudRate = 4800;
    manager_->SetGpsConfiguration(config);
    ASSERT_TRUE(manager_->IsEnabled());
    EXPECT_FALSE(manager_->HasFix());

    const std::vector<testsupport::TrackPoint> track = EastboundDrive(6);
    std::string sent;
    for (size_t i = 0; i < track.size(); ++i) {
        const std::string cycle = testsupport::NmeaLogWriter::Gga(track[i], false) +
                                  testsupport::NmeaLogWriter::Vtg(track[i]);
        // The receiver talks once the line is open at its speed.
        bool delivered = false;
        for (int round = 0; round < 500 && !delivered; ++round) {
            delivered = receiver.SlaveOpen() && receiver.Send(cycle);
            if (!delivered && clock_.WaitForWaiters(1, 20)) clock_.Advance(100);
        }
        ASSERT_TRUE(delivered) << i;
        sent += cycle;
        ASSERT_TRUE(arrivals_.WaitFor(i + 1)) << i;
        EXPECT_TRUE(manager_->HasFix()) << i;
    }
    EXPECT_EQ(receiver.SlaveBaud(), 4800u);
    float previous = 0.0f;
    for (size_t i = 0; i < track.size(); ++i) {
        const GPSPositionData* data = arrivals_.positions[i]->GetData();
        EXPECT_EQ(arrivals_.positions[i]->GetFixKind(), IGPSPosition::kFix) << i;
        EXPECT_NEAR(data->latitude, 49.5005, 1e-5) << i;
        EXPECT_GT(data->longitude, previous) << i;
        previous = data->longitude;
    }

    // A receiver that goes away: a reconnect, and the service goes on.
    receiver.Vanish();
    for (int round = 0; round < 500 && !statuses.Seen(ParserSource::kStatusReconnecting); ++round) {
        if (clock_.WaitForWaiters(1, 20)) clock_.Advance(100);
    }
    EXPECT_TRUE(statuses.Seen(ParserSource::kStatusReconnecting));

    std::atomic<bool> stopped{false};
    std::thread disable([&] {
        EXPECT_TRUE(manager_->Enable(false));
        stopped = true;
    });
    while (!stopped) {
        if (clock_.WaitForWaiters(1, 20)) clock_.Advance(100);
    }
    disable.join();
    const quor::IntfPtr<IGPSPosition> last = manager_->GetPositionObject();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->GetFixKind(), 0);
    EXPECT_FALSE(manager_->HasFix());

    std::vector<std::filesystem::path> logs;
    for (const auto& entry : std::filesystem::directory_iterator(root_.LinuxPath("Prog"))) {
        if (entry.path().filename().string().rfind("GPS_Log_", 0) == 0) logs.push_back(entry.path());
    }
    ASSERT_EQ(logs.size(), 1u);
    std::ifstream file(logs[0], std::ios::binary);
    const std::string logged((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(logged, sent);
    Shutdown();
    map->Close();
}

}  // namespace
