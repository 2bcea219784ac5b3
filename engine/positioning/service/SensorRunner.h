#pragma once
// Runs a position source's reader loop on a thread of its own and queues every fix it
// delivers, so that the reader never waits for matching. The service thread waits for the
// data or status event and takes the whole queue at once.
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/routing/position/GpsFix.h"
#include "foundation/threads/RecursiveLock.h"
#include "platform/threads/Sync.h"

class PositionSource;

namespace platform {
class ThreadObject;
}

class SensorRunner {
public:
    SensorRunner();
    // Stops a reader loop that still runs.
    ~SensorRunner();
    SensorRunner(const SensorRunner&) = delete;
    SensorRunner& operator=(const SensorRunner&) = delete;

    // Takes the source (not owned) and registers for its fixes and status codes; ignored
    // while a reader loop runs.
    void Attach(PositionSource* source);
    // Forgets the source when it is the current one; called once its loop has ended.
    void Detach(const PositionSource* source);
    // Stops a running loop, then runs the attached source's loop on a new sensor thread.
    // False when there is no source or no thread could be had.
    bool Start();
    // Ends the reader loop and waits until it has returned.
    void Stop();
    // Stop, then wakes the service thread through the status event.
    void StopAndWake();
    // Moves every queued fix, oldest first, to the end of out; true when out is not empty.
    bool TakeAll(std::vector<GpsFix>& out);
    int GetLastStatus();
    // The last status code when one arrived since the previous call; a mere wake-up of
    // the service thread brings none.
    bool TakeStatus(int& status);
    bool IsRunning();

    platform::Event& DataEvent() { return dataEvent_; }
    platform::Event& StatusEvent() { return statusEvent_; }

private:
    struct Link;

    static uint32_t ThreadBody(void* runner);
    void OnFix(const GpsFix& fix);
    void OnStatus(int status);
    void ReleaseThread();

    // The source's delegates reach the runner through this link, cut when the runner goes.
    std::shared_ptr<Link> link_;
    PositionSource* source_ = nullptr;
    platform::Event idleEvent_{true, true};
    std::unique_ptr<platform::ThreadObject> thread_;
    RecursiveLock lock_;
    std::deque<GpsFix> queue_;
    int lastStatus_ = 0;
    bool statusPending_ = false;
    platform::Event dataEvent_{false, false};
    platform::Event statusEvent_{false, false};
};
