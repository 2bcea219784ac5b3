/*
 * Answers the formatters' questions about the core's components, with a neutral value when a
 * component is missing. Each reader first looks in its override slot and returns that answer if
 * one is set. Otherwise it asks the core, if one already exists, or the map control manager in the
 * case of the 3D view. The slots share one mutex, which is held while a slot is copied or replaced
 * and is free again before any component is called.
 */
#include "app/formatters/status/CoreComponents.h"

#include <mutex>

#include "app/shell/map/CMapControlManager.h"
#include "engine/routing/component/IMapControl.h"
#include "engine/routing/component/IRouting.h"
#include "engine/routing/nearby/SearchDatabaseInfo.h"
#include "engine/tmc/ITMCManager.h"
#include "navcore/core/ILogFacility.h"
#include "navcore/core/RariDidCoreImpl.h"
#include "navcore/logbook/LogFacilityImpl.h"
#include "search/facade/AddressSearch.h"

namespace {
// Guards all the slots below. An empty optional means that the real component is asked.
std::mutex g_componentOverrideLock;
// Two levels of absence: an empty optional asks the core, while an optional that holds a null
// pointer is itself the answer "no manager". The map functionality slot works the same way.
std::optional<quor::IntfPtr<ITMCManager>> g_tmcOverride;
std::optional<bool> g_recordingOverride;
std::optional<bool> g_nightOverride;
std::optional<bool> g_perspectiveOverride;
std::optional<RoutingFlags> g_routingOverride;
std::optional<uint8_t> g_byte5Override;
std::optional<MapFunctionality*> g_mapsOverride;

// The override's answer, when one is set.
template <class Value>
std::optional<Value> Overridden(const std::optional<Value>& slot) {
    // The slot is returned by value, so the caller works on its own copy after the guard is gone.
    std::lock_guard guard(g_componentOverrideLock);
    return slot;
}

// Passing an empty optional clears the slot, which brings the real component back.
template <class Value>
void SetOverride(std::optional<Value>& slot, std::optional<Value> value) {
    std::lock_guard guard(g_componentOverrideLock);
    slot = std::move(value);
}

// HasInstance is asked first, so GetInstance is not reached while there is no core. Callers must
// handle the null.
RariDidCoreImpl::Ptr ExistingCoreOrNone() {
    return RariDidCoreImpl::HasInstance() ? RariDidCoreImpl::GetInstance() : nullptr;
}
}  // namespace

quor::IntfPtr<ITMCManager> CurrentTmcManager() {
    if (auto manager = Overridden(g_tmcOverride)) return *manager;
    const RariDidCoreImpl::Ptr core = ExistingCoreOrNone();
    return core ? core->GetTMCManager(false) : nullptr;
}

bool IsLogbookRecording() {
    if (auto recording = Overridden(g_recordingOverride)) return *recording;
    const RariDidCoreImpl::Ptr core = ExistingCoreOrNone();
    const quor::IntfPtr<ILogFacility> logbook = core ? core->GetLogFacility(false) : nullptr;
    // The recording state is read from the concrete class. The cast gives null both for a missing
    // facility and for one of another class, and either counts as not recording.
    const auto* facility = dynamic_cast<const LogFacilityImpl*>(logbook.Get());
    return facility != nullptr && facility->IsRecording();
}

bool IsMapNightMode() {
    if (auto night = Overridden(g_nightOverride)) return *night;
    const RariDidCoreImpl::Ptr core = ExistingCoreOrNone();
    const quor::IntfPtr<IMapControl> map = core ? core->GetMapControl(false) : nullptr;
    return map && map->IsNightMode();
}

bool IsMap3DView() {
    if (auto perspective = Overridden(g_perspectiveOverride)) return *perspective;
    // The view comes from the map control manager, so this answer does not depend on
    // ExistingCoreOrNone.
    const CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance();
    return manager && manager->Is3DView();
}

RoutingFlags CurrentRoutingFlags() {
    if (auto flags = Overridden(g_routingOverride)) return *flags;
    const RariDidCoreImpl::Ptr core = ExistingCoreOrNone();
    const quor::IntfPtr<IRouting> routing = core ? core->GetRouting(false) : nullptr;
    // The empty braces give both flags their default, false.
    if (!routing) return {};
    return RoutingFlags{routing->IsRouteBlocked(), routing->IsRouteActive()};
}

uint8_t AddressDbFeatureByte5() {
    if (auto byte5 = Overridden(g_byte5Override)) return *byte5;
    // The temporary core pointer lives until the end of this statement, so it outlasts the call
    // that uses the raw pointer taken from it.
    const SearchDatabaseInfoPtr info = GetOpenCoreDatabaseInfo(ExistingCoreOrNone().Get());
    return info ? info->GetFeatureByte5() : 0;
}

MapFunctionality* CurrentMapFunctionality() {
    // Tests the optional, not the pointer inside: an override that holds null is returned as null.
    if (auto maps = Overridden(g_mapsOverride)) return *maps;
    const RariDidCoreImpl::Ptr core = ExistingCoreOrNone();
    return core ? core->GetMapFunctionality() : nullptr;
}

void OverrideTmcManagerForTesting(std::optional<quor::IntfPtr<ITMCManager>> manager) {
    SetOverride(g_tmcOverride, std::move(manager));
}
void OverrideLogbookRecordingForTesting(std::optional<bool> recording) { SetOverride(g_recordingOverride, recording); }
void OverrideNightModeForTesting(std::optional<bool> night) { SetOverride(g_nightOverride, night); }
void OverrideMap3DViewForTesting(std::optional<bool> perspective) { SetOverride(g_perspectiveOverride, perspective); }
void OverrideRoutingFlagsForTesting(std::optional<RoutingFlags> flags) { SetOverride(g_routingOverride, flags); }
void OverrideFeatureByte5ForTesting(std::optional<uint8_t> byte5) { SetOverride(g_byte5Override, byte5); }
void OverrideMapFunctionalityForTesting(std::optional<MapFunctionality*> maps) { SetOverride(g_mapsOverride, maps); }
