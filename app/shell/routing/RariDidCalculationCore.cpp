// The route calculation's link over the navigation core facade: each component is fetched
// again for every call, none is created by asking.
#include <memory>

#include "app/shell/routing/ICalculationServices.h"
#include "engine/routing/component/IAppFunctionality.h"
#include "engine/routing/component/IMapControl.h"
#include "engine/routing/component/IRouting.h"
#include "engine/routing/position/IGPSManager.h"
#include "engine/tmc/ITMCManager.h"
#include "navcore/core/RariDidCoreImpl.h"

namespace {

class RariDidCalculationCore final : public ICalculationServices {
public:
    quor::IntfPtr<IRouting> GetRouting() override {
        RariDidCoreImpl::Ptr core = Core();
        return core ? core->GetRouting(false) : nullptr;
    }
    quor::IntfPtr<ITMCManager> GetTMCManager() override {
        RariDidCoreImpl::Ptr core = Core();
        return core ? core->GetTMCManager(false) : nullptr;
    }
    quor::IntfPtr<IAppFunctionality> GetAppFunctionality() override {
        RariDidCoreImpl::Ptr core = Core();
        return core ? core->GetAppFunctionality() : nullptr;
    }
    quor::IntfPtr<IGPSManager> GetGPSManager() override {
        RariDidCoreImpl::Ptr core = Core();
        return core ? core->GetGPSManager(false) : nullptr;
    }
    quor::IntfPtr<IMapControl> GetMapControl() override {
        RariDidCoreImpl::Ptr core = Core();
        return core ? core->GetMapControl(false) : nullptr;
    }
    // The map control has no display of its own for a calculation: the drawer's frozen
    // picture stands in for the map while the map control manager reports it.
    void SetCalculationDisplay(bool) override {}
    void RedrawMap() override {
        RariDidCoreImpl::Ptr core = Core();
        if (!core) return;
        if (quor::IntfPtr<IMapControl> map = core->GetMapControl(false)) map->Redraw(true);
    }

private:
    static RariDidCoreImpl::Ptr Core() {
        return RariDidCoreImpl::HasInstance() ? RariDidCoreImpl::GetInstance() : nullptr;
    }
};

}  // namespace

std::shared_ptr<ICalculationServices> CreateRariDidCalculationCore() {
    return std::make_shared<RariDidCalculationCore>();
}
