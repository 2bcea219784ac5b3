// libFuzzer entry for the names file: the input after a 4-byte prefix is the ".nam" file;
// the prefix sets the marker characters. Every reference into the first blocks and a few
// past the file go through every reader, so that lengths, kinds and missing end markers
// reach the code that walks them. Then the records are taken one after another from the
// start, as the element search reads them, and each name is matched against typed texts.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <list>
#include <string>
#include <vector>

#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/mapinfo/NameMarkers.h"
#include "engine/mapdb/namematch/NameMatcher.h"
#include "engine/mapdb/namematch/NextLetterSet.h"
#include "engine/mapdb/names/NameFile.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "foundation/text/CharTables.h"
#include "fuzz/FuzzInputFiles.h"
#include "platform/files/DevicePath.h"

namespace {

SfsModuleInit s_namesFileSfs;

void ReadAll(NameFile& names, int32_t ref) {
    std::wstring text;
    (void)names.GetName(ref, text, false);
    (void)names.GetName(ref, text, true);
    (void)names.GetRouteName(ref, text);
    (void)names.GetNameWithAlternates(ref, text);
    for (const bool selective : {false, true}) {
        for (const bool baseOnly : {false, true}) {
            std::list<NamePart> parts;
            (void)names.GetNameParts(ref, parts, selective, baseOnly);
        }
    }
    std::vector<uint8_t> raw;
    (void)names.GetRawName(ref, raw);
    for (const bool routeOnly : {false, true}) {
        for (const bool withAlternates : {false, true}) {
            (void)names.GetNameEx(ref, text, routeOnly, withAlternates, routeOnly != withAlternates);
        }
    }
}

constexpr int kMaxMatchedNameRecords = 64;

// Record by record from the start of the file; each name against a few typed texts.
void MatchNameRecords(NameFile& names, size_t length) {
    static const std::vector<NameMatcher> typed = [] {
        CharTables::Init();
        std::vector<NameMatcher> matchers;
        for (const wchar_t* text : {L"MAIN ST", L"HAUPT", L"A 7", L"B 27 OLD"}) {
            for (const int mode : {0, 1}) matchers.emplace_back(std::wstring_view(text), mode, mode == 0);
        }
        return matchers;
    }();
    size_t ref = 0;
    for (int n = 0; n < kMaxMatchedNameRecords && ref < length; ++n) {
        std::vector<uint8_t> raw;
        std::wstring text;
        if (!names.GetRawName(static_cast<int32_t>(ref), raw) || raw.empty()) break;
        if (names.GetName(static_cast<int32_t>(ref), text, true)) {
            std::string name;
            for (const wchar_t c : text) name.push_back(static_cast<char>(c));
            NextLetterSet next;
            for (const NameMatcher& m : typed) (void)m.Match(name, &next, nullptr);
        }
        ref += raw.size();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    NameMarkers::Set(data[0], data[1], data[2], data[3]);
    {
        std::ofstream out(fuzzinput::DeviceRoot() + "/names.nam", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data + 4), static_cast<std::streamsize>(size - 4));
    }
    static FileCachePtr cache = FileCache::Create(256);
    {
        NameFile names(cache);
        if (names.Open(L"\\names")) {
            const size_t length = size - 4;
            // Every offset of the first block, the starts of later blocks, and past the end.
            for (size_t offset = 0; offset < length && offset < NameFile::kBlockSize; ++offset) {
                ReadAll(names, static_cast<int32_t>(offset));
            }
            for (size_t block = 1; block * NameFile::kBlockSize < length + NameFile::kBlockSize && block < 16; ++block) {
                ReadAll(names, static_cast<int32_t>(block << 13));
                ReadAll(names, static_cast<int32_t>((block << 13) | 0x1FFF));
            }
            ReadAll(names, static_cast<int32_t>(length));
            ReadAll(names, -1);
            ReadAll(names, static_cast<int32_t>(0x80000000u));
            MatchNameRecords(names, length);
            names.Close();
        }
    }
    NameMarkers::Set('/', '\\', '~', '|');
    return 0;
}
