#pragma once
// The drawing interface of one map frame. Every point-taking primitive comes in three
// coordinate kinds: GeoPoint (degrees), GeoPointMicro (millionths) and ViewPoint
// (hundredths of a pixel). The geographic forms convert and call the view form; every
// primitive does nothing while there is no drawing target.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/render/canvas/DrawFlags.h"
#include "foundation/geo/GeoPoint.h"
#include "foundation/geo/GeoPointMicro.h"
#include "foundation/gfx/Forward.h"

struct CanvasDeviceScale {
    float x = 1.0f;
    float y = 1.0f;
};

struct CanvasTextSize {
    int32_t width = 0;
    int32_t height = 0;
};

class ICanvas {
public:
    virtual ~ICanvas() = default;

    // Colours are 0x00BBGGRR. False (nothing changed) while there is no off-screen bitmap.
    virtual bool SetLineColor(uint32_t colour) = 0;
    virtual bool SetFillColor(uint32_t colour) = 0;
    virtual bool SetLineWidth(int32_t pixels) = 0;
    virtual bool SetOpacity(int32_t alpha) = 0;
    // The style of the class for the next primitive of its kind.
    virtual bool SelectStyle(uint32_t styleClass) = 0;

    virtual void DrawCircle(GeoPoint centre, int32_t radius, uint32_t flags) = 0;
    virtual void DrawCircle(GeoPointMicro centre, int32_t radius, uint32_t flags) = 0;
    virtual void DrawCircle(ViewPoint centre, int32_t radius, uint32_t flags) = 0;
    virtual void DrawLine(GeoPoint a, GeoPoint b, uint32_t flags) = 0;
    virtual void DrawLine(GeoPointMicro a, GeoPointMicro b, uint32_t flags) = 0;
    virtual void DrawLine(ViewPoint a, ViewPoint b, uint32_t flags) = 0;
    virtual void DrawPolyline(const GeoPoint* points, size_t count, uint32_t flags) = 0;
    virtual void DrawPolyline(const GeoPointMicro* points, size_t count, uint32_t flags) = 0;
    virtual void DrawPolyline(const ViewPoint* points, size_t count, uint32_t flags) = 0;
    // Whole degrees, counter-clockwise from the positive x axis; radius in pixels.
    virtual void DrawArc(GeoPoint centre, uint32_t start, uint32_t end, int32_t radius, uint32_t flags) = 0;
    virtual void DrawArc(GeoPointMicro centre, uint32_t start, uint32_t end, int32_t radius, uint32_t flags) = 0;
    virtual void DrawArc(ViewPoint centre, uint32_t start, uint32_t end, int32_t radius, uint32_t flags) = 0;
    virtual void DrawPolygon(const GeoPoint* points, size_t count, uint32_t flags) = 0;
    virtual void DrawPolygon(const GeoPointMicro* points, size_t count, uint32_t flags) = 0;
    virtual void DrawPolygon(const ViewPoint* points, size_t count, uint32_t flags) = 0;
    // Geographic forms: width and height in millionths; the view form: whole pixels.
    virtual void DrawRectangle(GeoPoint corner, int32_t width, int32_t height, uint32_t flags) = 0;
    virtual void DrawRectangle(GeoPointMicro corner, int32_t width, int32_t height, uint32_t flags) = 0;
    virtual void DrawRectangle(ViewPoint corner, int32_t width, int32_t height, uint32_t flags) = 0;
    virtual void DrawText(GeoPoint position, const std::wstring& text, int32_t size, int32_t angle, int32_t bold,
                          uint32_t flags) = 0;
    virtual void DrawText(GeoPointMicro position, const std::wstring& text, int32_t size, int32_t angle,
                          int32_t bold, uint32_t flags) = 0;
    virtual void DrawText(ViewPoint position, const std::wstring& text, int32_t size, int32_t angle, int32_t bold,
                          uint32_t flags) = 0;
    virtual CanvasTextSize& GetTextExtent(CanvasTextSize& out, const std::wstring& text, int32_t size,
                                          int32_t bold) = 0;
    virtual bool DrawBitmap(GeoPoint centre, const IBitmapContextFPtr& image) = 0;
    virtual bool DrawBitmap(GeoPointMicro centre, const IBitmapContextFPtr& image) = 0;
    // `transparency` t draws with opacity 255 - 245 t when not 0 (the bitmap context's blit).
    virtual bool DrawBitmapScaled(ViewPoint centre, const IBitmapContextFPtr& image, int32_t width, int32_t height,
                                  float transparency) = 0;
    virtual bool DrawBitmap(ViewPoint centre, const IBitmapContextFPtr& image, float transparency) = 0;

    virtual bool ProjectPoints(const GeoPoint* points, size_t count, ViewPoint* out, size_t& outCount,
                               int32_t mode) = 0;
    virtual bool ProjectPoints(const GeoPointMicro* points, size_t count, ViewPoint* out, size_t& outCount,
                               int32_t mode) = 0;
    virtual bool UnprojectPoints(const ViewPoint* points, size_t count, GeoPoint* out, size_t& outCount) = 0;
    virtual bool UnprojectPoints(const ViewPoint* points, size_t count, GeoPointMicro* out, size_t& outCount) = 0;
    virtual bool ProjectPoint(GeoPoint point, ViewPoint& out, int32_t mode) = 0;
    virtual bool ProjectPoint(GeoPointMicro point, ViewPoint& out, int32_t mode) = 0;
    virtual bool UnprojectPoint(ViewPoint point, GeoPoint& out) = 0;
    virtual bool UnprojectPoint(ViewPoint point, GeoPointMicro& out) = 0;

    virtual int32_t GetWidth() const = 0;
    virtual int32_t GetHeight() const = 0;
    virtual int32_t GetHorizon() const = 0;
    virtual float GetScale() const = 0;
    virtual bool Is3D() const = 0;
    virtual bool IsVisible(GeoPoint point) = 0;
    virtual bool IsVisible(GeoPointMicro point) = 0;
    virtual bool IsVisible(ViewPoint point) = 0;
    virtual const CanvasDeviceScale* GetDeviceScale() const = 0;
};
