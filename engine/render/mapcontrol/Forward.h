#pragma once
// Forward declarations of the map control and what it reaches through interfaces.
class IHighlightResult;
class IMapControlCore;
class IPoiCategoryTypes;
class IResultObject;
class ISearchResultSource;
class MapControlImpl;
class MapHighlight;
class SearchResultIterator;
