// libFuzzer entry for the place files (city, country or state names in four layouts): the
// input is the file, opened as a name-and-rectangle file both ways; every name its records
// hold, and a few more, is found with and without the code and each view read to its end.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/places/FindPlace.h"
#include "engine/mapdb/places/FsrPlaceView.h"
#include "engine/mapdb/records/FsrFile.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "fuzz/FuzzInputFiles.h"

namespace {

SfsModuleInit s_placeViewSfs;
constexpr int kMaxPlaceRecords = 128;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzinput::WriteDeviceFile("Cities.fsr", data, size);
    FileCachePtr cache = FileCache::Create(16);
    for (bool archive : {false, true}) {
        FsrFile file(cache);
        const int variant = file.OpenNameRectFile(L"\\Cities.fsr", archive);
        if (variant < 0 || !file.IsOpen()) continue;
        std::vector<std::wstring> names = {L"", L"A", L"Wien"};
        int n = 0;
        for (FsrIterator it = file.GetRecordAt(0); it.IsValid() && n < kMaxPlaceRecords; it.Next(), ++n) {
            const char* text = reinterpret_cast<const char*>(it.Record());
            std::wstring name;
            for (uint32_t i = variant >= 2 ? 2 : 0; i < it.RecordSize() && text[i] != '\0' && name.size() < 16; ++i) {
                name.push_back(static_cast<wchar_t>(static_cast<uint8_t>(text[i])));
            }
            if (n < 8) names.push_back(name);
        }
        for (const std::wstring& name : names) {
            for (uint16_t code : {0, 1, 77, 65535}) {
                for (bool secondary : {false, true}) {
                    FsrPlaceView view = FindPlace(file, variant, code, name, secondary);
                    for (int k = 0; view.IsValid() && k < kMaxPlaceRecords; view.Next(), ++k) {
                        (void)view.GetImage();
                        (void)view.GetRect();
                    }
                }
            }
        }
    }
    return 0;
}
