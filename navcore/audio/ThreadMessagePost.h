#pragma once
// Posting to a worker thread that may not have its message queue yet: a failed post waits
// up to 500 ms for the thread's ready event and tries again, six tries in all.
#include <cstdint>
#include <functional>

namespace platform {
class Event;
}

constexpr int kThreadPostAttempts = 6;
constexpr uint32_t kThreadReadyWaitMs = 500;

// True as soon as one post succeeded.
[[nodiscard]] bool PostWithRetry(const std::function<bool()>& post, platform::Event& threadReady);
