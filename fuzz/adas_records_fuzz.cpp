// libFuzzer entry for the ADAS record reader with the traffic signs its map gives it. The
// input: the record's length (16 bits, little-endian), the record, then the map's
// "Cookie2Sign.txt" and "Sign2Enum.txt" separated by a zero byte. The record's element gets
// its signs as the map database gives them (its sign list, each code looked up, ordered by
// code), or two fixed signs when the tables do not open; everything the record yields is
// walked.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/mapdb/adas/AdasInfo.h"
#include "engine/mapdb/signs/AdasSignTables.h"
#include "fuzz/AdasInfoWalk.h"
#include "fuzz/FuzzInputFiles.h"

namespace {

// Each lookup reads the enumeration file again: a few signs are enough.
constexpr size_t kMaxLookedUpSigns = 8;

std::vector<SignEnumEntry> MapSigns(int32_t element, std::string_view tables) {
    static const std::string folder = fuzzinput::MakeDeviceFolder("adas");
    const std::string_view lists = fuzzinput::TakeZeroSeparated(tables);
    fuzzinput::WriteHostFile(folder + "/Cookie2Sign.txt", reinterpret_cast<const uint8_t*>(lists.data()), lists.size());
    fuzzinput::WriteHostFile(folder + "/Sign2Enum.txt", reinterpret_cast<const uint8_t*>(tables.data()), tables.size());
    AdasSignTables signTables;
    if (!signTables.Open(L"\\adas") || signTables.LoadSignLists() != 0 || signTables.LoadSignEnums() != 0) {
        return {{3, 1, true}, {40, 2, false}};
    }
    std::vector<SignEnumEntry> signs;
    for (const uint16_t code : signTables.GetSignList(element)) {
        if (signs.size() == kMaxLookedUpSigns) break;
        const SignLookup found = signTables.LookupSign(code);
        signs.push_back({code, found.value, found.flag});
    }
    std::stable_sort(signs.begin(), signs.end(),
                     [](const SignEnumEntry& a, const SignEnumEntry& b) { return a.code < b.code; });
    return signs;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const size_t stated = data[0] | data[1] << 8;
    const size_t length = std::min(stated, size - 2);
    // An exactly sized copy, so the sanitizer sees any read past the record.
    const std::vector<uint8_t> record(data + 2, data + 2 + length);
    int32_t element = 0;
    for (size_t i = 0; i < 4 && i < record.size(); ++i) {
        element |= static_cast<int32_t>(static_cast<uint32_t>(record[i]) << (8 * i));
    }
    const std::string_view tables(reinterpret_cast<const char*>(data + 2 + length), size - 2 - length);
    const AdasInfo info(record.data(), static_cast<uint32_t>(record.size()), MapSigns(element, tables));
    fuzzinput::WalkAdasInfo(info);
    return 0;
}
