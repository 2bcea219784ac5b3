// libFuzzer entry for the map compiler's PBF reader: the bytes are read as an OSM PBF file.
#include "fuzz/OsmReaderFuzz.h"
#include "tools/mapc/OsmPbfReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzOsmReader(data, size, "fuzz.osm.pbf",
                  [](const std::string& bytes, const char* name, mapc::MapCollector& collector, mapc::Diagnostics& diag) {
                      return mapc::ReadOsmPbf(bytes, name, collector, diag);
                  });
    return 0;
}
