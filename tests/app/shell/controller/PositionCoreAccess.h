/*
 * Feeds map and simulation state to the code under test and collects the flash values it sends
 * back. A test sets mapBounds and simulationRunning, runs the code, and then reads flashes; no
 * other call leaves a trace to check.
 */
#pragma once
// The core as the position listener sees it: the map's rectangle, whether a simulation
// runs, and the flash values handed to the POI warner. Everything else answers nothing.
#include <vector>

#include "app/shell/controller/INavCoreAccess.h"
#include "foundation/geo/GeoRect.h"

namespace shelldevicetest {

class PositionCoreAccess final : public INavCoreAccess {
public:
    // Read on each GetMapBounds call, so a test can move the map between two positions.
    GeoRect mapBounds{5.0f, 45.0f, 15.0f, 55.0f};
    bool simulationRunning = false;
    std::vector<bool> flashes;

    GeoRect GetMapBounds() override { return mapBounds; }
    bool IsSimulationRunning() override { return simulationRunning; }
    // Appends rather than overwrites, so a test can check the order and number of calls, repeated
    // values included.
    void SetPoiWarnerFlash(bool on) override { flashes.push_back(on); }

    // Created and open are both true, so callers that ask first find a core ready for use.
    bool IsCoreCreated() override { return true; }
    bool IsCoreOpen() override { return true; }
    void CloseCore() override {}
    // Reports success but keeps no listener, so no event comes back through this core.
    bool AddListener(Listener, CNavAppController&) override { return true; }
    void RemoveListener(Listener, CNavAppController&) override {}
    bool IsGuidanceActive() override { return false; }
    void StopGuidance(bool) override {}
    void ClearDetour() override {}
    void StopSimulation() override {}
    bool HasCurrentPosition() override { return false; }
    void CloseMap() override {}
    int GetMapKind() override { return 0; }
    std::wstring GetApplicationFolder() override { return L"\\App\\"; }
    void SetPoiCategoryFile(const wchar_t*) override {}
    void SetLanguage(int, int) override {}
    void SetApplicationText(const std::wstring&) override {}
    int GetVolume() override { return 0; }
    bool IsMuted() override { return false; }
    int GetDistanceUnit() override { return 0; }
    void SetPoiWarnerProcessTMC(bool) override {}
    void SetPoiWarnerVoiceWarnings(bool) override {}
    void SetPoiWarnerDemoMode(bool) override {}
    void EnablePoiWarnings(bool) override {}
    void SetPoiWarnCategories(const std::vector<GeoResultPtr>&) override {}
    bool IsOrganisedByFederalStates() override { return false; }
    void SetMapRoutePlan(const IRouteManagerPtr&) override {}
    void DestroyExtPoiManager() override {}
    void ReleaseResultProxy() override {}
    // This and the other Create methods return null, so code run over this core must not depend on
    // a target, storage or route manager from it.
    ITargetPtr CreateTarget() override { return nullptr; }
    ITargetStoragePtr CreateTargetStorage(const std::wstring&) override { return nullptr; }
    IRouteStoragePtr CreateRouteStorage(const std::wstring&) override { return nullptr; }
    IRouteManagerPtr CreateRouteManager() override { return nullptr; }
};

}  // namespace shelldevicetest
