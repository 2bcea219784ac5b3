#include "app/shell/controller/RariDidCoreAccess.h"

#include "app/shell/controller/INavCoreAccess.h"
#include "foundation/geo/GeoRect.h"

namespace {

class RariDidCoreAccess final : public INavCoreAccess {
public:
    bool IsCoreCreated() override { return false; }
    bool IsCoreOpen() override { return false; }
    void CloseCore() override {}
    bool AddListener(Listener, CNavAppController&) override { return false; }
    void RemoveListener(Listener, CNavAppController&) override {}
    bool IsGuidanceActive() override { return false; }
    void StopGuidance(bool) override {}
    void ClearDetour() override {}
    bool IsSimulationRunning() override { return false; }
    void StopSimulation() override {}
    bool HasCurrentPosition() override { return false; }
    void CloseMap() override {}
    int GetMapKind() override { return 0; }
    GeoRect GetMapBounds() override { return {}; }
    std::wstring GetApplicationFolder() override { return {}; }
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
    ITargetPtr CreateTarget() override { return nullptr; }
    ITargetStoragePtr CreateTargetStorage(const std::wstring&) override { return nullptr; }
    IRouteStoragePtr CreateRouteStorage(const std::wstring&) override { return nullptr; }
    IRouteManagerPtr CreateRouteManager() override { return nullptr; }
};

}  // namespace

std::unique_ptr<INavCoreAccess> CreateRariDidCoreAccess() { return std::make_unique<RariDidCoreAccess>(); }
