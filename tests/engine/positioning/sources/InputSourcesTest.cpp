// The driver, connection and serial sources over the "GPS1:" simulator, a scripted byte
// source and a pseudo-terminal receiver.
#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/positioning/config/CanConnectionRecord.h"
#include "engine/positioning/config/ConnectionRecord.h"
#include "engine/positioning/config/ParserRecord.h"
#include "engine/positioning/sources/ConnectionSource.h"
#include "engine/positioning/sources/GpsDriverSource.h"
#include "engine/positioning/sources/SerialPortSource.h"
#include "foundation/errors/ErrorInfo.h"
#include "platform/drivers/GpsDriverSimulator.h"
#include "platform/serial/SerialPortTable.h"
#include "platform/time/Clock.h"
#include "tests/engine/positioning/support/PosSysFixture.h"
#include "tests/support/writers/NmeaLogWriter.h"
#include "tests/support/PtyReceiver.h"

namespace {

std::string SourcesGgaAt(int minute) {
    char body[128];
    std::snprintf(body, sizeof body, "GPGGA,1200%02d,48%02d.000,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,", minute,
                  minute);
    return testsupport::FrameNmea(body);
}

struct Collected {
    std::mutex mutex;
    std::vector<GpsFix> fixes;
    std::vector<int> statuses;
    void Attach(PositionSource& source) {
        (void)source.AddFixListener(MakeListenerDelegate<GpsFix>(this, [this](GpsFix fix) {
            std::lock_guard lock(mutex);
            fixes.push_back(fix);
        }));
        (void)source.AddStatusListener(MakeListenerDelegate<int>(this, [this](int status) {
            std::lock_guard lock(mutex);
            statuses.push_back(status);
        }));
    }
    size_t RealFixes() {
        std::lock_guard lock(mutex);
        size_t n = 0;
        for (const auto& fix : fixes) n += fix.hdop != GpsFix::kHdopNoData;
        return n;
    }
    size_t Statuses() {
        std::lock_guard lock(mutex);
        return statuses.size();
    }
};

class InputSourcesTest : public PosSysFixture {
protected:
    void SetUp() override {
        WriteIni(kProgramIni, {"[Default Sensor Gps Parser]", "ParserFormat1=NMEA", "[NMEA]", "Type=NMEA",
                               "Input1=GPGGA,utctime,latitude,ns,longitude,ew,quality,satellites,hdop,altitude,,,,,"});
    }
    ~InputSourcesTest() override {
        platform::GpsDriverSimulator::Uninstall();
        (void)platform::SetSerialPortTable({});
    }

    template <class Until, class Stop>
    void RunUntil(ParserSource& source, uint32_t stepMs, Until until, Stop stop) {
        std::atomic<bool> done{false};
        std::thread runner([&] {
            source.Run();
            done = true;
        });
        while (!done && !until()) {
            if (clock_.WaitForWaiters(1, 20)) clock_.Advance(stepMs);
        }
        stop();
        while (!done) {
            if (clock_.WaitForWaiters(1, 20)) clock_.Advance(stepMs);
        }
        runner.join();
    }

    // A serial source on "COM2:", mapped to the receiver's line, with the listeners attached.
    void SetUpSerial(testsupport::PtyReceiver& receiver, SerialPortSource& source) {
        ASSERT_TRUE(receiver.Ok());
        ASSERT_TRUE(platform::SetSerialPortTable({{2, {receiver.SlavePath(), L"Serial Port"}}}));
        ASSERT_TRUE(source.Init(kProgramIni));
        SerialSettings settings;
        settings.port = 2;
        source.SetSettings(settings);
        collected_.Attach(source);
    }

    // Read beside the open log: the source holds it without write sharing.
    size_t RawLogSize() const {
        std::error_code error;
        const auto size = std::filesystem::file_size(root_.LinuxPath("Prog/raw.txt"), error);
        return error ? 0 : static_cast<size_t>(size);
    }

    platform::VirtualClock clock_;
    Collected collected_;
};

TEST_F(InputSourcesTest, DriverTextsBecomeFixesAndStopEndsTheDataWait) {
    auto driver = platform::GpsDriverSimulator::Install();
    driver->SetBufferSize(256);
    GpsDriverSource source;
    ASSERT_TRUE(source.Init(kProgramIni));
    collected_.Attach(source);
    driver->PushText(SourcesGgaAt(7) + std::string(1, '\0'));
    // No terminator within the buffer: a failed read (status 9), never an overrun.
    driver->PushText(std::string(256, '$'));
    driver->PushText(SourcesGgaAt(9) + std::string(1, '\0'));
    RunUntil(source, 100, [&] { return collected_.RealFixes() >= 2; }, [&] { source.Stop(); });
    std::lock_guard lock(collected_.mutex);
    // The unterminated text; the empty read after the stop may add another.
    ASSERT_FALSE(collected_.statuses.empty());
    for (int status : collected_.statuses) EXPECT_EQ(status, ParserSource::kStatusReconnecting);
    std::vector<float> latitudes;
    for (const auto& fix : collected_.fixes) {
        if (fix.hdop != GpsFix::kHdopNoData) latitudes.push_back(fix.latitude);
    }
    ASSERT_EQ(latitudes.size(), 2u);
    EXPECT_NEAR(latitudes[0], 48.1167, 1e-3);
    EXPECT_NEAR(latitudes[1], 48.15, 1e-3);
    EXPECT_GE(driver->EndWaitCount(), 1);
}

TEST_F(InputSourcesTest, OversizedDriverBufferFailsEveryRead) {
    auto driver = platform::GpsDriverSimulator::Install();
    driver->SetBufferSize(4096);
    driver->PushText(SourcesGgaAt(7) + std::string(1, '\0'));
    GpsDriverSource source;
    ASSERT_TRUE(source.Init(kProgramIni));
    collected_.Attach(source);
    const uint64_t start = clock_.Now();
    RunUntil(source, 100, [&] { return collected_.Statuses() >= 3; }, [&] { source.Stop(); });
    EXPECT_EQ(collected_.RealFixes(), 0u);
    for (int status : collected_.statuses) EXPECT_EQ(status, ParserSource::kStatusReconnecting);
    EXPECT_GE(clock_.Now() - start, 4000u);  // 2 s between the reports
}

class ScriptedByteSource : public GpsTmcByteSource {
public:
    explicit ScriptedByteSource(std::shared_ptr<std::deque<std::string>> chunks) : chunks_(std::move(chunks)) {}
    int32_t Read(uint8_t* buffer, int32_t capacity) override {
        if (chunks_->empty()) return 0;
        std::string& chunk = chunks_->front();
        const int32_t n = std::min<int32_t>(capacity, static_cast<int32_t>(chunk.size()));
        std::copy(chunk.begin(), chunk.begin() + n, buffer);
        chunk.erase(0, static_cast<size_t>(n));
        if (chunk.empty()) chunks_->pop_front();
        return n;
    }
    std::unique_ptr<GpsTmcByteSource> Clone() const override { return std::make_unique<ScriptedByteSource>(chunks_); }

private:
    std::shared_ptr<std::deque<std::string>> chunks_;
};

TEST_F(InputSourcesTest, ConnectionSourceReadsItsCloneAndReconnectsWhenDry) {
    auto chunks = std::make_shared<std::deque<std::string>>(std::deque<std::string>{SourcesGgaAt(7)});
    ScriptedByteSource original(chunks);
    ConnectionSource source(&original);
    ASSERT_TRUE(source.Init(kProgramIni));
    collected_.Attach(source);
    RunUntil(source, 100, [&] { return collected_.RealFixes() >= 1 && collected_.Statuses() >= 1; },
             [&] { source.Stop(); });
    EXPECT_EQ(collected_.statuses.front(), ParserSource::kStatusReconnecting);

    ConnectionSource none(nullptr);  // no byte source: open fails, retried every second
    ASSERT_TRUE(none.Init(kProgramIni));
    const uint64_t start = clock_.Now();
    RunUntil(none, 1000, [&] { return clock_.Now() - start >= 3000; }, [&] { none.Stop(); });
}

TEST_F(InputSourcesTest, SerialReceiverDeliversEveryFixOnceInOrderAndTheRawLogHoldsTheBytes) {
    testsupport::PtyReceiver receiver;
    SerialPortSource source;
    ASSERT_NO_FATAL_FAILURE(SetUpSerial(receiver, source));
    ASSERT_TRUE(source.StartRawLog(L"\\Prog\\raw.txt"));
    std::string sent;
    for (int i = 0; i < 5; ++i) sent += SourcesGgaAt(i);
    // The line must be open before the receiver talks: play once the first read waits.
    std::atomic<bool> sentAll{false};
    RunUntil(source, 100, [&] {
        if (!sentAll) {
            sentAll = receiver.Send(sent);
        }
        return collected_.RealFixes() >= 5;
    }, [&] { source.Stop(); });
    source.StopRawLog();
    std::vector<float> latitudes;
    for (const auto& fix : collected_.fixes) {
        if (fix.hdop != GpsFix::kHdopNoData) latitudes.push_back(fix.latitude);
    }
    ASSERT_EQ(latitudes.size(), 5u);
    for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(latitudes[i], 48.0 + static_cast<float>(i) / 60.0f, 1e-3) << i;
    EXPECT_EQ(ReadText(L"\\Prog\\raw.txt"), sent);
}

}  // namespace

namespace {

TEST_F(InputSourcesTest, SerialSourceTakesOnlySerialConnectionRecords) {
    SerialPortSource source;
    ASSERT_TRUE(source.Init(kProgramIni));
    CanConnectionRecord can(L"Default Sensor Gps Serial");
    ASSERT_TRUE(can.port.Accept(7));
    EXPECT_FALSE(source.ApplyConfig(can));
    ASSERT_NE(GetThreadErrorInfo(), nullptr);
    EXPECT_EQ(GetThreadErrorInfo()->GetCode(), 2);
    EXPECT_EQ(LastComponent(), 6);
    EXPECT_EQ(source.GetSettings().port, 1);

    SerialConnectionRecord serial(L"Default Sensor Gps Serial");
    ASSERT_TRUE(serial.port.Accept(7));
    ASSERT_TRUE(serial.baudRate.Accept(9600));
    EXPECT_TRUE(source.ApplyConfig(serial));
    EXPECT_EQ(source.GetSettings().port, 7);
    EXPECT_EQ(source.GetSettings().baudRate, 9600);
    EXPECT_EQ(source.GetSettings().timeOut, 5);  // inactive items leave the setting

    ParserRecord parser(L"Default Sensor Gps Parser");
    ASSERT_TRUE(parser.autoDetectEnabled.Accept(1));
    ASSERT_TRUE(parser.autoDetectTimeout.Accept(30));
    EXPECT_TRUE(source.ApplyConfig(parser));
    EXPECT_TRUE(source.GetAutoDetect());
    EXPECT_EQ(source.GetAutoDetectTimeout(), 30);
    ParserRecord other(L"Other Parser");
    EXPECT_FALSE(source.QueryConfig(other));
}

}  // namespace

namespace {

// Serial receiver on "COM2:" playing a 1 Hz GGA+VTG log, one point a second, with the
// format found by automatic detection among the built-in candidates.
TEST_F(InputSourcesTest, DetectionFindsTheFormatAndEveryFixArrivesOnceInOrder) {
    WriteIni(kProgramIni, {"[Default Sensor Gps Parser]", "AutoDetectEnabled=1"});
    testsupport::PtyReceiver receiver;
    SerialPortSource source;
    ASSERT_NO_FATAL_FAILURE(SetUpSerial(receiver, source));
    source.SetAutoDetect(true, 60);
    ASSERT_TRUE(source.StartRawLog(L"\\Prog\\raw.txt"));

    testsupport::NmeaLogWriter writer;
    const auto track = testsupport::MakeTrack(6, 1);
    std::vector<std::string> points;
    std::string sent;
    for (size_t i = 0; i < track.size(); ++i) {
        points.push_back(testsupport::NmeaLogWriter::Gga(track[i], false) + testsupport::NmeaLogWriter::Vtg(track[i]));
        sent += points.back();
    }
    (void)writer.Write(track);
    size_t next = 0;
    RunUntil(source, 100, [&] {
        // One point per pass once the line is open (the receiver's bytes are not queued
        // before the program opens the line).
        if (next < points.size() && receiver.SlaveBaud() != 0 && receiver.Send(points[next])) ++next;
        return collected_.RealFixes() >= points.size() && next == points.size() &&
               RawLogSize() >= sent.size();
    }, [&] { source.Stop(); });
    source.StopRawLog();
    std::vector<double> latitudes;
    for (const auto& fix : collected_.fixes) {
        if (fix.hdop != GpsFix::kHdopNoData) latitudes.push_back(fix.latitude);
    }
    // Detection succeeded (the stop's cancelled read may report input lost).
    for (int status : collected_.statuses) EXPECT_EQ(status, ParserSource::kStatusReconnecting);
    // Each point's cycle completes with its VTG: every fix arrives once, in order.
    ASSERT_EQ(latitudes.size(), points.size());
    for (size_t i = 0; i < points.size(); ++i) EXPECT_NEAR(latitudes[i], writer.Points()[i].latitude, 1e-4) << i;
    // The raw log holds every byte received, the detection's included.
    EXPECT_EQ(ReadText(L"\\Prog\\raw.txt"), sent);
}

}  // namespace

namespace {

TEST_F(InputSourcesTest, AttachedSerialSourceReceivesThePublishedDefaults) {
    SerialPortSource source;
    ASSERT_TRUE(source.Init(kProgramIni));
    EXPECT_FALSE(source.AttachConfig({}));
    EXPECT_EQ(GetThreadErrorInfo()->GetCode(), 5);
    EXPECT_FALSE(source.DetachConfig());
    quor::RefCntPtr<PosSysConfig> config = CreatePosSysConfig();
    ASSERT_TRUE(config);
    ASSERT_TRUE(source.AttachConfig(config));
    // The parser section's defaults turn detection on with a 60 s limit.
    EXPECT_TRUE(source.GetAutoDetect());
    EXPECT_EQ(source.GetAutoDetectTimeout(), 60);
    EXPECT_STREQ(source.GetVersion(), L"6.2.9");
    EXPECT_TRUE(source.DetachConfig());
}

}  // namespace

namespace {

TEST_F(InputSourcesTest, ConnectionSourceKeepsTheSerialRecordsPortAndBaudRate) {
    ConnectionSource source(nullptr);
    ASSERT_TRUE(source.Init(kProgramIni));
    quor::RefCntPtr<PosSysConfig> config = CreatePosSysConfig();
    ASSERT_TRUE(config);
    ASSERT_TRUE(source.AttachConfig(config));
    SerialConnectionRecord in(L"Default Sensor Gps Serial");
    ASSERT_TRUE(in.port.Accept(3));
    ASSERT_TRUE(in.baudRate.Accept(9600));
    ASSERT_TRUE(config->Set(in));  // reaches the source through its registration

    SerialConnectionRecord direct(L"Default Sensor Gps Serial");
    ASSERT_TRUE(direct.port.Accept(5));
    EXPECT_TRUE(source.ApplyConfig(direct));  // inactive baud rate: kept
    SerialConnectionRecord out(L"Default Sensor Gps Serial");
    ASSERT_TRUE(config->Get(out));  // the stored section, then the source's values
    EXPECT_EQ(out.port.value, 5);
    EXPECT_EQ(out.baudRate.value, 9600);

    CanConnectionRecord can(L"Default Sensor Gps Serial");
    ASSERT_TRUE(can.port.Accept(7));
    EXPECT_FALSE(source.ApplyConfig(can));
    EXPECT_EQ(GetThreadErrorInfo()->GetCode(), 2);
    EXPECT_FALSE(source.QueryConfig(can));

    EXPECT_TRUE(source.DetachConfig());
    SerialConnectionRecord stored(L"Default Sensor Gps Serial");
    ASSERT_TRUE(config->Get(stored));
    EXPECT_EQ(stored.port.value, 3);  // no longer asked
}

}  // namespace

namespace {

// The receiver goes away mid-run: reads fail, the source reports input lost and keeps
// trying to reopen the line until stopped.
TEST_F(InputSourcesTest, VanishedReceiverMakesTheSerialSourceReconnect) {
    auto receiver = std::make_unique<testsupport::PtyReceiver>();
    SerialPortSource source;
    ASSERT_NO_FATAL_FAILURE(SetUpSerial(*receiver, source));
    bool sent = false;
    bool vanished = false;
    size_t statusesBefore = 0;
    uint64_t vanishedAt = 0;
    RunUntil(source, 100, [&] {
        if (!sent) {
            sent = receiver->SlaveOpen() && receiver->Send(SourcesGgaAt(1));
        } else if (!vanished && collected_.RealFixes() >= 1) {
            statusesBefore = collected_.Statuses();
            receiver->Vanish();
            // The freed pseudo-terminal number may go to another process: point the port
            // at nothing, so that reopening fails for sure.
            (void)platform::SetSerialPortTable({{2, {root_.LinuxPath("gone"), L"Serial Port"}}});
            vanished = true;
            vanishedAt = clock_.Now();
        }
        return vanished && collected_.Statuses() > statusesBefore && clock_.Now() - vanishedAt >= 5000;
    }, [&] { source.Stop(); });
    EXPECT_EQ(collected_.RealFixes(), 1u);
    EXPECT_GT(collected_.statuses.size(), statusesBefore);
    for (int status : collected_.statuses) EXPECT_EQ(status, ParserSource::kStatusReconnecting);
}

}  // namespace
