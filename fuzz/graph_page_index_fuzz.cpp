// libFuzzer entry for the page index reader: the input is a page index file, loaded as the
// stores load it (whole, through the archive file system) and queried with a few rectangles.
#include <cstddef>
#include <cstdint>

#include "engine/mapdb/network/PageIndexTree.h"
#include "engine/mapdb/network/SfsBufferStream.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "fuzz/FuzzInputFiles.h"

namespace {

SfsModuleInit s_graphPageIndexSfs;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzinput::WriteDeviceFile("index.idx", data, size);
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
