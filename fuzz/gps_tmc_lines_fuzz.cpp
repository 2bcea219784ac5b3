// libFuzzer entry for the line splitter of the combined GPS and TMC receiver: the input is
// fed in pieces whose sizes the first byte picks. Both queues must stay within their bound,
// and the RDS queue may hold only whole lines of 16 hexadecimal digits.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/tmc/TmcConstants.h"
#include "engine/tmc/device/GpsTmcLineSplitter.h"
#include "engine/tmc/device/TmcLineQueue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    constexpr size_t kSmallQueue = 1024;  // small, so the fuzzer reaches the bound
    TmcLineQueue gps(kSmallQueue);
    TmcLineQueue rds(kSmallQueue);
    GpsTmcLineSplitter splitter(gps, rds);
    const size_t piece = static_cast<size_t>(data[0]) + 1;
    size_t groups = 0;
    for (size_t at = 1; at < size; at += piece) {
        const size_t n = size - at < piece ? size - at : piece;
        groups += splitter.Feed(data + at, n);
        if (gps.Bytes() > kSmallQueue || rds.Bytes() > kSmallQueue) std::abort();
    }
    const size_t line = tmc::kGroupDigits + 1;
    if (rds.Bytes() % line != 0 || rds.Bytes() > groups * line) std::abort();
    uint8_t text[line];
    while (rds.Read(text, static_cast<int32_t>(line)) == static_cast<int32_t>(line)) {
        for (size_t i = 0; i < tmc::kGroupDigits; ++i) {
            if (!std::isxdigit(text[i])) std::abort();
        }
        if (text[tmc::kGroupDigits] != '\n') std::abort();
    }
    uint8_t sentence[tmc::kMaxDeviceLineBytes + 2];
    if (gps.Read(sentence, 1) == 1 && sentence[0] != '$') std::abort();
    return 0;
}
