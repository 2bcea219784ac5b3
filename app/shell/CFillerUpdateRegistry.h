#pragma once
// The process-wide record of auto-updated fillers: for each, a handle on the service whose
// event list holds it, so the filler can be taken off that list again when its target goes,
// when a dialog asks for it, or at shut-down. Every operation holds the registry's
// re-entrant lock for its whole run; the services' own locks are taken inside it.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "foundation/pointers/CountedPtr.h"
#include "foundation/threads/RecursiveLock.h"

class CBaseFillerCmd;
class UpdateServiceHandle;

class CFillerUpdateRegistry {
public:
    // Made on first use; empty once Shutdown has run.
    static CountedPtr<CFillerUpdateRegistry> GetInstance();
    // Drops the process's reference for good; the registry goes with its last reference.
    static void Shutdown();
    // Tests: lets GetInstance make a registry again.
    static void ResetForTesting();

    virtual ~CFillerUpdateRegistry();

    // Takes the handle (deleted in every case). False for a null filler or handle, or a
    // filler registered already.
    bool Register(CBaseFillerCmd* filler, std::unique_ptr<UpdateServiceHandle> handle);
    // Takes the filler off its service's list and out of the registry; the filler is not
    // deleted. False for a null or unknown filler.
    bool Unregister(CBaseFillerCmd* filler);
    // Each of these unregisters the fillers it picks and removes them from the command
    // handler; true when it removed any.
    bool UnregisterByObjectId(int32_t objectId);
    // The fillers whose target object is gone.
    bool Sweep();
    bool UnregisterAll();

    bool IsRegistered(CBaseFillerCmd* filler);
    size_t GetCount();

private:
    CFillerUpdateRegistry() = default;
    // Unregisters and removes each one.
    bool RemoveFillers(const std::vector<CBaseFillerCmd*>& fillers);

    std::map<CBaseFillerCmd*, std::unique_ptr<UpdateServiceHandle>> entries_;
    RecursiveLock lock_;
};
