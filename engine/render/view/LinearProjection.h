#pragma once
// The flat projection: longitude and latitude linearly to screen x and y (longitude shrunk
// by the cosine of the centre's latitude), in 64-bit fixed point, then turned about the
// screen centre in single precision. Valid once scale, centre and screen size were all set.
#include <cstdint>
#include <memory>

#include "engine/render/view/IProjection.h"

class LinearProjection final : public IProjection {
public:
    // Stores the bounds normalised (west <= east, south <= north).
    explicit LinearProjection(const GeoRectMicro& worldBounds);

    std::unique_ptr<IProjection> Clone() const override;
    bool CopyFrom(const IProjection& other) override;
    int32_t GetKind() const override { return kLinearProjectionKind; }
    ScreenPoint GeoToScreen(GeoPointMicro point) const override;
    GeoPointMicro ScreenToGeo(ScreenPoint point) const override;
    bool ProjectSegment(GeoPointMicro a, GeoPointMicro b, ScreenPoint& outA, ScreenPoint& outB,
                        bool perspective) const override;
    GeoRectMicro GetWorldBounds() const override { return worldBounds_; }
    bool SetScale(double metresPerPixel) override;
    double GetScale() const override;
    void SetCenter(GeoPointMicro center) override;
    GeoPointMicro GetCenter() const override { return center_; }
    void SetScreenSize(int32_t width, int32_t height) override;
    void GetScreenSize(int32_t& width, int32_t& height) const override;
    void SetRotation(double degrees) override;
    double GetRotation() const override { return rotation_; }
    bool IsOnScreen(ScreenPoint point) const override;

    // The stored scale in map units (millionths of a degree of latitude) per pixel, and the
    // fixed-point divisors (map units x 256 per pixel).
    double GetStoredScale() const { return scale_; }
    int64_t GetDivisorX() const { return divisorX_; }
    int64_t GetDivisorY() const { return divisorY_; }

private:
    // Screen units per pixel: the screen points are in hundredths.
    static constexpr int64_t kUnitsPerPixel = 100;

    void UpdateDivisors();
    // About the screen centre; forward by the rotation, or backward.
    ScreenPoint Rotate(ScreenPoint point, bool forward) const;

    double rotation_ = 0.0;
    double scale_ = 0.0;
    GeoPointMicro center_;
    GeoRectMicro worldBounds_;
    int32_t screenWidth_ = 0;
    int32_t screenHeight_ = 0;
    bool centerSet_ = false;
    bool sizeSet_ = false;
    bool scaleSet_ = false;
    float cosRotation_ = 1.0f;
    float sinRotation_ = 0.0f;
    int64_t divisorX_ = 1;
    int64_t divisorY_ = 1;
};
