#pragma once
// The vehicle symbol as an outside painter draws it: the state the map hands over for each
// frame, and the painter given to the drawing engine at set-up.
#include <cstdint>
#include <memory>

#include "foundation/geo/GeoPoint.h"
#include "foundation/geo/ScreenRect.h"

class IDrawingContext;

class IVehicleSymbolState {
public:
    virtual ~IVehicleSymbolState() = default;
    virtual bool IsTilted() const = 0;
    virtual const GeoPoint* GetPosition() const = 0;
    virtual const int16_t* GetHeading() const = 0;
    // Hundredths of a pixel; on the ground plane when tilted.
    virtual const ScreenPoint* GetScreenPoint() const = 0;
    virtual const float* GetRotation() const = 0;
    virtual const float* GetTilt() const = 0;
    // Pixels.
    virtual const ScreenPoint* GetScreenSize() const = 0;
    // Null when memory is short.
    virtual std::unique_ptr<IVehicleSymbolState> Clone() const = 0;
};

class IExternalSymbolPainter {
public:
    virtual ~IExternalSymbolPainter() = default;
    virtual bool Draw(IDrawingContext* target, const IVehicleSymbolState& state) = 0;
};
