// libFuzzer entry for the names of country and state entries: the input is a names file
// ("Countries.fsr" and "FederalStates.fsr" share the layout) after four bytes that give
// an entry number and a wanted name code; the file is opened both ways (any layout, and
// only the map's layout) and the names of that entry, of every entry number its records
// hold and of a few more are read in several languages.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/places/PlaceEntryNames.h"
#include "engine/mapdb/records/FsrFile.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "fuzz/FuzzInputFiles.h"

namespace {

SfsModuleInit s_placeEntryNamesSfs;
constexpr uint16_t kEntryNamesLayout[] = {3, 3, 11};
constexpr int kMaxEntryRecords = 64;

void ReadEntryNames(const FsrFile& file, const std::vector<uint16_t>& numbers, uint16_t wanted) {
    for (const uint16_t number : numbers) {
        for (const uint16_t code : {wanted, uint16_t{0}, uint16_t{1}, uint16_t{101}}) {
            PlaceEntryNames names;
            if (ReadPlaceEntryNames(file, number, code, names)) {
                volatile size_t length = names.displayName.size() + names.secondName.size();
                (void)length;
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    const auto number = static_cast<uint16_t>(data[0] | data[1] << 8);
    const auto wanted = static_cast<uint16_t>(data[2] | data[3] << 8);
    fuzzinput::WriteDeviceFile("Countries.fsr", data + 4, size - 4);
    FileCachePtr cache = FileCache::Create(16);
    for (const bool layout : {false, true}) {
        FsrFile file(cache);
        const bool opened = layout ? file.OpenWithFieldTypes(L"\\Countries.fsr", false, kEntryNamesLayout, 3)
                                   : file.OpenFromFile(L"\\Countries.fsr");
        if (!opened) continue;
        std::vector<uint16_t> numbers = {number, 0, 1, 0xFFFF};
        int n = 0;
        for (FsrIterator it = file.GetRecordAt(0); it.IsValid() && n < kMaxEntryRecords; it.Next(), ++n) {
            if (it.RecordSize() >= 2) numbers.push_back(static_cast<uint16_t>(it.Record()[0] | it.Record()[1] << 8));
        }
        ReadEntryNames(file, numbers, wanted);
    }
    return 0;
}
