/*
 * Cuts the drawer's connections first, then waits for notifications already running; a null server
 * skips the wait.
 */
#include "engine/render/schematic/PictureDrawerBase.h"

#include "engine/routing/server/IOnboardServer.h"

void PictureDrawerBase::LeaveServer(Onboard::IOnboardServer* server) {
    GetConnectionList().DisconnectAll();
    if (!server) return;
    server->RouteResultListeners().AwaitNotifications();
    server->AdviceListeners().AwaitNotifications();
}
