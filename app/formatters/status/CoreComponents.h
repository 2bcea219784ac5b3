#pragma once
// The navigation core's components the status bar and the menu formatters read. A
// formatter never makes the core: without one there is no TMC manager, the logbook is not
// recording, the map is in day mode and the plan view, no route is blocked or guided, the
// address database's feature bytes are 0 and there is no map functionality.
#include <cstdint>
#include <optional>

#include "foundation/pointers/IntfPtr.h"

class ITMCManager;
class MapFunctionality;

// The routing component's two flags.
struct RoutingFlags {
    bool routeBlocked = false;
    bool guidanceActive = false;
};

quor::IntfPtr<ITMCManager> CurrentTmcManager();
bool IsLogbookRecording();
// The core's map control.
bool IsMapNightMode();
// The map view as the map control manager drives it.
bool IsMap3DView();
RoutingFlags CurrentRoutingFlags();
// Byte 5 of the open address database's feature record.
uint8_t AddressDbFeatureByte5();
// Null without a core.
MapFunctionality* CurrentMapFunctionality();

// Tests: these answers in place of the core's (none: the core's again).
void OverrideTmcManagerForTesting(std::optional<quor::IntfPtr<ITMCManager>> manager);
void OverrideLogbookRecordingForTesting(std::optional<bool> recording);
void OverrideNightModeForTesting(std::optional<bool> night);
void OverrideMap3DViewForTesting(std::optional<bool> perspective);
void OverrideRoutingFlagsForTesting(std::optional<RoutingFlags> flags);
void OverrideFeatureByte5ForTesting(std::optional<uint8_t> byte5);
void OverrideMapFunctionalityForTesting(std::optional<MapFunctionality*> maps);
