#pragma once
// The canvas as the map layers drive it: frames, the clip, the kit target and its camera.
#include "engine/render/canvas/ICanvas.h"
#include "engine/render/map/MapDrawOptions.h"
#include "foundation/pointers/RefCntPtr.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/kit/Forward.h"
#include "platform/kit/KitMath.h"

class IMapStyleSheet;
class IProjection;

class IDrawingContext : public ICanvas {
public:
    // True: the frame's target rectangle becomes the clip; false: only the kit's clip opens
    // to the frame's size.
    virtual bool ResetClip(bool toTarget) = 0;
    // viewRect in pixels.
    virtual bool BeginDraw(const MapDrawOptionsPtr& options, const ScreenRect& viewRect,
                           const IProjection& projection) = 0;
    virtual bool EndDraw(IBitmapContext& target) = 0;
    virtual void SetDeviceScale(platform::gdi::HDC referenceDc, platform::gdi::HDC deviceDc) = 0;
    virtual void SetStyleSheet(const IMapStyleSheet* styleSheet) = 0;
    virtual const IMapStyleSheet* GetStyleSheet() const = 0;
    virtual const IProjection* GetProjection() const = 0;
    virtual platform::gdi::HDC GetDC() const = 0;
    virtual kit::KitTarget* GetRenderTarget() const = 0;
    virtual kit::KitVertexBuffer* GetVertexBuffer() const = 0;
    virtual const kit::KitMatrix& GetCameraRotation() const = 0;
    virtual const kit::KitVector& GetCameraTranslation() const = 0;
    virtual MapDrawOptionsPtr* GetOptionsRef() = 0;
    virtual bool UntiltPoints(const ViewPoint* points, size_t count, ViewPoint* out, size_t& outCount) = 0;
    virtual bool TiltSegments(const ViewPoint* points, size_t count, ViewPoint* out, size_t& outCount) = 0;
};

using IDrawingContextPtr = quor::RefCntPtr<IDrawingContext>;
