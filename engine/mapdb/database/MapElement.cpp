/*
 * Answers queries about one map element by combining a duplicate of its shape, taken at
 * construction, with lookups in the database. Name, postal code and area id are fetched on first
 * request and then kept in the element. Display names and road numbers are both cut from the one
 * marker-separated name string. The junction tests compare attribute bits and end points with
 * those of other shapes at the same point. The map must stay open while an element is in use,
 * because many of the database operations called here take no lock.
 */
#include "engine/mapdb/database/MapElement.h"

#include <cstddef>
#include <initializer_list>

#include "engine/mapdb/adas/AdasInfo.h"
#include "engine/mapdb/adas/PoiDescription.h"
#include "engine/mapdb/database/ElementAttributes.h"
#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/database/ShapeDuplicate.h"
#include "engine/mapdb/fileset/FileMask.h"
#include "engine/mapdb/mapinfo/NameMarkers.h"
#include "engine/mapdb/names/NameFile.h"
#include "engine/mapdb/names/NamePart.h"
#include "engine/mapdb/overlay/IMapShape.h"
#include "engine/mapdb/overlay/IShapeIterator.h"
#include "engine/mapdb/timezone/TimeZoneInfoPtr.h"
#include "foundation/geo/GeoDistance.h"
#include "foundation/paths/NameRanking.h"
#include "foundation/threads/ReadWriteLock.h"
#include "platform/time/Clock.h"

namespace {

struct RoadPrefixes {
    uint16_t country;
    const wchar_t* first;
    const wchar_t* second;
};

// Preferred leading words of road numbers per country code; "" matches numbers without
// leading letters.
constexpr RoadPrefixes kRoadPrefixes[] = {
    {17, L"A", L"B"},   {6, L"E", L"N"},   {10, L"HWY", L"AUT"}, {19, L"", L""},   {12, L"", L""},
    {49, L"I", L"US"},  {4, L"A", L"S"},   {48, L"M", L"A"},     {62, L"A", L"C"}, {45, L"A", L""},
    {15, L"", L""},     {63, L"", L""},    {24, L"A", L"SS"},    {23, L"M", L"N"}, {1, L"A", L"SH"},
    {16, L"A", L"N"},   {28, L"A", L"N"},  {7, L"A", L"M"},      {26, L"A", L""},  {33, L"A", L"N"},
    {8, L"A", L""},     {32, L"A", L"N"},  {34, L"E", L""},      {9, L"A", L""},   {2, L"CG", L"CS"},
    {36, L"A", L"Ip"},  {11, L"D", L""},   {13, L"", L""},       {39, L"A", L"Ss"}, {21, L"M", L""},
    {25, L"A", L"P"},   {43, L"A", L"N"},  {27, L"A", L""},      {29, L"M", L""},  {44, L"E", L""},
    {35, L"A", L"S"},   {37, L"A", L"DN"}, {20, L"", L""},       {65, L"", L""},   {41, L"D", L""},
    {42, L"A", L"H"},
};

// Null for a country that is not in the table; GetRoadNumbers then keeps the numbers in the order
// of the name.
const RoadPrefixes* FindRoadPrefixes(uint16_t country) {
    for (const RoadPrefixes& entry : kRoadPrefixes) {
        if (entry.country == country) return &entry;
    }
    return nullptr;
}

bool IsSegmentEnd(wchar_t c, wchar_t route, wchar_t alternate, wchar_t base) {
    return c == route || c == alternate || c == base;
}

using SharedLockGuard = SharedLockScope;

bool HasBit(uint32_t group, int bit) { return (group >> bit & 1u) != 0; }

}  // namespace

// The element works on its own duplicate of the shape, so GetAttributes needs no further read from
// the database. The other methods dereference the database pointer unchecked, so it must not be
// null.
MapElement::MapElement(MapDatabase* database, const ElementShape& shape) : database_(database) {
    DuplicateShape(shape, shape_);
}

uint32_t MapElement::GetAttributes() const { return MakeElementAttributes(shape_.GetElementType().flags); }

// A leading '@' in name_ means that the name has not been looked up yet. The lookup replaces it; a
// failed lookup, or a result that itself starts with '@', leaves an empty name, so later calls do
// not ask again.
const wchar_t* MapElement::GetName() {
    if (!name_.empty() && name_[0] == L'@') {
        if (!database_->GetNames().GetNameWithAlternates(shape_.GetElementType().nameRef, name_)) name_.clear();
        if (!name_.empty() && name_[0] == L'@') name_.clear();
    }
    return name_.c_str();
}

// Uses the same '@' convention as GetName. The field is cleared before the lookup so that a
// failure is remembered as empty, and a found code is cut to 16 characters.
const wchar_t* MapElement::GetPostalCode() {
    if (!postalCode_.empty() && postalCode_[0] == L'@') {
        postalCode_.clear();
        std::wstring code;
        if (database_->GetElementPostalCode(GetId(), shape_.GetElementType(), code)) {
            postalCode_ = code.substr(0, 16);
        }
    }
    return postalCode_.c_str();
}

// 0 stands for not yet fetched, so an id of 0 from the database is asked for again on the next
// call.
int32_t MapElement::GetAreaId() {
    if (areaId_ == 0) areaId_ = database_->GetElementAreaId(GetId());
    return areaId_;
}

// -1 asks for the element's own area alone; for other types the database searches from that area.
std::vector<int32_t> MapElement::GetAreas(int areaType) {
    if (areaType == -1) return {GetAreaId()};
    return database_->GetAreasOfType(GetAreaId(), areaType);
}

bool MapElement::GetAreaNames(int areaType, std::vector<std::wstring>& out) {
    for (const int32_t id : GetAreas(areaType)) out.push_back(database_->GetAreaName(id));
    return !out.empty();
}

// Appends the leading name and its alternates, leaving out route numbers and base names. With / as
// route, + as alternate and = as base marker, "Main+High=Hi/E5" yields "Main" and "High".
bool MapElement::GetDisplayNames(std::vector<std::wstring>& out) {
    const std::wstring name = GetName();
    if (name.empty()) return false;
    const wchar_t route = NameMarkers::RouteName();
    const wchar_t alternate = NameMarkers::AlternateName();
    const wchar_t base = NameMarkers::BaseName();
    const size_t n = name.size();
    size_t pos = 0;
    bool take = true;
    // A name that opens with a route marker starts with a number, so segments are dropped until an
    // alternate marker turns take on again.
    if (name[0] == route) {
        take = false;
        pos = 1;
        if (pos < n && name[pos] == base) ++pos;
    } else if (name[0] == base) {
        pos = 1;
    }
    while (pos < n) {
        size_t end = pos + 1;
        while (end < n && !IsSegmentEnd(name[end], route, alternate, base)) ++end;
        if (take) out.push_back(name.substr(pos, end - pos));
        if (end >= n) break;
        const wchar_t marker = name[end];
        take = marker == alternate;
        pos = end + 1;
        // Skips a base marker that directly follows another marker. The scan for the segment end
        // starts one character later, so the marker would otherwise become the first character of
        // the text.
        if (marker != base && pos < n && name[pos] == base) ++pos;
    }
    return !out.empty();
}

bool MapElement::GetRoadNumbers(std::vector<std::wstring>& out) {
    const std::wstring name = GetName();
    const wchar_t route = NameMarkers::RouteName();
    const wchar_t alternate = NameMarkers::AlternateName();
    const wchar_t base = NameMarkers::BaseName();
    std::vector<std::wstring> numbers;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] != route) continue;
        size_t from = i + 1;
        if (from < name.size() && name[from] == base) ++from;
        size_t end = from;
        while (end < name.size() && !IsSegmentEnd(name[end], route, alternate, base)) ++end;
        numbers.push_back(name.substr(from, end - from));
        // Steps back so that ++i lands on the marker at end. With / as route marker, "/A1/B2"
        // gives end 3 for "A1", i becomes 2, and the next pass finds the second marker at 3.
        i = end - 1;
    }
    if (numbers.empty()) return false;
    if (const RoadPrefixes* prefixes = FindRoadPrefixes(GetCountryCode())) {
        SortNamesByLeadingWord(numbers, prefixes->first, prefixes->second);
    }
    out.insert(out.end(), numbers.begin(), numbers.end());
    return true;
}

// The name reference comes from a fresh ReadElementType, not from the duplicated shape. True only
// if at least one part was appended.
bool MapElement::GetAllNames(std::vector<std::wstring>& out) {
    const ElementType type = database_->ReadElementType(GetId());
    std::list<NamePart> parts;
    if (!database_->GetNames().GetNameParts(type.nameRef, parts, true, true)) return false;
    bool any = false;
    for (const NamePart& part : parts) {
        out.push_back(part.text);
        any = true;
    }
    return any;
}

bool MapElement::QueryNameParts(std::list<NamePart>& out, bool selective, bool baseOnly) {
    return database_->GetNames().GetNameParts(database_->ReadElementType(GetId()).nameRef, out, selective, baseOnly);
}

bool MapElement::GetSignposts(std::list<SignpostEntry>& out) { return database_->GetSignposts(GetId(), out); }

bool MapElement::GetLaneConnectivity(std::vector<LaneConnectivityRecordPtr>& out) {
    return database_->GetLaneConnectivity(GetId(), out);
}

bool MapElement::GetTimeZone(TimeZoneInfoPtr& out) {
    if ((database_->GetFileMask() & filemask::kTimeZones) == 0) return false;
    // Tries the area types in the given order and stops at the first area with a time zone record,
    // so the order of the list is the priority.
    const auto lookUp = [this](std::initializer_list<int> types, TimeZoneInfoPtr& found) {
        for (const int type : types) {
            for (const int32_t id : GetAreas(type)) {
                if (id != -1 && database_->GetTimeZoneInfo(id, found)) return true;
            }
        }
        return false;
    };
    if (!lookUp({8, 10}, out)) return false;
    // A subdivided zone is refined through types 3, 2 and 20. The separate variable keeps the
    // coarser zone in out when none of them has a record.
    if (out.IsSubdivided()) {
        TimeZoneInfoPtr finer;
        if (lookUp({3, 2, 20}, finer)) out = finer;
    }
    return true;
}

// The database operation itself takes no lock, so the shared lock is held here for the whole
// lookup.
bool MapElement::GetEntryPoints(std::vector<std::pair<int32_t, int32_t>>& out) {
    SharedLockGuard guard(database_->GetLock());
    return database_->GetEntryPoints(GetId(), out);
}

bool MapElement::GetPoints(std::vector<GeoPoint>& out) {
    out.clear();
    const int count = GetPointCount();
    for (int i = 0; i < count; ++i) out.push_back(GetPoint(i));
    return !out.empty();
}

// Adds the flat distances between consecutive points: three points give two legs, a single point
// gives 0.
double MapElement::GetLength() {
    std::vector<GeoPoint> points;
    if (!GetPoints(points)) return 0.0;
    double length = 0.0;
    for (size_t i = 1; i < points.size(); ++i) length += GeoDistanceFlat(points[i - 1], points[i].x, points[i].y);
    return length;
}

bool MapElement::GetHouseNumbers(HouseNumberRecord& out, uint32_t maxSpan) {
    // Tested before locking, so a map without this file returns at once.
    if ((database_->GetFileMask() & filemask::kHouseNumbers) == 0) return false;
    SharedLockGuard guard(database_->GetLock());
    return database_->GetHouseNumbers(GetId(), out, maxSpan);
}

AdasInfoPtr MapElement::GetAdasInfo() { return database_->GetAdasInfo(GetId()); }

PoiDescriptionPtr MapElement::GetPoiDescription() { return database_->GetPoiDescription(GetId()); }

uint16_t MapElement::GetCountryCode() { return database_->GetCountryCode(GetId()); }

uint16_t MapElement::GetStateNumber() { return database_->GetElementStateNumber(GetId()); }

bool MapElement::IsJunctionOfKindA(int32_t otherId) { return IsJunction(otherId, 12); }
bool MapElement::IsJunctionOfKindB(int32_t otherId) { return IsJunction(otherId, 16); }
bool MapElement::IsJunctionOfKindC(int32_t otherId) { return IsJunction(otherId, 20); }

// groupShift picks four attribute bits; 12, for example, selects bits 12 to 15. In the counting
// loop below, bits 0 and 2 of the group go with a shape's first point, bits 1 and 3 with its last.
// The cheap bit tests come before the shape lookup and the search.
bool MapElement::IsJunction(int32_t otherId, int groupShift) {
    const uint32_t own = GetAttributes() >> groupShift & 0xFu;
    if (!HasBit(own, 0) && !HasBit(own, 1)) return false;
    if (otherId == 0 || otherId == -1) return false;
    const IMapShapePtr other = database_->GetShape(otherId);
    // Both shapes need at least one point, because their ends are read below at index 0 and count
    // - 1.
    if (other == nullptr || other->GetPointCount() < 1 || shape_.GetPointCount() < 1) return false;
    const uint32_t otherGroup = MakeElementAttributes(other->GetAttributeWord()) >> groupShift & 0xFu;
    if (!HasBit(otherGroup, 2) && !HasBit(otherGroup, 3)) return false;

    const GeoPointMicro ownFirst = shape_.GetPoints()[0];
    const GeoPointMicro ownLast = shape_.GetPoints()[shape_.GetPointCount() - 1];
    const GeoPointMicro otherFirst = *other->GetPoint(0);
    const GeoPointMicro otherLast = *other->GetPoint(other->GetPointCount() - 1);
    if (otherFirst != ownFirst && otherLast != ownFirst && otherFirst != ownLast && otherLast != ownLast) return false;
    // The check above guarantees that one pair of ends matches, so the default covers the
    // remaining case, last to last. For an own shape from P to Q and another from S to Q, no
    // branch applies and shared stays Q.
    GeoPointMicro shared = otherLast;
    if (otherFirst == ownFirst) {
        shared = otherFirst;
    } else if (otherLast == ownFirst) {
        shared = otherLast;
    } else if (otherFirst == ownLast) {
        shared = otherFirst;
    }
    const bool first = shared == otherFirst;
    if (!HasBit(own, first ? 0 : 1) || !HasBit(own, first ? 2 : 3)) return false;

    const GeoPoint p = shared.ToGeoPoint();
    // The rectangle is shrunk to the shared point, and the equal limits 0 and 0 admit every code.
    const IShapeIteratorPtr shapes = database_->GetShapes(GeoRect{p.x, p.y, p.x, p.y}, 0, 0);
    if (shapes == nullptr) return false;
    int count = 0;
    for (bool more = shapes->IsValid(); more; more = shapes->Next()) {
        if (shapes->GetShapeClass() != 1) continue;
        const IMapShapePtr shape = database_->GetShape(shapes->GetElementId());
        if (shape == nullptr || shape->GetPointCount() < 1) continue;
        const uint32_t group = MakeElementAttributes(shape->GetAttributeWord()) >> groupShift & 0xFu;
        // Each matching end counts separately, so a shape that starts and ends at the shared point
        // can add two.
        if (*shape->GetPoint(0) == shared && (HasBit(group, 0) || HasBit(group, 2))) ++count;
        if (*shape->GetPoint(shape->GetPointCount() - 1) == shared && (HasBit(group, 1) || HasBit(group, 3))) ++count;
    }
    // Exactly three marked ends must meet at the point; a fourth makes the answer false.
    return count == 3;
}
