#pragma once
// The open map of a record link as the searches around a position see it.
#include "engine/routing/nearby/IElementSearchMap.h"
#include "search/address/AddressRecordLink.h"

class LinkElementSearchMap final : public IElementSearchMap {
public:
    explicit LinkElementSearchMap(AddressRecordLink& link) : link_(link) {}
    GeoRect GetBounds() override { return link_.GetMapBounds(); }
    IElementIteratorPtr GetElementsInRect(const GeoRect& rect, int32_t low, int32_t high) override {
        return link_.QueryPois(rect, low, high);
    }

private:
    AddressRecordLink& link_;
};
