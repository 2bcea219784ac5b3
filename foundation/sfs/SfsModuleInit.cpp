/*
 * Keeps a plain count of live guards: the step from 0 to 1 creates the registry before SFS_Init,
 * and the step back to 0 undoes both in reverse order.
 */
#include "foundation/sfs/SfsModuleInit.h"

#include "foundation/sfs/SfsArchive.h"
#include "foundation/sfs/SfsArchiveRegistry.h"
#include "foundation/sfs/SfsState.h"

namespace {
// Constant-initialised: guards of other files may run before this file's dynamic
// initialisation.
int g_guardCount = 0;
}  // namespace

SfsModuleInit::SfsModuleInit() {
    if (g_guardCount++ == 0) {
        SfsArchiveRegistry::Create();
        SFS_Init();
    }
}

SfsModuleInit::~SfsModuleInit() {
    // The count drops before the registry is tested, so it stays in step with the constructors
    // even when no registry exists.
    if (--g_guardCount == 0 && SfsArchiveRegistry::Instance()) {
        SFS_Shutdown();
        SfsArchiveRegistry::Destroy();
    }
}

void SfsModuleInit::ResetForTesting() {
    SfsArchiveRegistry* registry = SfsArchiveRegistry::Instance();
    if (!registry) return;
    sfs_internal::ResetState();
    platform::CriticalSection& lock = registry->lock_;
    lock.Enter();
    registry->paths_.clear();
    lock.Leave();
}
