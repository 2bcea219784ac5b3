/*
 * Gives canvas tests a context to draw into and ways to read the result back. Begin opens a frame
 * sized by a projection; the test then draws through context_ and looks at pixels through Frame or
 * at traced kit calls through KitCalls. Positions are in hundredths of a pixel, screen sizes in
 * whole pixels. Target and Frame dereference the context's render target, so a successful Begin
 * has to come first. The options, with the label set behind them, last across several Begin calls
 * in one test.
 */
#pragma once
// A drawing context with its options and a bound screen, and the projections the canvas
// tests draw through.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/canvas/DrawingContext.h"
#include "engine/render/map/MapDrawOptions.h"
#include "engine/render/view/LinearProjection.h"
#include "engine/render/view/TiltedProjection.h"
#include "platform/debug/DebugOutput.h"
#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitTarget.h"
#include "platform/kit/KitTrace.h"
#include "tests/engine/render/canvas/ScreenBinding.h"
#include "tests/engine/render/canvas/TestProjection.h"

namespace rendertest {

// The kit's drawing calls that `draw` makes, as the kit traces them (without "Kit: ").
template <class Draw>
std::vector<std::wstring> TracedKitCalls(Draw draw) {
    // Lines from earlier drawing are still in the output and would be returned as calls of this
    // draw.
    platform::ClearDebugOutput();
    kit::KitTrace::SetEnabled(true);
    draw();
    kit::KitTrace::SetEnabled(false);
    std::vector<std::wstring> calls;
    // rfind with position 0 can match only at the start, so it tests the prefix; substr(5) then
    // drops the five characters of "Kit: ".
    for (const std::wstring& line : platform::DebugOutputLines())
        if (line.rfind(L"Kit: ", 0) == 0) calls.push_back(line.substr(5));
    return calls;
}

// 10 metres per pixel around (8, 50), tilted, with the view distance in hundredths.
inline std::unique_ptr<PerspectiveProjection> TiltedProjection(int32_t width, int32_t height, int32_t tilt,
                                                               int32_t distance = 20000) {
    auto projection = std::make_unique<PerspectiveProjection>(FlatProjection(width, height));
    projection->SetScreenSize(width, height);
    projection->SetViewDistance(distance);
    // ASSERT_TRUE cannot be used here because it returns without a value, so a refused tilt is
    // reported and the projection is still returned.
    EXPECT_TRUE(projection->SetTilt(tilt));
    return projection;
}

// A flat projection that claims a tilt and a horizon row and untilts by a rule of its own
// (x + 7, 2 y), so tests see which points were untilted.
class HorizonProjection final : public IProjection {
public:
    HorizonProjection(int32_t width, int32_t height, int32_t horizon)
        : inner_(FlatProjection(width, height)), horizon_(horizon) {}
    std::unique_ptr<IProjection> Clone() const override {
        return std::make_unique<HorizonProjection>(*this);
    }
    // The unique_ptr member rules out a default copy. Cloning the inner projection keeps a clone's
    // centre, scale and size independent of the original's.
    HorizonProjection(const HorizonProjection& other)
        : IProjection(other), inner_(other.inner_->Clone()), horizon_(other.horizon_) {}
    int32_t GetKind() const override { return inner_->GetKind(); }
    ScreenPoint GeoToScreen(GeoPointMicro p) const override { return inner_->GeoToScreen(p); }
    GeoPointMicro ScreenToGeo(ScreenPoint p) const override { return inner_->ScreenToGeo(p); }
    bool ProjectSegment(GeoPointMicro a, GeoPointMicro b, ScreenPoint& oa, ScreenPoint& ob,
                        bool perspective) const override {
        return inner_->ProjectSegment(a, b, oa, ob, perspective);
    }
    GeoRectMicro GetWorldBounds() const override { return inner_->GetWorldBounds(); }
    bool SetScale(double s) override { return inner_->SetScale(s); }
    double GetScale() const override { return inner_->GetScale(); }
    void SetCenter(GeoPointMicro c) override { inner_->SetCenter(c); }
    GeoPointMicro GetCenter() const override { return inner_->GetCenter(); }
    void SetScreenSize(int32_t w, int32_t h) override { inner_->SetScreenSize(w, h); }
    void GetScreenSize(int32_t& w, int32_t& h) const override { inner_->GetScreenSize(w, h); }
    void SetRotation(double d) override { inner_->SetRotation(d); }
    double GetRotation() const override { return inner_->GetRotation(); }
    bool IsOnScreen(ScreenPoint p) const override { return inner_->IsOnScreen(p); }
    int32_t GetTilt() const override { return 30; }
    int32_t GetHorizonRow() const override { return horizon_; }
    // In hundredths: (0, 12000) gives (7, 24000). A real untilt would hardly produce these values,
    // so they mark a point that passed through here.
    ScreenPoint UntiltPoint(ScreenPoint p) const override { return ScreenPoint{p.x + 7, p.y * 2}; }

private:
    std::unique_ptr<IProjection> inner_;
    int32_t horizon_;
};

class DrawingContextFixture : public ::testing::Test {
protected:
    bool Begin(const IProjection& projection) {
        int32_t w = 0, h = 0;
        projection.GetScreenSize(w, h);
        return context_.BeginDraw(options_, ScreenRect{0, 0, w, h}, projection);
    }
    // The temporary projection is gone when this returns, so later checks have to ask the context
    // for its projection.
    bool BeginFlat(int32_t width, int32_t height) { return Begin(*FlatProjection(width, height)); }
    kit::KitTarget& Target() { return *context_.GetRenderTarget(); }
    const gfx::Surface& Frame() { return Target().Bitmap().Pixels(); }
    // Takes 0x00BBGGRR, with red in the low byte, and returns the target's own pixel value:
    // 0x0000FF becomes MakeColour(255, 0, 0).
    uint32_t Native(uint32_t bgr) {
        return Target().MakeColour(static_cast<uint8_t>(bgr), static_cast<uint8_t>(bgr >> 8),
                                   static_cast<uint8_t>(bgr >> 16));
    }
    template <class Draw>
    std::vector<std::wstring> KitCalls(Draw draw) {
        return TracedKitCalls(draw);
    }

    // Declared before the context, so it is constructed first and destroyed last.
    ScreenBinding screen_;
    MapDrawOptionsPtr options_ = CreateMapDrawOptions();
    DrawingContext context_;
};

}  // namespace rendertest
