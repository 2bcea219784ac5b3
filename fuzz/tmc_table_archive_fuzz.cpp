// libFuzzer entry for the traffic table archives as the message service finds and reads
// them: the input is a file set (FuzzFileSet.h) of the TMC folder ("EUC2SFN.SFS",
// "Events_<language>.SFS"); the location tables and the event tables of a few languages
// are loaded, and every event found among the first codes is worded on the first point.
#include <cstddef>
#include <cstdint>

#include "engine/tmc/service/TmcMessageBuilder.h"
#include "engine/tmc/tables/TmcEventTable.h"
#include "engine/tmc/tables/TmcLocationTable.h"
#include "engine/tmc/tables/TmcTableLoader.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "fuzz/FuzzFileSet.h"
#include "fuzz/TmcWordingProbe.h"

namespace {

SfsModuleInit s_tmcTableArchiveSfs;
constexpr uint16_t kArchiveProbeCodes = 120;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)fuzzinput::UnpackFileSet("tmc", data, size);
    const TmcTableLoader loader(L"\\tmc", L"\\tmc");
    TmcLocationTables locations;
    const bool haveLocations = loader.LoadLocations(locations);
    for (int language : {0, 2, 3}) {
        TmcEventTable events;
        if (!loader.LoadEvents(language, events) || !haveLocations) continue;
        const TmcMessageBuilder builder(locations, events);
        fuzzinput::ProbeEventWording(
            builder, events, kArchiveProbeCodes, [](uint16_t code) { return static_cast<uint16_t>(1 + code % 3); }, false);
    }
    return 0;
}
