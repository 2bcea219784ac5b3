#pragma once
// The engine's filter for one frame of the main map: it hides POI categories, draws the
// route and the traffic lines between the line classes, and the traffic decorations and
// the vehicle symbol once at the end.
#include <cstdint>

#include "engine/render/map/DrawFilter.h"

class MapDrawingEngine;

class MainMapDrawFilter final : public DrawFilter {
public:
    explicit MainMapDrawFilter(MapDrawingEngine& engine) : engine_(engine) {}

    uint32_t OnBeginDraw(IMapLayer& target, DrawFilter* filter) override;
    uint32_t OnBeginClass(IMapLayer& target, uint32_t classKey, uint32_t* value) override;
    uint32_t OnElementType(IMapLayer& target, uint32_t typeCode) override;
    uint32_t OnElement(IMapLayer& target, const IMapElementPtr& element) override;
    void OnEndClass(IMapLayer& target, uint32_t classKey) override;
    void OnEndDraw(IMapLayer& target) override;
    bool IsCancelled() override;

private:
    MapDrawingEngine& engine_;
    bool endDrawDone_ = false;
};
