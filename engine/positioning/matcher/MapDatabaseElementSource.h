#pragma once
// The matcher's element source over an opened map database, which must outlive it.
#include "engine/positioning/matcher/IMapElementSource.h"

class MapDatabase;

class MapDatabaseElementSource : public IMapElementSource {
public:
    explicit MapDatabaseElementSource(MapDatabase& database) : database_(database) {}

    IElementIteratorPtr GetElements(const GeoRect& rect, int32_t codeFrom, int32_t codeTo) override;
    IMapElementPtr GetElement(int32_t elementId) override;

private:
    MapDatabase& database_;
};
