#pragma once
// Forward declarations of the address database, for headers that only pass its objects around.
#include "foundation/pointers/RefCntPtr.h"

class PagedDataFile;
class StreetIndexTable;
class AreaRecordTable;
class ICrossingAreaSource;
class MapDatabaseAreaSource;
struct HouseNumberIntervals;
struct CrossingElementPair;

struct NameSearchResult;
class NameSearchCursor;
class IAddressEntry;
class StreetEntry;
class CityEntry;
class HouseNumberEntry;
class IAddressResultList;
class StreetResultList;
class CityResultList;
class HouseNumberEnumerator;

using AddressEntryPtr = quor::RefCntPtr<IAddressEntry>;
using NameSearchResultPtr = quor::RefCntPtr<NameSearchResult>;
using NameSearchCursorPtr = quor::RefCntPtr<NameSearchCursor>;

// Road elements of the address queries and the questions asked about a street.
class IStreetAreaSource;
class FilteredElementIterator;
class StreetExpander;
class PolylineSampler;
class CrossingObject;
class StreetPositionResult;
class StreetQueryContext;
class HouseNumberRanges;
struct HouseNumber;
struct HouseNumberPosition;

using CrossingObjectPtr = quor::RefCntPtr<CrossingObject>;
using StreetPositionResultPtr = quor::RefCntPtr<StreetPositionResult>;

// The street element file, street results and the address view.
class StreetElementFile;
class IStreetResultOwner;
class IStreet;
class IStreetGroup;
class Street;
class StreetGroup;
struct StreetHouseNumberRange;
class IAddressView;
class AddressViewImpl;
class PlaceObject;

using StreetPtr = quor::RefCntPtr<IStreet>;
using StreetGroupPtr = quor::RefCntPtr<IStreetGroup>;
using PlaceObjectPtr = quor::RefCntPtr<PlaceObject>;
