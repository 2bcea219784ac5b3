#pragma once
// The order of POI results: by distance when both have one, route-number parts last,
// then by name in dictionary order, then by code and id.
#include "engine/mapdb/poisearch/PoiResult.h"

bool PoiResultCompare(const PoiResult& a, const PoiResult& b);
