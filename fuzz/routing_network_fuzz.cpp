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
#include "platform/files/DevicePath.h"

namespace {

SfsModuleInit s_sfsModuleInit;

const std::string& DeviceRoot() {
    static const std::string root = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "qelmo-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        platform::SetDeviceRoot(pattern);
        return pattern;
    }();
    return root;
}

void WriteFile(const std::string& name, const uint8_t* data, size_t size) {
    std::ofstream out(DeviceRoot() + "/" + name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto* zero = static_cast<const uint8_t*>(std::memchr(data, 0, size));
    const size_t textSize = zero ? static_cast<size_t>(zero - data) : size;
    const uint8_t* rest = zero ? zero + 1 : data + size;
    const size_t restSize = static_cast<size_t>(data + size - rest);
    WriteFile("net.rd", data, textSize);
    WriteFile("o2s.fsr", rest, restSize);
    WriteFile("s2o.fsr", rest, restSize);
    WriteFile("c2kwa.tab", rest, restSize);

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
