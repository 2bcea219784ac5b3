/*
 * Copies the position of the controller's last target into the search manager and turns its use
 * on, then takes the command off its handler either way.
 */
#include "app/formatters/search/CSetFastAccessSearchReferenceCmd.h"

#include "app/search/SearchManager.h"
#include "app/shell/CommandRemoval.h"
#include "app/shell/controller/CNavAppController.h"
#include "engine/routing/targets/ITarget.h"
#include "foundation/geo/GeoPoint.h"

void CSetFastAccessSearchReferenceCmd::Do() {
    const CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    const SearchManagerPtr manager = SearchManager::GetInstance();
    ITargetPtr target;
    GeoPoint position{};
    // GetLastTarget fills target, so target may be read only after that call.
    if (controller && manager && controller->GetLastTarget(target) && target && target->GetPosition(&position)) {
        manager->SetSearchCentre(position);
        manager->SetUseSearchCentre(1);
    }
    RemoveFromCommandHandler(this);
}
