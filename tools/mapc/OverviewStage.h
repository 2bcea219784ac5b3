#pragma once
// The overview level of the map compiler: the motorways and main roads, the water and the
// town places of the map, their shapes simplified for the scale, in an element store and a
// names file of their own. The renderer draws it when the view is wider than a town.
#include "tools/mapc/MapFiles.h"

namespace mapc {

// The scale (metres per pixel) up to which the renderer draws level 0; wider views draw the
// overview level.
inline constexpr int kOverviewFromScale = 10;
// The widest view the overview level serves.
inline constexpr int kOverviewToScale = 100000;

// Whether the overview level holds elements of this code.
bool InOverview(int code);

// Adds "<map id>_1.rid", ".dat" and ".nam" and the level's keys to the level file; false
// with an error in diag for coordinates the store cannot hold or a level file without its
// level-0 resolution.
bool AddOverviewLevel(const MapSources& sources, CompiledMap& map);

}  // namespace mapc
