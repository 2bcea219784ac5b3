/*
 * Draws one complete frame with the real overlays and compares it with a stored image, then counts
 * pixels of single colours. Two highlights, a route and a vehicle position are brought in first,
 * and the view is set last so that the image has a fixed centre and scale. The plan is a local
 * that the control merely borrows, so it is taken back before the test ends.
 */
#include <gtest/gtest.h>

#include "engine/render/overlays/MapOverlayFactory.h"
#include "foundation/gfx/IBitmapContext.h"
#include "platform/kit/KitBitmap.h"
#include "tests/engine/render/mapcontrol/MapControlFixture.h"
#include "tests/engine/render/overlays/TrafficFixture.h"
#include "tests/support/FakeRoute.h"
#include "tests/support/FrameCheck.h"

namespace {

using namespace mapcontroltest;

// Draws highlighted elements into the frame instead of only recording them.
class DrawingDrawer final : public enginetest::FakeMapDrawer {
public:
    explicit DrawingDrawer(RenderMapImpl* map) : FakeMapDrawer(map) { forwardShapes = true; }
    // Goes straight to the real map instead of the fake's version, so that the highlight leaves
    // pixels that can be counted.
    bool DrawElements(const int32_t* ids, int count, uint32_t width, uint32_t colour) override {
        return map->DrawElements(ids, count, width, colour);
    }
};

constexpr uint32_t kAheadColour = 0xFF0000;

class MapControlFrameTest : public MapControlFixture {
protected:
    MapControlFrameTest()
        : MapControlFixture(overlaytest::TrafficRoads(),
                            {rendertest::SheetLine(1001, 6, kAheadColour), rendertest::SheetLine(1002, 6, 0xFF8080)}) {}

    // The ids were given to the extra elements when the map was built. The enum value is used as
    // the index, so the order of the enum has to match that of TrafficRoads.
    int32_t Road(overlaytest::Road road) const { return extraIds_[road]; }

    // Pixels of the colour (0x00BBGGRR) in the frame.
    static int Count(const IBitmapContext& frame, uint32_t bgr) {
        const gfx::Surface& pixels = frame.GetKitBitmap()->Pixels();
        // The surface may store colours in another form, so the wanted colour is converted once
        // and compared with the raw pixel values.
        const uint32_t native = testsupport::NativeColour(pixels, bgr);
        int n = 0;
        for (int32_t y = 0; y < enginetest::kHeight; ++y)
            for (int32_t x = 0; x < enginetest::kWidth; ++x) n += pixels.GetPixel(x, y) == native ? 1 : 0;
        return n;
    }
};

TEST_F(MapControlFrameTest, PositionRouteAndResultInOneFrame) {
    quor::RefCntPtr<DrawingDrawer> drawer(new DrawingDrawer(render_.get()));
    // InitControl is not used here, because it would bring in the recording drawer and overlays,
    // which leave no picture of the route.
    control_ = std::make_unique<MapControlImpl>(Borrow<IMapControlCore>(&core_), quor::MakeIntfPtr<IRenderMap>(drawer),
                                                std::make_shared<MapOverlayFactory>());
    ASSERT_TRUE(control_->Init(enginetest::kWidth, enginetest::kHeight, nullptr));
    const GeoPoint vehicle{8.495f, 49.502f};

    // Routing's blocked road and the picked street of a search.
    control_->SetHighlightedElements({RouteBlockEntry::Make(static_cast<uint32_t>(Road(overlaytest::kNorthRoad)), 0)});
    auto street = MakeResult(GeoResult::kStreetElement);
    street->attached = std::make_shared<FakeObject>(GeoRect{}, std::vector<int32_t>{Road(overlaytest::kSouthRoad)});
    control_->ShowSearchResult(street, 2);
    // The search highlight holds the south road alone. The blocked north road was set by a
    // separate call and is kept apart from it, so neither replaces the other.
    ASSERT_EQ(control_->Highlight().GetElementIds(), (std::vector<int32_t>{Road(overlaytest::kSouthRoad)}));

    // The leg to the current target, then the vehicle on it.
    FakeRouteManager plan;
    ITargetPtr target = Target::Create(nullptr);
    target->SetRouteResult(testsupport::MakeFakeRouteResult({{1, 100, {vehicle, {8.51f, 49.502f}, {8.51f, 49.506f}}}}),
                           false);
    // The first target has no route, and index 1 makes the second one the current leg.
    plan.targets = {Target::Create(nullptr), target};
    plan.current = 1;
    control_->SetRouteManager(Borrow<IRouteManager>(&plan));
    control_->OnRouteAvailable(true);
    // The plan has to be set and a route reported as available before this call, which makes the
    // control take over the current leg.
    control_->OnRouteChanged();
    core_.gps = enginetest::Fix(vehicle.x, vehicle.y, 90, 30);
    control_->OnPosition(core_.gps);
    control_->SetCenter(centre_);
    control_->SetScale(20.0);
    control_->Redraw(true);

    IBitmapContextFPtr frame = control_->LockMapBitmap();
    ASSERT_TRUE(frame);
    // The check answers with a message, and an empty one means that the frame matches.
    EXPECT_EQ(testsupport::CheckGoldenFrame("mapcontrol-route-highlight", frame->GetKitBitmap()->Pixels()), "");
    // Each highlight keeps its own colour next to the route ahead.
    EXPECT_GT(Count(*frame, 255), 0);
    EXPECT_GT(Count(*frame, 0x0080FF), 0);
    EXPECT_GT(Count(*frame, kAheadColour), 0);
    control_->UnlockMapBitmap();
    // The plan and the drawer are locals while the control is a fixture member. The plan is
    // detached and the control destroyed here, before the plan goes out of scope.
    control_->SetRouteManager(nullptr);
    control_.reset();
}

}  // namespace
