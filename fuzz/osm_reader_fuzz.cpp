// libFuzzer entry for the map compiler's OSM reader: the bytes are read as an OSM XML file.
#include "fuzz/OsmReaderFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzOsmReader(data, size, "fuzz.osm",
                  [](const std::string& bytes, const char* name, mapc::MapCollector& collector, mapc::Diagnostics& diag) {
                      auto source = mapc::MemorySource(bytes);
                      return mapc::ReadOsm(*source, name, collector, diag);
                  });
    return 0;
}
