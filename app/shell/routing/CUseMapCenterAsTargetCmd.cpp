/*
 * Turns the element at the map centre into a search result, puts that into a new target and stores
 * the target as the last one. If any part is missing on the way, the previous last target stays.
 */
#include "app/shell/routing/CUseMapCenterAsTargetCmd.h"

#include "app/shell/CommandRemoval.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/controller/INavCoreAccess.h"
#include "app/shell/map/CMapControlManager.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/MapElementResult.h"
#include "engine/routing/targets/ITarget.h"

void CUseMapCenterAsTargetCmd::Do() {
    IMapElementPtr element;
    CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance();
    CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    if (manager && controller && manager->GetCenterElement(element)) {
        ITargetPtr target = controller->Core().CreateTarget();
        // The result is only made once a target exists to take it; a null result skips the whole
        // step.
        if (GeoResultPtr result = target ? MakeMapElementResult(element) : nullptr) {
            target->SetSearchResult(result);
            // The verified result: its address is completed from the element.
            static_cast<void>(controller->SetCountryFederalState(target->GetSearchResult(true)));
            // Stored last, when the target already carries its search result.
            static_cast<void>(controller->SetLastTarget(target));
        }
    }
    RemoveFromCommandHandler(this);
}
