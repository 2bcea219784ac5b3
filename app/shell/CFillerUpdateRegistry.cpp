#include "app/shell/CFillerUpdateRegistry.h"

#include <mutex>

#include "app/shell/CBaseFillerCmd.h"
#include "app/shell/CommandRemoval.h"
#include "app/shell/UpdateServiceHandle.h"

namespace {

std::mutex g_instanceMutex;
CountedPtr<CFillerUpdateRegistry> g_registry;
bool g_shutDown = false;

}  // namespace

CountedPtr<CFillerUpdateRegistry> CFillerUpdateRegistry::GetInstance() {
    std::lock_guard<std::mutex> guard(g_instanceMutex);
    if (!g_registry && !g_shutDown) g_registry = CountedPtr<CFillerUpdateRegistry>(new CFillerUpdateRegistry());
    return g_registry;
}

void CFillerUpdateRegistry::Shutdown() {
    CountedPtr<CFillerUpdateRegistry> last;
    {
        std::lock_guard<std::mutex> guard(g_instanceMutex);
        g_shutDown = true;
        last = std::move(g_registry);
    }
    // Released outside the mutex: the destructor deletes fillers, whose destructors ask
    // for the registry.
}

void CFillerUpdateRegistry::ResetForTesting() {
    Shutdown();
    std::lock_guard<std::mutex> guard(g_instanceMutex);
    g_shutDown = false;
}

CFillerUpdateRegistry::~CFillerUpdateRegistry() {
    RecursiveLockGuard guard(lock_);
    if (!entries_.empty()) UnregisterAll();
}

bool CFillerUpdateRegistry::Register(CBaseFillerCmd* filler, std::unique_ptr<UpdateServiceHandle> handle) {
    RecursiveLockGuard guard(lock_);
    if (filler == nullptr || handle == nullptr || entries_.contains(filler)) return false;
    entries_.emplace(filler, std::move(handle));
    return true;
}

bool CFillerUpdateRegistry::Unregister(CBaseFillerCmd* filler) {
    RecursiveLockGuard guard(lock_);
    auto found = entries_.find(filler);
    if (filler == nullptr || found == entries_.end()) return false;
    if (IUpdateCommandRegistry* service = found->second->GetService()) service->UnregisterUpdateCommand(filler);
    entries_.erase(found);
    return true;
}

bool CFillerUpdateRegistry::RemoveFillers(const std::vector<CBaseFillerCmd*>& fillers) {
    for (CBaseFillerCmd* filler : fillers) {
        Unregister(filler);
        RemoveFromCommandHandler(filler);
    }
    return !fillers.empty();
}

bool CFillerUpdateRegistry::UnregisterByObjectId(int32_t objectId) {
    RecursiveLockGuard guard(lock_);
    std::vector<CBaseFillerCmd*> picked;
    for (const auto& [filler, handle] : entries_) {
        if (filler->GetTargetID() == objectId) picked.push_back(filler);
    }
    return RemoveFillers(picked);
}

bool CFillerUpdateRegistry::Sweep() {
    RecursiveLockGuard guard(lock_);
    std::vector<CBaseFillerCmd*> picked;
    for (const auto& [filler, handle] : entries_) {
        if (!filler->IsTargetPresent()) picked.push_back(filler);
    }
    return RemoveFillers(picked);
}

bool CFillerUpdateRegistry::UnregisterAll() {
    RecursiveLockGuard guard(lock_);
    bool removed = false;
    while (!entries_.empty()) {
        RemoveFillers({entries_.begin()->first});
        removed = true;
    }
    return removed;
}

bool CFillerUpdateRegistry::IsRegistered(CBaseFillerCmd* filler) {
    RecursiveLockGuard guard(lock_);
    return entries_.contains(filler);
}

size_t CFillerUpdateRegistry::GetCount() {
    RecursiveLockGuard guard(lock_);
    return entries_.size();
}
