// Receiver bytes to fixes: SentenceParser::Feed + ParseFix over a 10 MB log at 10 Hz (GGA,
// VTG and RMC per report) in the sources' 32-byte reads, and in 2048-byte reads. Debian
// has no C NMEA parser to compare with; the floor is a plain scan of the same bytes that
// only frames sentences and checks their checksums.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/positioning/nmea/SentenceParser.h"
#include "engine/positioning/nmea/detect/FormatDetector.h"
#include "engine/routing/position/GpsFix.h"
#include "tests/support/writers/NmeaLogWriter.h"

namespace {

const std::string& Log() {
    static const std::string log = [] {
        std::string text;
        constexpr size_t kTarget = 10u << 20;
        size_t points = 0;
        while (text.size() < kTarget) {
            for (const testsupport::TrackPoint& p : testsupport::MakeTrack(1000, 10, 48.1173, 11.5167, points / 10.0)) {
                text += testsupport::NmeaLogWriter::Gga(p, true) + testsupport::NmeaLogWriter::Vtg(p) +
                        testsupport::NmeaLogWriter::Rmc(p, true, "260808");
            }
            points += 1000;
        }
        return text;
    }();
    return log;
}

void FeedAndParse(benchmark::State& state) {
    const std::string& log = Log();
    const auto* bytes = reinterpret_cast<const uint8_t*>(log.data());
    const auto piece = static_cast<size_t>(state.range(0));
    FormatDetector detector;
    detector.BuildDefaultFormats();
    CountedPtr<SentenceParser> parser = CreateSentenceParser();
    int64_t fixes = 0;
    for (auto _ : state) {
        parser->SetFormat(detector.GetCandidates()[0].format);  // GGA + VTG
        for (size_t pos = 0; pos < log.size(); pos += piece) {
            const size_t count = std::min(piece, log.size() - pos);
            // Every completed cycle is taken before the rest of the piece goes in.
            for (size_t done = 0; done < count;) {
                done += parser->Feed(bytes + pos + done, count - done);
                if (!parser->IsComplete()) continue;
                GpsFix fix;
                parser->ParseFix(fix);
                parser->Reset();
                benchmark::DoNotOptimize(fix);
                ++fixes;
            }
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(log.size()));
    state.counters["fixes"] = benchmark::Counter(static_cast<double>(fixes), benchmark::Counter::kIsRate);
}
BENCHMARK(FeedAndParse)->Arg(32)->Arg(2048)->Unit(benchmark::kMillisecond);

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Frames "$...*HH" and checks the XOR; nothing else.
void ChecksumScan(benchmark::State& state) {
    const std::string& log = Log();
    int64_t valid = 0;
    for (auto _ : state) {
        const char* p = log.data();
        const char* end = p + log.size();
        while (p < end) {
            if (*p++ != '$') continue;
            uint8_t sum = 0;
            while (p < end && *p != '*' && *p != '$') sum ^= static_cast<uint8_t>(*p++);
            if (end - p < 3 || *p != '*') continue;
            const int hi = HexDigit(p[1]);
            const int lo = HexDigit(p[2]);
            valid += hi >= 0 && lo >= 0 && sum == hi * 16 + lo;
            p += 3;
        }
        benchmark::DoNotOptimize(valid);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(log.size()));
    state.counters["sentences"] = benchmark::Counter(static_cast<double>(valid), benchmark::Counter::kIsRate);
}
BENCHMARK(ChecksumScan)->Unit(benchmark::kMillisecond);

}  // namespace
