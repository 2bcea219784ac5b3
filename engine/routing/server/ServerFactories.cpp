/*
 * Holds the two registered creators in process-wide atomics, so registering and looking up need no
 * lock even on different threads.
 */
#include "engine/routing/server/ServerFactories.h"

#include <atomic>

#include "engine/mapdb/advice/NavServerConfig.h"

namespace {
std::atomic<NavServerConfigFactory> g_configFactory{nullptr};
std::atomic<AdviceGeneratorFactory*> g_adviceFactory{nullptr};
}  // namespace

void SetNavServerConfigFactory(NavServerConfigFactory factory) { g_configFactory.store(factory); }

std::unique_ptr<NavServerConfig> CreateNavServerConfig(const IDatasetsPtr& datasets) {
    // Loaded once, so the null check and the call use the same pointer even if another thread
    // replaces it meanwhile.
    const NavServerConfigFactory factory = g_configFactory.load();
    return factory != nullptr ? factory(datasets) : nullptr;
}

void SetAdviceGeneratorFactory(AdviceGeneratorFactory* factory) { g_adviceFactory.store(factory); }

AdviceGeneratorFactory* GetAdviceGeneratorFactory() { return g_adviceFactory.load(); }
