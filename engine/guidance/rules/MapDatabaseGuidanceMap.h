#pragma once
// Guidance's map seam over an opened map database and the element objects it hands out.
#include "engine/guidance/rules/GuidanceMap.h"
#include "engine/mapdb/database/Forward.h"

class MapDatabaseGuidanceMap : public IGuidanceMap {
public:
    explicit MapDatabaseGuidanceMap(MapDatabasePtr database);
    // A map that its owner keeps open for longer than this handle and its clones.
    explicit MapDatabaseGuidanceMap(MapDatabase* borrowed);

    GuidanceMapPtr Clone() override;
    GuidanceElementPtr GetElement(int32_t elementId) override;
    std::wstring GetNameText(int32_t nameId) override;
    std::vector<GuidanceElementPtr> FindElements(const GeoRect& rect, int firstType, int lastType) override;
    bool GetJunctionViewEntries(int32_t elementId, std::vector<JunctionViewEntry>& out) override;

private:
    MapDatabasePtr database_;
    MapDatabase* db_ = nullptr;
};
