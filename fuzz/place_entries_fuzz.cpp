// libFuzzer entry for the country and state entries: the input is the name file (as both the
// country and the state name file) and the numbers to look for, so that list lengths, member
// positions and record texts all reach the record-offset walks.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/mapdb/areas/AreaTree.h"
#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/places/CountryEntry.h"
#include "engine/mapdb/places/INameIndexOwner.h"
#include "engine/mapdb/places/StateEntry.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "fuzz/FuzzInputFiles.h"

namespace {

SfsModuleInit s_placeEntriesSfs;
constexpr uint32_t kPageSize = 256;

const std::string& NameFilePath() {
    static const std::string path = fuzzinput::DeviceRoot() + "/Names.tre";
    return path;
}

class Owner : public INameIndexOwner {
public:
    const AreaTree* GetCountryNameFile() const override { return &file; }
    const AreaTree* GetStateNameFile() const override { return &file; }
    GeoRectMicro ReadStateRect(int32_t recordOffset) const override { return {recordOffset, 0, 0, 0}; }

    AreaTree file{false};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 8) return 0;
    fuzzinput::WriteHostFile(NameFilePath(), data + 8, size - 8);
    FileCachePtr cache = FileCache::Create(64);
    Owner owner;
    if (!owner.file.Open(cache, L"\\Names.tre", false, kPageSize)) return 0;
    for (size_t i = 0; i < 8; i += 2) {
        const auto number = static_cast<uint16_t>(data[i] | (data[i + 1] << 8));
        const PlaceEntryPtr country = CountryEntry::Create(&owner, L"", L"", number, 0);
        const PlaceEntryPtr state = StateEntry::Create(&owner, L"", L"", number, 0);
        if (country) (void)country->GetRecordOffset();
        if (state) (void)state->GetRect();
    }
    owner.file.Close();
    return 0;
}
