#pragma once
// Forward declarations of the POI category name search.

class PoiCategoryNameSearch;
