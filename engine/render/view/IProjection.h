#pragma once
// The contract of every projection between map coordinates (millionths of a degree) and
// screen points in hundredths of a pixel (origin top-left, y downward). The tilt
// operations have neutral implementations here, which a flat projection keeps.
#include <cstdint>
#include <memory>

#include "foundation/geo/GeoPointMicro.h"
#include "foundation/geo/GeoRectMicro.h"
#include "foundation/geo/ScreenRect.h"

// Degrees to radians of the view and its flat projection (pi taken as 3.141592654); the
// rotated transforms and the latitude correction depend on these bits.
constexpr double kViewDegToRad = 0.017453292522222223;

// The kind code of the linear projection; a perspective projection reports its inner one's.
constexpr int32_t kLinearProjectionKind = 0;

class IProjection {
public:
    virtual ~IProjection() = default;

    // An independent duplicate (a wrapped projection is duplicated too).
    [[nodiscard]] virtual std::unique_ptr<IProjection> Clone() const = 0;
    // Makes this a copy of `other` in place, as Clone would make it, when both are of one
    // kind (and so are the projections they wrap); false, nothing changed, otherwise.
    [[nodiscard]] virtual bool CopyFrom(const IProjection& other) {
        (void)other;
        return false;
    }
    virtual int32_t GetKind() const = 0;
    virtual ScreenPoint GeoToScreen(GeoPointMicro point) const = 0;
    virtual GeoPointMicro ScreenToGeo(ScreenPoint point) const = 0;
    // Both ends to screen points; false when nothing of the segment is visible (only the
    // perspective projection clips, and only when `perspective` is true).
    virtual bool ProjectSegment(GeoPointMicro a, GeoPointMicro b, ScreenPoint& outA, ScreenPoint& outB,
                                bool perspective) const = 0;
    virtual GeoRectMicro GetWorldBounds() const = 0;
    // Metres per pixel; false (the scale unchanged) when the value is rejected.
    virtual bool SetScale(double metresPerPixel) = 0;
    virtual double GetScale() const = 0;
    virtual void SetCenter(GeoPointMicro center) = 0;
    virtual GeoPointMicro GetCenter() const = 0;
    // In pixels.
    virtual void SetScreenSize(int32_t width, int32_t height) = 0;
    virtual void GetScreenSize(int32_t& width, int32_t& height) const = 0;

    virtual bool SetTilt(int32_t degrees);
    // 0 means flat.
    virtual int32_t GetTilt() const;
    virtual int32_t GetDetailBandCount() const;
    // Screen row in pixels.
    virtual int32_t GetDetailBandTop(int32_t band) const;

    // Degrees, positive turning the picture clockwise.
    virtual void SetRotation(double degrees) = 0;
    virtual double GetRotation() const = 0;

    virtual bool TiltUp();
    virtual bool TiltDown();
    // A flat screen point (hundredths) to its tilted position, and back.
    virtual ScreenPoint TiltPoint(ScreenPoint point) const;
    virtual ScreenPoint UntiltPoint(ScreenPoint point) const;
    // Clips a flat segment to the legal region and tilts both ends; false when nothing remains.
    virtual bool ClipAndTiltSegment(ScreenPoint a, ScreenPoint b, ScreenPoint& outA, ScreenPoint& outB) const;
    // A point in pixels.
    virtual bool IsOnScreen(ScreenPoint point) const = 0;
    // The row in pixels above which no map is drawn; 0 when flat.
    virtual int32_t GetHorizonRow() const;

protected:
    IProjection() = default;
    IProjection(const IProjection&) = default;
    IProjection& operator=(const IProjection&) = default;
};
