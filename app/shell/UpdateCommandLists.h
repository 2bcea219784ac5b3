#pragma once
// The update-command lists of a service, one per event number: a command may sit in several
// lists and more than once in one. Removal takes the first occurrence in the lowest list
// from 1 on (list 0 is never searched: nothing registers there). An index of the lists
// that hold each command spares the removal a walk over the lists in front of it. Not
// locked: the owning service guards it with its own lock.
#include <cstdint>
#include <unordered_map>
#include <vector>

class CGUICommand;

class UpdateCommandLists {
public:
    // At most 32 lists.
    explicit UpdateCommandLists(int count);

    int GetCount() const { return static_cast<int>(lists_.size()); }
    // False for a null command or an event outside the lists.
    bool Add(int event, CGUICommand* command);
    // False when no list from 1 on holds the command.
    bool RemoveFirst(CGUICommand* command);
    // Queues every command of the list on the command handler, in list order.
    void Queue(int event) const;
    const std::vector<CGUICommand*>& List(int event) const { return lists_[static_cast<size_t>(event)]; }

private:
    static constexpr size_t kEmptyHoldersKept = 256;

    void PruneHolders();

    std::vector<std::vector<CGUICommand*>> lists_;
    // For each command, bit n set while list n holds it.
    std::unordered_map<CGUICommand*, uint32_t> holders_;
    // Entries of holders_ whose commands are in no list.
    size_t emptyHolders_ = 0;
};
