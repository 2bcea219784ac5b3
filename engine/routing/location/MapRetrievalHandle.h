#pragma once
// The retrieval handle over the open map database.
#include <memory>

#include "engine/routing/location/IServerObject.h"

class MapDatabase;

class MapRetrievalHandle : public IServerObject {
public:
    explicit MapRetrievalHandle(std::shared_ptr<MapDatabase> database) : database_(std::move(database)) {}

    std::unique_ptr<IServerObject> Clone() const override;
    IMapElementPtr GetElement(int32_t id) override;
    IElementIteratorPtr GetElementsInRect(const GeoRect& rect, int32_t first, int32_t last) override;
    GeoRect GetBounds() override;
    [[nodiscard]] bool GetShape(IMapElement& element, std::vector<GeoPoint>& points) override;
    // Map elements carry their points as their shape only.
    [[nodiscard]] bool GetPointList(IMapElement& element, std::vector<GeoPoint>& points) override;

private:
    std::shared_ptr<MapDatabase> database_;
};
