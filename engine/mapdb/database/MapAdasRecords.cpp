// The per-element driver-assistance records and POI descriptions of MapDatabase.
#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "engine/mapdb/adas/AdasInfo.h"
#include "engine/mapdb/adas/PoiDescription.h"
#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/fileset/FileMask.h"
#include "engine/mapdb/fileset/MapFileSet.h"
#include "engine/mapdb/records/FsxCursor.h"
#include "engine/mapdb/records/FsxFile.h"
#include "engine/mapdb/shared/MapHelpers.h"
#include "platform/text/TextConvert.h"

namespace {

constexpr int kPoiDescriptionSeverity = 1;
constexpr int kNoPoiDescriptionsLine = 936;
constexpr uint32_t kPoiTextOffset = 4;

// The key is the id as four bytes, lowest first, whatever the host's byte order: 258 gives 02 01
// 00 00. The cast to unsigned keeps the shifts well defined for negative ids.
FsxCursor FindById(const FsxFile& file, int32_t id) {
    uint8_t key[4];
    const auto v = static_cast<uint32_t>(id);
    for (int i = 0; i < 4; ++i) key[i] = static_cast<uint8_t>(v >> (8 * i));
    return file.Find(key, sizeof key, false);
}

}  // namespace

// Null when the file is not open, the element has no record in it or memory is short. Absent sign
// tables are no failure: they only leave the sign list empty.
AdasInfoPtr MapDatabase::GetAdasInfo(int32_t elementId) {
    if (fileSet_ == nullptr || !fileSet_->Adas().IsOpen()) return nullptr;
    const FsxCursor cursor = FindById(fileSet_->Adas(), elementId);
    if (!cursor.IsValid()) return nullptr;
    std::vector<SignEnumEntry> signs;
    if (fileSet_->AdasSignsAvailable()) {
        for (const uint16_t code : fileSet_->SignTables().GetSignList(elementId)) {
            const SignLookup found = fileSet_->SignTables().LookupSign(code);
            signs.push_back({code, found.value, found.flag});
        }
        // The sort is stable, so entries with equal codes keep the order of the sign list: 7, 3, 7
        // becomes 3, 7, 7 with the earlier 7 still ahead.
        std::stable_sort(signs.begin(), signs.end(),
                         [](const SignEnumEntry& a, const SignEnumEntry& b) { return a.code < b.code; });
    }
    return AdasInfoPtr(new (std::nothrow) AdasInfo(cursor.Data(), cursor.Length(), std::move(signs)));
}

PoiDescriptionPtr MapDatabase::GetPoiDescription(int32_t poiId) {
    // A part that is switched off in the mask is reported as an error, while a closed file or an
    // unknown id gives null without a report.
    if ((fileMask_ & filemask::kPoiDescriptions) == 0) {
        ReportMapError(kNoPoiDescriptions, kPoiDescriptionSeverity, L"", L"", kNoPoiDescriptionsLine);
        return nullptr;
    }
    const FsxFile& file = fileSet_->PoiDescriptions();
    if (!file.IsOpen()) return nullptr;
    const FsxCursor cursor = FindById(file, poiId);
    if (!cursor.IsValid()) return nullptr;
    // The text ends at its terminator or at the end of the record, whichever comes first.
    std::wstring text;
    // A record of 10 bytes holds at most 6 characters, bytes 4 to 9. One of 4 bytes or fewer gives
    // a description with empty text, not a null result.
    for (uint32_t i = kPoiTextOffset; i < cursor.Length() && cursor.Data()[i] != 0; ++i) {
        text.push_back(platform::Cp1252ToWideChar(cursor.Data()[i]));
    }
    return PoiDescriptionPtr(new (std::nothrow) PoiDescription(std::move(text)));
}
