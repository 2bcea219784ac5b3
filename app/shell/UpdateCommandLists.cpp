/*
 * Keeps command lists by event, with a bit mask per command of the lists that hold it. Add sets
 * the bit, and RemoveFirst uses it to go straight to the right list and clears it with the last
 * occurrence there.
 */
#include "app/shell/UpdateCommandLists.h"

#include <algorithm>
#include <bit>

#include "gui/framework/CGUICommandHandler.h"

// Capped at 32 because each list needs its own bit in the uint32_t mask.
UpdateCommandLists::UpdateCommandLists(int count) : lists_(static_cast<size_t>(std::clamp(count, 0, 32))) {}

bool UpdateCommandLists::Add(int event, CGUICommand* command) {
    if (command == nullptr || event < 0 || event >= GetCount()) return false;
    lists_[static_cast<size_t>(event)].push_back(command);
    auto [holder, made] = holders_.try_emplace(command, 0u);
    // A kept entry with mask 0 is in use again, so it no longer counts as empty.
    if (!made && holder->second == 0) --emptyHolders_;
    holder->second |= 1u << event;
    return true;
}

bool UpdateCommandLists::RemoveFirst(CGUICommand* command) {
    auto holder = holders_.find(command);
    if (holder == holders_.end()) return false;
    // List 0 is not searched.
    const uint32_t searched = holder->second & ~1u;
    if (searched == 0) return false;
    // The lowest set bit is the lowest list: for a command in lists 0, 2 and 3 the searched mask
    // is 1100 in binary and event is 2.
    const int event = std::countr_zero(searched);
    std::vector<CGUICommand*>& list = lists_[static_cast<size_t>(event)];
    auto found = std::find(list.begin(), list.end(), command);
    auto rest = list.erase(found);
    if (std::find(rest, list.end(), command) == list.end()) {
        holder->second &= ~(1u << event);
        // Emptied entries are kept for the command's next registration and pruned in bulk.
        if (holder->second == 0 && ++emptyHolders_ > kEmptyHoldersKept) PruneHolders();
    }
    return true;
}

void UpdateCommandLists::PruneHolders() {
    std::erase_if(holders_, [](const auto& entry) { return entry.second == 0; });
    emptyHolders_ = 0;
}

void UpdateCommandLists::Queue(int event) const {
    if (event < 0 || event >= GetCount()) return;
    CGUICommandHandler* handler = CGUICommandHandler::GetInstance();
    if (handler == nullptr) return;
    // One taking of the handler's lock for the whole list.
    const std::vector<CGUICommand*>& list = lists_[static_cast<size_t>(event)];
    static_cast<void>(handler->AddCommands(list.data(), list.size()));
}
