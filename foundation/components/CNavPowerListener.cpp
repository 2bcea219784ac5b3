#include "foundation/components/CNavPowerListener.h"

#include "foundation/components/IAppControllerLink.h"

void CNavPowerListener::OnPowerChanged(const PowerStatus& status) {
    CountedPtr<IAppControllerLink> controller = GetAppControllerLink();
    if (controller) controller->SetPowerStatus(status);
}
