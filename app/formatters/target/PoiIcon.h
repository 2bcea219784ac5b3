#pragma once
// The GUI image of a POI's icon: the file its search result names (or its subcategory's,
// then its category's), from the folder of the map holding the result, else from the
// installation's POI folder, optionally in a size variant ("cat_B.png" for "_B").
#include <cstdint>
#include <string>

#include "engine/routing/nearby/Forward.h"

// The path of the map that holds a result; "" when there is none. The map side registers
// it; without one every icon comes from the installation's POI folder.
using ResultMapPathLookup = std::wstring (*)(const GeoResultPtr& result);
void SetResultMapPathLookup(ResultMapPathLookup lookup);

// 0 when no icon is named or none can be read.
int32_t GetPoiIconID(int kind, const GeoResultPtr& result, const std::wstring& suffix);

// Whether a file name from map data names a file in the folder itself.
bool IsPlainFileName(const std::wstring& name);
