#pragma once
// The body of the map compiler's OSM reader entries (XML and PBF): whatever the reader hands
// over goes through a small tag mapping and the road topology. Errors are expected; crashes,
// overruns and hangs are not.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tools/mapc/Topology.h"

inline const mapc::MappingTable& OsmFuzzMapping() {
    static const mapc::MappingTable table = [] {
        mapc::MappingTable t;
        std::string error;
        mapc::ParseMapping(
            "keys highway\ncode 1001-1100 roads\ncode 1070 residential\ncode 301 fuel\n"
            "rule main highway=residential 1070 L 5 30 road -\nrule main amenity=fuel 301 P - - name fuel\n",
            "fuzz", t, error);
        return t;
    }();
    return table;
}

// read(bytes, sourceName, collector, diag) -> bool, the reader under test.
template <typename Read>
void FuzzOsmReader(const uint8_t* data, size_t size, const char* sourceName, Read read) {
    mapc::Diagnostics diag;
    mapc::NameEncoder names;
    mapc::MapCollector collector(OsmFuzzMapping(), names, sourceName, diag);
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (read(bytes, sourceName, collector, diag)) collector.Finish();
}
