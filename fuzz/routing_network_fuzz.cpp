// libFuzzer entry for the routing network's loader: the input up to its first zero byte is
// the ".rd" description, the rest is written as the link-to-segment and segment-to-link
// record files (and the segment table) that the description may name. Whatever the load
// answers, the record files are then queried for a few link and segment ids.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/mapdb/network/RoutingNetwork.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "fuzz/FuzzInputFiles.h"
#include "platform/files/DevicePath.h"

namespace {

SfsModuleInit s_routingNetworkSfs;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto* zero = static_cast<const uint8_t*>(std::memchr(data, 0, size));
    const size_t textSize = zero ? static_cast<size_t>(zero - data) : size;
    const uint8_t* rest = zero ? zero + 1 : data + size;
    const size_t restSize = static_cast<size_t>(data + size - rest);
    fuzzinput::WriteDeviceFile("net.rd", data, textSize);
    fuzzinput::WriteDeviceFile("o2s.fsr", rest, restSize);
    fuzzinput::WriteDeviceFile("s2o.fsr", rest, restSize);
    fuzzinput::WriteDeviceFile("c2kwa.tab", rest, restSize);

    RoutingNetwork network;
    (void)network.Load(L"\\net.rd", nullptr);
    for (int32_t id : {-2, -1, 0, 1, 2, 3, 1000, 1001}) {
        (void)network.GetSegmentsOfLink(id);
        std::vector<int32_t> links;
        network.GetLinksOfSegment(links, id);
        (void)network.LinkToSegment(id);
        NearestNodeQuery query;
        query.filter = id;
        query.radius = 100.0f;
        (void)network.FindNearestNode(query);
    }
    return 0;
}
