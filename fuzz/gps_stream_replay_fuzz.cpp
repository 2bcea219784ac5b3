// libFuzzer entry for replaying a recorded receiver stream, as the GPS side of a replay
// reads it: the input is the recording of the combined GPS and TMC receiver. The receiver
// plays it on its reader thread under a virtual clock the entry moves on, a slice every
// 100 ms, once through and a little more; the connection source that positioning reads
// takes the sentences through the receiver's GPS side into its sentence parser, whose
// fixes are taken, and the RDS side is read as well so that its queue drains.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/positioning/manager/GpsTmcAttachment.h"
#include "engine/positioning/sources/ConnectionSource.h"
#include "engine/routing/position/GpsFix.h"
#include "engine/tmc/device/GpsTmcReceiver.h"
#include "fuzz/FuzzClockDrive.h"
#include "fuzz/FuzzInputFiles.h"
#include "platform/time/Clock.h"

namespace {

constexpr size_t kMaxRecording = 1 << 16;
constexpr uint32_t kReplaySliceMs = 100;
constexpr size_t kReplaySliceBytes = GpsTmcReceiver::kBaudRate / 10 / (1000 / kReplaySliceMs);

struct ReplayProbe : ConnectionSource {
    using ConnectionSource::ConnectionSource;
    using ConnectionSource::Open;
    using ConnectionSource::Read;
};

void TakeSentences(ReplayProbe& source) {
    SentenceParser& parser = source.Parser();
    uint8_t buffer[ParserSource::kReadBufferSize];
    for (int n; (n = source.Read(buffer, sizeof buffer)) > 0;) {
        if (n > static_cast<int>(sizeof buffer)) std::abort();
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
}

void DrainRds(GpsTmcReceiver& receiver) {
    uint8_t lines[512];
    while (receiver.ReadRds(lines, sizeof lines) > 0) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > kMaxRecording) return 0;
    fuzzinput::MakeDeviceFolder("MY DOCUMENTS");
    fuzzinput::WriteDeviceFile("MY DOCUMENTS/SIMULATE.RDS", data, size);
    platform::VirtualClock clock;
    quor::RefCntPtr<GpsTmcReceiver> receiver(new GpsTmcReceiver);
    if (!receiver->Open(L"\\MY DOCUMENTS\\SIMULATE.RDS")) return 0;
    {
        GpsTmcAttachment attachment(receiver);
        ReplayProbe source(attachment.GetByteSource());
        if (source.Open()) {
            const size_t steps = size / kReplaySliceBytes + 3;
            const auto end = std::chrono::steady_clock::now() + fuzzinput::kClockDriveBound;
            for (size_t step = 0; step < steps;) {
                if (std::chrono::steady_clock::now() > end) fuzzinput::ReportHang("the recording's reader");
                TakeSentences(source);
                DrainRds(*receiver);
                if (clock.WaitForWaiters(1, 20)) {
                    clock.Advance(kReplaySliceMs);
                    ++step;
                }
            }
            TakeSentences(source);
        }
    }
    receiver->Close();
    return 0;
}
