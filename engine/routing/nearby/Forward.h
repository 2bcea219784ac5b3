#pragma once
// Forward declarations of the search results, the search objects and the map element
// searches around a position.
#include "foundation/pointers/CountedPtr.h"
#include "foundation/pointers/RefCntPtr.h"

class GeoPositionedResult;
class GeoResult;
class IAreaNameSource;
class IElementSearchMap;
class IResultChainParser;
class IResultResolver;
class ISearchPrototype;
class ISearchResult;
class NamedSearch;
class ResultAttributes;
class ResultElementResolver;
class SearchBase;
class SearchDatabaseInfo;
class SearchOptions;
class ServerObjectCoreLink;

// The result handle: copying it is a further reference, the last release deletes the result.
using GeoResultPtr = quor::RefCntPtr<GeoResult>;
using SearchDatabaseInfoPtr = quor::RefCntPtr<SearchDatabaseInfo>;
using SearchBasePtr = CountedPtr<SearchBase>;
