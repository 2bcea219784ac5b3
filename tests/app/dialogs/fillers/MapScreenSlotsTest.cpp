#include <gtest/gtest.h>

#include <string>


#include "app/controls/ControlRegistration.h"
#include "app/dialogs/DialogRegistration.h"
#include "app/formatters/FormatterRegistration.h"
#include "app/shell/map/CMapControlManager.h"
#include "app/shell/map/CNavLibMapInterface.h"
#include "tests/app/dialogs/fillers/MapScreenFixture.h"

namespace {

// The map screen's filler sets with the fillers, formatters and update commands the
// libraries register, not probes: every set runs, follows its services' events and stops.
class MapScreenSlotsTest : public mapscreentest::MapScreenTest {
protected:
    void SetUp() override {
        MapScreenTest::SetUp();
        RegisterFormatters();
        RegisterControls();
        RegisterDialogs();
    }
    void TearDown() override {
        UnregisterDialogs();
        UnregisterControls();
        UnregisterFormatters();
        MapScreenTest::TearDown();
    }
};

TEST_F(MapScreenSlotsTest, EveryFillerSetRunsOnItsEventsAndStops) {
    CNavLibMapInterface& screen = CNavLibMapInterface::GetInstance();
    screen.CreateMapFillerCommands();
    screen.CreateMapMode1FillerCommands();
    screen.CreateMapMode2FillerCommands();
    screen.CreateStatusFillerCommands();
    screen.CreateCalculationCheckFillers();
    Pump();
    // The update commands put their fillers into the registry.
    const size_t following = Registry()->GetCount();
    EXPECT_GT(following, 20u);
    for (int event : {1, 3, 7, 9, 13, 15, 17, 18}) controller->RaiseEvent(event);
    mapControl->OnMapViewChanged();
    mapControl->OnSchematicViewChanged();
    mapControl->OnRouteEnded();
    mapControl->OnOffRouteHandled();
    mapControl->OnRouteCalculationStarted();
    mapControl->OnRouteCalculationFinished();
    for (int kind : {12, 13, 16, 17, 18}) RaiseBluetooth(kind);
    Pump();
    screen.StopMapFillerUpdates();
    screen.StopMapMode1FillerUpdates();
    screen.StopMapMode2FillerUpdates();
    screen.StopStatusFillerUpdates();
    screen.StopCalculationCheckUpdates();
    Pump();
    // At most the two volume fillers keep following their event.
    EXPECT_LE(Registry()->GetCount(), 2u);
    // Fillers whose classes are still to come are logged and left out; nothing else fails.
    for (const std::string& error : errors.Errors()) {
        EXPECT_EQ(error.rfind("UpperClasses: no creator for ", 0), 0u) << error;
    }
}

}  // namespace
