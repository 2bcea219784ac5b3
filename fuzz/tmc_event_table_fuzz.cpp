// libFuzzer entry for the event tables: the input is Events.txt, Phrases.txt and
// Supplementary.txt separated by zero bytes. Each event found among the first codes is
// worded into a message on a small fixed road, whose texts must keep their limit.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/tmc/service/TmcMessageBuilder.h"
#include "engine/tmc/tables/TmcEventTable.h"
#include "engine/tmc/tables/TmcLocationTable.h"
#include "fuzz/FuzzInputFiles.h"
#include "fuzz/TmcWordingProbe.h"

namespace {

constexpr uint16_t kProbedCodes = 200;

const TmcLocationTables& Road() {
    static const TmcLocationTables tables = [] {
        TmcLocationTables t;
        t.ParseTables("1;1;17;D;test\n");
        t.ParseRoads("1;1;1;0;A1;West;East\n");
        t.ParsePoints("1;1;1;1;a;area;2;0;1000000;2000000;1/1;\n1;1;2;1;b;area;0;1;1100000;2100000;;1/3\n");
        return t;
    }();
    return tables;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string copy(reinterpret_cast<const char*>(data), size);
    std::string_view rest(copy);
    TmcEventTable events;
    events.ParseEvents(fuzzinput::TakeZeroSeparated(rest));
    events.ParsePhrases(fuzzinput::TakeZeroSeparated(rest));
    events.ParseSupplementary(fuzzinput::TakeZeroSeparated(rest));
    const TmcMessageBuilder builder(Road(), events);
    fuzzinput::ProbeEventWording(builder, events, kProbedCodes, [](uint16_t) -> uint16_t { return 1; }, true);
    return 0;
}
