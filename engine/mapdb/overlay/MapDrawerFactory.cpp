/*
 * Holds the process-wide creator of map drawers, which must be installed before drawers can be
 * made.
 */
#include <atomic>

#include "engine/mapdb/overlay/IMapDrawer.h"

namespace MapDrawer {
namespace {
std::atomic<MapDrawerFactory> g_drawerFactory{nullptr};
}  // namespace

void SetMapDrawerFactory(MapDrawerFactory factory) { g_drawerFactory.store(factory); }

IMapDrawerPtr CreateMapDrawer(const FileCachePtr& cache) {
    // Loaded once, so that the null test and the call use the same pointer even if another thread
    // replaces it.
    const MapDrawerFactory factory = g_drawerFactory.load();
    return factory != nullptr ? factory(cache) : IMapDrawerPtr();
}

}  // namespace MapDrawer
