#pragma once
// The arrow that marks the vehicle on the map, pointing in the direction of travel: a flat
// arrow for the flat view, a smaller one lying on the ground plane for the tilted view, and
// a proxy that hands the symbol's state to an outside painter.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/canvas/DrawFlags.h"
#include "engine/render/engine/MapOverlays.h"
#include "engine/render/overlays/IExternalSymbolPainter.h"

class VehicleSymbol : public IVehicleSymbolPainter {
public:
    // A heading is taken only from a request faster than this; a standing vehicle keeps the
    // direction it had when it last moved.
    static constexpr int16_t kSpeedThreshold = 1;

    explicit VehicleSymbol(MapDrawingEngine& engine);

    // Hundredths of a pixel around the position, y downwards, pointing up before rotation.
    const std::vector<ViewPoint>& InnerShape() const { return innerShape_; }
    const std::vector<ViewPoint>& OuterShape() const { return outerShape_; }
    int16_t LastHeading() const { return lastHeading_; }

protected:
    // Fills both shapes; each kind's constructor calls its own.
    virtual void BuildShape();
    int16_t AcceptHeading(const DrawRequest& request);
    // The shape turned by the map rotation plus heading (clockwise on the screen) and moved
    // to origin.
    std::vector<ViewPoint> Place(const std::vector<ViewPoint>& shape, int16_t heading, ViewPoint origin);
    // Both outlines, grey first, then green.
    void Paint(IDrawingContext* target, const std::vector<ViewPoint>& outer, const std::vector<ViewPoint>& inner,
               uint32_t flags);

    MapDrawingEngine& engine_;
    std::vector<ViewPoint> innerShape_;
    std::vector<ViewPoint> outerShape_;
    int16_t lastHeading_ = 0;
};

class FlatVehicleSymbol final : public VehicleSymbol {
public:
    explicit FlatVehicleSymbol(MapDrawingEngine& engine) : VehicleSymbol(engine) {}
    void Draw(IDrawingContext* target, const DrawRequest& request) override;
};

class GroundVehicleSymbol final : public VehicleSymbol {
public:
    explicit GroundVehicleSymbol(MapDrawingEngine& engine);
    void Draw(IDrawingContext* target, const DrawRequest& request) override;

protected:
    void BuildShape() override;
};

class ExternalVehicleSymbol final : public VehicleSymbol {
public:
    // painter is not owned and may be null: then nothing is drawn.
    ExternalVehicleSymbol(MapDrawingEngine& engine, IExternalSymbolPainter* painter, bool tilted);
    ~ExternalVehicleSymbol() override;
    void Draw(IDrawingContext* target, const DrawRequest& request) override;
    // The painter's answer for the last Draw; false without a painter.
    bool LastResult() const { return lastResult_; }
    const IVehicleSymbolState& State() const;

private:
    class SymbolState;

    IExternalSymbolPainter* painter_;
    bool tilted_;
    std::unique_ptr<SymbolState> state_;
    bool lastResult_ = false;
};

// An external symbol when a painter is given, else the ground arrow when tilted, else the
// flat one; null when memory is short.
std::unique_ptr<VehicleSymbol> MakeVehicleSymbol(MapDrawingEngine& engine, bool tilted,
                                                 IExternalSymbolPainter* painter);
