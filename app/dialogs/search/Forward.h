#pragma once
// Forward declarations of the destination dialogs' searches.

class NameListSearch;
class NameTreeSearch;
class ParentResultSearch;
class StreetSearch;
class PlaceQuerySearch;
class PlaceSearch;
class CrossingListSearch;
class HouseNumberListSearch;
class PoiQuerySearch;
class PoiInPlaceSearch;
class PoiNearbySearch;
class PoiCountrySearch;
class PlaceEntryQuerySearch;
class PlaceEntrySearch;
class PlaceEntryRangeSearch;
class ChildEntrySearch;
struct NameListEntry;
