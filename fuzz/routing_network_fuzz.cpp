// libFuzzer entry for the routing network's loader: the input is a file set (FuzzFileSet.h)
// of a routing database folder (the ".rd" description, the level files, the side files
// and, with "Sfs=1", archives holding the levels), and every description of the set is
// loaded from the folder. Whatever the load answers, the network is then walked and asked
// its lookups (RoutingNetworkProbe.h).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/mapdb/network/RoutingNetwork.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "fuzz/FuzzFileSet.h"
#include "fuzz/RoutingNetworkProbe.h"

namespace {

SfsModuleInit s_routingNetworkSfs;
constexpr int kMaxNetworkDescriptions = 2;

bool IsNetworkDescriptionName(const std::string& name) {
    return name.size() > 3 && name.compare(name.size() - 3, 3, ".rd") == 0 && name.find('/') == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<fuzzinput::FileSetEntry> files = fuzzinput::UnpackFileSet("net", data, size);
    int loaded = 0;
    for (const fuzzinput::FileSetEntry& f : files) {
        if (!IsNetworkDescriptionName(f.name) || loaded++ >= kMaxNetworkDescriptions) continue;
        RoutingNetwork network;
        (void)network.Load(L"\\net\\" + std::wstring(f.name.begin(), f.name.end()), nullptr);
        fuzzinput::ProbeRoutingNetwork(network);
    }
    return 0;
}
