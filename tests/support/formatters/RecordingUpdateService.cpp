/*
 * Keeps raw command pointers in one list per event and passes them to the GUI command handler, at
 * registration for chosen events and otherwise on Raise. It owns no command, so one must be
 * unregistered before it is deleted.
 */
#include "tests/support/formatters/RecordingUpdateService.h"

#include <algorithm>

#include "gui/framework/CGUICommandHandler.h"

namespace testsupport {

namespace {

void QueueOnHandler(CGUICommand* command) {
    if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) handler->AddCommand(command);
}

}  // namespace

bool RecordingUpdateService::RegisterUpdateCommand(int event, CGUICommand* command) {
    if (command == nullptr) return false;
    std::lock_guard<std::mutex> guard(mutex_);
    lists_[event].push_back(command);
    ++registrations_;
    if (queuedAtOnce_.contains(event)) QueueOnHandler(command);
    return true;
}

// Removes one entry per call, lowest event first: a command listed under events 2 and 5 leaves 2,
// and needs a second call to leave 5.
bool RecordingUpdateService::UnregisterUpdateCommand(CGUICommand* command) {
    std::lock_guard<std::mutex> guard(mutex_);
    for (auto& [event, list] : lists_) {
        const auto found = std::find(list.begin(), list.end(), command);
        if (found != list.end()) {
            list.erase(found);
            return true;
        }
    }
    return false;
}

void RecordingUpdateService::Raise(int event) {
    std::lock_guard<std::mutex> guard(mutex_);
    // The handler is called with mutex_ held, so AddCommand must not call back into this service.
    for (CGUICommand* command : lists_[event]) QueueOnHandler(command);
}

std::vector<CGUICommand*> RecordingUpdateService::List(int event) {
    std::lock_guard<std::mutex> guard(mutex_);
    return lists_[event];
}

size_t RecordingUpdateService::Count() {
    std::lock_guard<std::mutex> guard(mutex_);
    size_t count = 0;
    for (const auto& [event, list] : lists_) count += list.size();
    return count;
}

}  // namespace testsupport
