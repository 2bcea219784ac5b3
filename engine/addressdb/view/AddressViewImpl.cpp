/*
 * Answers address lookups from the street index and its list files: the elements of a street in a
 * place, house-number positions and the crossings of two streets. These lookups open the files
 * they need on first use, read the street's record, whose fields lead into the lists, and follow
 * them to element ids. They return false on a failure; true with found false means that there is
 * no such entry. City ids come in two forms told apart by the lowest bit, and ResolvePlace, which
 * needs none of the list files, takes both.
 */
#include "engine/addressdb/view/AddressViewImpl.h"

#include <new>
#include <utility>

#include "engine/addressdb/elements/ElementNameMatch.h"
#include "engine/addressdb/results/IAddressEntry.h"
#include "engine/addressdb/streetfile/StreetElementFile.h"
#include "engine/addressdb/streetresults/IStreetResultOwner.h"
#include "engine/addressdb/streetresults/StreetElementReads.h"
#include "engine/addressdb/streetresults/StreetGroup.h"
#include "engine/addressdb/streets/AreaRecordTable.h"
#include "engine/addressdb/streets/CrossingRepresentatives.h"
#include "engine/addressdb/streets/HouseNumberRanges.h"
#include "engine/addressdb/streets/MapDatabaseAreaSource.h"
#include "engine/addressdb/streets/PackedIdList.h"
#include "engine/addressdb/streets/StreetFileErrors.h"
#include "engine/addressdb/streets/StreetIndexTable.h"
#include "engine/addressdb/view/PlaceObject.h"
#include "engine/mapdb/areas/AreaDatabase.h"
#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/overlay/IMapElement.h"
#include "foundation/files/PagedDataFile.h"
#include "foundation/util/ByteReader.h"

namespace {

// Field offsets of the element number in the raw records of the two area trees; the
// rectangle (four 32-bit values in millionths) follows it.
constexpr size_t kEElementOffset = 10;
constexpr size_t kNElementOffset = 14;
constexpr uint32_t kStreetGroupMode = 1;
constexpr uint32_t kAnySpan = 0xFFFFFFFFu;

// The city id's record in its tree: element number and rectangle. False when there is none.
bool ReadPlaceRecord(const AreaDatabase& areas, uint32_t cityId, int32_t& element, GeoRectMicro& rect) {
    // Bit 1 picks the tree and the bits above it the record: id 14 is record 3 of the N tree, id
    // 12 record 3 of the E tree.
    const bool nTree = (cityId & 2u) != 0;
    const AreaTree& tree = nTree ? areas.GetNTree() : areas.GetETree();
    AreaRawRecord raw;
    if (!tree.ReadRawRecord(static_cast<int32_t>(cityId >> 2), raw)) return false;
    ByteReader reader(raw.data, raw.size);
    return reader.Skip(nTree ? kNElementOffset : kEElementOffset) && reader.ReadI32LE(element) &&
           reader.ReadI32LE(rect.x0) && reader.ReadI32LE(rect.y0) && reader.ReadI32LE(rect.x1) &&
           reader.ReadI32LE(rect.y1);
}

bool IsZero(const GeoRectMicro& r) { return r.x0 == 0 && r.y0 == 0 && r.x1 == 0 && r.y1 == 0; }

uint32_t CityId(const AddressEntryPtr& city) { return city->Id()[0]; }
uint32_t StreetKey(const AddressEntryPtr& street) { return street->Id()[1]; }

bool SamePoint(const GeoPoint& a, const GeoPoint& b) { return a.x == b.x && a.y == b.y; }

}  // namespace

AddressViewImpl::AddressViewImpl(IStreetResultOwner& owner, std::wstring mapDirectory)
    : directory_(std::move(mapDirectory)), owner_(owner), database_(owner.GetMapDatabase()) {}

AddressViewImpl::~AddressViewImpl() = default;

// An odd city id carries an element number, and the database is asked for the area: id 11 is
// element 5. An even id carries an area, and the element and rectangle come from its place record:
// id 12 is area 6. The result is null for a null city, for an unreadable place record and when
// memory runs out.
PlaceObjectPtr AddressViewImpl::ResolvePlace(AddressEntryPtr city) {
    if (!city) return nullptr;
    const uint32_t id = CityId(city);
    int32_t element = 0;
    int32_t area = 0;
    GeoRectMicro rect;
    bool rectKnown = false;
    const bool placeRecord = (id & 1u) == 0;
    if (!placeRecord) {
        element = static_cast<int32_t>(id >> 1);
        area = database_.GetElementAreaId(element);
    } else {
        area = static_cast<int32_t>(id >> 1);
        if (!ReadPlaceRecord(database_.GetAreaDatabase(), id, element, rect)) return nullptr;
        // An all-zero rectangle in the record counts as not known.
        rectKnown = !IsZero(rect);
    }
    std::wstring displayName = city->Name();
    // With AttributeB at 0 the map element's own name is displayed, or an empty one if there is no
    // element.
    if (city->AttributeB() == 0) {
        const IMapElementPtr mapElement = database_.GetElement(element);
        displayName = mapElement ? mapElement->GetName() : L"";
    }
    PlaceObjectPtr place(new (std::nothrow) PlaceObject(
        city->Name(), std::move(displayName), static_cast<int16_t>(city->AttributeA()), element, area,
        streetreads::ReadPostalCode(database_, element), rect, rectKnown, placeRecord, database_));
    if (!place) (void)streetfiles::Fail(kNoRoom);
    return place;
}

// index_ is set only after a successful open, so a failed one is tried again at the next call.
bool AddressViewImpl::OpenIndex() {
    if (index_) return true;
    auto index = std::unique_ptr<StreetIndexTable>(new (std::nothrow) StreetIndexTable());
    if (!index) return streetfiles::Fail(kNoRoom);
    if (!index->Open(directory_ + L"CStreets")) return false;
    index_ = std::move(index);
    return true;
}

// Keeps the opened file in reader for later calls. The name is appended to directory_ as it is, so
// the directory must end with its separator.
bool AddressViewImpl::OpenList(std::unique_ptr<PagedDataFile>& reader, const wchar_t* name) {
    if (reader) return true;
    auto file = std::unique_ptr<PagedDataFile>(new (std::nothrow) PagedDataFile());
    if (!file) return streetfiles::Fail(kNoRoom);
    if (!file->Open(directory_ + name)) return false;
    reader = std::move(file);
    return true;
}

// Needs a successful OpenIndex first, since index_ is used without a test. A null street gives
// false.
bool AddressViewImpl::ReadStreetRecord(const AddressEntryPtr& street, uint32_t fields[3]) {
    return street && index_->ReadRecord(StreetKey(street), fields);
}

bool AddressViewImpl::GetStreetInPlace(AddressEntryPtr street, AddressEntryPtr city, std::vector<int32_t>& elements,
                                       bool& found) {
    found = false;
    elements.clear();
    if (!OpenIndex() || !OpenList(areaLists_, L"CStreetAreas.lst") || !OpenList(areaReps_, L"CStreetAreaReps.bin")) {
        return false;
    }
    uint32_t fields[StreetIndexTable::kFieldCount] = {};
    if (!ReadStreetRecord(street, fields)) return false;
    // Field 0 leads to the street's area list, and 0 means that it has none. An odd city id
    // carries an element, not an area, so it cannot be looked up there. Both are plain misses, not
    // failures.
    if (!city || fields[0] == 0 || (CityId(city) & 1u) != 0) return true;
    uint32_t representatives = 0;
    bool listed = false;
    // A hit yields the place in the second file where this area's representatives are stored.
    if (!FindInList(*areaLists_, fields[0], CityId(city) >> 1, representatives, listed)) return false;
    if (!listed) return true;
    std::vector<uint32_t> ids;
    if (!DecodeAreaRepresentatives(*areaReps_, representatives, ids)) return false;
    elements.assign(ids.begin(), ids.end());
    found = true;
    return true;
}

bool AddressViewImpl::GetHouseNumberPositions(AddressEntryPtr street, AddressEntryPtr city, uint32_t houseNumber,
                                              std::vector<StreetPositionResultPtr>& positions, bool& found) {
    found = false;
    if (!OpenIndex() || !OpenList(areaLists_, L"CStreetAreas.lst") || !OpenList(areaReps_, L"CStreetAreaReps.bin") ||
        !OpenList(houseNumbers_, L"CStreetHN.bin")) {
        return false;
    }
    uint32_t fields[StreetIndexTable::kFieldCount] = {};
    if (!ReadStreetRecord(street, fields)) return false;
    // A miss empties positions, whereas a failed read leaves the caller's positions as they were.
    const auto notFound = [&positions]() {
        positions.clear();
        return true;
    };
    if (!city || fields[0] == 0 || fields[2] == 0 || (CityId(city) & 1u) != 0) return notFound();
    const uint32_t area = CityId(city) >> 1;
    bool has = false;
    // The house number is checked for this area first, so a number that is absent there costs
    // neither the list search nor a group.
    if (!GroupHasHouseNumber(*houseNumbers_, fields[2], houseNumber, area, has)) return false;
    if (!has) return notFound();
    uint32_t representatives = 0;
    bool listed = false;
    if (!FindInList(*areaLists_, fields[0], area, representatives, listed)) return false;
    if (!listed) return notFound();
    std::vector<uint32_t> ids;
    if (!DecodeAreaRepresentatives(*areaReps_, representatives, ids)) return false;
    owner_.GetStreetElementFile().LoadArea(static_cast<int32_t>(area));
    StreetGroup group(owner_, street->Name(), std::vector<int32_t>(ids.begin(), ids.end()),
                      static_cast<int32_t>(area), kStreetGroupMode);
    std::vector<StreetPositionResultPtr> located;
    positions = std::move(group.LocateHouseNumber(located, HouseNumber{houseNumber, 0}, kAnySpan));
    found = true;
    return true;
}

bool AddressViewImpl::GetCrossingsInPlace(AddressEntryPtr street, AddressEntryPtr second, AddressEntryPtr city,
                                          std::vector<CrossingObject>& crossings, bool& found) {
    return FindCrossings(street, second, &city, crossings, found);
}

bool AddressViewImpl::GetCrossings(AddressEntryPtr street, AddressEntryPtr second,
                                   std::vector<CrossingObject>& crossings, bool& found) {
    return FindCrossings(street, second, nullptr, crossings, found);
}

// found tells that the two streets are listed as crossing; crossings can still be empty then, when
// no pair of elements shares an end point. After a failure, crossings may hold the points of pairs
// handled before it.
bool AddressViewImpl::FindCrossings(const AddressEntryPtr& street, const AddressEntryPtr& second,
                                    const AddressEntryPtr* city, std::vector<CrossingObject>& crossings,
                                    bool& found) {
    found = false;
    crossings.clear();
    if (!OpenIndex() || !OpenList(crossLists_, L"CStreetCross.lst") ||
        !OpenList(crossReps_, L"CStreetCrossReps.bin")) {
        return false;
    }
    uint32_t fields[StreetIndexTable::kFieldCount] = {};
    if (!second || !ReadStreetRecord(street, fields)) return false;
    // A street without a crossing list is a miss, while a null second street or an unreadable
    // record above is a failure.
    if (fields[1] == 0) return true;
    uint32_t pairsAt = 0;
    bool listed = false;
    if (!FindInList(*crossLists_, fields[1], StreetKey(second), pairsAt, listed)) return false;
    if (!listed) return true;
    if (!noAreaTable_) noAreaTable_ = std::unique_ptr<AreaRecordTable>(new (std::nothrow) AreaRecordTable());
    if (!areaSource_) areaSource_ = std::unique_ptr<MapDatabaseAreaSource>(new (std::nothrow) MapDatabaseAreaSource(database_));
    if (!noAreaTable_ || !areaSource_) return streetfiles::Fail(kNoRoom);
    std::vector<CrossingElementPair> pairs;
    const CrossingSources sources{*noAreaTable_, *areaSource_};
    // The pointer is null when GetCrossings calls; a null entry given to GetCrossingsInPlace is
    // treated the same way and takes the read without an area.
    const bool read = city != nullptr && *city
                          ? ReadCrossingElementsInArea(*crossReps_, sources, pairsAt, StreetKey(street),
                                                       StreetKey(second), CityId(*city) >> 1, pairs)
                          : ReadCrossingElements(*crossReps_, sources, pairsAt, StreetKey(street), StreetKey(second),
                                                 pairs);
    if (!read) return false;
    // Makes room for one point per pair. A pair can add two, so adding may still allocate later.
    if (!streetfiles::Reserve(crossings, pairs.size())) return streetfiles::Fail(kNoRoom);
    for (const CrossingElementPair& pair : pairs) {
        if (!AddPairCrossings(static_cast<int32_t>(pair.first), static_cast<int32_t>(pair.second), street->Name(),
                              second->Name(), crossings)) {
            return false;
        }
    }
    found = true;
    return true;
}

// Adds a crossing for each end point of element x that is also an end point of y; lines that meet
// elsewhere add none. A missing element or one without points is passed over with true, so that
// the other pairs are still handled.
bool AddressViewImpl::AddPairCrossings(int32_t x, int32_t y, const std::wstring& firstName,
                                       const std::wstring& secondName, std::vector<CrossingObject>& crossings) {
    const IMapElementPtr first = database_.GetElement(x);
    const IMapElementPtr other = database_.GetElement(y);
    if (!first || !other || first->GetPointCount() == 0 || other->GetPointCount() == 0) return true;
    std::wstring xText, yText;
    (void)ReadElementNameText(database_, x, xText);
    (void)ReadElementNameText(database_, y, yText);
    std::wstring u, v, w, a;
    const bool uFound = MatchBaseName(xText, firstName, u);
    (void)MatchBaseName(xText, secondName, v);
    (void)MatchBaseName(yText, firstName, w);
    const bool aFound = MatchBaseName(yText, secondName, a);
    // When x matches the first street and y the second, the crossing runs from x to y with the
    // text u|a. Otherwise it runs from y to x with the text w|v, so the part matched against the
    // first street's name stays in front.
    const bool forward = uFound && aFound;
    const int32_t from = forward ? x : y;
    const int32_t to = forward ? y : x;
    const std::wstring text = forward ? u + L"|" + a : w + L"|" + v;
    const GeoPoint ends[2] = {first->GetPoint(0), first->GetPoint(first->GetPointCount() - 1)};
    const GeoPoint otherFirst = other->GetPoint(0);
    const GeoPoint otherLast = other->GetPoint(other->GetPointCount() - 1);
    for (const GeoPoint& end : ends) {
        if (!SamePoint(end, otherFirst) && !SamePoint(end, otherLast)) continue;
        // Growing the vector can throw; the exception is turned into a false return like the other
        // failures.
        try {
            crossings.emplace_back(from, to, text, end);
        } catch (const std::bad_alloc&) {
            return streetfiles::Fail(kNoRoom);
        }
    }
    return true;
}
