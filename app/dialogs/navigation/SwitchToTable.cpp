/*
 * Maps target dialog IDs to functions that build the matching switch command, in two separate
 * tables. RegisterNavigationSwitches copies the static rows below into the tables, and
 * UnregisterNavigationSwitches erases the same IDs again. Create then finds a row and calls its
 * creator with the old dialog and the trigger object. Registration has to come before the first
 * Create for a target, because a target without a row yields null rather than an error.
 */
#include "app/dialogs/navigation/SwitchToTable.h"

#include <span>
#include <utility>

#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/navigation/CNavSwitchToTargetInputDialogCommand.h"
#include "app/dialogs/navigation/SearchDialogSwitchCommands.h"
#include "app/dialogs/navigation/CZorvatSwitchToBluetoothCallingDialogCommand.h"
#include "app/dialogs/navigation/DeviceDialogSwitchCommands.h"
#include "app/dialogs/navigation/PoiSearchSwitchCommands.h"
#include "app/dialogs/navigation/StoredListSwitchCommands.h"
#include "app/dialogs/navigation/CNavSwitchToMapDialogCommand.h"
#include "app/dialogs/navigation/CZorvatSwitchToConfirmationDialogCommand.h"
#include "app/dialogs/navigation/CNavSwitchToAbstractRoutePlanningDialogCommand.h"
#include "app/dialogs/navigation/CNavSwitchToTargetSelectionDialogCommand.h"
#include "app/dialogs/navigation/MenuDialogSwitchCommands.h"
#include "app/dialogs/navigation/DestinationMenuSwitchCommands.h"
#include "app/dialogs/navigation/TrafficAndSearchSwitchCommands.h"
#include "app/dialogs/navigation/CZorvatSwitchToTargetInputWizardCommand.h"
#include "app/dialogs/navigation/CZorvatSwitchToRoutePlanningDialogCommand.h"

// Indexing the map inserts a new row or overwrites the one already there, so the last registration
// for a target wins.
void SwitchToTable::Register(int32_t targetDialogId, Creator creator) {
    rows_[targetDialogId] = std::move(creator);
}

// Erasing an ID without a row does nothing.
void SwitchToTable::Unregister(int32_t targetDialogId) { rows_.erase(targetDialogId); }

void SwitchToTable::Clear() { rows_.clear(); }

// Tells only that a row exists. A row with an empty creator counts too, although Create returns
// null for it.
bool SwitchToTable::Has(int32_t targetDialogId) const { return rows_.count(targetDialogId) != 0; }

// Create(10, 8, 5) on the first table finds row 10 and reaches MakeSwitchWithoutTrigger, which
// returns new CNavSwitchToLoadRouteCommand(8, 1); the trigger 5 is dropped. The result is a raw
// pointer that the caller has to take over.
CGUICommand* SwitchToTable::Create(int32_t targetDialogId, int32_t oldDialogId, int32_t triggerObjectId) const {
    const auto row = rows_.find(targetDialogId);
    // Calling an empty std::function would throw std::bad_function_call, so such a row is treated
    // like a missing one.
    if (row == rows_.end() || !row->second) return nullptr;
    return row->second(oldDialogId, triggerObjectId);
}

// Built on the first call, so a library may register rows during static initialisation without
// depending on the order of the source files.
SwitchToTable& NavSwitchTargets() {
    static SwitchToTable table;
    return table;
}

// Kept apart from the first table, so one target ID can stand for different commands in the two;
// 6, for example, has a row only here.
SwitchToTable& ZorvatSwitchTargets() {
    static SwitchToTable table;
    return table;
}

namespace {

// A row calls the class's constructor once it has landed, its creator slot until then.
using SwitchMaker = CGUICommand* (*)(int32_t oldDialogId, int32_t triggerObjectId);
// A row needs a slot or a maker. RegisterRows looks at the maker first and reads the slot only
// when there is none, so a row with neither would leave its creator a null slot to call.
struct SwitchRow {
    int32_t targetDialogId;
    const upper::SwitchToSlot* slot;
    SwitchMaker make = nullptr;
};

// Passed as the parent object by the makers whose commands take one.
constexpr int32_t kParentObject = 1;

// For commands built from old dialog, parent and trigger. A class without a matching constructor
// does not compile in a row that names this maker, so the choice of maker is checked at build
// time.
template <class Command>
CGUICommand* MakeSwitch(int32_t oldDialogId, int32_t triggerObjectId) {
    return new Command(oldDialogId, kParentObject, triggerObjectId);
}

// The destination menus take no parent (it is always 1); the second pages a value they ignore.
template <class Command>
CGUICommand* MakeMenuSwitch(int32_t oldDialogId, int32_t) {
    // The trigger is unnamed and dropped; it is in the signature only so that the function fits
    // SwitchMaker.
    return new Command(oldDialogId);
}

// For commands that take the parent but no trigger.
template <class Command>
CGUICommand* MakeSwitchWithoutTrigger(int32_t oldDialogId, int32_t) {
    return new Command(oldDialogId, kParentObject);
}

// The rows of the dialogs library's switch-to commands; the phone dialogs' rows are the
// phone library's. A class that lands replaces its slot by its constructor here.
const SwitchRow kNavRows[] = {
    {0, nullptr, &MakeSwitch<CNavSwitchToStoredTargetsDialogCommand>},
    {1, nullptr, &MakeSwitch<CNavSwitchToInACityCommand>},
    {2, nullptr, &MakeSwitch<CNavSwitchToInACountryCommand>},
    {3, nullptr, &MakeSwitch<CNavSwitchToMapDialogCommand>},
    {4, nullptr, &MakeSwitch<CNavSwitchToPoiSearchDialogCommand>},
    {5, nullptr, &MakeSwitch<CNavSwitchToRecentTargetsCommand>},
    {7, nullptr, &MakeSwitch<CNavSwitchToTargetInputDialogCommand>},
    {8, nullptr, &MakeSwitchWithoutTrigger<CNavSwitchToTargetSelectionDialogCommand>},
    {9, nullptr, &MakeSwitchWithoutTrigger<CNavSwitchToAbstractRoutePlanningDialogCommand>},
    {10, nullptr, &MakeSwitchWithoutTrigger<CNavSwitchToLoadRouteCommand>},
    {11, nullptr, &MakeSwitchWithoutTrigger<CNavSwitchToSettingsDialogCommand>},
};
// Target IDs have to be unique within one array, as a later row would silently replace an earlier
// one. Target 7 is in both arrays, which is fine because each array fills its own table.
const SwitchRow kZorvatRows[] = {
    {6, nullptr, &MakeSwitch<CZorvatSwitchToRoutePlanningDialogCommand>},
    {7, nullptr, &MakeSwitch<CNavSwitchToTargetInputDialogCommand>},
    {12, nullptr, &MakeSwitchWithoutTrigger<CZorvatSwitchToTMCDialogCommand>},
    {36, nullptr, &MakeSwitchWithoutTrigger<CZorvatSwitchToBluetoothCallingDialogCommand>},
    {55, &upper::zorvatSwitchToLanguageSelectionDialogCommand},
    {56, &upper::zorvatSwitchToDistanceunitSelectionDialogCommand},
    {58, &upper::zorvatSwitchToTimenotationSelectionDialogCommand},
    {60, &upper::zorvatSwitchToDimmerSelectionDialogCommand},
    {64, nullptr, &MakeSwitch<CZorvatSwitchToConfirmationDialogCommand>},
    {67, nullptr, &MakeSwitch<CZorvatSwitchToTargetInputWizardCommand>},
    {74, nullptr, &MakeSwitch<CZorvatSwitchToPoiSearchNationDialogCommand>},
    {75, nullptr, &MakeSwitch<CZorvatSwitchToPoiSearchCityDialogCommand>},
    {78, nullptr, &MakeSwitch<CZorvatSwitchToNameSearchDialogCommand>},
    {79, &upper::zorvatSwitchToDeleteRoutesDialogCommand},
    {81, &upper::zorvatSwitchToLoadRouteCommand},
    {87, nullptr, &MakeSwitchWithoutTrigger<CZorvatSwitchToDemoDialogCommand>},
    {89, nullptr, &MakeSwitch<CZorvatSwitchToRecentTargetsSelectionDialogCommand>},
    {90, nullptr, &MakeSwitchWithoutTrigger<CZorvatSwitchToDeleteRecentTargetsDialogCommand>},
    {99, nullptr, &MakeMenuSwitch<CZorvatSwitchToDestinationMenuCommand>},
    {100, nullptr, &MakeSwitch<CZorvatSwitchToMoreDestinationsCommand>},
    {101, nullptr, &MakeMenuSwitch<CZorvatSwitchToRouteStopMenuCommand>},
    {102, nullptr, &MakeSwitch<CZorvatSwitchToMoreRouteStopsCommand>},
    {103, nullptr, &MakeSwitchWithoutTrigger<CZorvatSwitchToTMCStatusDialogCommand>},
    {106, nullptr, &MakeSwitchWithoutTrigger<CZorvatSwitchToCountryInfoDialogCommand>},
    {107, nullptr, &MakeSwitchWithoutTrigger<CZorvatSwitchToDisclaimerDialogCommand>},
    {108, nullptr, &MakeSwitchWithoutTrigger<CZorvatSwitchToDemoModel1DialogCommand>},
};

void RegisterRows(SwitchToTable& table, std::span<const SwitchRow> rows) {
    for (const SwitchRow& row : rows) {
        if (row.make != nullptr) {
            // The plain function pointer converts to a Creator.
            table.Register(row.targetDialogId, row.make);
            continue;
        }
        // The pointer is copied out so that the lambda holds the slot itself and no reference to
        // the loop variable. The slot is asked for a command when Create runs, not here, so it may
        // be filled after registration, but it has to live as long as the row.
        const upper::SwitchToSlot* slot = row.slot;
        table.Register(row.targetDialogId,
                       [slot](int32_t oldDialogId, int32_t triggerId) { return slot->Create(oldDialogId, triggerId); });
    }
}

// Erases by ID alone, so a row that someone else has since registered for the same target goes as
// well.
void UnregisterRows(SwitchToTable& table, std::span<const SwitchRow> rows) {
    for (const SwitchRow& row : rows) table.Unregister(row.targetDialogId);
}

}  // namespace

// A second call replaces the rows with equal ones and leaves the tables unchanged.
void RegisterNavigationSwitches() {
    RegisterRows(NavSwitchTargets(), kNavRows);
    RegisterRows(ZorvatSwitchTargets(), kZorvatRows);
}

// Rows under other IDs, such as those of another library, stay in the tables.
void UnregisterNavigationSwitches() {
    UnregisterRows(NavSwitchTargets(), kNavRows);
    UnregisterRows(ZorvatSwitchTargets(), kZorvatRows);
}
