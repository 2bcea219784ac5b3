// libFuzzer entry for the line splitter of the combined GPS and TMC receiver: the input is
// fed in pieces whose sizes the first byte picks. Both queues must stay within their bound,
// and the RDS queue may hold only whole lines of 16 hexadecimal digits. What the queues
// hold then goes where the receiver's readers take it: the group lines through the RDS
// decoder, whose messages' free-format content is read, and the sentences through the
// sentence parser, whose fixes are taken.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/positioning/nmea/SentenceParser.h"
#include "engine/routing/position/GpsFix.h"
#include "engine/tmc/TmcConstants.h"
#include "engine/tmc/device/GpsTmcLineSplitter.h"
#include "engine/tmc/device/TmcLineQueue.h"
#include "engine/tmc/rds/RdsGroupDecoder.h"
#include "engine/tmc/rds/RdsTmcRecord.h"
#include "engine/tmc/service/TmcFreeFormat.h"

namespace {

void DecodeGroupLine(RdsGroupDecoder& decoder, const uint8_t* line, size_t size) {
    for (size_t fed = 0; fed < size;) {
        const size_t used = decoder.Feed(line + fed, size - fed);
        fed += used;
        if (decoder.IsMessageReady()) {
            const RdsTmcRecord* record = decoder.TakeMessage();
            if (record == nullptr) std::abort();
            (void)TmcFreeFormat::Parse(*record);
        } else if (used == 0) {
            std::abort();
        }
    }
}

void ParseSentences(TmcLineQueue& gps) {
    CountedPtr<SentenceParser> parser = CreateSentenceParser();
    if (!parser) return;
    uint8_t bytes[tmc::kMaxDeviceLineBytes + 2];
    GpsFix fix;
    bool first = true;
    for (int32_t n; (n = gps.Read(bytes, sizeof bytes)) > 0; first = false) {
        if (first && bytes[0] != '$') std::abort();
        for (int32_t done = 0; done < n;) {
            const size_t used = parser->Feed(bytes + done, static_cast<size_t>(n - done));
            done += static_cast<int32_t>(used);
            if (parser->IsComplete()) {
                parser->ParseFix(fix);
                parser->Reset();
            } else if (used == 0) {
                break;
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    constexpr size_t kSmallQueue = 1024;  // small, so the fuzzer reaches the bound
    TmcLineQueue gps(kSmallQueue);
    TmcLineQueue rds(kSmallQueue);
    GpsTmcLineSplitter splitter(gps, rds);
    RdsGroupDecoder decoder;
    const size_t piece = static_cast<size_t>(data[0]) + 1;
    const size_t line = tmc::kGroupDigits + 1;
    size_t groups = 0;
    uint8_t text[line];
    for (size_t at = 1; at < size; at += piece) {
        const size_t n = size - at < piece ? size - at : piece;
        groups += splitter.Feed(data + at, n);
        if (gps.Bytes() > kSmallQueue || rds.Bytes() > kSmallQueue) std::abort();
    }
    if (rds.Bytes() % line != 0 || rds.Bytes() > groups * line) std::abort();
    while (rds.Read(text, static_cast<int32_t>(line)) == static_cast<int32_t>(line)) {
        for (size_t i = 0; i < tmc::kGroupDigits; ++i) {
            if (!std::isxdigit(text[i])) std::abort();
        }
        if (text[tmc::kGroupDigits] != '\n') std::abort();
        DecodeGroupLine(decoder, text, line);
    }
    ParseSentences(gps);
    return 0;
}
