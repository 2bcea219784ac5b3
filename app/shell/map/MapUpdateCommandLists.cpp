#include "app/shell/map/MapUpdateCommandLists.h"

#include <algorithm>

#include "gui/framework/CGUICommandHandler.h"

namespace {

bool IsEvent(int event) { return event >= 0 && event < MapUpdateCommandLists::kEventCount; }

}  // namespace

bool MapUpdateCommandLists::Register(int event, CGUICommand* command) {
    if (command == nullptr || !IsEvent(event)) return false;
    RecursiveLockGuard guard(lock_);
    lists_[static_cast<size_t>(event)].push_back(command);
    return true;
}

bool MapUpdateCommandLists::Unregister(CGUICommand* command) {
    RecursiveLockGuard guard(lock_);
    for (int event = 1; event < kEventCount; ++event) {
        std::vector<CGUICommand*>& list = lists_[static_cast<size_t>(event)];
        const auto found = std::find(list.begin(), list.end(), command);
        if (found != list.end()) {
            list.erase(found);
            return true;
        }
    }
    return false;
}

void MapUpdateCommandLists::Raise(int event) {
    if (!IsEvent(event)) return;
    RecursiveLockGuard guard(lock_);
    CGUICommandHandler* handler = CGUICommandHandler::GetInstance();
    if (handler == nullptr) return;
    for (CGUICommand* command : lists_[static_cast<size_t>(event)]) static_cast<void>(handler->AddCommand(command));
}

bool MapUpdateCommandLists::HasCommands(int event) { return CountOf(event) > 0; }

int32_t MapUpdateCommandLists::CountOf(int event) {
    if (!IsEvent(event)) return 0;
    RecursiveLockGuard guard(lock_);
    return static_cast<int32_t>(lists_[static_cast<size_t>(event)].size());
}
