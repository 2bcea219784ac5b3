#pragma once
// Scale limits per class, filled from a style file.
#include <cstdint>
#include <map>
#include <vector>

struct VisibilityEntry {
    float detailLimit = 0.0f;
    float displayLimit = 0.0f;
    float doubleDisplayLimit = 0.0f;
};

struct VisibilityTable {
    std::vector<VisibilityEntry> entries;  // by class id; its size is the count
    std::map<uint32_t, VisibilityEntry> majorRoads;
    float maxDetailLimit = 0.0f;
    // The largest displayLimit of the array: the scale above which no class is shown.
    float maxDisplayLimit = 0.0f;
    VisibilityEntry defaultEntry;

    size_t Count() const { return entries.size(); }
    const VisibilityEntry& Entry(uint32_t styleClass) const {
        return styleClass < entries.size() ? entries[styleClass] : defaultEntry;
    }
};
