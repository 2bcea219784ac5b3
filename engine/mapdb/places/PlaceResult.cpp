/*
 * Copies the record under an enumerator into a freshly allocated result that no longer depends on
 * the cursor. MakeResult does not advance, so a caller alternates it with Next and tests IsValid
 * for the end.
 */
#include "engine/mapdb/places/PlaceResult.h"

#include <cstring>
#include <new>

#include "foundation/util/ByteReader.h"

namespace {
constexpr size_t kPlaceResultNameSize = 16;

// A name that fills its whole field has no terminator, so the search is limited to the field's
// size.
std::string PlaceResultFieldText(const char* field, size_t size) {
    const void* zero = std::memchr(field, 0, size);
    return std::string(field, zero != nullptr ? static_cast<size_t>(static_cast<const char*>(zero) - field) : size);
}
}  // namespace

PlaceResultPtr PlaceResultEnumerator::MakeResult() {
    if (!view_.IsValid()) return PlaceResultPtr();
    const PlaceImage& image = view_.GetImage();
    PlaceResultPtr result(new (std::nothrow) PlaceResult);
    if (!result) return result;
    result->name = PlaceResultFieldText(image.name, sizeof image.name);
    result->id = image.id;
    std::memcpy(result->rect, image.rect, sizeof image.rect);
    return result;
}

// Null does not have to mean the end: a record shorter than 2 + 16 + 4 + 4 = 26 bytes also gives
// null while IsValid still holds, and Next moves past it.
PlaceCodeResultPtr PlaceCodeEnumerator::MakeResult() const {
    if (!cursor_.IsValid()) return PlaceCodeResultPtr();
    ByteReader reader(cursor_.Record(), cursor_.RecordSize());
    uint16_t code = 0;
    char name[kPlaceResultNameSize];
    int32_t values[2] = {};
    if (!reader.ReadU16LE(code) || !reader.ReadBytes(name, sizeof name) || !reader.ReadI32LE(values[0]) ||
        !reader.ReadI32LE(values[1])) {
        return PlaceCodeResultPtr();
    }
    PlaceCodeResultPtr result(new (std::nothrow) PlaceCodeResult);
    if (!result) return result;
    result->name = PlaceResultFieldText(name, sizeof name);
    result->code = code;
    result->values[0] = values[0];
    result->values[1] = values[1];
    return result;
}
