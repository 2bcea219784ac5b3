// The POI queries of the destination dialogs' POI searches over the opened map: the map's
// POI search around a point, in a place's area and over the whole map, each run under the
// filter last set, with the POIs' objects and areas read from their map elements.
#include <algorithm>
#include <cmath>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/addressdb/database/AddressDatabaseImpl.h"
#include "engine/mapdb/areas/AreaId.h"
#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/namematch/NameFilter.h"
#include "engine/mapdb/namematch/NextLetterSet.h"
#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/mapdb/poisearch/PoiQuery.h"
#include "engine/mapdb/poisearch/PoiResultList.h"
#include "engine/mapdb/poisearch/PoiSearch.h"
#include "foundation/threads/ReadWriteLock.h"
#include "platform/text/TextConvert.h"
#include "search/address/AddressRecordSource.h"

namespace {

constexpr int32_t kLargestCode = 0xFFFF;
// A category range up to this many codes is listed beside the category's own codes.
constexpr int32_t kLongestListedRange = 4096;
constexpr double kMetresPerDegree = 111200.0;
constexpr double kDegreesToRadians = 3.14159265358979323846 / 180.0;

PoiCategory CategoryOf(const PoiFilterRecord& filter) {
    PoiCategory category;
    const bool range = filter.firstType >= 0 && filter.lastType >= filter.firstType && filter.lastType <= kLargestCode;
    for (const int32_t type : filter.types) {
        if (type >= 0 && type <= kLargestCode) category.codes.push_back(static_cast<uint16_t>(type));
    }
    if (range && (category.codes.empty() ? false : filter.lastType - filter.firstType < kLongestListedRange)) {
        for (int32_t type = filter.firstType; type <= filter.lastType; ++type) {
            category.codes.push_back(static_cast<uint16_t>(type));
        }
    } else if (range) {
        category.lowestCode = filter.firstType;
        category.endCode = filter.lastType + 1;
    }
    std::sort(category.codes.begin(), category.codes.end());
    category.codes.erase(std::unique(category.codes.begin(), category.codes.end()), category.codes.end());
    category.sortByDistance = filter.aroundFlag;
    return category;
}

// The rectangle that holds the circle of radius metres around the point.
GeoRect AroundPoint(GeoPoint point, int32_t radius) {
    const double dy = std::max(radius, 0) / kMetresPerDegree;
    const double cosine = std::cos(point.y * kDegreesToRadians);
    const double dx = cosine > 0.01 ? dy / cosine : 180.0;
    return GeoRect{static_cast<float>(point.x - dx), static_cast<float>(point.y - dy), static_cast<float>(point.x + dx),
                   static_cast<float>(point.y + dy)};
}

// The result list's names hold the low byte of each character.
std::wstring WidenedName(const char* name) {
    std::wstring out;
    for (const char* at = name; at != nullptr && *at != 0; ++at) out.push_back(static_cast<unsigned char>(*at));
    return out;
}

}  // namespace

void AddressRecordSource::SetPoiFilter(const PoiFilterRecord& filter) {
    // A search sets the filter and runs its query on one thread; another thread's search
    // keeps its own.
    std::lock_guard guard(poiLock_);
    poiFilters_[std::this_thread::get_id()] = filter;
}

PoiQueryPtr AddressRecordSource::RunPoiQuery(PoiQuery query, const std::wstring& text, ByteBitSet* next) {
    if (next != nullptr) next->Clear();
    AddressDatabaseImpl* db = Open();
    if (db == nullptr) return nullptr;
    // The map's POI search keeps its results in the database: one query at a time.
    std::lock_guard guard(poiLock_);
    const PoiFilterRecord& poiFilter = poiFilters_[std::this_thread::get_id()];
    query.category = CategoryOf(poiFilter);
    query.matchMode = poiFilter.nameMode;
    query.name = text;
    std::vector<PoiEntryPtr> entries;
    const bool ran = [&] {
        SharedLockScope shared(db->GetLock());
        if (!db->IsOpen()) return false;
        if (query.area == GeoRectMicro{}) query.area = db->GetMapDatabase().GetBounds().ToMicroDegrees();
        PoiSearch::Run(*db, query);
        const NameFilter filter(text.c_str(), poiFilter.nameMode);
        for (const PoiResult& result : db->GetPoiResults().Results()) {
            if (result.overmap != nullptr) continue;
            std::wstring name = WidenedName(result.name);
            // Gathers the characters that may follow the text.
            if (next != nullptr) (void)filter.ScoreBytes(platform::WideToCp1252(name), next, nullptr);
            entries.push_back(std::make_shared<const PoiEntryRecord>(
                PoiEntryRecord{std::move(name), result.id, 0, 0, result.code}));
        }
        return true;
    }();
    return ran ? std::make_shared<PoiEntryList>(std::move(entries)) : nullptr;
}

PoiQueryPtr AddressRecordSource::QueryPlacePois(int32_t placePoiId, const std::wstring& text, ByteBitSet* next) {
    AddressDatabaseImpl* db = Open();
    if (db == nullptr) return nullptr;
    PoiQuery query;
    query.kind = PoiQuery::kInAdminArea;
    query.areaId = db->GetMapDatabase().GetElementAreaId(placePoiId);
    if (!IsValidAreaId(query.areaId)) return std::make_shared<PoiEntryList>(std::vector<PoiEntryPtr>());
    return RunPoiQuery(std::move(query), text, next);
}

PoiQueryPtr AddressRecordSource::QueryPoisAround(GeoPoint point, int32_t radius, const std::wstring& text,
                                                 ByteBitSet* next) {
    PoiQuery query;
    query.kind = PoiQuery::kPointsInRadius;
    query.centre = point;
    query.radius = radius;
    query.area = AroundPoint(point, radius).ToMicroDegrees();
    return RunPoiQuery(std::move(query), text, next);
}

PoiQueryPtr AddressRecordSource::QueryCountryPois(int32_t /*countryId*/, const std::wstring& text, ByteBitSet* next) {
    // The map is one country: its whole rectangle.
    PoiQuery query;
    query.kind = PoiQuery::kAllInArea;
    return RunPoiQuery(std::move(query), text, next);
}

AreaObjectRecordPtr AddressRecordSource::GetPoiObject(int32_t areaId) {
    AddressDatabaseImpl* db = Open();
    if (db == nullptr || !IsValidAreaId(areaId)) return nullptr;
    MapDatabase& map = db->GetMapDatabase();
    const IMapElementPtr element = map.GetElement(areaId);
    if (!element) return nullptr;
    auto record = std::make_shared<AreaObjectRecord>();
    const AreaId area = map.GetElementAreaId(areaId);
    record->placeId = IsValidAreaId(area) && map.HasAreaDatabase() ? map.GetStateNumber(area) : 0;
    record->countryNumber = element->GetCountryCode();
    record->hasPosition = element->GetPointCount() > 0;
    if (record->hasPosition) record->position = element->GetPoint(0);
    return record;
}

std::vector<int32_t> AddressRecordSource::GetPoiAreaIds(const PoiEntryRecord& poi, int level) {
    const IMapElementPtr element = IsValidAreaId(poi.AreaId()) ? GetMapObject(poi.AreaId()) : nullptr;
    return element ? element->GetAreas(level) : std::vector<int32_t>();
}
