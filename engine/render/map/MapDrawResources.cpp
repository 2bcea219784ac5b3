/*
 * Prepares the label fonts on creation and deletes the kept clip region on destruction.
 */
#include "engine/render/map/MapDrawResources.h"

#include "engine/render/view/IProjection.h"
#include "platform/gdi/Gdi.h"

MapDrawResources::MapDrawResources() { labelSet.InitFonts(); }

MapDrawResources::~MapDrawResources() {
    if (clipRegion != nullptr) (void)platform::gdi::DeleteObject(clipRegion);
}
