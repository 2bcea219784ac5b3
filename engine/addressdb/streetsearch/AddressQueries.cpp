/*
 * Runs street searches in two stages: a plan with the query and its side effects is worked out
 * first, then MakeCursor or MakeGroupCursor applies the plan and builds the cursor. The search
 * methods take the database's lock shared, empty the caller's letter set and return null when no
 * plan comes out, so a refused search leaves the last query kind and the street element file as
 * they were. Lookups by id skip the plans and build the street or group object directly. The
 * filter methods pass the typed text to the name filters together with the current match settings.
 */
#include "engine/addressdb/streetsearch/AddressQueries.h"

#include <algorithm>
#include <new>

#include "engine/addressdb/database/AddressDatabaseImpl.h"
#include "engine/addressdb/overmap/OvermapDrawer.h"
#include "engine/addressdb/places/PlaceIndex.h"
#include "engine/addressdb/streetresults/Street.h"
#include "engine/addressdb/streetresults/StreetGroup.h"
#include "engine/addressdb/streetsearch/ElementStreetCursor.h"
#include "engine/addressdb/streetsearch/StreetCandidateLookup.h"
#include "engine/addressdb/streetsearch/StreetCursor.h"
#include "engine/addressdb/streetsearch/StreetGroupCursor.h"
#include "engine/addressdb/streetsearch/StreetQueryMatchState.h"
#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/namematch/NextLetterSet.h"
#include "foundation/geo/GeoOffset.h"
#include "foundation/geo/GeoRectMicro.h"
#include "foundation/threads/ReadWriteLock.h"

namespace {

// A postal area of one point still gets a rectangle to search in.
constexpr float kPointAreaMargin = 0.001f;

// A null text counts as an empty one, since building a std::wstring from a null pointer is
// undefined behaviour.
const wchar_t* TextOrEmpty(const wchar_t* text) { return text != nullptr ? text : L""; }

void ClearSet(NextLetterSet* set) {
    if (set != nullptr) set->Clear();
}

// The route's points: all of the first item, then every later item from its second point
// on (an item's first point repeats the previous item's last).
std::vector<GeoPoint> RoutePolyline(IRouteIterator& route) {
    std::vector<GeoPoint> points;
    const RouteIteratorPtr walk = route.CreateIterator();
    if (walk == nullptr) return points;
    bool first = true;
    while (walk->IsValid()) {
        const std::vector<GeoPoint>& item = walk->Current()->polyline;
        // The empty test matters because begin() + 1 would step past the end of an empty item.
        // Items A-B and B-C give the points A, B, C, with the shared B taken once.
        points.insert(points.end(), item.begin() + (first || item.empty() ? 0 : 1), item.end());
        first = false;
        if (!walk->Next()) break;
    }
    return points;
}

}  // namespace

AddressQueries::AddressQueries(AddressDatabaseImpl& database) : database_(database) {}

// Takes the lock exclusively because searches copy settings_ into their queries while holding it
// shared. Without that, a search could pick up a mix of old and new values.
void AddressQueries::SetQuerySettings(const QuerySettings& settings) {
    database_.GetLock().LockExclusive(platform::kInfinite);
    settings_ = settings;
    database_.GetLock().UnlockExclusive();
}

// Yields one of two values, 15 with street files available and 14 without. The lower one only has
// to be below kStreetFileVersion, which is what MakeCursor and MakeGroupCursor test.
int AddressQueries::GetMapDataVersion() {
    return database_.GetAvailability().bytes[AddressAvailability::kStreets] != 0 ? kStreetFileVersion
                                                                                  : kStreetFileVersion - 1;
}

// Reads settings_ without locking, so the caller must already hold the database's lock, as the
// four filter methods do.
StreetNameFilters::Matching AddressQueries::CurrentMatching() const {
    return {settings_.matchMode, settings_.MatcherFlag()};
}

// Fills the fields common to the searches; the callers add those of their own kind afterwards. The
// settings are copied here under the caller's shared lock, so the query carries one consistent
// set.
StreetQuery AddressQueries::BaseQuery(int32_t kind, const GeoRect& rect, int32_t extended, const wchar_t* name) const {
    StreetQuery q;
    q.kind = kind;
    q.rect = rect.ToMicroDegrees();
    q.extended = extended;
    q.settings = settings_;
    q.name = TextOrEmpty(name);
    return q;
}

// Leaves the plan's other fields at their defaults: last query kind 0, and a reset of the street
// element file.
AddressQueries::Plan AddressQueries::PlanRect(const GeoRect& rect, int32_t extended, const wchar_t* name) const {
    return {BaseQuery(StreetQuery::kRect, rect, extended, name)};
}

// The query keeps the centre and radius besides the rectangle, because the corners of a rectangle
// around a circle lie farther away than the radius.
std::optional<AddressQueries::Plan> AddressQueries::PlanAround(const GeoPoint& point, int32_t radius, int32_t extended,
                                                              const wchar_t* name) const {
    if (radius <= 0) return std::nullopt;
    Plan plan{BaseQuery(StreetQuery::kAround, GeoRectAround(point, radius), extended, name)};
    plan.query.centre = point;
    plan.query.radius = radius;
    return plan;
}

std::optional<AddressQueries::Plan> AddressQueries::PlanArea(int32_t area, int32_t extended,
                                                            const wchar_t* name) const {
    const GeoRect rect = database_.GetMapDatabase().GetAreaRect(area);
    // An all-zero rectangle ends the search here, before anything has been recorded or loaded.
    if (rect.IsZero()) return std::nullopt;
    Plan plan{BaseQuery(StreetQuery::kArea, rect, extended, name)};
    plan.query.subArea = area;
    // A set areaKindFlag forces the kind to 0; otherwise 1 stands for a search in one area.
    plan.lastKind = settings_.areaKindFlag != 0 ? 0 : 1;
    plan.file = Plan::FileArea::kLoad;
    plan.fileArea = area;
    return plan;
}

// The value of subArea picks the kind of query: -1 and -2 cover the whole postal code, another
// value only that part. With areaKindFlag at 0, subArea 7 gives last query kind 3 and subArea -1
// gives 2; with the flag set, both give 0.
AddressQueries::Plan AddressQueries::PlanPostalArea(uint16_t number, const wchar_t* postalCode, int32_t subArea,
                                                    int32_t extended, const wchar_t* name) const {
    const std::wstring code = TextOrEmpty(postalCode);
    GeoRect rect = database_.GetCityArea(number, code, subArea);
    // A rectangle that is flat in just one direction fails this test too, and the margin is then
    // applied to both axes.
    if (!(rect.x1 > rect.x0 && rect.y1 > rect.y0)) rect.Inflate(kPointAreaMargin, kPointAreaMargin);
    const bool allSubAreas = subArea == -1 || subArea == -2;
    Plan plan{BaseQuery(allSubAreas ? StreetQuery::kPostalArea : StreetQuery::kPostalSubArea, rect, extended, name)};
    plan.query.postalCode = code;
    plan.query.subArea = subArea;
    plan.lastKind = settings_.areaKindFlag != 0 ? 0 : (allSubAreas ? 2 : 3);
    // Only a group search in a single sub-area loads that area into the street element file. With
    // subArea 7, extended 1 loads area 7, while extended 0 stays with the default and resets the
    // file.
    if (extended != 0 && !allSubAreas) {
        plan.file = Plan::FileArea::kLoad;
        plan.fileArea = subArea;
    }
    return plan;
}

// Callers hold the database's lock only shared, so several searches can be in here at once. That
// is why the kind is atomic and the file has a mutex of its own.
void AddressQueries::Apply(const Plan& plan) {
    lastQueryKind_.store(plan.lastKind, std::memory_order_relaxed);
    // A plan that keeps the file's area returns before the mutex, so it does not wait for another
    // search's LoadArea.
    if (plan.file == Plan::FileArea::kKeep) return;
    std::lock_guard<std::mutex> guard(fileLock_);
    StreetElementFile& file = database_.GetStreetElementFile();
    if (plan.file == Plan::FileArea::kReset) {
        file.Reset();
    } else {
        file.LoadArea(plan.fileArea);
    }
}

// Global POI searches get a StreetCursor on any data version, the others only from version 15 on.
// Apply comes first because ElementStreetCursor already looks for its first street in its
// constructor and gives it the database's last query kind as mode. A failed allocation results in
// a null pointer instead of an exception.
StreetCursorPtr AddressQueries::MakeCursor(const Plan& plan, NextLetterSet* nextChars) {
    Apply(plan);
    if (plan.query.kind != StreetQuery::kGlobalPois && GetMapDataVersion() < kStreetFileVersion) {
        // The element cursor walks elements, not names: the keyboard's letters come from the
        // candidates of the same query.
        if (nextChars != nullptr) {
            const StreetCandidateSetPtr candidates = StreetCandidateLookup::Run(database_, plan.query);
            // Without candidates the set stays empty, as the caller cleared it, and the element
            // cursor is built all the same.
            if (candidates != nullptr) {
                StreetQueryMatchState(plan.query, nullptr).CollectNextChars(candidates->entries, *nextChars);
            }
        }
        return StreetCursorPtr(new (std::nothrow) ElementStreetCursor(database_, plan.query));
    }
    return StreetCursorPtr(new (std::nothrow) StreetCursor(database_, plan.query, nullptr, nextChars));
}

// The version is tested after Apply, so a group search on a version 14 map returns null but has
// still recorded its kind and set the file's area. Groups have no element-based cursor to fall
// back on.
StreetGroupCursorPtr AddressQueries::MakeGroupCursor(const Plan& plan, NextLetterSet* nextChars) {
    Apply(plan);
    if (GetMapDataVersion() < kStreetFileVersion) return nullptr;
    return StreetGroupCursorPtr(new (std::nothrow) StreetGroupCursor(database_, plan.query, nullptr, nextChars));
}

StreetCursorPtr AddressQueries::FindStreetsInRect(const GeoRect& rect, const wchar_t* name, NextLetterSet* nextChars) {
    SharedLockScope lock(database_.GetLock());
    ClearSet(nextChars);
    return MakeCursor(PlanRect(rect, 0, name), nextChars);
}

StreetCursorPtr AddressQueries::FindStreetsAround(const GeoPoint& point, int32_t radiusMetres, const wchar_t* name,
                                                  NextLetterSet* nextChars) {
    SharedLockScope lock(database_.GetLock());
    // Cleared before the radius is checked, so a refused search does not leave the caller with the
    // letters of an earlier one.
    ClearSet(nextChars);
    const std::optional<Plan> plan = PlanAround(point, radiusMetres, 0, name);
    return plan ? MakeCursor(*plan, nextChars) : nullptr;
}

StreetCursorPtr AddressQueries::FindStreetsAlongRoute(const RouteIteratorPtr& route, int32_t widthMetres,
                                                      const wchar_t* name, NextLetterSet* nextChars) {
    SharedLockScope lock(database_.GetLock());
    ClearSet(nextChars);
    if (route == nullptr || widthMetres <= 0) return nullptr;
    std::vector<GeoPoint> polyline = RoutePolyline(*route);
    if (polyline.empty()) return nullptr;
    // The box of every point, not only of the first and the last: a route may bend back.
    GeoRect box{polyline[0].x, polyline[0].y, polyline[0].x, polyline[0].y};
    for (const GeoPoint& p : polyline) box.Extend(p);
    // Only the outer corners of the two rectangles are used: the first widens the box towards
    // smaller x and y, the second towards larger ones. Streets beside the outermost route points
    // thus stay inside the search rectangle.
    const GeoRect low = GeoRectAround({box.x0, box.y0}, widthMetres);
    const GeoRect high = GeoRectAround({box.x1, box.y1}, widthMetres);
    Plan plan{BaseQuery(StreetQuery::kCorridor, GeoRect{low.x0, low.y0, high.x1, high.y1}, 0, name)};
    // The move empties the local vector, so it has to come after the box, which is computed from
    // these points.
    plan.query.polyline = std::move(polyline);
    plan.query.corridorWidth = widthMetres;
    return MakeCursor(plan, nextChars);
}

StreetCursorPtr AddressQueries::FindStreetsInArea(int32_t area, const wchar_t* name, NextLetterSet* nextChars) {
    SharedLockScope lock(database_.GetLock());
    ClearSet(nextChars);
    const std::optional<Plan> plan = PlanArea(area, 0, name);
    return plan ? MakeCursor(*plan, nextChars) : nullptr;
}

StreetCursorPtr AddressQueries::FindStreetsInPostalArea(uint16_t number, const wchar_t* postalCode, int32_t subArea,
                                                        const wchar_t* name, NextLetterSet* nextChars) {
    SharedLockScope lock(database_.GetLock());
    ClearSet(nextChars);
    return MakeCursor(PlanPostalArea(number, postalCode, subArea, 0, name), nextChars);
}

// Searches by code and not by place, so the rectangle stays empty and the street element file
// keeps its area. A group without codes returns null before the plan is applied; otherwise the
// last query kind becomes 0.
StreetCursorPtr AddressQueries::FindGlobalPois(const wchar_t* name, uint16_t groupCode, NextLetterSet* nextChars) {
    SharedLockScope lock(database_.GetLock());
    ClearSet(nextChars);
    if (!StreetCandidateLookup::HasGlobalPoiCodes(database_.GetPlaceIndex().GetGlobalPois().File(), groupCode)) {
        return nullptr;
    }
    Plan plan{BaseQuery(StreetQuery::kGlobalPois, GeoRect{}, 0, name)};
    plan.query.poiCode = groupCode;
    plan.query.poiValue = settings_.poiValue;
    plan.file = Plan::FileArea::kKeep;
    return MakeCursor(plan, nextChars);
}

StreetGroupCursorPtr AddressQueries::FindGroupsInPostalArea(uint16_t number, const wchar_t* postalCode,
                                                            int32_t subArea, const wchar_t* name,
                                                            NextLetterSet* nextChars) {
    SharedLockScope lock(database_.GetLock());
    ClearSet(nextChars);
    // The 1 marks a group search, which is also what makes PlanPostalArea load a single sub-area
    // into the street element file.
    return MakeGroupCursor(PlanPostalArea(number, postalCode, subArea, 1, name), nextChars);
}

StreetGroupCursorPtr AddressQueries::FindGroupsInArea(int32_t area, const wchar_t* name, NextLetterSet* nextChars) {
    SharedLockScope lock(database_.GetLock());
    ClearSet(nextChars);
    const std::optional<Plan> plan = PlanArea(area, 1, name);
    return plan ? MakeGroupCursor(*plan, nextChars) : nullptr;
}

StreetGroupCursorPtr AddressQueries::FindGroupsAround(const GeoPoint& point, int32_t radiusMetres, const wchar_t* name,
                                                      NextLetterSet* nextChars) {
    SharedLockScope lock(database_.GetLock());
    ClearSet(nextChars);
    const std::optional<Plan> plan = PlanAround(point, radiusMetres, 1, name);
    return plan ? MakeGroupCursor(*plan, nextChars) : nullptr;
}

StreetGroupCursorPtr AddressQueries::FindGroupsInRect(const GeoRect& rect, const wchar_t* name,
                                                      NextLetterSet* nextChars) {
    SharedLockScope lock(database_.GetLock());
    ClearSet(nextChars);
    return MakeGroupCursor(PlanRect(rect, 1, name), nextChars);
}

// Takes no lock itself; the caller must hold the database's lock, as GetGlobalPoiCodes does.
std::set<uint16_t> AddressQueries::GlobalPoiCodesUnlocked(uint16_t groupCode) {
    return StreetCandidateLookup::GlobalPoiCodes(database_.GetPlaceIndex().GetGlobalPois().File(), groupCode);
}

std::set<uint16_t> AddressQueries::GetGlobalPoiCodes(uint16_t groupCode) {
    SharedLockScope lock(database_.GetLock());
    return GlobalPoiCodesUnlocked(groupCode);
}

PlaceObjectPtr AddressQueries::GetElementPlace(int32_t elementId, int32_t language) {
    SharedLockScope lock(database_.GetLock());
    return database_.GetPlaceIndex().GetElementPlace(elementId, language, database_.GetMapDatabase());
}

// The id is compared as a signed number, so 0xFFFFFFFF counts as -1 and is refused like 0. Overmap
// ids are answered by the drawer; when there is no drawer, such an id is handled like that of an
// ordinary street.
StreetPtr AddressQueries::GetStreetById(uint32_t streetId, int32_t nameKind, int32_t b) {
    SharedLockScope lock(database_.GetLock());
    const auto id = static_cast<int32_t>(streetId);
    if (id == 0 || id == -1) return nullptr;
    OvermapDrawer* drawer = database_.GetOvermapDrawer();
    if (drawer != nullptr && OvermapDrawer::IsOvermapId(id)) return drawer->GetOvermapStreet(id);
    // Bit 0 of the mode tells whether b was given: 5 passes mode 1, -1 passes mode 0.
    return StreetPtr(new (std::nothrow) Street(database_, streetId, nameKind, b, b != -1 ? 1u : 0u));
}

// Unlike GetStreetById, this hands the caller's name to the new street. For an overmap id the
// name, nameKind and b are not used.
StreetPtr AddressQueries::GetStreet(int32_t elementId, const wchar_t* name, int32_t nameKind, int32_t b) {
    SharedLockScope lock(database_.GetLock());
    if (elementId == 0 || elementId == -1) return nullptr;
    OvermapDrawer* drawer = database_.GetOvermapDrawer();
    if (drawer != nullptr && OvermapDrawer::IsOvermapId(elementId)) return drawer->GetOvermapStreet(elementId);
    return StreetPtr(new (std::nothrow) Street(database_, elementId, name, nameKind, b, b != -1 ? 1u : 0u));
}

StreetGroupPtr AddressQueries::GetStreetGroupByName(const std::vector<int32_t>& ids, const wchar_t* name,
                                                    const wchar_t* secondName, int32_t b) {
    SharedLockScope lock(database_.GetLock());
    if (ids.empty()) return nullptr;
    const std::wstring second = TextOrEmpty(secondName);
    // Bit 0 stands for a given b, bit 1 for a second name. With b = 7 and a second name the mode
    // is 3, with b = -1 and a second name 2, and with neither 0.
    const uint32_t mode = (b != -1 ? 1u : 0u) | (second.empty() ? 0u : 2u);
    return StreetGroupPtr(new (std::nothrow) StreetGroup(database_, TextOrEmpty(name), ids, second, b, mode));
}

// There is no second name here, so the mode is only ever 0 or 1.
StreetGroupPtr AddressQueries::GetStreetGroup(const std::vector<int32_t>& ids, const wchar_t* name, int32_t b) {
    SharedLockScope lock(database_.GetLock());
    if (ids.empty()) return nullptr;
    return StreetGroupPtr(new (std::nothrow) StreetGroup(database_, TextOrEmpty(name), ids, b, b != -1 ? 1u : 0u));
}

// CurrentMatching copies the match settings under the lock taken here, so one run uses the same
// settings throughout. A null street gives an empty list, with the letter set already cleared.
std::vector<CrossingObjectPtr> AddressQueries::FilterCrossings(const wchar_t* text, IStreet* street,
                                                               NextLetterSet* nextChars) {
    SharedLockScope lock(database_.GetLock());
    ClearSet(nextChars);
    if (street == nullptr) return {};
    return filters_.FilterCrossings(text, *street, CurrentMatching(), nextChars);
}

std::vector<std::wstring> AddressQueries::FilterHouseNumbers(const wchar_t* text, IStreet* street,
                                                             NextLetterSet* nextChars) {
    SharedLockScope lock(database_.GetLock());
    ClearSet(nextChars);
    if (street == nullptr) return {};
    return filters_.FilterHouseNumbers(text, *street, CurrentMatching(), nextChars);
}

// Follows the same steps as FilterCrossings; passing an IStreetGroup selects the filter's overload
// for groups.
std::vector<CrossingObjectPtr> AddressQueries::FilterGroupCrossings(const wchar_t* text, IStreetGroup* group,
                                                                    NextLetterSet* nextChars) {
    SharedLockScope lock(database_.GetLock());
    ClearSet(nextChars);
    if (group == nullptr) return {};
    return filters_.FilterCrossings(text, *group, CurrentMatching(), nextChars);
}

// A null group gives an empty list and an empty letter set, the same as a null street does in
// FilterHouseNumbers.
std::vector<std::wstring> AddressQueries::FilterGroupHouseNumbers(const wchar_t* text, IStreetGroup* group,
                                                                  NextLetterSet* nextChars) {
    SharedLockScope lock(database_.GetLock());
    ClearSet(nextChars);
    if (group == nullptr) return {};
    return filters_.FilterHouseNumbers(text, *group, CurrentMatching(), nextChars);
}
