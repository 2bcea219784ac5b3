/*
 * Holds the creator of positioning services in an atomic pointer, so it can be installed and read
 * from different threads.
 */
#include <atomic>

#include "engine/routing/position/IPositioningService.h"

namespace {
std::atomic<PositioningServiceFactory> g_positioningFactory{nullptr};
}  // namespace

void SetPositioningServiceFactory(PositioningServiceFactory factory) { g_positioningFactory.store(factory); }

IPositioningServicePtr CreatePositioningServiceFor(const MapDatabasePtr& engine, const wchar_t* configPath) {
    // Loaded once, so the null test and the call use the same pointer.
    const PositioningServiceFactory factory = g_positioningFactory.load();
    return factory != nullptr ? factory(engine, configPath) : IPositioningServicePtr();
}
