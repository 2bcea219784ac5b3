#pragma once
// Forward declarations of the POI warner's classes.
#include <memory>

class IPoiOverlayTarget;
class IPoiWarnerResults;
class IPoiWarnerServices;
class POIWarnerImpl;
class WarningSet;
struct WarningEntry;

using WarningSetPtr = std::shared_ptr<const WarningSet>;
