/*
 * Connects the server's recalculation event to one search: the constructor registers, the handler
 * forwards each notification, and the destructor ends the connection before the search can go
 * away.
 */
#include "search/alongroute/PreRecalcRouteDelegate.h"

#include "engine/routing/server/IOnboardServer.h"
#include "search/alongroute/POIAlongRouteSearchImpl.h"

PreRecalcRouteDelegate::PreRecalcRouteDelegate(Onboard::IOnboardServer& server, POIAlongRouteSearchImpl& search)
    : server_(server), search_(search) {
    registered_ = server_.RecalculationStartedListeners().Add(*this, &PreRecalcRouteDelegate::OnRecalculationStarted);
}

PreRecalcRouteDelegate::~PreRecalcRouteDelegate() {
    // Without a registration there is nothing to detach or wait for.
    if (!registered_) return;
    // Detached first, so that a notification under way calls the search no more.
    GetConnectionList().DisconnectAll();
    server_.RecalculationStartedListeners().AwaitNotifications();
}

void PreRecalcRouteDelegate::OnRecalculationStarted(int /*reason*/) { search_.OnPreRecalcRoute(); }
