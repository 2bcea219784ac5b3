#pragma once
// Forward declarations of the place records.
struct PlaceImage;
struct PlaceResult;
struct PlaceCodeResult;
class FsrPlaceView;
class PlaceResultEnumerator;
class PlaceCodeEnumerator;
class INameIndexOwner;
class NameFileIterator;
class PlaceEntry;
class CountryEntry;
class StateEntry;
struct PlaceEntryNames;
