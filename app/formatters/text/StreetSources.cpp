/*
 * Answers the footers' questions from the running services, fetching them anew on each call and
 * keeping no state of its own. A service that is not there turns into false, an empty text or a
 * null position, so callers need only check the answer. GetStreetText uses GetCurrentPosition to
 * learn which segment the vehicle is matched to, then leaves the walk along the route to
 * RouteStreetText.
 */
#include "app/formatters/text/StreetSources.h"

#include "app/formatters/text/RouteStreetText.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/map/CMapControlManager.h"
#include "engine/positioning/manager/GPSPositionImpl.h"
#include "engine/routing/location/IServerObject.h"
#include "engine/routing/position/IGPSManager.h"
#include "engine/routing/result/RouteResult.h"
#include "foundation/components/IRariDidServiceLink.h"
#include "navcore/core/RariDidCoreLink.h"

namespace {

// A street footer never makes the core.
RariDidCoreImpl::Ptr ExistingCore() { return RariDidCoreImpl::HasInstance() ? RariDidCoreImpl::GetInstance() : nullptr; }

class ShellStreetSources final : public StreetSources {
public:
    bool HasRouteEnded() override {
        const CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance();
        return manager && manager->HasRouteEnded();
    }

    bool GetCurrentRoute(std::shared_ptr<RouteResult>& out) override {
        const CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
        return controller && controller->GetCurrentRoute(out);
    }

    std::wstring GetStreetText(const RouteResult& route) override {
        const RariDidCoreImpl::Ptr core = ExistingCore();
        // Each step passes a null on to the next, so one check of the map at the end covers a
        // missing core, service link or server object.
        const quor::IntfPtr<IRariDidServiceLink> link = core ? core->LinkAs<IRariDidServiceLink>() : nullptr;
        const std::unique_ptr<IServerObject> map = link ? link->GetServerObject() : nullptr;
        if (!map) return std::wstring();
        // The value -1 means no matched segment and makes RouteStreetText begin at the route's
        // first item. It stays when there is no position or the position is not a GPSPositionImpl,
        // since the cast gives null in both cases.
        int32_t segment = -1;
        const quor::IntfPtr<IGPSPosition> position = GetCurrentPosition();
        if (auto* record = dynamic_cast<GPSPositionImpl*>(position.Get())) {
            PositionInfo info;
            record->CopyPositionInfo(info);
            segment = info.segmentId;
        }
        return RouteStreetText(route, segment, *map);
    }

    quor::IntfPtr<IGPSPosition> GetCurrentPosition() override {
        quor::IntfPtr<IGPSPosition> position;
        if (const RariDidCoreImpl::Ptr core = ExistingCore()) {
            const quor::IntfPtr<IGPSManager> gps = core->GetGPSManager(false);
            if (gps) position = gps->GetPositionObject();
        }
        // Reached with a null position when there is no core, no GPS manager or no position
        // object, so the controller is a fallback for all three.
        if (!position) {
            const CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
            // A failed call clears the pointer, so nothing it may have written there is taken for
            // a position.
            if (controller && !controller->GetCurrentPosition(position)) position = nullptr;
        }
        return position;
    }
};

}  // namespace

// Each call makes a new object. As the class holds no data, formatters with separate objects get
// their answers from the same services.
std::shared_ptr<StreetSources> MakeShellStreetSources() { return std::make_shared<ShellStreetSources>(); }
