// libFuzzer entry for a routing network read from a map archive: the input is the archive
// (its "MapInfo.txt" import section, the ".rd" description and the level and side files
// inside, all read through the archive file system), loaded as the routing database of
// the map and then walked and asked its lookups (RoutingNetworkProbe.h).
#include <cstddef>
#include <cstdint>

#include "engine/mapdb/network/RoutingNetwork.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "fuzz/FuzzInputFiles.h"
#include "fuzz/RoutingNetworkProbe.h"

namespace {

SfsModuleInit s_networkArchiveSfs;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzinput::WriteDeviceFile("roads.map", data, size);
    RoutingNetwork network;
    (void)network.Load(L"\\roads.map", nullptr);
    fuzzinput::ProbeRoutingNetwork(network);
    return 0;
}
