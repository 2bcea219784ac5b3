#include "foundation/components/CNavHardwareKeyListener.h"

#include "foundation/components/IAppControllerLink.h"

void CNavHardwareKeyListener::OnHardwareKey(const uint32_t& key) {
    CountedPtr<IAppControllerLink> controller = GetAppControllerLink();
    if (controller) controller->OnHardwareKey(key);
}
