/*
 * Keeps one process-wide link behind a mutex, so threads asking at once share one object, created
 * on the first request that finds none set.
 */
#include "app/shell/routing/ICalculationServices.h"

#include <mutex>

namespace {

std::mutex g_coreMutex;
std::shared_ptr<ICalculationServices> g_core;

}  // namespace

void SetRouteCalculationCore(std::shared_ptr<ICalculationServices> core) {
    std::lock_guard<std::mutex> guard(g_coreMutex);
    g_core = std::move(core);
}

std::shared_ptr<ICalculationServices> GetRouteCalculationCore() {
    std::lock_guard<std::mutex> guard(g_coreMutex);
    if (!g_core) g_core = CreateRariDidCalculationCore();
    return g_core;
}
