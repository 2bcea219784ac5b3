/*
 * Builds the search keys for a place and wraps the resulting cursor in a view of the same layout,
 * which must match the file's records.
 */
#include "engine/mapdb/places/FindPlace.h"

#include <vector>

#include "engine/mapdb/records/FsrFile.h"

namespace {
constexpr uint32_t kCodeType = 3;
constexpr uint32_t kNameType = 9;
}  // namespace

FsrPlaceView FindPlace(const FsrFile& owner, int variant, uint16_t code, const std::wstring& name, bool secondary) {
    FsrKeyValue nameValue;
    nameValue.SetString(name, kNameType);
    if (variant == FsrPlaceView::kCodeNameRect || variant == FsrPlaceView::kCodeNameIdRect) {
        FsrKeyValue codeValue;
        // The code is laid out low byte first, as the view reads it from a record: 0x1234 becomes
        // 34 12.
        const uint8_t bytes[2] = {static_cast<uint8_t>(code), static_cast<uint8_t>(code >> 8)};
        codeValue.SetFrom(bytes, sizeof bytes, kCodeType);
        return FsrPlaceView(owner.FindByValues({codeValue, nameValue}, secondary), variant);
    }
    return FsrPlaceView(owner.FindRecords(nameValue, secondary), variant);
}
