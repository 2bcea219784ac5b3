#pragma once
// Forward declarations of the map file set.
struct JunctionViewEntry;
class MapFileSet;
