#include "foundation/components/CNavHardwareKeyListener.h"

#include "foundation/components/IAppControllerLink.h"

void CNavHardwareKeyListener::OnHardwareKey(const eHardwareKey& key) {
    CountedPtr<IAppControllerLink> controller = GetAppControllerLink();
    if (controller) controller->OnHardwareKey(key);
}
