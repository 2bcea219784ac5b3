/*
 * Ties the server's map handling to a drawer, which is closed before the server's own Close runs.
 * Without a drawer, opening a map fails and closing skips that step.
 */
#include "engine/routing/server/DrawerOnboardServerImpl.h"

#include <utility>

namespace {

// Works on the constructor's parameter because the base is built before drawer_ is; a null drawer
// gives an empty engine pointer.
RetrievalEnginePtr EngineOf(const quor::IntfPtr<MapDrawer::IMapDrawer>& drawer) {
    return drawer ? drawer->GetRetrievalEngine() : RetrievalEnginePtr();
}

}  // namespace

DrawerOnboardServerImpl::DrawerOnboardServerImpl(const quor::IntfPtr<MapDrawer::IMapDrawer>& drawer,
                                                 const IDatasetsPtr& datasets, Parts parts)
    : OnboardServerImpl(EngineOf(drawer), datasets, std::move(parts)), drawer_(drawer) {}

DrawerOnboardServerImpl::~DrawerOnboardServerImpl() {
    // The worker goes first, so that no calculation runs while the map closes.
    StopWorker();
    if (drawer_) drawer_->Close();
    (void)Close(false);
    DetachConfiguration();
    drawer_ = nullptr;
}

bool DrawerOnboardServerImpl::OpenEngineMap(const wchar_t* mapPath, int32_t value) {
    return drawer_ && drawer_->Open(mapPath, value);
}

bool DrawerOnboardServerImpl::CloseMap() {
    if (drawer_) drawer_->Close();
    return Close(true);
}
