#pragma once
// Forward declarations of the map zones.

class ZoneMatrix;
class ZoneTileSets;
class ZoneRouting;
