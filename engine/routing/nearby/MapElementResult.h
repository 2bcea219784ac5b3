#pragma once
// The search result that stands for one map element, for a place picked on the map rather
// than found by a search: a point element is a point of interest, a line a street element.
// The result carries the element and its first name; a target holding it completes its
// address from the element when it is verified.
#include "engine/mapdb/overlay/Forward.h"
#include "engine/routing/nearby/Forward.h"

// Null for a null element or no memory.
GeoResultPtr MakeMapElementResult(const IMapElementPtr& element);
