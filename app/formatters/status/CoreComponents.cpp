#include "app/formatters/status/CoreComponents.h"

#include <mutex>

#include "engine/tmc/ITMCManager.h"
#include "navcore/core/ILogFacility.h"
#include "navcore/core/RariDidCoreImpl.h"
#include "navcore/logbook/LogFacilityImpl.h"

namespace {
std::mutex g_componentOverrideLock;
std::optional<quor::IntfPtr<ITMCManager>> g_tmcOverride;
std::optional<bool> g_recordingOverride;
}  // namespace

quor::IntfPtr<ITMCManager> CurrentTmcManager() {
    {
        std::lock_guard guard(g_componentOverrideLock);
        if (g_tmcOverride) return *g_tmcOverride;
    }
    if (!RariDidCoreImpl::HasInstance()) return nullptr;
    const RariDidCoreImpl::Ptr core = RariDidCoreImpl::GetInstance();
    return core ? core->GetTMCManager(false) : nullptr;
}

bool IsLogbookRecording() {
    {
        std::lock_guard guard(g_componentOverrideLock);
        if (g_recordingOverride) return *g_recordingOverride;
    }
    if (!RariDidCoreImpl::HasInstance()) return false;
    const RariDidCoreImpl::Ptr core = RariDidCoreImpl::GetInstance();
    const quor::IntfPtr<ILogFacility> logbook = core ? core->GetLogFacility(false) : nullptr;
    const auto* facility = dynamic_cast<const LogFacilityImpl*>(logbook.Get());
    return facility != nullptr && facility->IsRecording();
}

void OverrideTmcManagerForTesting(std::optional<quor::IntfPtr<ITMCManager>> manager) {
    std::lock_guard guard(g_componentOverrideLock);
    g_tmcOverride = std::move(manager);
}

void OverrideLogbookRecordingForTesting(std::optional<bool> recording) {
    std::lock_guard guard(g_componentOverrideLock);
    g_recordingOverride = recording;
}
