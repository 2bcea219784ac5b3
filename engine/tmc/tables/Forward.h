#pragma once
// Forward declarations of the location and event tables.

struct TmcTableStats;
class TmcTableLines;
class TmcTableArchive;
struct TmcTableInfo;
struct TmcRoad;
struct TmcPoint;
class TmcLocationTable;
class TmcLocationTables;
struct TmcEventDefinition;
class TmcEventTable;
