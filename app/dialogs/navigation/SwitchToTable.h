#pragma once
// Which switch-to command a generic switch command creates for a target dialog: one row per
// target dialog ID, each a creator that takes the old dialog ID and the trigger object ID
// and makes the command with parent object 1. Each library that builds switch-to commands
// registers its rows at start-up; a target without a row has no switch-to command.
#include <cstdint>
#include <functional>
#include <map>

class CGUICommand;

class SwitchToTable {
public:
    using Creator = std::function<CGUICommand*(int32_t oldDialogId, int32_t triggerObjectId)>;

    // A second row for a target replaces the first.
    void Register(int32_t targetDialogId, Creator creator);
    void Unregister(int32_t targetDialogId);
    void Clear();
    [[nodiscard]] bool Has(int32_t targetDialogId) const;
    // The row's command; null without a row or when its creator makes none.
    [[nodiscard]] CGUICommand* Create(int32_t targetDialogId, int32_t oldDialogId, int32_t triggerObjectId) const;

private:
    std::map<int32_t, Creator> rows_;
};

// The targets of CNavSwitchDialogCommand and of ZorvatSwitchDialogCommand; the device
// edition's command hands targets without a row of its own to the first table.
SwitchToTable& NavSwitchTargets();
SwitchToTable& ZorvatSwitchTargets();

// The rows of this library's switch-to commands (through their creator slots until the
// classes land); the phone library registers the rows of the phone dialogs.
void RegisterNavigationSwitches();
void UnregisterNavigationSwitches();
