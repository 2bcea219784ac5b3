#pragma once
// The POI searches of the POI dialogs are made above this library; their library fills
// these hooks at start-up and tests fill them with fakes. An empty hook makes nothing: the
// request then has no search to start.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/routing/nearby/Forward.h"
#include "foundation/geo/GeoPoint.h"

// The POIs below the place or street of scope, in scope's subcategory, else its category;
// flag passes the request's flag byte through.
using PoiInPlaceSearchCreator =
    std::function<SearchBasePtr(const GeoResultPtr& scope, const std::wstring& text, int level, uint8_t flag)>;
// The POIs along the route ahead of position, between two distances along it; category is
// null for every category.
using AlongRoutePoiSearchCreator = std::function<SearchBasePtr(const GeoResultPtr& category, const std::wstring& text,
                                                               GeoPoint position, uint32_t from, uint32_t to, int level)>;
// The POIs around a result.
using PoiAroundSearchCreator =
    std::function<SearchBasePtr(const GeoResultPtr& centre, const std::wstring& text, int level)>;
// Whether the address search can search a whole area for POIs at once.
using AreaPoiSearchCapability = std::function<bool()>;

void SetPoiInPlaceSearchCreator(PoiInPlaceSearchCreator creator);
void SetAreaPoiSearchCreator(PoiInPlaceSearchCreator creator);
void SetAlongRoutePoiSearchCreator(AlongRoutePoiSearchCreator creator);
void SetPoiAroundSearchCreator(PoiAroundSearchCreator creator);
void SetAreaPoiSearchCapability(AreaPoiSearchCapability capability);
// Empties every hook (at exit, and between tests).
void ClearPoiSearchCreators();

SearchBasePtr CreatePoiInPlaceSearch(const GeoResultPtr& scope, const std::wstring& text, int level, uint8_t flag);
SearchBasePtr CreateAreaPoiSearch(const GeoResultPtr& area, const std::wstring& text, int level, uint8_t flag);
SearchBasePtr CreateAlongRoutePoiSearch(const GeoResultPtr& category, const std::wstring& text, GeoPoint position,
                                        uint32_t from, uint32_t to, int level);
SearchBasePtr CreatePoiAroundSearch(const GeoResultPtr& centre, const std::wstring& text, int level);
// False without a capability hook.
bool CanSearchAreaForPois();
