/*
 * Holds the state and entry points of a drawing surface for map content and leaves the painting of
 * view coordinates to a derived class. Geographic points go through projection_ and become
 * ViewPoint values, which the derived class's overloads draw. A frame runs from BeginDraw, which
 * takes the options, view rectangle and projection, to EndDraw, which is given the target bitmap.
 * Colours, line width and a selected style stay in members between calls, so the look of a
 * primitive depends on the calls made before it.
 */
#pragma once
// Everything of the drawing interface that does not touch the graphics kit: conversions
// through the frame's projection, the clip rectangle and polygon clipper (per canvas), the
// scratch buffer, the off-screen bitmap and its transfer, styles, and text through the
// label placer. DrawingContext adds the kit side.
#include <memory>
#include <vector>

#include "engine/render/canvas/IDrawingContext.h"
#include "engine/render/canvas/PolygonClipper.h"
#include "foundation/threads/RecursiveLock.h"

class ILineStyle;
class IAreaStyle;
class IIconStyle;

// Tells which style type the untyped style_ pointer refers to, so it has to change together with
// that pointer.
enum class SelectedStyleKind : int32_t { None = 0, Icon = 1, Line = 2, Area = 3 };

class Canvas : public IDrawingContext {
public:
    ~Canvas() override;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    bool SetLineColor(uint32_t colour) override;
    bool SetFillColor(uint32_t colour) override;
    bool SetLineWidth(int32_t pixels) override;
    bool SelectStyle(uint32_t styleClass) override;

    void DrawCircle(GeoPoint centre, int32_t radius, uint32_t flags) override;
    void DrawCircle(GeoPointMicro centre, int32_t radius, uint32_t flags) override;
    void DrawLine(GeoPoint a, GeoPoint b, uint32_t flags) override;
    void DrawLine(GeoPointMicro a, GeoPointMicro b, uint32_t flags) override;
    void DrawPolyline(const GeoPoint* points, size_t count, uint32_t flags) override;
    void DrawPolyline(const GeoPointMicro* points, size_t count, uint32_t flags) override;
    void DrawArc(GeoPoint centre, uint32_t start, uint32_t end, int32_t radius, uint32_t flags) override;
    void DrawArc(GeoPointMicro centre, uint32_t start, uint32_t end, int32_t radius, uint32_t flags) override;
    void DrawPolygon(const GeoPoint* points, size_t count, uint32_t flags) override;
    void DrawPolygon(const GeoPointMicro* points, size_t count, uint32_t flags) override;
    void DrawRectangle(GeoPoint corner, int32_t width, int32_t height, uint32_t flags) override;
    void DrawRectangle(GeoPointMicro corner, int32_t width, int32_t height, uint32_t flags) override;
    void DrawText(GeoPoint position, const std::wstring& text, int32_t size, int32_t angle, int32_t bold,
                  uint32_t flags) override;
    void DrawText(GeoPointMicro position, const std::wstring& text, int32_t size, int32_t angle, int32_t bold,
                  uint32_t flags) override;
    void DrawText(ViewPoint position, const std::wstring& text, int32_t size, int32_t angle, int32_t bold,
                  uint32_t flags) override;
    CanvasTextSize& GetTextExtent(CanvasTextSize& out, const std::wstring& text, int32_t size,
                                  int32_t bold) override;
    // Overloads declared here hide the inherited ones of the same name; the using lines below make
    // those callable again.
    bool DrawBitmap(GeoPoint centre, const IBitmapContextFPtr& image) override;
    bool DrawBitmap(GeoPointMicro centre, const IBitmapContextFPtr& image) override;
    using ICanvas::DrawBitmap;
    using ICanvas::DrawCircle;
    using ICanvas::DrawLine;
    using ICanvas::DrawPolyline;
    using ICanvas::DrawArc;
    using ICanvas::DrawPolygon;
    using ICanvas::DrawRectangle;

    // mode is kProjectToScreen (0) or kProjectToFlatView (1). The output is built segment by
    // segment, so go by outCount and not by count when reading it.
    bool ProjectPoints(const GeoPoint* points, size_t count, ViewPoint* out, size_t& outCount,
                       int32_t mode) override;
    bool ProjectPoints(const GeoPointMicro* points, size_t count, ViewPoint* out, size_t& outCount,
                       int32_t mode) override;
    bool UnprojectPoints(const ViewPoint* points, size_t count, GeoPoint* out, size_t& outCount) override;
    bool UnprojectPoints(const ViewPoint* points, size_t count, GeoPointMicro* out, size_t& outCount) override;
    bool ProjectPoint(GeoPoint point, ViewPoint& out, int32_t mode) override;
    bool ProjectPoint(GeoPointMicro point, ViewPoint& out, int32_t mode) override;
    bool UnprojectPoint(ViewPoint point, GeoPoint& out) override;
    bool UnprojectPoint(ViewPoint point, GeoPointMicro& out) override;

    int32_t GetWidth() const override { return width_; }
    int32_t GetHeight() const override { return height_; }
    int32_t GetHorizon() const override;
    float GetScale() const override { return scale_; }
    bool Is3D() const override;
    bool IsVisible(GeoPoint point) override;
    bool IsVisible(GeoPointMicro point) override;
    bool IsVisible(ViewPoint point) override;
    // Points into this canvas, so it is valid only as long as the canvas lives and shows later
    // changes of the factors.
    const CanvasDeviceScale* GetDeviceScale() const override { return &deviceScale_; }

    // An override has to run this version first: bitmap_ and projection_ are ready for use only
    // after it has returned true.
    bool BeginDraw(const MapDrawOptionsPtr& options, const ScreenRect& viewRect,
                   const IProjection& projection) override;
    bool EndDraw(IBitmapContext& target) override;
    void SetDeviceScale(platform::gdi::HDC referenceDc, platform::gdi::HDC deviceDc) override;
    // The factors themselves (the platform's device contexts all share one resolution).
    void SetDeviceScale(CanvasDeviceScale scale) { deviceScale_ = scale; }
    void SetStyleSheet(const IMapStyleSheet* styleSheet) override { styleSheet_ = styleSheet; }
    const IMapStyleSheet* GetStyleSheet() const override { return styleSheet_; }
    // Null until a projection has been stored; the canvas keeps ownership.
    const IProjection* GetProjection() const override { return projection_.get(); }
    platform::gdi::HDC GetDC() const override;
    // Gives access to the member itself, so a caller can replace the options this canvas reads.
    MapDrawOptionsPtr* GetOptionsRef() override { return &options_; }
    bool UntiltPoints(const ViewPoint* points, size_t count, ViewPoint* out, size_t& outCount) override;
    bool TiltSegments(const ViewPoint* points, size_t count, ViewPoint* out, size_t& outCount) override;

    // rect in pixels (left, top, right, bottom).
    virtual bool SetClipRect(const ScreenRect& rect);
    // DrawingContext answers 0 when DrawFlagScreen is set and 1 otherwise.
    virtual int32_t NeedsProjection(uint32_t flags) const = 0;

    // The clip rectangle in view coordinates, as the clipper uses it.
    const ClipRect& GetClipRect() const { return clipper_.Rect(); }
    const IBitmapContextFPtr& GetOffscreenBitmap() const { return bitmap_; }
    SelectedStyleKind GetSelectedStyleKind() const { return styleKind_; }

protected:
    Canvas();

    // The scratch buffer under its lock for the lease's life; grown to the count asked for.
    class ScratchLease {
    public:
        // Storage may move when it grows, so a pointer from Data() must not outlive its lease. The
        // lock is recursive: a second lease on the same thread is not kept out and would share the
        // same storage, so leases should not be nested.
        ScratchLease(Canvas& canvas, size_t count);
        ~ScratchLease();
        // A copy would release the lock a second time.
        ScratchLease(const ScratchLease&) = delete;
        ScratchLease& operator=(const ScratchLease&) = delete;
        ViewPoint* Data() { return canvas_.scratch_.data(); }

    private:
        Canvas& canvas_;
    };

    // Points clipped to the clip rectangle (open or closed); empty when nothing remains.
    std::span<const ViewPoint> ClipPoints(std::span<const ViewPoint> points, bool closed) {
        // The span owns nothing: use it up before clipping again or letting go of the input
        // points.
        return clipper_.Clip(points, closed);
    }
    // The selected style of a kind, dropping it; null when another kind (or none) is selected.
    const ILineStyle* TakeLineStyle() { return static_cast<const ILineStyle*>(TakeStyle(SelectedStyleKind::Line)); }
    const IAreaStyle* TakeAreaStyle() { return static_cast<const IAreaStyle*>(TakeStyle(SelectedStyleKind::Area)); }

    MapDrawOptionsPtr options_;
    // May be null; code that uses it has to test first.
    MapDrawResources* resources_ = nullptr;
    const IMapStyleSheet* styleSheet_ = nullptr;
    // DrawingContext borrows its kit target from this bitmap, so replacing the bitmap means
    // fetching the target again.
    IBitmapContextFPtr bitmap_;
    int32_t width_ = 0;
    int32_t height_ = 0;
    // DrawBitmapScaled multiplies image sizes by these factors; 1.0 on both axes leaves them
    // alone.
    CanvasDeviceScale deviceScale_;
    std::unique_ptr<IProjection> projection_;
    // Metres per pixel, so a smaller value means a closer view.
    float scale_ = 0.0f;
    // Lowest byte is the first colour component; the top byte is not used when drawing.
    uint32_t lineColor_ = 0;
    uint32_t fillColor_ = 0;
    // In whole pixels, before any widening by zoom.
    int32_t lineWidth_ = 1;

private:
    // Geographic flags: flat unless the caller asked for screen positions.
    static uint32_t ViewFlags(uint32_t flags);
    template <class Point, class Draw>
    void DrawConverted(const Point* points, size_t count, uint32_t flags, Draw draw);
    // ProjectPoints and TiltSegments: each pair through `segment`, built into one polyline.
    template <class Point, class Segment>
    static bool BuildRuns(const Point* points, size_t count, ViewPoint* out, size_t& outCount, Segment segment);
    platform::gdi::LogFont TextFont(int32_t size, int32_t bold) const;
    const void* TakeStyle(SelectedStyleKind kind);

    // Cast back with static_cast, which is valid only if the pointer was stored as exactly the
    // type that styleKind_ names.
    const void* style_ = nullptr;
    SelectedStyleKind styleKind_ = SelectedStyleKind::None;
    // Reached through ScratchLease, which holds scratchLock_ meanwhile.
    std::vector<ViewPoint> scratch_;
    RecursiveLock scratchLock_;
    PolygonClipper clipper_;
};
