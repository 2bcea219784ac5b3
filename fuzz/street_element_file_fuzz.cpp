// libFuzzer entry for the street element file: the input is the whole file. Every area key
// the index names (and a few around them) is loaded, each of its entries selected in both
// modes and read. Nothing may be read outside the file, and no stated length may turn into
// a huge read.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/addressdb/streetfile/StreetElementFile.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "foundation/util/ByteReader.h"
#include "fuzz/FuzzInputFiles.h"

namespace {

SfsModuleInit s_streetElementFileSfs;

// The keys of the entry text ("|key@count..."), at most a few.
std::vector<std::wstring> EntryKeys(const std::wstring& text) {
    std::vector<std::wstring> keys;
    for (size_t bar = text.find(L'|'); bar != std::wstring::npos && keys.size() < 16; bar = text.find(L'|', bar + 1)) {
        const size_t at = text.find(L'@', bar);
        if (at == std::wstring::npos) break;
        keys.push_back(text.substr(bar + 1, at - bar - 1));
    }
    return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)fuzzinput::MakeDeviceFolder("map");
    fuzzinput::WriteDeviceFile("map/LStreet.stre", data, size);
    StreetElementFile file;
    if (!file.Open(L"\\map\\LStreet.stre")) return 0;
    // Keys named anywhere in the input, read as words.
    std::vector<int32_t> areas = {0, 1, -1};
    ByteReader reader(data, size);
    uint32_t word = 0;
    while (areas.size() < 24 && reader.ReadU32LE(word)) areas.push_back(static_cast<int32_t>(word));
    std::vector<uint32_t> mainIds, allIds;
    for (int32_t area : areas) {
        for (bool nameMode : {false, true}) {
            file.SetNameMode(nameMode);
            file.Reset();
            file.LoadArea(area);
            for (const std::wstring& key : EntryKeys(file.GetEntryText())) {
                if (file.SelectByText(key, true)) {
                    (void)file.ReadElementsByText(key, mainIds, allIds);
                    const uint32_t number = static_cast<uint32_t>(std::wcstoul(key.c_str(), nullptr, 10));
                    if (file.SelectByNumber(number)) (void)file.ReadElementsByNumber(number, mainIds);
                }
            }
        }
    }
    return 0;
}
