/*
 * Keeps a fixed set of search areas and fills them with map elements on demand. Setting an area
 * only records what to search, activates it and drops its old elements; the map is queried later
 * by LoadArea, which the loaded flag keeps from repeating the work. FindArea and MoveArea let an
 * element's area change its slot together with what was already loaded.
 */
#include "engine/routing/poiwarner/POIWarningAreaTable.h"

#include <utility>

#include "engine/mapdb/overlay/IElementIterator.h"
#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/routing/location/IServerObject.h"

void POIWarningAreaTable::SetRectangleArea(float west, float south, float east, float north, int index) {
    if (!IsIndex(index)) return;
    POIWarningArea& area = areas_[index];
    area.elementId = -1;
    area.rect = GeoRect{west, south, east, north};
    area.loaded = false;
    area.rectangleMode = true;
    area.active = true;
    area.elements.clear();
}

void POIWarningAreaTable::SetElementArea(int32_t elementId, int index) {
    if (!IsIndex(index)) return;
    POIWarningArea& area = areas_[index];
    // The rectangle is left alone here, since LoadArea derives it from the element's bounds.
    area.elementId = elementId;
    area.rectangleMode = false;
    area.loaded = false;
    area.active = true;
    area.elements.clear();
}

void POIWarningAreaTable::SetAreaActive(int index, bool active) {
    if (IsIndex(index)) areas_[index].active = active;
}

int POIWarningAreaTable::FindArea(int32_t elementId) const {
    // Rectangle areas carry -1 as their element id, so a search for -1 would otherwise match one
    // of them.
    if (elementId == -1) return -1;
    for (int i = 0; i < kAreas; ++i) {
        if (areas_[i].active && areas_[i].elementId == elementId) return i;
    }
    return -1;
}

bool POIWarningAreaTable::MoveArea(int32_t elementId, int index) {
    if (!IsIndex(index)) return false;
    const int found = FindArea(elementId);
    if (found < 0) return false;
    // Swapping keeps the displaced area, with its elements, in the slot that was found.
    if (found != index) std::swap(areas_[found], areas_[index]);
    return true;
}

void POIWarningAreaTable::GrowByMargin(GeoRect& rect, float margin) {
    if (margin <= 0.0f) return;
    rect.Normalize();
    // A side shorter than the margin is widened before the general inflation, so a point box with
    // margin 0.01 is already 0.02 wide here.
    if (rect.x1 - rect.x0 < margin) {
        rect.x0 -= margin;
        rect.x1 += margin;
    }
    if (rect.y1 - rect.y0 < margin) {
        rect.y0 -= margin;
        rect.y1 += margin;
    }
    rect.Inflate(margin, margin);
    rect.Normalize();
}

void POIWarningAreaTable::Collect(POIWarningArea& area, IServerObject& map, int32_t first, int32_t end) {
    // The query's upper class is inclusive.
    const IElementIteratorPtr found = map.GetElementsInRect(area.rect, first, end - 1);
    for (; found && found->IsValid(); found->Next()) {
        if (IMapElementPtr element = found->Current()) area.elements.push_back(std::move(element));
    }
}

void POIWarningAreaTable::LoadArea(int index, IServerObject* map, float margin, const std::vector<int32_t>& typeIds,
                                   bool ranges) {
    if (!IsIndex(index)) return;
    POIWarningArea& area = areas_[index];
    if (!area.active || area.loaded) return;
    if (!area.rectangleMode) {
        const IMapElementPtr element = map != nullptr ? map->GetElement(area.elementId) : IMapElementPtr();
        area.rect = element ? element->GetBounds() : GeoRect{};
        GrowByMargin(area.rect, margin);
    }
    // Set before the early returns, so an area without a map or with a zero rectangle also counts
    // as loaded until it is set again.
    area.loaded = true;
    area.elements.clear();
    if (map == nullptr) return;
    area.rect.Normalize();
    if (area.rect.IsZero()) return;
    for (size_t i = 0; i < typeIds.size();) {
        const int32_t first = typeIds[i];
        // With ranges, ids 10, 20, 30 search classes 10 to 19 and then 30 alone.
        if (ranges && i + 1 < typeIds.size()) {
            Collect(area, *map, first, typeIds[i + 1]);
            i += 2;
        } else {
            Collect(area, *map, first, first + 1);
            // A last unpaired id ends the walk.
            if (ranges) break;
            ++i;
        }
    }
}
