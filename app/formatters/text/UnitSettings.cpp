/*
 * Answers the unit system and the language from the application functionality, unless an override
 * is set. The override sits behind a mutex with an atomic flag beside it, so a call without one
 * reads the flag and takes no lock.
 */
#include "app/formatters/text/UnitSettings.h"

#include <atomic>
#include <mutex>

#include "engine/routing/component/IAppFunctionality.h"
#include "navcore/core/RariDidCoreImpl.h"

namespace {

std::mutex g_overrideLock;
std::optional<UnitSettings> g_override;
std::atomic<bool> g_overridden{false};

}  // namespace

UnitSettings CurrentUnitSettings() {
    if (g_overridden.load(std::memory_order_acquire)) {
        // The override can be withdrawn between reading the flag and taking the lock, so the
        // optional is checked again here; an empty one falls through to the core.
        std::lock_guard guard(g_overrideLock);
        if (g_override) return *g_override;
    }
    UnitSettings settings;
    // A formatter never makes the core: without one the texts are metric.
    if (!RariDidCoreImpl::HasInstance()) return settings;
    const RariDidCoreImpl::Ptr core = RariDidCoreImpl::GetInstance();
    const quor::IntfPtr<IAppFunctionality> app = core ? core->GetAppFunctionality() : nullptr;
    if (!app) return settings;
    settings.imperial = app->IsImperialUnits();
    settings.languageId = app->GetVoiceLanguageId();
    return settings;
}

void OverrideUnitSettingsForTesting(std::optional<UnitSettings> settings) {
    std::lock_guard guard(g_overrideLock);
    g_override = settings;
    g_overridden.store(settings.has_value(), std::memory_order_release);
}
