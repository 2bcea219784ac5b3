/*
 * Repeats a failed post, with a limited wait between the tries.
 */
#include "navcore/audio/ThreadMessagePost.h"

#include "platform/threads/Sync.h"

bool PostWithRetry(const std::function<bool()>& post, platform::Event& threadReady) {
    for (int attempt = 0; attempt < kThreadPostAttempts; ++attempt) {
        // Six tries wait five times at most, 2500 ms together.
        if (attempt > 0) (void)platform::WaitForSingleObject(&threadReady, kThreadReadyWaitMs);
        if (post()) return true;
    }
    return false;
}
