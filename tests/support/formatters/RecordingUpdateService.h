#pragma once
// A service with update lists per event, as the controller, the map control manager and
// the Bluetooth manager keep them: registration and removal under the service's own lock,
// some events queue a command at registration, and Raise queues an event's list on the GUI
// command handler from whatever thread calls it.
#include <map>
#include <mutex>
#include <set>
#include <vector>

#include "app/shell/IUpdateCommandRegistry.h"

namespace testsupport {

class RecordingUpdateService : public IUpdateCommandRegistry {
public:
    // The events whose registration queues the command at once.
    explicit RecordingUpdateService(std::set<int> queuedAtOnce = {}) : queuedAtOnce_(std::move(queuedAtOnce)) {}
    virtual ~RecordingUpdateService() = default;

    bool RegisterUpdateCommand(int event, CGUICommand* command);
    bool UnregisterUpdateCommand(CGUICommand* command) override;
    void Raise(int event);

    std::vector<CGUICommand*> List(int event);
    // Entries over every list.
    size_t Count();
    int Registrations() const { return registrations_; }

    // The queue-at-once sets of the services.
    static std::set<int> ControllerQueuedAtOnce() { return {1, 2, 3, 4, 6, 7, 8, 9, 11, 13, 14, 15, 17}; }
    static std::set<int> MapControlQueuedAtOnce() { return {9}; }

private:
    std::mutex mutex_;
    std::set<int> queuedAtOnce_;
    std::map<int, std::vector<CGUICommand*>> lists_;
    int registrations_ = 0;
};

}  // namespace testsupport
