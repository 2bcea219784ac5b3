/*
 * Reads house numbers, postal code and names of a road element straight from the map database.
 * Nothing is kept between calls, and what an output parameter held before is dropped first, so an
 * earlier element's data cannot show through.
 */
#include "engine/addressdb/streetresults/StreetElementReads.h"

#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/housenumbers/HouseNumberRecord.h"
#include "engine/mapdb/names/NameFile.h"
#include "engine/mapdb/names/NamePart.h"
#include "foundation/threads/ReadWriteLock.h"

namespace streetreads {

namespace {

constexpr size_t kPostalCodeLength = 16;

}  // namespace

bool ReadHouseNumbers(MapDatabase& database, int32_t elementId, HouseNumberRecord& out, uint32_t variant) {
    out = HouseNumberRecord();
    // Held over both the open check and the read, and released on either return.
    SharedLockScope guard(database.GetLock());
    if (!database.GetElementStore().IsOpen()) return false;
    return database.GetHouseNumbers(elementId, out, variant);
}

std::wstring ReadPostalCode(MapDatabase& database, int32_t elementId) {
    std::wstring code;
    // Cleared on failure, so that text left behind by the lookup cannot pass for a postal code.
    if (!database.GetElementPostalCode(elementId, database.ReadElementType(elementId), code)) code.clear();
    if (code.size() > kPostalCodeLength) code.resize(kPostalCodeLength);
    return code;
}

bool ReadNameList(MapDatabase& database, int32_t elementId, std::list<NamePart>& out) {
    out.clear();
    const ElementType type = database.ReadElementType(elementId);
    // A nameRef of -1 marks an element without names.
    if (type.nameRef == -1) return false;
    return database.GetNames().GetNameParts(type.nameRef, out, true, false) && !out.empty();
}

}  // namespace streetreads
