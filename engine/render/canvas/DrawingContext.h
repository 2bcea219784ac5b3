#pragma once
// The canvas over the graphics kit: every primitive becomes one kit polygon in the context's
// vertex buffer, drawn onto the off-screen bitmap's kit target directly or, in a 3-D view,
// through the camera that shows the flat view in perspective.
#include <functional>
#include <memory>
#include <span>

#include "engine/render/canvas/Canvas.h"
#include "platform/kit/KitMath.h"

class DrawingContext final : public Canvas {
public:
    // Makes the vertex buffer for a new target; null when it cannot.
    using VertexBufferFactory = std::function<std::unique_ptr<kit::KitVertexBuffer>()>;

    DrawingContext();
    explicit DrawingContext(VertexBufferFactory factory);
    ~DrawingContext() override;

    bool SetOpacity(int32_t alpha) override;
    void DrawCircle(ViewPoint centre, int32_t radius, uint32_t flags) override;
    void DrawLine(ViewPoint a, ViewPoint b, uint32_t flags) override;
    void DrawPolyline(const ViewPoint* points, size_t count, uint32_t flags) override;
    void DrawArc(ViewPoint centre, uint32_t start, uint32_t end, int32_t radius, uint32_t flags) override;
    void DrawPolygon(const ViewPoint* points, size_t count, uint32_t flags) override;
    void DrawRectangle(ViewPoint corner, int32_t width, int32_t height, uint32_t flags) override;
    bool DrawBitmapScaled(ViewPoint centre, const IBitmapContextFPtr& image, int32_t width, int32_t height,
                          float transparency) override;
    bool DrawBitmap(ViewPoint centre, const IBitmapContextFPtr& image, float transparency) override;
    using Canvas::DrawArc;
    using Canvas::DrawBitmap;
    using Canvas::DrawCircle;
    using Canvas::DrawLine;
    using Canvas::DrawPolygon;
    using Canvas::DrawPolyline;
    using Canvas::DrawRectangle;

    bool ResetClip(bool toTarget) override;
    bool SetClipRect(const ScreenRect& rect) override;
    bool BeginDraw(const MapDrawOptionsPtr& options, const ScreenRect& viewRect,
                   const IProjection& projection) override;
    bool EndDraw(IBitmapContext& target) override;
    kit::KitTarget* GetRenderTarget() const override { return target_; }
    kit::KitVertexBuffer* GetVertexBuffer() const override { return vertexBuffer_.get(); }
    const kit::KitMatrix& GetCameraRotation() const override { return cameraRotation_; }
    const kit::KitVector& GetCameraTranslation() const override { return cameraTranslation_; }
    int32_t NeedsProjection(uint32_t flags) const override { return (flags & DrawFlagScreen) == 0 ? 1 : 0; }

    // A width (or circle radius) as the zoom shows it.
    int32_t ScaledWidth(int32_t width, uint32_t flags) const;

private:
    // A target and a vertex buffer exist.
    bool Ready() const { return target_ != nullptr && vertexBuffer_ != nullptr; }
    bool ThroughCamera(uint32_t flags) const { return (flags & DrawFlagScreen) == 0 && Is3D(); }
    bool Untilts(uint32_t flags) const { return (flags & (DrawFlagScreen | DrawFlagFlat)) == 0 && Is3D(); }
    // Untilted when needed, then rounded to pixels; false when a tilted point is off screen.
    bool PreparePoint(ViewPoint& point, uint32_t flags);
    // Untilted when needed and clipped into the vertex buffer; false when nothing remains.
    bool PrepareArray(const ViewPoint* points, size_t count, bool closed, uint32_t flags);
    bool SetVertices(std::span<const ViewPoint> points);
    void SetColour(uint32_t colour);
    void Draw(uint32_t mode, bool camera);
    // Strokes the buffer with the selected line style (and its inner line) or the current
    // colour and width.
    void Stroke(uint32_t mode, uint32_t flags, bool camera);
    void SetCamera(int32_t distance, int32_t tilt);
    bool CameraOutdated(const IProjection& projection) const;
    void UpdateResources(const ScreenRect& viewRect);

    VertexBufferFactory vertexBufferFactory_;
    kit::KitTarget* target_ = nullptr;
    std::unique_ptr<kit::KitVertexBuffer> vertexBuffer_;
    kit::KitMatrix cameraRotation_{};
    kit::KitVector cameraTranslation_{};
};

// Empty when there is no memory.
IDrawingContextPtr CreateDrawingContext();
