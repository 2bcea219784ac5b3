/*
 * Collects the display name and the second name of one entry in a single pass over the records of
 * its number. The first fitting record wins for each name, and out is written only after the pass,
 * when at least one record could be read.
 */
#include "engine/mapdb/places/PlaceEntryNames.h"

#include <cstring>

#include "engine/mapdb/records/FsrFile.h"
#include "foundation/util/ByteReader.h"
#include "platform/text/TextConvert.h"

namespace {

constexpr size_t kEntryNameSize = 64;
constexpr uint16_t kSecondNameCodes = 100;  // codes from here on mark the second name

// The field need not be terminated: it ends at its first zero or after 64 bytes.
std::wstring FieldName(const char* field) {
    const void* zero = std::memchr(field, 0, kEntryNameSize);
    const size_t length = zero != nullptr ? static_cast<size_t>(static_cast<const char*>(zero) - field) : kEntryNameSize;
    return platform::Cp1252ToWide(std::string(field, length));
}

}  // namespace

bool ReadPlaceEntryNames(const FsrFile& names, uint16_t number, uint16_t wantedCode, PlaceEntryNames& out) {
    bool any = false;
    bool haveDisplay = false;
    bool haveSecond = false;
    std::wstring display;
    std::wstring second;
    uint16_t fallbackCode = 0;
    for (FsrCursor cursor = names.FindByCode(number, false); cursor.IsValid(); cursor.Next()) {
        ByteReader reader(cursor.Record(), cursor.RecordSize());
        uint16_t recordNumber = 0;
        uint16_t code = 0;
        char field[kEntryNameSize];
        // A record too short for all three fields is skipped and does not count as found, so a
        // number with only such records gives false.
        if (!reader.ReadU16LE(recordNumber) || !reader.ReadU16LE(code) || !reader.ReadBytes(field, sizeof field)) {
            continue;
        }
        any = true;
        if (!haveDisplay && code == wantedCode) {
            display = FieldName(field);
            haveDisplay = true;
        }
        // Not an else branch: when the wanted code is itself 100 or more, one record can supply
        // both names.
        if (!haveSecond && code >= kSecondNameCodes) {
            second = FieldName(field);
            fallbackCode = static_cast<uint16_t>(code - kSecondNameCodes);
            haveSecond = true;
        }
    }
    if (!any) return false;
    if (haveDisplay) {
        out = PlaceEntryNames{display, second, wantedCode};
    } else {
        // With wanted code 7 and records of codes 3 and 102, nothing matches 7, so both names come
        // from the 102 record and the code becomes 2.
        out = PlaceEntryNames{second, second, fallbackCode};
    }
    return true;
}
