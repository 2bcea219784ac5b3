/*
 * Keeps one atomic constructor pointer per kind, which RegisterResultKind swaps and FindResultKind
 * loads; the release in the swap pairs with the acquire in the load.
 */
#include "engine/routing/nearby/ResultKindRegistry.h"

#include <array>
#include <atomic>

#include "engine/routing/nearby/GeoResult.h"

namespace {

// Registered at start-up and read by every search thread afterwards.
std::array<std::atomic<ResultKindMaker>, GeoResult::kKindCount>& Makers() {
    // Built on first use, so a registration made during static initialisation finds the table
    // ready, with null in each slot.
    static std::array<std::atomic<ResultKindMaker>, GeoResult::kKindCount> makers{};
    return makers;
}

bool IsKind(int kind) { return kind >= 0 && kind < GeoResult::kKindCount; }

}  // namespace

ResultKindMaker RegisterResultKind(int kind, ResultKindMaker maker) {
    if (!IsKind(kind)) return nullptr;
    return Makers()[static_cast<size_t>(kind)].exchange(maker, std::memory_order_acq_rel);
}

ResultKindMaker FindResultKind(int kind) {
    if (!IsKind(kind)) return nullptr;
    return Makers()[static_cast<size_t>(kind)].load(std::memory_order_acquire);
}
