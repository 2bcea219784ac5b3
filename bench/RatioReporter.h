#pragma once
// Console output of Google Benchmark followed by a table of side-by-side ratios: for each
// comparison, the rate of our code divided by the rate of the peer (above 1 means ours is
// faster). Rates are bytes per second where a benchmark reports them, else iterations per
// second of real time. Each benchmark runs several times, interleaved with the others, and
// the median rate counts, so that a busy machine disturbs both sides alike.
#include <benchmark/benchmark.h>

#include <algorithm>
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
            // The name without repetition or timing fields, as the comparisons give it.
            std::string name = run.run_name.function_name;
            if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
            rates_[name].push_back(rate);
        }
    }

    void PrintRatios(const std::vector<Comparison>& comparisons) const {
        std::printf("\n%-44s %12s %12s %8s\n", "comparison", "ours MB/s", "peer MB/s", "ratio");
        for (const Comparison& c : comparisons) {
            const double a = Median(c.ours);
            const double b = Median(c.peer);
            if (a <= 0 || b <= 0) {
                std::printf("%-44s %12s %12s %8s\n", c.label.c_str(), "-", "-", "n/a");
                continue;
            }
            std::printf("%-44s %12.1f %12.1f %8.2f\n", c.label.c_str(), a / 1e6, b / 1e6, a / b);
        }
        std::fflush(stdout);
    }

private:
    double Median(const std::string& name) const {
        const auto found = rates_.find(name);
        if (found == rates_.end() || found->second.empty()) return 0;
        std::vector<double> rates = found->second;
        std::sort(rates.begin(), rates.end());
        return rates[rates.size() / 2];
    }

    std::map<std::string, std::vector<double>> rates_;
};

// The command line with the given number of interleaved repetitions, unless it names its own.
inline std::vector<char*> WithRepetitions(int argc, char** argv, int count) {
    static std::string repetitions;
    static std::string interleaving = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> args(argv, argv + argc);
    bool given = false;
    for (int i = 1; i < argc; ++i) given = given || std::string(argv[i]).rfind("--benchmark_repetitions", 0) == 0;
    if (!given) {
        repetitions = "--benchmark_repetitions=" + std::to_string(count);
        args.push_back(repetitions.data());
        args.push_back(interleaving.data());
    }
    return args;
}

// Runs every registered benchmark through the reporter, then prints the ratio table.
inline int RunWithRatios(int argc, char** argv, const std::vector<Comparison>& comparisons) {
    std::vector<char*> args = WithRepetitions(argc, argv, 5);
    argc = static_cast<int>(args.size());
    argv = args.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios(comparisons);
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
