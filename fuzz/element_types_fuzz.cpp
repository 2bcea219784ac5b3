// libFuzzer entry for the element-type hierarchy: the input is "ETypeP.fsr" of a map folder
// whose "ETypeI.fsr" names types 1 to 40; the hierarchy is built without and with a filter
// taken from the input, so that cycles, duplicate entries, huge or cut-short counts and
// deep chains all reach the walks.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/elementtypes/ElementTypeIndex.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "fuzz/FuzzInputFiles.h"
#include "tests/support/writers/ElementTypeFilesWriter.h"

namespace {

SfsModuleInit s_elementTypesSfs;

const std::string& MapFolder() {
    static const std::string folder = [] {
        std::string map = fuzzinput::MakeDeviceFolder("map");
        std::vector<testsupport::ElementTypeDef> types;
        for (int16_t id = 1; id <= 40; ++id) {
            types.push_back({id, static_cast<int16_t>(id % 4 == 1 ? 0 : id - 1), "type " + std::to_string(id)});
        }
        const std::vector<uint8_t> bytes = testsupport::ElementTypeNamesFsr(types).Build();
        fuzzinput::WriteHostFile(map + "/ETypeI.fsr", bytes.data(), bytes.size());
        return map;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string folder = MapFolder();
    fuzzinput::WriteHostFile(folder + "/ETypeP.fsr", data, size);
    static FileCachePtr cache = FileCache::Create(64);
    ElementTypeIndex index(cache);
    static_cast<void>(index.Open(L"\\map", false, true));
    std::vector<ElementTypeEntryPtr> entries;
    index.BuildTree(entries, {});
    std::set<int32_t> filter;
    for (size_t i = 0; i < size && i < 8; ++i) filter.insert(data[i] % 48);
    index.BuildTree(entries, filter);
    index.Close();
    return 0;
}
