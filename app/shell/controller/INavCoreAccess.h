#pragma once
// What the application controller asks of the navigation core and its components. The
// controller never reaches the engine another way, so the program plugs in the adapter over
// the core facade (RariDidCoreAccess) and the tests a fake. Every operation is a plain
// call: the adapter takes no controller lock and calls nothing of the controller back
// except through the listeners it connects.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/routing/nearby/Forward.h"
#include "engine/routing/plan/Forward.h"
#include "engine/routing/targets/Forward.h"
#include "foundation/geo/Forward.h"

class CNavAppController;

class INavCoreAccess {
public:
    // The controller's engine listeners, in registration order.
    enum Listener : int {
        kGpsPosition = 1,
        kGpsState,
        kTmcStatus,
        kRoutingCurrentRoute,
        kRoutingCalculationResult,
        kRoutingDestinationReached,
        kMapOpened,
        kMapClosing,
        kAppVolume,
        kTmcMessages,
        kAppAnnouncement,
        kRoutingAdvice,
    };
    static constexpr int kListenerCount = 12;

    virtual ~INavCoreAccess() = default;

    // The core facade.
    virtual bool IsCoreCreated() = 0;
    virtual bool IsCoreOpen() = 0;
    // Closes the core and releases it for good.
    virtual void CloseCore() = 0;

    // Each listener calls the controller's matching member; false when it could not be added.
    virtual bool AddListener(Listener listener, CNavAppController& controller) = 0;
    virtual void RemoveListener(Listener listener, CNavAppController& controller) = 0;

    // Routing.
    virtual bool IsGuidanceActive() = 0;
    virtual void StopGuidance(bool synchronous) = 0;
    // Lifts a detour (a blocking of length 0, no drawer, recalculating and updating the map).
    virtual void ClearDetour() = 0;

    // GPS manager.
    virtual bool IsSimulationRunning() = 0;
    virtual void StopSimulation() = 0;
    virtual bool HasCurrentPosition() = 0;

    // Map functionality.
    virtual void CloseMap() = 0;
    // 1 for the maps with the "_US" settings.
    virtual int GetMapKind() = 0;
    virtual GeoRect GetMapBounds() = 0;
    // The path of the opened map data set; empty when no map is open.
    virtual std::wstring GetMapPath() = 0;

    // Application functionality.
    virtual std::wstring GetApplicationFolder() = 0;
    // Null: no category file.
    virtual void SetPoiCategoryFile(const wchar_t* path) = 0;
    virtual void SetLanguage(int code, int variant) = 0;
    virtual void SetApplicationText(const std::wstring& text) = 0;
    // Negative when the core does not know it.
    virtual int GetVolume() = 0;
    virtual bool IsMuted() = 0;
    virtual int GetDistanceUnit() = 0;

    // POI warner.
    virtual void SetPoiWarnerProcessTMC(bool on) = 0;
    virtual void SetPoiWarnerVoiceWarnings(bool on) = 0;
    virtual void SetPoiWarnerDemoMode(bool on) = 0;
    virtual void EnablePoiWarnings(bool on) = 0;
    virtual void SetPoiWarnCategories(const std::vector<GeoResultPtr>& categories) = 0;

    // Address search: whether the current map is organised by federal states.
    virtual bool IsOrganisedByFederalStates() = 0;
    // Map control: the route plan it shows.
    virtual void SetMapRoutePlan(const IRouteManagerPtr& plan) = 0;
    // The extended-POI manager goes at shut-down.
    virtual void DestroyExtPoiManager() = 0;
    // The search-result proxy is released at shut-down.
    virtual void ReleaseResultProxy() = 0;

    // Made anew on every call; null when the core cannot make one.
    virtual ITargetPtr CreateTarget() = 0;
    virtual ITargetStoragePtr CreateTargetStorage(const std::wstring& path) = 0;
    virtual IRouteStoragePtr CreateRouteStorage(const std::wstring& path) = 0;
    virtual IRouteManagerPtr CreateRouteManager() = 0;
};
