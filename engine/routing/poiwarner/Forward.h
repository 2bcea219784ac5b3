#pragma once
// Forward declarations of the POI warner's building blocks.

class POIWarnedMemory;
class POIWarnerSettings;
class POIWarningArea;
class POIWarningAreaTable;
