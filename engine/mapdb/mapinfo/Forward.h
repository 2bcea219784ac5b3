#pragma once
// Forward declarations of the map information file.
struct MapInfoRecord;
class MapInfoFile;
class NameMarkers;
