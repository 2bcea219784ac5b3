// The clock line of the map screen: formatting a time with a pattern from the settings and
// shifting GMT into the device's zone, each next to what the C library offers for it
// (wcsftime; localtime_r under the same zone rule in TZ).
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <cwchar>

#include "libs/hwabstraction/CNavTime.h"
#include "libs/hwabstraction/CNavTimeSpan.h"
#include "libs/hwabstraction/CNavTimeZone.h"

namespace {

constexpr char kZone[] = "CET-1CEST,M3.5.0,M10.5.0/3";
constexpr wchar_t kWideZone[] = L"CET-1CEST,M3.5.0,M10.5.0/3";
constexpr int64_t kStart = 1719835200;  // 2024-07-01 12:00 UTC

void FormatOurs(benchmark::State& state) {
    wchar_t buffer[32];
    int64_t t = kStart;
    for (auto _ : state) {
        const CNavTime time(t++);
        benchmark::DoNotOptimize(time.Format(buffer, 32, L"%d.%m, %H:%M"));
    }
}
BENCHMARK(FormatOurs);

void FormatWcsftime(benchmark::State& state) {
    wchar_t buffer[32];
    time_t t = kStart;
    for (auto _ : state) {
        struct tm tm {};
        gmtime_r(&t, &tm);
        ++t;
        benchmark::DoNotOptimize(wcsftime(buffer, 32, L"%d.%m, %H:%M", &tm));
    }
}
BENCHMARK(FormatWcsftime);

void ZoneOurs(benchmark::State& state) {
    const CNavTimeZone zone(kWideZone);
    int64_t t = kStart;
    for (auto _ : state) {
        CNavTime time(t);
        t += 3600;
        time += zone;
        benchmark::DoNotOptimize(time);
    }
}
BENCHMARK(ZoneOurs);

void ZoneLocaltime(benchmark::State& state) {
    setenv("TZ", kZone, 1);
    tzset();
    time_t t = kStart;
    for (auto _ : state) {
        struct tm tm {};
        localtime_r(&t, &tm);
        t += 3600;
        benchmark::DoNotOptimize(tm);
    }
    unsetenv("TZ");
    tzset();
}
BENCHMARK(ZoneLocaltime);

}  // namespace
