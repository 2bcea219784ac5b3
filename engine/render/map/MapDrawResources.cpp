#include "engine/render/map/MapDrawResources.h"

#include "engine/render/view/IProjection.h"

MapDrawResources::MapDrawResources() { labelSet.InitFonts(); }
