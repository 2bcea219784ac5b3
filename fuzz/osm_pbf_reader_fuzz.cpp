// libFuzzer entry for the map compiler's PBF reader: the bytes are read as an OSM PBF file
// and whatever the reader hands over goes through the tag mapping and the road topology.
// Errors are expected; crashes, overruns and hangs are not.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tools/mapc/OsmPbfReader.h"
#include "tools/mapc/Topology.h"

namespace {

const mapc::MappingTable& PbfFuzzMapping() {
    static const mapc::MappingTable table = [] {
        mapc::MappingTable t;
        std::string error;
        mapc::ParseMapping(
            "keys highway\ncode 1001-1100 roads\ncode 1070 residential\ncode 3001 fuel\n"
            "rule main highway=residential 1070 L 5 30 road -\nrule main amenity=fuel 3001 P - - name fuel\n",
            "fuzz", t, error);
        return t;
    }();
    return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    mapc::Diagnostics diag;
    mapc::NameEncoder names;
    mapc::MapCollector collector(PbfFuzzMapping(), names, "fuzz.osm.pbf", diag);
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (mapc::ReadOsmPbf(bytes, "fuzz.osm.pbf", collector, diag)) collector.Finish();
    return 0;
}
