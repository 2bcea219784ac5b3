// libFuzzer entry for the GPS byte sources that read files and ports: byte 0 picks one.
// Even: the demo file a replay plays (the simulation record names it, with the start
// position from bytes 1-2 and the speed from byte 3); it is read to its end and round to
// the start again, every piece through the sentence parser. Odd: what a receiver answers
// on a COM port while the port detection probes it (byte 1 picks the baud rate and whether
// a second, missing port is probed too); the rest is the answer.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <iterator>
#include <thread>
#include <vector>

#include "engine/positioning/config/SimulationRecord.h"
#include "engine/positioning/ports/GpsPortDetector.h"
#include "engine/positioning/ports/GpsPortProbe.h"
#include "engine/positioning/ports/PortDetectionListener.h"
#include "engine/positioning/sources/DemoFileSource.h"
#include "engine/routing/position/GpsFix.h"
#include "fuzz/FuzzClockDrive.h"
#include "fuzz/FuzzInputFiles.h"
#include "platform/files/File.h"
#include "platform/serial/SerialPortTable.h"
#include "platform/time/Clock.h"

namespace {

constexpr int kGpsProbedPort = 3;
constexpr int kGpsMissingPort = 4;
constexpr uint32_t kGpsProbeRates[] = {4800, 9600, 38400, 115200, 4321};

struct DemoProbe : DemoFileSource {
    using DemoFileSource::Close;
    using DemoFileSource::Open;
    using DemoFileSource::Read;
};

class QuietDetectionListener final : public PortDetectionListener {
public:
    bool IsCancelled() override { return false; }
    void Progress(int percent) override {
        if (percent < 0 || percent > 100) std::abort();
    }
    void AdjustPortList(std::vector<int>&) override {}
};

void ReplayDemoFile(const uint8_t* data, size_t size) {
    if (size < 4) return;
    fuzzinput::MakeDeviceFolder("demo");
    fuzzinput::WriteDeviceFile("demo/track.nmea", data + 4, size - 4);
    DemoProbe source;
    SimulationRecord simulation(L"Default Simulation");
    (void)simulation.demoFileName.Set(L"\\demo\\track.nmea");
    (void)simulation.replayPosition.Accept(static_cast<int32_t>(data[1] | data[2] << 8) - 16);
    (void)simulation.speed.Accept(static_cast<float>(data[3]) / 16.0f);
    (void)source.ApplyConfig(simulation);
    if (!source.Open()) return;
    SentenceParser& parser = source.Parser();
    uint8_t buffer[ParserSource::kReadBufferSize];
    // Once through the file from the start position and once more from the start.
    const size_t reads = 2 * (size / 16 + 2);
    int ends = 0;
    for (size_t i = 0; i < reads && ends < 2; ++i) {
        const int n = source.Read(buffer, sizeof buffer);
        if (n < 0 || n > static_cast<int>(sizeof buffer)) std::abort();
        if (n == 0) ++ends;
        size_t done = 0;
        while (done < static_cast<size_t>(n)) {
            done += parser.Feed(buffer + done, static_cast<size_t>(n) - done);
            if (parser.IsComplete()) {
                GpsFix fix;
                parser.ParseFix(fix);
                parser.Reset();
            }
        }
    }
    SimulationRecord after(L"Default Simulation");
    (void)source.QueryConfig(after);
    (void)source.Close();
}

void ProbePort(const uint8_t* data, size_t size) {
    if (size < 2) return;
    static const std::string portFile = [] {
        const std::string path = fuzzinput::MakeDeviceFolder("gps") + "/port3.txt";
        (void)platform::SetSerialPortTable({{kGpsProbedPort, {path, L"GPS Mouse"}}});
        return path;
    }();
    fuzzinput::WriteHostFile(portFile, data + 2, size - 2);
    const auto answerBytes = static_cast<int64_t>(size - 2);
    std::vector<int> ports = {kGpsProbedPort};
    if (data[1] & 0x80) ports.push_back(kGpsMissingPort);
    const std::vector<uint32_t> rates = {kGpsProbeRates[data[1] % std::size(kGpsProbeRates)]};

    platform::VirtualClock clock;
    GpsPortDetector detector;
    QuietDetectionListener listener;
    std::atomic<bool> done{false};
    std::thread runner([&] {
        (void)detector.Run(&listener, ports, rates);
        done = true;
    });
    // On a plain file the probe reads the answer to its end and then writes its wake-up
    // bytes after it: only then may the attempt's time run out.
    fuzzinput::WaitUntilReally("the port detection", [&] {
        if (done) return true;
        if (platform::GetFileSize(L"\\gps\\port3.txt") > answerBytes) clock.Advance(GpsPortProbe::kAttemptMs);
        return false;
    });
    runner.join();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    (void)fuzzinput::DeviceRoot();
    if (data[0] % 2 == 0) {
        ReplayDemoFile(data, size);
    } else {
        ProbePort(data, size);
    }
    return 0;
}
