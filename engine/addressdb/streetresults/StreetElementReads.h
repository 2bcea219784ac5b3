#pragma once
// Reads of one road element that street results and street groups share.
#include <cstdint>
#include <list>
#include <string>

class MapDatabase;
struct HouseNumberRecord;
struct NamePart;

namespace streetreads {

// The element's house-number record, read under the map's shared lock; false without one.
bool ReadHouseNumbers(MapDatabase& database, int32_t elementId, HouseNumberRecord& out, uint32_t variant);
// The postal code of the element's area, at most 16 characters; empty without one.
std::wstring ReadPostalCode(MapDatabase& database, int32_t elementId);
// The element's names in the map's order; false when it has none.
bool ReadNameList(MapDatabase& database, int32_t elementId, std::list<NamePart>& out);

}  // namespace streetreads
