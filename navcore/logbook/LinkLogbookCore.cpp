/*
 * Answers the logbook's questions by casting the core link to the interface that knows the answer.
 * Each call looks its service up again and stores only the link, so a service that has gone turns
 * into false or an empty path.
 */
#include "engine/positioning/manager/GpsCoreLink.h"
#include "engine/routing/component/IAppFunctionality.h"
#include "engine/routing/component/IRouting.h"
#include "foundation/components/IRariDidCore.h"
#include "foundation/components/IRariDidServiceLink.h"
#include "navcore/logbook/ILogbookCore.h"

namespace {

class LinkLogbookCore final : public ILogbookCore {
public:
    explicit LinkLogbookCore(const quor::IntfPtr<IRariDidCoreLink>& link) : link_(link) {}

    bool HasRouting() override { return static_cast<bool>(Routing()); }
    bool IsRouteActive() override {
        quor::IntfPtr<IRouting> routing = Routing();
        return routing && routing->IsRouteActive();
    }
    bool UsesImperialUnits() override {
        // dynamic_cast of a null pointer gives null, so an empty link and a link without this
        // interface take the same path.
        auto* service = dynamic_cast<IRariDidServiceLink*>(link_.Get());
        IAppFunctionality* app = service != nullptr ? service->GetAppFunctionality() : nullptr;
        return app != nullptr && app->IsImperialUnits();
    }
    std::wstring GetIniPath() override {
        auto* gps = dynamic_cast<GpsCoreLink*>(link_.Get());
        return gps != nullptr ? gps->GetIniPath() : std::wstring();
    }

private:
    quor::IntfPtr<IRouting> Routing() {
        auto* service = dynamic_cast<IRariDidServiceLink*>(link_.Get());
        IRariDidCore* core = service != nullptr ? service->GetCore() : nullptr;
        // The false argument asks for the routing component without creating it, so a mere query
        // does not start routing.
        return core != nullptr ? core->GetRouting(false) : quor::IntfPtr<IRouting>();
    }

    quor::IntfPtr<IRariDidCoreLink> link_;
};

}  // namespace

std::unique_ptr<ILogbookCore> MakeLinkLogbookCore(const quor::IntfPtr<IRariDidCoreLink>& link) {
    return std::make_unique<LinkLogbookCore>(link);
}
