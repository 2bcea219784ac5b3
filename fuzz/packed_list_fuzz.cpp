// libFuzzer entry for packed value lists: the input is a page; its first bytes choose the
// list position and the element count, and every element of the list is decoded. Nothing
// may be read outside the page, whatever the list claims. The street files hold such lists
// as the parallel values of their id lists: the page is then also read that way, as the
// last bytes of a list file's page with an id list at the position, whose ids are each
// looked up for their parallel value.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/addressdb/streets/PackedIdList.h"
#include "foundation/files/DecodePackedValue.h"
#include "foundation/files/PagedDataFile.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "fuzz/FuzzInputFiles.h"

namespace {

SfsModuleInit s_packedListSfs;
constexpr size_t kMaxLookedUpIds = 64;

void LookUpParallelValues(const std::vector<uint8_t>& page, size_t position) {
    if (page.size() >= PagedDataFile::kPageSize || position >= page.size()) return;
    static const std::string path = fuzzinput::MakeDeviceFolder("lists") + "/List.bin";
    std::vector<uint8_t> file(PagedDataFile::kPageSize, 0);
    file[0] = 1;  // the format byte: lists of any length
    std::copy(page.begin(), page.end(), file.end() - static_cast<std::ptrdiff_t>(page.size()));
    fuzzinput::WriteHostFile(path, file.data(), file.size());
    PagedDataFile list;
    if (!list.Open(L"\\lists\\List.bin")) return;
    const auto offset = static_cast<uint32_t>(PagedDataFile::kPageSize - page.size() + position);
    std::vector<uint32_t> ids;
    if (!DecodeCrossings(list, offset, ids)) return;
    if (ids.size() > kMaxLookedUpIds) ids.resize(kMaxLookedUpIds);
    for (const uint32_t id : ids) {
        uint32_t value = 0;
        bool found = false;
        (void)FindInList(list, offset, id, value, found);
        (void)FindInList(list, offset, id + 1, value, found);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    const size_t position = data[0];
    const uint32_t count = data[1] | (data[2] & 0x3Fu) << 8;
    // An exactly sized copy, so that the sanitizer sees any byte read past the page.
    const std::vector<uint8_t> page(data + 3, data + size);
    uint32_t value = 0;
    for (uint32_t i = 0; i <= count; ++i) (void)DecodePackedValue(page.data(), page.size(), position, count, i, value);
    LookUpParallelValues(page, position);
    return 0;
}
