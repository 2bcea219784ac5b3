#pragma once
// The route calculation drawer over the recording fakes: a link with a map control that
// hands out a real bitmap, a GPS manager, the map control manager and the controller, all
// logging into one list; the animation waits on the virtual clock.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/routing/component/AnimatedRouteCalculationDrawer.h"
#include "engine/routing/component/MapControlListener.h"
#include "platform/time/Clock.h"
#include "tests/engine/routing/component/DrawerFakes.h"
#include "tests/engine/routing/component/RoutingFakes.h"

namespace routingtest {

// Records the leg progress of every redraw.
class RecordingDrawer final : public AnimatedRouteCalculationDrawer {
public:
    using AnimatedRouteCalculationDrawer::AnimatedRouteCalculationDrawer;
    void Redraw() override { redraws.push_back(GetLegProgress()); }
    std::vector<int> redraws;
};

class CountingListener final : public MapControlListener {
public:
    explicit CountingListener(RoutingCoreLink& link) : MapControlListener(link) {}
    void OnMapControlEvent(IDrawingContext* context) override { events.push_back(context); }
    std::vector<IDrawingContext*> events;
};

class DrawerFixture : public ::testing::Test {
protected:
    static constexpr int32_t kWidth = 64;
    static constexpr int32_t kHeight = 32;
    // Twice as wide as high in degrees; the vehicle stands in its middle.
    static constexpr GeoRect kView{8.498f, 47.499f, 8.502f, 47.501f};

    DrawerFixture() {
        Map().log = &log;
        manager.log = &log;
        Map().view = kView;
        Map().bitmap = CreateBitmapContext(kWidth, kHeight);
        Map().surface = quor::MakeIntfPtr<IRouteDrawingSurface>(canvas);
        controller.plan = IRouteManagerPtr();
    }

    FakeMapControl& Map() { return link_->map; }
    void SetFix(float longitude, float latitude) {
        link_->gps.position.longitude = longitude;
        link_->gps.position.latitude = latitude;
        link_->gps.position.hdop = 1.0f;
    }
    // Runs the animation on a worker and lets the virtual clock run in steps of stepMs
    // whenever it waits.
    void RunZoom(uint64_t stepMs) {
        std::atomic<bool> done{false};
        std::thread worker([&] {
            drawer.ZoomToPosition();
            done = true;
        });
        while (!done) {
            if (clock.WaitForWaiters(1, 50)) clock.Advance(stepMs);
        }
        worker.join();
    }

    platform::VirtualClock clock;
    std::vector<std::string> log;
    quor::RefCntPtr<FakeRoutingLink> link_{new FakeRoutingLink()};
    quor::RefCntPtr<FakeCanvas> canvas{new FakeCanvas(kView, kWidth, kHeight)};
    FakeManager manager;
    FakeController controller;
    RecordingDrawer drawer{*link_, &manager, &controller};
};

}  // namespace routingtest
