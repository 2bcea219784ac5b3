// The combined GPS and TMC receiver's stream into its two queues and out again:
// GpsTmcLineSplitter + TmcLineQueue, fed in the serial line's 256-byte reads and drained by
// positioning's 32-byte reads and the RDS reader's 256-byte reads. The peer is what one
// would write first: std::getline over the bytes and a std::deque<std::string> per queue.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <sstream>
#include <string>

#include "bench/RatioReporter.h"
#include "engine/tmc/device/GpsTmcLineSplitter.h"
#include "engine/tmc/device/TmcLineQueue.h"
#include "tests/support/writers/NmeaLogWriter.h"

namespace {

// About 1 MB: a GGA and an RMC sentence and four RDS groups per second.
const std::string& Stream() {
    static const std::string stream = [] {
        std::string text;
        uint32_t group = 0x12345678;
        while (text.size() < (1u << 20)) {
            for (const testsupport::TrackPoint& p : testsupport::MakeTrack(100, 1, 48.1173, 11.5167, 0)) {
                text += testsupport::NmeaLogWriter::Gga(p, true) + testsupport::NmeaLogWriter::Rmc(p, true, "260808");
                for (int i = 0; i < 4; ++i) {
                    char line[20];
                    group = group * 1103515245u + 12345u;
                    std::snprintf(line, sizeof line, "D249%04X%08X\r\n", group >> 16, group);
                    text += line;
                }
            }
        }
        return text;
    }();
    return stream;
}

constexpr size_t kReadPiece = 256;

void BM_SplitterAndQueues(benchmark::State& state) {
    const std::string& stream = Stream();
    const auto* bytes = reinterpret_cast<const uint8_t*>(stream.data());
    TmcLineQueue gps;
    TmcLineQueue rds;
    GpsTmcLineSplitter splitter(gps, rds);
    uint8_t out[kReadPiece];
    int64_t drained = 0;
    for (auto _ : state) {
        for (size_t pos = 0; pos < stream.size(); pos += kReadPiece) {
            splitter.Feed(bytes + pos, std::min(kReadPiece, stream.size() - pos));
            while (gps.Read(out, 32) > 0) ++drained;
            while (rds.Read(out, static_cast<int32_t>(kReadPiece)) > 0) ++drained;
        }
    }
    benchmark::DoNotOptimize(drained);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(stream.size()));
}
BENCHMARK(BM_SplitterAndQueues)->Unit(benchmark::kMillisecond);

// The peer: getline on a growing text, whole lines in deques, reads that copy out of the
// front line. No bounds, no line-length cap.
struct PlainQueue {
    std::deque<std::string> lines;
    size_t offset = 0;
    int Read(uint8_t* buffer, size_t maximum) {
        size_t done = 0;
        while (done < maximum && !lines.empty()) {
            const std::string& front = lines.front();
            const size_t n = std::min(maximum - done, front.size() - offset);
            std::copy_n(front.data() + offset, n, buffer + done);
            done += n;
            offset += n;
            if (offset == front.size()) {
                lines.pop_front();
                offset = 0;
            }
        }
        return static_cast<int>(done);
    }
};

void BM_GetlineAndDeques(benchmark::State& state) {
    const std::string& stream = Stream();
    PlainQueue gps;
    PlainQueue rds;
    uint8_t out[kReadPiece];
    int64_t drained = 0;
    for (auto _ : state) {
        std::string pending;
        for (size_t pos = 0; pos < stream.size(); pos += kReadPiece) {
            pending.append(stream, pos, std::min(kReadPiece, stream.size() - pos));
            std::istringstream in(pending);
            std::string line;
            size_t used = 0;
            while (std::getline(in, line) && !in.eof()) {
                used += line.size() + 1;
                if (!line.empty() && line.back() == '\r') line.pop_back();
                if (line.empty()) continue;
                if (line[0] == '$') {
                    gps.lines.push_back(line + "\r\n");
                } else if (line.size() == 16 && line.find_first_not_of("0123456789ABCDEFabcdef") == std::string::npos) {
                    rds.lines.push_back(line + "\n");
                }
            }
            pending.erase(0, used);
            while (gps.Read(out, 32) > 0) ++drained;
            while (rds.Read(out, kReadPiece) > 0) ++drained;
        }
    }
    benchmark::DoNotOptimize(drained);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(stream.size()));
}
BENCHMARK(BM_GetlineAndDeques)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv,
                                {{"GPS-TMC stream split and drained vs getline + deques", "BM_SplitterAndQueues",
                                  "BM_GetlineAndDeques"}});
}
