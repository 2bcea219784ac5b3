/*
 * Stands in for the map and the renderer, so that a test can run the drawer and afterwards read
 * what it drew. The canvas is surface and drawing context in one: locking it hands out the object
 * itself, and what is drawn goes into lists in call order. Locks block nobody and are merely
 * counted, so a test compares the two counters to see that they balance. The manager writes
 * suspend and resume into a log it doesn't own, which lets several fakes share one list and show
 * their order.
 */
#pragma once
// Recording fakes around the route calculation drawer: a canvas over a linear projection of
// the map control's view, the map control manager and the controller's route plan.
#include <optional>
#include <string>
#include <functional>
#include <vector>

#include "engine/routing/component/IRouteDrawingContext.h"
#include "engine/routing/component/IRouteDrawingSurface.h"
#include "engine/routing/component/IMapControlManager.h"
#include "engine/routing/component/INavAppController.h"
#include "engine/routing/plan/IRouteManager.h"
#include "foundation/geo/GeoRect.h"
#include "foundation/geo/ScreenRect.h"
#include "foundation/gfx/IBitmapContext.h"

namespace routingtest {

// Colour and width are the ones in force when the line was drawn, as the canvas keeps them as
// state between calls.
struct Polyline {
    uint32_t colour;
    int32_t width;
    std::vector<ViewPoint> points;
};

// The centre is in hundredths of a pixel, width and height in whole pixels: a 64 x 32 picture over
// the whole canvas has its centre at 3200, 1600.
struct ScaledDraw {
    ViewPoint centre;
    int32_t width;
    int32_t height;
};

class FakeCanvas final : public IRouteDrawingSurface, public IRouteDrawingContext {
public:
    FakeCanvas(GeoRect view, int32_t width, int32_t height) : view_(view), width_(width), height_(height) {}

    bool EndDraw(IBitmapContext&) override {
        ++rendered;
        return true;
    }
    IRouteDrawingContext* Lock() override {
        ++locks;
        // The callback is asked at the moment of the lock, as the counters at the end would no
        // longer show the order. Tests that don't set it leave it empty, and calling an empty
        // std::function throws.
        if (mapBitmapHeld && mapBitmapHeld()) ++locksUnderMapBitmap;
        return this;
    }
    void Unlock() override { ++unlocks; }

    bool SetLineColor(uint32_t colour) override {
        colour_ = colour;
        return true;
    }
    bool SetLineWidth(int32_t width) override {
        lineWidth_ = width;
        return true;
    }
    bool DrawPolyline(const ViewPoint* points, int32_t count, int32_t) override {
        // The points are copied, so the record stays valid when the caller reuses or frees its
        // array.
        lines.push_back({colour_, lineWidth_, std::vector<ViewPoint>(points, points + count)});
        return true;
    }
    bool DrawBitmapScaled(const ViewPoint& centre, const IBitmapContextFPtr& image, int32_t width, int32_t height,
                          int32_t) override {
        // A draw without an image succeeds but leaves no record, so the list counts only draws
        // that had a picture.
        if (image) scaled.push_back({centre, width, height});
        return true;
    }
    // Hundredths of a pixel, north up; flat puts every point on one row.
    bool ProjectPoint(const GeoPoint& point, ViewPoint& out) override {
        // With a view from 8.498 to 8.502 and a width of 64, longitude 8.5 lies halfway and gives
        // about 3200, which is pixel 32.
        out.x = static_cast<int32_t>((point.x - view_.x0) / (view_.x1 - view_.x0) * static_cast<float>(width_) * 100.0f);
        out.y = flat ? 0
                     : static_cast<int32_t>((view_.y1 - point.y) / (view_.y1 - view_.y0) *
                                            static_cast<float>(height_) * 100.0f);
        return true;
    }
    IDrawingContext* GetRendererContext() override { return nullptr; }

    std::vector<Polyline> lines;
    std::vector<ScaledDraw> scaled;
    int rendered = 0;
    int locks = 0;
    // Whether the map bitmap is held at a lock (the drawing thread locks the canvas first).
    std::function<bool()> mapBitmapHeld;
    int locksUnderMapBitmap = 0;
    int unlocks = 0;
    bool flat = false;

private:
    GeoRect view_;
    int32_t width_;
    int32_t height_;
    uint32_t colour_ = 0;
    int32_t lineWidth_ = 0;
};

class FakeManager final : public IMapControlManager {
public:
    bool GetVisibleArea(ScreenRect& out) override {
        // Without a rectangle the output stays untouched and the caller has to go by the result.
        if (!mapRect) return false;
        out = *mapRect;
        return true;
    }
    void SuspendMapDrawing() override { Log("suspend"); }
    void ResumeMapDrawing() override { Log("resume"); }
    void OnMapViewChanged() override { ++viewChanges; }
    MapControlListener* GetMapControlListener() override { return listener; }
    void Log(const std::string& entry) {
        if (log != nullptr) log->push_back(entry);
    }

    std::optional<ScreenRect> mapRect;
    // Not owned: the listener a test puts here must outlive its use by the drawer.
    MapControlListener* listener = nullptr;
    int viewChanges = 0;
    std::vector<std::string>* log = nullptr;
};

class FakeController final : public INavAppController {
public:
    IRouteManagerPtr GetRouteManager() override { return plan; }
    IRouteManagerPtr plan;
};

}  // namespace routingtest
