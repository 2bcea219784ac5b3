#pragma once
// The POI warner's five search areas. Each is loaded at most once after it was set; every
// operation ignores an index outside the table.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/routing/poiwarner/POIWarningArea.h"

class IServerObject;

class POIWarningAreaTable {
public:
    static constexpr int kAreas = 5;

    virtual ~POIWarningAreaTable() = default;

    void SetRectangleArea(float west, float south, float east, float north, int index);
    void SetElementArea(int32_t elementId, int index);
    void SetAreaActive(int index, bool active);
    // The first active area of the element; -1 when there is none (also for -1).
    int FindArea(int32_t elementId) const;
    // Swaps the element's area with the one at the index; false when the element has none.
    bool MoveArea(int32_t elementId, int index);
    // Finds the elements of the interesting classes inside an active, not yet loaded area;
    // an element area takes the element's box grown by the margin (degrees). With ranges
    // the ids come in pairs (first class, end class).
    void LoadArea(int index, IServerObject* map, float margin, const std::vector<int32_t>& typeIds, bool ranges);

    // Null outside the table.
    const POIWarningArea* GetArea(int index) const { return IsIndex(index) ? &areas_[index] : nullptr; }

private:
    static bool IsIndex(int index) { return index >= 0 && index < kAreas; }
    static void GrowByMargin(GeoRect& rect, float margin);
    static void Collect(POIWarningArea& area, IServerObject& map, int32_t first, int32_t end);

    std::array<POIWarningArea, kAreas> areas_;
};
