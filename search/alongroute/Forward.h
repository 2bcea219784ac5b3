#pragma once
// Forward declarations of the POI search along the route.

class AlongRouteCoreLink;
class CategoryQuota;
class CorridorResultIterator;
class ICorridorMap;
class POIAlongRouteSearchImpl;
class PreRecalcRouteDelegate;
struct CorridorCandidate;
