#include "engine/routing/component/MapControlListener.h"

#include "engine/routing/component/IMapControl.h"
#include "engine/routing/component/RoutingCoreLink.h"

void MapControlListener::Connect() {
    IMapControl* map = link_.GetMapControl();
    if (map == nullptr) return;
    // A listener that cannot be added hears nothing; the map draws on regardless.
    (void)map->GetMapListeners().Add(*this, &MapControlListener::OnMapControlEvent);
    connected_ = true;
}

void MapControlListener::Disconnect() {
    if (IMapControl* map = link_.GetMapControl()) map->GetMapListeners().Remove(*this);
}
