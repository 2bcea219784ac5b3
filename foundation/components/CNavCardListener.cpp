#include "foundation/components/CNavCardListener.h"

#include "foundation/components/IAppControllerLink.h"

void CNavCardListener::OnCardChanged() {
    CountedPtr<IAppControllerLink> controller = GetAppControllerLink();
    if (controller) controller->OnCardRemoved(kCardRemovedCode);
}
