// The destination confirmation's small map, in this process on a copy of the demo tree: the
// box shows the map around the chosen town, not the grey of an undrawn bitmap.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "app/controls/map/CNavMap.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/map/CMapControlManager.h"
#include "engine/render/mapcontrol/MapControlImpl.h"
#include "engine/routing/targets/ITarget.h"
#include "navcore/core/RariDidCoreImpl.h"
#include "tests/app/qelmo/e2e/DemoProgramRun.h"
#include "tests/app/qelmo/e2e/InProcessProgram.h"

namespace confirmation_e2e {

using namespace inprocess;

constexpr int32_t kMapControl = 159;
constexpr int32_t kFixedShift = 16;
// Streets, areas, water and names give many; an undrawn box has its one fill colour.
constexpr size_t kMapColours = 8;
constexpr int32_t kFramesApart = 25;

struct Box {
    int32_t left, top, right, bottom;
};

size_t ColoursIn(const kit::LoadedImage& frame, const Box& box) {
    std::set<uint32_t> colours;
    for (int32_t y = box.top; y < box.bottom; ++y) {
        for (int32_t x = box.left; x < box.right; ++x) colours.insert(e2e::PixelAt(frame, x, y));
    }
    return colours.size();
}

void TheSmallMapShowsTheTown(CMyDeviceGUI& app, const platform::AppManagerSimulator& appManager) {
    if (!ConfirmTown(app, appManager, L"Birkenfeld")) return;
    auto* map = dynamic_cast<CNavMap*>(FindInRoot(kMapControl));
    if (map == nullptr) return Expect(false, "no map control 159 in the confirmation");
    const Box box{map->GetAbsXPos() >> kFixedShift, map->GetAbsoluteY() >> kFixedShift,
                  map->GetAbsXPosREdge() >> kFixedShift, map->GetAbsoluteBottom() >> kFixedShift};
    Expect(box.right - box.left > 20 && box.bottom - box.top > 20, "the map box is " +
                                                                         std::to_string(box.right - box.left) + "x" +
                                                                         std::to_string(box.bottom - box.top));

    // The drawing thread needs a few passes for its first frame.
    size_t colours = 0;
    int32_t pass = 0;
    const bool drawn = PassUntil(app, appManager, [&] {
        if (++pass % kFramesApart != 0) return false;
        kit::LoadedImage frame;
        colours = CaptureFrame(app, frame) ? ColoursIn(frame, box) : 0;
        return colours >= kMapColours;
    });
    Expect(drawn, "the map box shows " + std::to_string(colours) + " colours");

    // The view is the box's size and holds the town.
    CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance();
    const ScreenRect rect = manager->GetMapRect();
    Expect(rect == ScreenRect{box.left, box.top, box.right, box.bottom}, "the map view is not the box's size");
    ITargetPtr target;
    GeoPoint town;
    if (!CNavAppController::GetInstance()->GetLastTarget(target) || !target || !target->GetPosition(&town)) {
        return Expect(false, "no destination to confirm");
    }
    quor::IntfPtr<IMapControl> control = RariDidCoreImpl::GetInstance()->GetMapControl(false);
    auto* view = dynamic_cast<MapControlImpl*>(control.Get());
    if (view == nullptr) return Expect(false, "no map view");
    const ScreenPoint at = view->GeoToScreen(town);
    Expect(at.x >= 0 && at.x < rect.right - rect.left && at.y >= 0 && at.y < rect.bottom - rect.top,
           "the town stands at " + std::to_string(at.x) + "," + std::to_string(at.y) + ", outside the map box");
}

class E2eConfirmationMap : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(E2eConfirmationMap, TheSmallMapShowsTheMapAroundTheDestination) {
    RunSetup setup;
    // The shipped idle time: the e2e tree's demo would start while the scenario waits.
    setup.profile = "demo";
    EXPECT_EXIT(std::exit(RunAndCheck(&TheSmallMapShowsTheTown, setup)), ::testing::ExitedWithCode(0), "");
}

}  // namespace confirmation_e2e
