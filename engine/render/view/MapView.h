#pragma once
// The geometric state of one map display: which part of the world is shown, at which scale
// and rotation, on a screen of which size, flat or tilted. It owns exactly one projection,
// the only converter between map and screen coordinates. The view never locks: its owner
// calls it under its own lock, and the listeners run inside the call that changed the view,
// after the projection is consistent again.
#include <cstdint>
#include <memory>

#include "engine/render/view/IProjection.h"
#include "engine/render/view/TiltSettings.h"
#include "engine/render/view/ViewScrollInfo.h"
#include "engine/routing/events/EventSource.h"
#include "foundation/components/ListenerList.h"

class MapView {
public:
    // A linear projection over the bounds, with scale 1.0, centre (0, 0) and projection
    // screen size (1, 1); the view's own size stays (0, 0) until set.
    explicit MapView(const GeoRectMicro& worldBounds);
    MapView(const MapView&) = delete;
    MapView& operator=(const MapView&) = delete;
    virtual ~MapView();

    // In whole pixels.
    virtual ScreenPoint GeoToScreen(GeoPointMicro point) const;
    virtual GeoPointMicro ScreenToGeo(ScreenPoint pixel) const;
    virtual GeoRectMicro GetWorldBounds() const;
    // A rejected scale leaves the old one; the listeners hear the one in force either way.
    virtual void SetScale(double metresPerPixel);
    virtual double GetScale() const;
    virtual void SetCenter(GeoPointMicro center);
    virtual GeoPointMicro GetCenter() const;
    virtual void SetRotation(double degrees);
    virtual double GetRotation() const;

    // Values below 1 are stored as 1.
    void SetScreenSize(int32_t width, int32_t height);
    void GetScreenSize(int32_t& width, int32_t& height) const;
    // Installs the projection (null or the current one: nothing) and carries scale, centre
    // and screen size over; rotation and tilt are not carried.
    void SetProjection(std::unique_ptr<IProjection> projection);
    const IProjection& GetProjection() const { return *projection_; }
    // Fits the area into the screen as far as it can, centred.
    void ShowArea(const GeoRectMicro& area);
    // The map under the screen below the horizon, clamped to the world.
    GeoRectMicro GetVisibleArea() const;
    ViewScrollInfo GetScrollInfo() const;
    // Move the centre by `percent` of the visible extent along the screen's axes; direction
    // 1 is east (horizontal) or north (vertical), -1 the other way.
    void ScrollHorizontal(int32_t percent, int32_t direction);
    void ScrollVertical(int32_t percent, int32_t direction);
    // Move the centre by `share` percent of the screen's map extent along the map's x or
    // y, unless the world's edge that way is already in view; no notification.
    void MoveCenterX(int32_t share, int32_t direction);
    void MoveCenterY(int32_t share, int32_t direction);
    // Switches between flat and perspective; an equal record, or a disabled one while
    // disabled, changes nothing (and is not stored).
    void SetPerspectiveSettings(const PerspectiveSettings& settings);
    const PerspectiveSettings& GetPerspectiveSettings() const { return perspective_; }

    // Clients add their delegates directly. Every change notifies changeListeners; the
    // others carry the current projection, centre, scale, scroll info or rotation.
    EventSource<> changeListeners;
    ListenerList<const IProjection*> projectionListeners;
    ListenerList<GeoPointMicro> centerListeners;
    ListenerList<double> scaleListeners;
    ListenerList<ViewScrollInfo> scrollListeners;
    ListenerList<double> rotationListeners;

private:
    void NotifyProjection();
    void NotifyChange();
    void NotifyCenter();
    void NotifyScale();
    void NotifyScroll();
    void NotifyRotation();
    // The centre's coordinate along one map axis moved (x when `alongX`).
    void MoveCenter(bool alongX, int32_t share, int32_t direction);
    void PlaceAreaCenter(const GeoRectMicro& area);
    // 2 when every corner of the area is strictly inside the screen, 1 when one is outside,
    // else 0 (one on the border).
    int FitClass(const GeoRectMicro& area) const;

    std::unique_ptr<IProjection> projection_;  // destroyed before the lists
    int32_t screenWidth_ = 0;
    int32_t screenHeight_ = 0;
    GeoRectMicro worldBounds_;
    PerspectiveSettings perspective_;
};
