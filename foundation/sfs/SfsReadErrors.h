#pragma once
// Internal to the archive file system: read errors are noted under the state lock and
// handed to the read-error callback once the thread's outermost hold of the lock ends,
// so that a callback may read archives itself or wait for a thread that does.
#include <cstdint>

#include "foundation/sfs/SfsArchive.h"

namespace sfs_internal {

// Under the state lock.
void NoteReadError(uint32_t code);
// Calls the callback for the noted errors of this thread; called without the lock.
void DeliverNotedReadErrors();
// Once it returns, the callback given before is no longer called on other threads.
void SetReadErrorCallback(SfsReadErrorCallback callback, void* context);

// This thread's holds of the state lock and whether it has noted read errors.
struct LockHolds {
    unsigned depth = 0;
    bool errorsNoted = false;
};
inline thread_local LockHolds t_lockHolds;

}  // namespace sfs_internal
