#pragma once
// The demo overlay drawn into the map's drawing context: the target's colour is the line
// colour, its second setting the fill colour, and a marker a circle of the given radius with
// the given drawing flags (the overlay asks for an anti-aliased circle of fixed size).
#include <cstdint>

#include "engine/render/canvas/ICanvas.h"
#include "navcore/poiwarner/IPoiOverlayTarget.h"

class CanvasOverlayTarget final : public IPoiOverlayTarget {
public:
    explicit CanvasOverlayTarget(ICanvas& canvas) : canvas_(canvas) {}

    void SetColour(uint32_t colour) override { (void)canvas_.SetLineColor(colour); }
    void SetSecondSetting(int32_t value) override { (void)canvas_.SetFillColor(static_cast<uint32_t>(value)); }
    void DrawMarker(GeoPoint at, int32_t size, int32_t style) override {
        canvas_.DrawCircle(at, size, static_cast<uint32_t>(style));
    }

private:
    ICanvas& canvas_;
};
