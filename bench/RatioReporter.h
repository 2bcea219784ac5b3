#pragma once
// Console output of Google Benchmark followed by a table of side-by-side ratios: for each
// comparison, the rate of our code divided by the rate of the peer (above 1 means ours is
// faster). Rates are bytes per second where a benchmark reports them, else iterations per
// second of real time.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

struct Comparison {
    std::string label;
    std::string ours;  // full benchmark names as printed, e.g. "BM_Ours/level6"
    std::string peer;
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        benchmark::ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            double rate = 0;
            const auto bytes = run.counters.find("bytes_per_second");
            if (bytes != run.counters.end()) {
                rate = bytes->second;
            } else if (run.real_accumulated_time > 0) {
                rate = static_cast<double>(run.iterations) / run.real_accumulated_time;
            }
            rates_[run.benchmark_name()] = rate;
        }
    }

    void PrintRatios(const std::vector<Comparison>& comparisons) const {
        std::printf("\n%-44s %12s %12s %8s\n", "comparison", "ours MB/s", "peer MB/s", "ratio");
        for (const Comparison& c : comparisons) {
            const auto a = rates_.find(c.ours);
            const auto b = rates_.find(c.peer);
            if (a == rates_.end() || b == rates_.end() || b->second <= 0) {
                std::printf("%-44s %12s %12s %8s\n", c.label.c_str(), "-", "-", "n/a");
                continue;
            }
            std::printf("%-44s %12.1f %12.1f %8.2f\n", c.label.c_str(), a->second / 1e6, b->second / 1e6,
                        a->second / b->second);
        }
        std::fflush(stdout);
    }

private:
    std::map<std::string, double> rates_;
};

// Runs every registered benchmark through the reporter, then prints the ratio table.
inline int RunWithRatios(int argc, char** argv, const std::vector<Comparison>& comparisons) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios(comparisons);
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
