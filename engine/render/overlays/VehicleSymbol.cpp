#include "engine/render/overlays/VehicleSymbol.h"

#include <cmath>
#include <new>

#include "engine/render/canvas/IDrawingContext.h"
#include "engine/render/engine/DrawRequest.h"
#include "engine/render/engine/MapDrawingEngine.h"
#include "engine/render/view/IProjection.h"

namespace {

constexpr uint32_t kOutlineColour = 0x646464;  // RGB(100, 100, 100)
constexpr uint32_t kArrowColour = 0x00FF00;    // RGB(0, 255, 0)
constexpr uint32_t kSymbolFlags = DrawFlagFlat | DrawFlagKitAntiAliased;
// Ground points are tilted already: the camera must not tilt them a second time.
constexpr uint32_t kGroundFlags = DrawFlagScreen | DrawFlagKitAntiAliased;
constexpr float kPiSingle = 3.14159274f;

ViewPoint ToHundredths(ScreenPoint pixel) { return ViewPoint{pixel.x * 100, pixel.y * 100}; }

}  // namespace

VehicleSymbol::VehicleSymbol(MapDrawingEngine& engine) : engine_(engine) { VehicleSymbol::BuildShape(); }

void VehicleSymbol::BuildShape() {
    // 16 x 20 pixels inside a 24 x 28 outline, notched at the back.
    innerShape_ = {{-800, 1000}, {0, 600}, {800, 1000}, {0, -1000}, {-800, 1000}};
    outerShape_ = {{-1200, 1400}, {0, 1000}, {1200, 1400}, {0, -1400}, {-1200, 1400}};
}

int16_t VehicleSymbol::AcceptHeading(const DrawRequest& request) {
    if (request.Speed() > kSpeedThreshold) lastHeading_ = request.Heading();
    return lastHeading_;
}

std::vector<ViewPoint> VehicleSymbol::Place(const std::vector<ViewPoint>& shape, int16_t heading, ViewPoint origin) {
    const float angle =
        (static_cast<float>(engine_.GetRotation()) + static_cast<float>(heading)) * kPiSingle * (1.0f / 180.0f);
    const float c = static_cast<float>(std::cos(static_cast<double>(angle)));
    const float s = static_cast<float>(std::sin(static_cast<double>(angle)));
    std::vector<ViewPoint> placed;
    placed.reserve(shape.size());
    for (const ViewPoint& p : shape) {
        const float x = static_cast<float>(p.x), y = static_cast<float>(p.y);
        placed.push_back(ViewPoint{static_cast<int32_t>(x * c - y * s) + origin.x,
                                   static_cast<int32_t>(x * s + y * c) + origin.y});
    }
    return placed;
}

void VehicleSymbol::Paint(IDrawingContext* target, const std::vector<ViewPoint>& outer,
                          const std::vector<ViewPoint>& inner, uint32_t flags) {
    if (target == nullptr) return;
    target->SetFillColor(kOutlineColour);
    target->DrawPolygon(outer.data(), outer.size(), flags);
    target->SetFillColor(kArrowColour);
    target->DrawPolygon(inner.data(), inner.size(), flags);
}

void FlatVehicleSymbol::Draw(IDrawingContext* target, const DrawRequest& request) {
    const int16_t heading = AcceptHeading(request);
    const ViewPoint origin = ToHundredths(engine_.GeoToScreen(request.Position()));
    Paint(target, Place(outerShape_, heading, origin), Place(innerShape_, heading, origin), kSymbolFlags);
}

GroundVehicleSymbol::GroundVehicleSymbol(MapDrawingEngine& engine) : VehicleSymbol(engine) {
    GroundVehicleSymbol::BuildShape();
}

void GroundVehicleSymbol::BuildShape() {
    innerShape_ = {{-600, 600}, {0, 300}, {600, 600}, {0, -600}, {-600, 600}};
    outerShape_ = {{-800, 800}, {0, 500}, {800, 800}, {0, -800}, {-800, 800}};
}

void GroundVehicleSymbol::Draw(IDrawingContext* target, const DrawRequest& request) {
    const int16_t heading = AcceptHeading(request);
    const std::unique_ptr<IProjection> projection = engine_.GetProjection();
    if (!projection) return;
    // Turned on the ground plane, then tilted back, so the arrow lies flat in the perspective.
    const ViewPoint origin = projection->UntiltPoint(ToHundredths(engine_.GeoToScreen(request.Position())));
    auto tilt = [&](std::vector<ViewPoint> points) {
        for (ViewPoint& p : points) p = projection->TiltPoint(p);
        return points;
    };
    Paint(target, tilt(Place(outerShape_, heading, origin)), tilt(Place(innerShape_, heading, origin)),
          kGroundFlags);
}

class ExternalVehicleSymbol::SymbolState final : public IVehicleSymbolState {
public:
    bool IsTilted() const override { return tilted; }
    const GeoPoint* GetPosition() const override { return &position; }
    const int16_t* GetHeading() const override { return &heading; }
    const ScreenPoint* GetScreenPoint() const override { return &screenPoint; }
    const float* GetRotation() const override { return &rotation; }
    const float* GetTilt() const override { return &tilt; }
    const ScreenPoint* GetScreenSize() const override { return &screenSize; }
    std::unique_ptr<IVehicleSymbolState> Clone() const override {
        return std::unique_ptr<IVehicleSymbolState>(new (std::nothrow) SymbolState(*this));
    }

    bool tilted = false;
    GeoPoint position;
    int16_t heading = 0;
    ScreenPoint screenPoint;
    float rotation = 0.0f;
    float tilt = 0.0f;
    ScreenPoint screenSize;
};

ExternalVehicleSymbol::ExternalVehicleSymbol(MapDrawingEngine& engine, IExternalSymbolPainter* painter, bool tilted)
    : VehicleSymbol(engine), painter_(painter), tilted_(tilted), state_(std::make_unique<SymbolState>()) {
    state_->tilted = tilted;
}

ExternalVehicleSymbol::~ExternalVehicleSymbol() = default;

const IVehicleSymbolState& ExternalVehicleSymbol::State() const { return *state_; }

void ExternalVehicleSymbol::Draw(IDrawingContext* target, const DrawRequest& request) {
    lastResult_ = false;
    if (painter_ == nullptr) return;
    const std::unique_ptr<IProjection> projection = engine_.GetProjection();
    state_->position = request.Position();
    state_->heading = AcceptHeading(request);
    ViewPoint point = ToHundredths(engine_.GeoToScreen(request.Position()));
    if (tilted_ && projection) point = projection->UntiltPoint(point);
    state_->screenPoint = point;
    state_->rotation = static_cast<float>(engine_.GetRotation());
    state_->tilt = tilted_ ? static_cast<float>(engine_.GetPerspectiveParams().tilt) : 0.0f;
    int32_t width = 0, height = 0;
    if (projection) projection->GetScreenSize(width, height);
    state_->screenSize = ScreenPoint{width, height};
    lastResult_ = painter_->Draw(target, *state_);
}

std::unique_ptr<VehicleSymbol> MakeVehicleSymbol(MapDrawingEngine& engine, bool tilted,
                                                 IExternalSymbolPainter* painter) {
    if (painter != nullptr) return std::unique_ptr<VehicleSymbol>(new (std::nothrow) ExternalVehicleSymbol(engine, painter, tilted));
    if (tilted) return std::unique_ptr<VehicleSymbol>(new (std::nothrow) GroundVehicleSymbol(engine));
    return std::unique_ptr<VehicleSymbol>(new (std::nothrow) FlatVehicleSymbol(engine));
}
