/*
 * Answers the POI warner's questions through the core's link. The constructor looks up three
 * interfaces of the link object once by dynamic_cast; a null link or an interface it lacks leaves
 * a null pointer, which the methods turn into an empty, false or null answer. Calls that need the
 * running core also test IsCoreOpen first.
 */
#include <memory>

#include "engine/positioning/manager/GpsCoreLink.h"
#include "engine/routing/component/IAppFunctionality.h"
#include "engine/routing/location/IServerObject.h"
#include "engine/tmc/manager/TmcCoreLink.h"
#include "foundation/components/IRariDidServiceLink.h"
#include "navcore/poiwarner/IPoiWarnerResults.h"
#include "navcore/poiwarner/IPoiWarnerServices.h"

namespace {

// The core's link implements every subsystem's link; each part is asked through its own.
class CoreLinkWarnerServices final : public IPoiWarnerServices {
public:
    explicit CoreLinkWarnerServices(const quor::IntfPtr<IRariDidCoreLink>& link)
        : link_(link),
          service_(dynamic_cast<IRariDidServiceLink*>(link.Get())),
          gps_(dynamic_cast<GpsCoreLink*>(link.Get())),
          tmc_(dynamic_cast<TmcCoreLink*>(link.Get())) {}

    bool IsCoreOpen() override { return link_ && link_->IsCoreOpen(); }
    // Answered whether or not the core is open, so settings can be read before it opens.
    std::wstring GetIniPath() override { return gps_ != nullptr ? gps_->GetIniPath() : std::wstring(); }
    Onboard::IOnboardServer* GetOnboardServer() override {
        return IsCoreOpen() && service_ != nullptr ? service_->GetOnboardServer() : nullptr;
    }
    std::unique_ptr<IServerObject> GetServerObject() override {
        return IsCoreOpen() && service_ != nullptr ? service_->GetServerObject() : nullptr;
    }
    bool IsRouteActive() override { return IsCoreOpen() && tmc_ != nullptr && tmc_->IsRouteActive(); }
    ITMCManager* GetTMCManager() override {
        return IsCoreOpen() && gps_ != nullptr ? gps_->GetTMCManager(false) : nullptr;
    }
    void PlayEventSound(int type) override {
        IAppFunctionality* app = IsCoreOpen() && service_ != nullptr ? service_->GetAppFunctionality() : nullptr;
        if (app != nullptr) app->PlayEventSound(type);
    }
    GeoResultPtr CreatePoiResult(IMapElement& poi, int32_t distance) override {
        // The local shared_ptr keeps the registered object alive for the call, even if another is
        // registered meanwhile.
        const std::shared_ptr<IPoiWarnerResults> results = GetPoiWarnerResults();
        return results ? results->CreatePoiResult(link_, poi, distance) : GeoResultPtr();
    }

private:
    // Keeps the object alive that the three raw pointers below refer to; they own nothing.
    quor::IntfPtr<IRariDidCoreLink> link_;
    IRariDidServiceLink* service_;
    GpsCoreLink* gps_;
    TmcCoreLink* tmc_;
};

}  // namespace

std::unique_ptr<IPoiWarnerServices> CreateCoreLinkWarnerServices(const quor::IntfPtr<IRariDidCoreLink>& link) {
    return std::make_unique<CoreLinkWarnerServices>(link);
}
