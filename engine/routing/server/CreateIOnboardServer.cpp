// The engine's exported entry points.
#include "engine/routing/server/DrawerOnboardServerImpl.h"
#include "engine/routing/server/OnboardServerImpl.h"

// The count records of server references are made and freed by the library itself.
template struct quor::TFactory<Onboard::IOnboardServer, quor::MTModel>;

OnboardServerPtr CreateIOnboardServer(const RetrievalEnginePtr& engine, const IDatasetsPtr& datasets) {
    return OnboardServerPtr(new (std::nothrow) OnboardServerImpl(engine, datasets));
}

OnboardServerPtr CreateIOnboardServer(const quor::IntfPtr<MapDrawer::IMapDrawer>& drawer,
                                      const IDatasetsPtr& datasets) {
    return OnboardServerPtr(new (std::nothrow) DrawerOnboardServerImpl(drawer, datasets));
}
