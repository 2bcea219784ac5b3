#pragma once
// What the cursors need of the routing network: the store of each map level.
class RoadGraphStore;

class RoadGraphLevels {
public:
    virtual ~RoadGraphLevels() = default;
    // Null for a level that has no store.
    virtual RoadGraphStore* GetStore(int level) const = 0;
};
