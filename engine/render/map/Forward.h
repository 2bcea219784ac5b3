#pragma once
// Forward declarations of the map draw options, the map layer and its element routines.
struct MapDrawOptions;
struct MapDrawResources;
class IMapLayer;
class MapLayer;
class IMapDataAccess;
class NameFileAccess;
class ElementPointIterator;
