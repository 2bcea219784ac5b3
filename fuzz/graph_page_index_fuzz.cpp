// libFuzzer entry for the page index reader: the input is a page index file, loaded as the
// stores load it (whole, through the archive file system) and queried with a few rectangles.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/mapdb/network/PageIndexTree.h"
#include "engine/mapdb/network/SfsBufferStream.h"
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        std::ofstream out(DeviceRoot() + "/index.idx", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    SfsBufferStream stream;
    if (!OpenPath(stream, L"\\index.idx", 0)) return 0;
    PageIndexTree tree;
    tree.Load(stream);
    const GeoRect level{0.0f, 0.0f, 8.0f, 8.0f};
    for (const GeoRect& q : {level, GeoRect{1.0f, 1.0f, 2.0f, 2.0f}, GeoRect{4.0f, 0.0f, 8.0f, 4.0f}}) {
        (void)tree.CollectCells(q, level);
    }
    return 0;
}
