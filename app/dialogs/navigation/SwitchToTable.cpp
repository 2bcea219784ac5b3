#include "app/dialogs/navigation/SwitchToTable.h"

#include <utility>

void SwitchToTable::Register(int32_t targetDialogId, Creator creator) {
    rows_[targetDialogId] = std::move(creator);
}

void SwitchToTable::Unregister(int32_t targetDialogId) { rows_.erase(targetDialogId); }

void SwitchToTable::Clear() { rows_.clear(); }

bool SwitchToTable::Has(int32_t targetDialogId) const { return rows_.count(targetDialogId) != 0; }

CGUICommand* SwitchToTable::Create(int32_t targetDialogId, int32_t oldDialogId, int32_t triggerObjectId) const {
    const auto row = rows_.find(targetDialogId);
    if (row == rows_.end() || !row->second) return nullptr;
    return row->second(oldDialogId, triggerObjectId);
}

SwitchToTable& NavSwitchTargets() {
    static SwitchToTable table;
    return table;
}

SwitchToTable& ZorvatSwitchTargets() {
    static SwitchToTable table;
    return table;
}

// No switch-to command of this library has landed yet; each one adds its row here.
void RegisterNavigationSwitches() {}

void UnregisterNavigationSwitches() {}
