#pragma once
// A layer of its own over the main view's projection at the time it was made, for
// components that draw over the main map (route-calculation progress). Its drawing context
// is used only between Lock and Unlock, which hold the engine's state lock so that no
// frame is drawn meanwhile.
#include "engine/render/engine/Forward.h"
#include "foundation/pointers/IntfPtr.h"

class IBitmapContext;
class IDrawingContext;
class IMapLayer;

class IDrawingSurface {
public:
    virtual ~IDrawingSurface() = default;
    // Transfers what was drawn into the target (the caller holds the target's lock).
    virtual int EndDraw(IBitmapContext& target) = 0;
    virtual IDrawingContext* Lock() = 0;
    virtual void Unlock() = 0;
};

class MainDrawingSurface final : public IDrawingSurface {
public:
    MainDrawingSurface(MapDrawingEngine& engine, quor::IntfPtr<IMapLayer> layer);
    ~MainDrawingSurface() override;

    int EndDraw(IBitmapContext& target) override;
    IDrawingContext* Lock() override;
    void Unlock() override;

private:
    MapDrawingEngine& engine_;
    quor::IntfPtr<IMapLayer> layer_;
};
