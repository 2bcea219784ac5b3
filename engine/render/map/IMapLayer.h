#pragma once
// The target of one map frame: it brackets the frame, keeps or drops the placed labels by
// how the view changed, paints background and sky once per frame, turns name ids into
// label and shield texts, and forwards everything else to its drawing context.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/canvas/IDrawingContext.h"
#include "engine/render/map/IMapDataAccess.h"
#include "engine/render/map/MapDrawOptions.h"
#include "engine/render/style/IBatchLayer.h"
#include "engine/render/style/ILabelLayer.h"
#include "foundation/gfx/Forward.h"
#include "foundation/pointers/IntfPtr.h"

class MapStyleSheet;
class PolylineAccumulator;

class IMapLayer : public ILabelLayer, public IBatchLayer {
public:
    // Answers the drawing context's begin-draw.
    virtual int BeginDraw(const MapDrawOptionsPtr& options, const ScreenRect& viewRect, const IProjection& projection,
                          bool forceComplex) = 0;
    virtual int EndDraw(IBitmapContext& target) = 0;
    virtual void SetDayMode(bool day) = 0;
    // Each acts once per frame.
    virtual void ClearBackground() = 0;
    virtual void DrawSky() = 0;
    virtual int FlushLabels() = 0;
    virtual void SetSkyPanorama(const IBitmapContextFPtr& panorama) = 0;
    // Draws the style sheet's pending polyline for the pass, emptying it when `clear`.
    virtual void DrawPendingPolyline(uint32_t pass, bool clear) = 0;
    // Points in hundredths of a pixel; each answers whether a label was placed.
    virtual int DrawLineLabel(int32_t nameId, const ScreenPoint* points, size_t count, uint32_t styleClass) = 0;
    // `texts` gets the label's text and then the texts it pushed out (nothing when there is
    // no text to place); `sameText` tells whether a refusal came from an equal text.
    virtual int DrawPointLabel(int32_t nameId, ScreenPoint anchor, platform::gdi::Point offset, uint32_t styleClass,
                               const platform::gdi::LogFont* font, uint32_t textColour, uint32_t haloColour,
                               std::vector<std::wstring>* texts, bool* sameText) = 0;
    virtual int DrawRouteNumberShield(int32_t nameId, const ScreenPoint* points, size_t count, int32_t country,
                                      uint32_t roadClass) = 0;
    virtual int32_t GetDrawType() const = 0;
    virtual void SetNameSource(const IMapDataAccessPtr& source) = 0;
    virtual const IMapDataAccessPtr& GetNameSource() const = 0;
    virtual void SetStyleSheet(MapStyleSheet* sheet) = 0;
    virtual MapStyleSheet* GetStyleSheet() const = 0;
    virtual void SetBackgroundPending(bool pending) = 0;
    virtual float GetScale() const = 0;
    virtual PolylineAccumulator* GetPolylineAccumulator() = 0;
    virtual MapDrawOptionsPtr GetDrawOptions() const = 0;
    virtual const ScreenRect* GetViewRect() const = 0;
    virtual kit::KitTarget* GetKitTarget() const = 0;
    virtual kit::KitVertexBuffer* GetVertexBuffer() const = 0;
    virtual const kit::KitMatrix& GetMatrix() const = 0;
    virtual const kit::KitVector& GetVector() const = 0;
    virtual IDrawingContext* GetDrawingContext() const = 0;
};

// Empty when the layer cannot be made.
quor::IntfPtr<IMapLayer> CreateMapLayer();
