#pragma once
// Forward declarations of the place records.
struct PlaceImage;
struct PlaceResult;
struct PlaceCodeResult;
class FsrPlaceView;
class PlaceResultEnumerator;
class PlaceCodeEnumerator;
