#pragma once
// What the point-of-interest and entry searches share: the category they filter by, the
// filter record, the walk over a query that skips what they do not take, and the results
// they make.
#include <cstdint>
#include <functional>

#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/SearchBase.h"
#include "search/address/PoiQueries.h"

class AddressRecordLink;
class NameFilter;

inline constexpr int kPlaceResultKind = 6;
inline constexpr int kStreetResultKind = 5;
inline constexpr int kEntryResultKind = 8;
inline constexpr int kRangeResultKind = 9;
inline constexpr int kPoiCategoryKind = 13;
inline constexpr int kPoiSubcategoryKind = 14;
inline constexpr int kPoiKind = 15;

// The result origins of the POI searches: in the country, in a place or street, around a
// point.
inline constexpr int32_t kCountryOrigin = 0;
inline constexpr int32_t kPlaceOrigin = 1;
inline constexpr int32_t kAroundOrigin = 2;

// The category a search filters by: the parent's subcategory, else its category; null for
// none.
GeoResultPtr PoiCategoryOf(const GeoResultPtr& parent);

// The filter of a category result: its range and its own type ids; without one no range and
// every type of the map's category table.
PoiFilterRecord MakePoiFilter(const GeoResultPtr& category, int level, IRariDidCoreLink* source);

// What a search's own condition says of an entry the name filter accepted.
enum class EntryVerdict { kTake, kSkip, kSkipQuietly };
using EntryCondition = std::function<EntryVerdict(const PoiEntryRecord&)>;

// From the query's current entry on, the first that the condition takes and whose name the
// filter accepts (its match in record); the others are traced (but for those the condition
// skips quietly) and passed. Null at the end; the query stays on the entry returned.
PoiEntryPtr SkipToAcceptedEntry(PoiQueryCursor* query, const NameFilter& filter, SearchBase::MatchInfo& record,
                                const EntryCondition& condition);

// Whether the entry's id names an area (the flag bits may leave none), and the condition
// of the searches that take every such entry.
bool IsValidPoiArea(const PoiEntryRecord& poi);
EntryVerdict TakeEntryWithArea(const PoiEntryRecord& poi);

// The ids of a parent's chain: its country's id (0 for none), the id of a street result
// (-1 for none) and the POI object of a place result (-1 for none).
int32_t CountryIdOf(const GeoResultPtr& result);
int32_t StreetIdOf(const GeoResultPtr& street);
int32_t PlacePoiIdOf(const GeoResultPtr& place);

// Where the place and street POI searches look: the parent's place, else its street inside
// a country (ids -1 and 0 where there is none).
struct PoiScope {
    GeoResultPtr area;
    bool inPlace = false;
    int32_t placePoiId = -1;
    int32_t streetId = -1;
    int32_t countryId = 0;
};
PoiScope FindPoiScope(const GeoResultPtr& parent);
// A place above the parent, or a street above it inside a known country.
bool HasPlaceOrCountryStreet(const GeoResultPtr& parent);

// A POI result (kind 15) of the origin holding the entry, with the source set; null when
// memory is short.
GeoResultPtr MakePoiResult(const PoiEntryPtr& entry, int32_t origin, const quor::IntfPtr<IRariDidCoreLink>& source);
// An entry result (kind 8, or 9 for a range) holding the entry and named after it.
GeoResultPtr MakeEntryResult(const PoiEntryPtr& entry, int kind, const quor::IntfPtr<IRariDidCoreLink>& source);
// A category or subcategory result like category (the same kind and category), with the
// source set and no parent; null when memory is short.
GeoResultPtr DuplicateCategory(const GeoResultPtr& category, const quor::IntfPtr<IRariDidCoreLink>& source);
// The POI's own chain completion, where its kind offers one.
void CompletePoiResult(GeoResultPtr& result);

// The POI entry a result holds; null for other results.
PoiEntryPtr HeldPoiEntry(const GeoResultPtr& result);
