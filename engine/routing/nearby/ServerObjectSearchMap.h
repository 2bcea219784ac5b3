#pragma once
// The map behind a server object as seen by the searches around a position. The server
// object takes its type range with both ends included and hands the map database
// (first, last + 1), so the range is passed as (low, high - 1) to reach it unchanged.
#include "engine/routing/nearby/IElementSearchMap.h"

class IServerObject;

class ServerObjectSearchMap final : public IElementSearchMap {
public:
    explicit ServerObjectSearchMap(IServerObject& server) : server_(server) {}

    GeoRect GetBounds() override;
    IElementIteratorPtr GetElementsInRect(const GeoRect& rect, int32_t low, int32_t high) override;

private:
    IServerObject& server_;
};
