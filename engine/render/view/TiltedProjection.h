#pragma once
// The flat map seen as a plane tilted away from the viewer: map points go through the
// owned inner (flat) projection to flat screen points, which are then tilted about the
// screen centre toward a horizon. Flat points nearer than the cut row have no image.
#include <cstdint>
#include <memory>

#include "engine/render/view/IProjection.h"

class PerspectiveProjection final : public IProjection {
public:
    // Takes the inner projection; flat (tilt 0) until a tilt is set.
    explicit PerspectiveProjection(std::unique_ptr<IProjection> inner);

    std::unique_ptr<IProjection> Clone() const override;
    bool CopyFrom(const IProjection& other) override;
    int32_t GetKind() const override { return inner_->GetKind(); }
    ScreenPoint GeoToScreen(GeoPointMicro point) const override;
    GeoPointMicro ScreenToGeo(ScreenPoint point) const override;
    bool ProjectSegment(GeoPointMicro a, GeoPointMicro b, ScreenPoint& outA, ScreenPoint& outB,
                        bool perspective) const override;
    GeoRectMicro GetWorldBounds() const override { return inner_->GetWorldBounds(); }
    bool SetScale(double metresPerPixel) override { return inner_->SetScale(metresPerPixel); }
    double GetScale() const override { return inner_->GetScale(); }
    void SetCenter(GeoPointMicro center) override;
    GeoPointMicro GetCenter() const override { return inner_->GetCenter(); }
    void SetScreenSize(int32_t width, int32_t height) override;
    void GetScreenSize(int32_t& width, int32_t& height) const override { inner_->GetScreenSize(width, height); }
    // False, the tilt unchanged, outside 0..70 degrees.
    bool SetTilt(int32_t degrees) override;
    int32_t GetTilt() const override { return tilt_; }
    int32_t GetDetailBandCount() const override { return detailBands_; }
    int32_t GetDetailBandTop(int32_t band) const override;
    void SetRotation(double degrees) override { inner_->SetRotation(degrees); }
    double GetRotation() const override { return inner_->GetRotation(); }
    // By 5 degrees; false at the limit.
    bool TiltUp() override;
    bool TiltDown() override;
    // (2147483647, 2147483647) for a flat point below the cut row.
    ScreenPoint TiltPoint(ScreenPoint point) const override;
    ScreenPoint UntiltPoint(ScreenPoint point) const override;
    bool ClipAndTiltSegment(ScreenPoint a, ScreenPoint b, ScreenPoint& outA, ScreenPoint& outB) const override;
    bool IsOnScreen(ScreenPoint point) const override;
    int32_t GetHorizonRow() const override { return tilt_ != 0 ? horizonRow_ : 0; }

    // In hundredths of a pixel; each change recomputes the cut row and the horizon.
    void SetViewDistance(int32_t hundredths);
    void SetCutOffset(int32_t hundredths);
    // Applied when above 0.
    void SetDetailBandCount(int32_t bands);
    int32_t GetViewDistance() const { return viewDistance_; }
    int32_t GetCutOffset() const { return cutOffset_; }
    // The greatest legal flat y, in hundredths; 0 while flat.
    int32_t GetCutRow() const { return cutRow_; }

private:
    PerspectiveProjection(const PerspectiveProjection& other, std::unique_ptr<IProjection> inner);
    // Every value but the inner projection, for the copy and CopyFrom alike.
    void CopyValues(const PerspectiveProjection& other);
    void Update();
    // Clips the flat segment at the cut row in place; false when both ends lie beyond it.
    bool ClipAtCutRow(ScreenPoint& p, ScreenPoint& q) const;

    std::unique_ptr<IProjection> inner_;
    int32_t minTilt_ = 0;
    int32_t maxTilt_ = 70;
    int32_t tiltStep_ = 5;
    int32_t screenWidth_ = 0;
    int32_t screenHeight_ = 0;
    double cosTilt_ = 1.0;
    double sinTilt_ = 0.0;
    int32_t viewDistance_ = 20000;
    int32_t cutOffset_ = 0;
    double negCySin_ = 0.0;
    double negCyCos_ = 0.0;
    double distanceCos_ = 0.0;
    int32_t cutRow_ = 0;
    int32_t detailBands_ = 1;
    int32_t cx_ = 0;
    int32_t cy_ = 0;
    double tiltRadians_ = 0.0;
    int32_t tilt_ = 0;
    int32_t horizonRow_ = 0;
};
