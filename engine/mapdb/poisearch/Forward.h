#pragma once
// Forward declarations of the POI search.
class AreaPoiIndexTable;
class PoiMapSource;
class PoiMatchView;
class PoiOvermap;
class PoiResultList;
class PoiSearch;
class PoiTypeIndex;
struct PoiCategory;
struct PoiElement;
struct PoiQuery;
struct PoiResult;
