#pragma once
// The onboard server over a map drawer: the drawer opens and closes the maps, and its own
// engine is the server's back-end.
#include "engine/mapdb/overlay/IMapDrawer.h"
#include "engine/routing/server/OnboardServerImpl.h"

class DrawerOnboardServerImpl final : public OnboardServerImpl {
public:
    DrawerOnboardServerImpl(const quor::IntfPtr<MapDrawer::IMapDrawer>& drawer, const IDatasetsPtr& datasets,
                            Parts parts = DefaultParts());
    ~DrawerOnboardServerImpl() override;

    bool CloseMap() override;

protected:
    [[nodiscard]] bool OpenEngineMap(const wchar_t* mapPath, int32_t value) override;

private:
    quor::IntfPtr<MapDrawer::IMapDrawer> drawer_;
};
