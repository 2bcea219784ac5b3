/*
 * Plugs this library's classes into creator slots, through which other code builds them without
 * naming the class. Constant tables pair slots with creators stamped out from templates, slots
 * whose creators have a signature of their own are filled one by one with lambdas, and further
 * groups are left to their own Register functions. UnregisterDialogs walks the same tables but
 * repeats the single slots and the groups by hand, so an addition to those needs a counterpart
 * there. The two functions share one piece of state, a weak pointer to the settings host, by which
 * the second recognises what the first installed.
 */
#include "app/dialogs/DialogRegistration.h"

#include <memory>
#include <utility>

#include "app/controls/ControlCommandMaker.h"
#include "app/controls/commands/CNavCloseRollMenuCommand.h"
#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/commands/CommandsRegistration.h"
#include "app/dialogs/commands/EraseCommandsRegistration.h"
#include "app/dialogs/commands/KeyCommandsRegistration.h"
#include "app/dialogs/commands/SettingsCommandsRegistration.h"
#include "app/dialogs/commands/SearchCommandsRegistration.h"
#include "app/dialogs/commands/StartCommandsRegistration.h"
#include "app/dialogs/fillers/CCalculateRouteModeFillerCmd.h"
#include "app/dialogs/fillers/CComplexListFillerCmd.h"
#include "app/dialogs/fillers/CFromStreetFooterFillerCmd.h"
#include "app/dialogs/fillers/CHeaderFillerCmd.h"
#include "app/dialogs/fillers/CInfoPopupBodyFillerCmd.h"
#include "app/dialogs/fillers/CListBoxFillerCmd.h"
#include "app/dialogs/fillers/CListBoxSelectionCmd.h"
#include "app/dialogs/fillers/CNavHandleRouteManagerCmd.h"
#include "app/dialogs/fillers/CNavHandleRoutePlanningPopupCommand.h"
#include "app/dialogs/fillers/CSearchDialogFillerCmd.h"
#include "app/dialogs/fillers/CToStreetFooterFillerCmd.h"
#include "app/dialogs/fillers/CTripIndicatorFillerCmd.h"
#include "app/dialogs/fillers/CZorvatAbstractRouteFillerMapCmd.h"
#include "app/dialogs/fillers/CZorvatCheckRunningSimulationCommand.h"
#include "app/dialogs/fillers/CZorvatEventActionFillerCmd.h"
#include "app/dialogs/fillers/CZorvatMapButtonTMCFillerCmd.h"
#include "app/dialogs/fillers/CZorvatMapDirectionFieldFillerCmd.h"
#include "app/dialogs/fillers/CZorvatMapSpeedFillerCmd.h"
#include "app/dialogs/fillers/CZorvatSearchDialogFillerCmd.h"
#include "app/dialogs/fillers/GpsCheckFillers.h"
#include "app/dialogs/fillers/MapSelectionFillers.h"
#include "app/dialogs/fillers/PopupLabelFillers.h"
#include "app/dialogs/fillers/SchematicFillers.h"
#include "app/dialogs/fillers/TMCMessageFillers.h"
#include "app/dialogs/fillers/ZorvatMapOptionsFiller.h"
#include "app/dialogs/fillers/ZorvatPoiSearchFillers.h"
#include "app/dialogs/navigation/CNavCloseAnimatePopupCommand.h"
#include "app/dialogs/navigation/CNavOpenAnimatePopupCommand.h"
#include "app/dialogs/navigation/CZorvatCloseAnimatePopupMenuCommand.h"
#include "app/dialogs/navigation/CZorvatCloseOpenPopupMenuCommand.h"
#include "app/dialogs/navigation/CZorvatOpenAnimatePopupMenuCommand.h"
#include "app/dialogs/navigation/NavigationRegistration.h"
#include "app/dialogs/navigation/PopupHandlerRegistration.h"
#include "app/dialogs/navigation/RequesterRegistration.h"
#include "app/dialogs/search/DialogSearchRegistration.h"
#include "app/dialogs/search/ChoiceListRegistration.h"
#include "app/dialogs/settings/EditionRegistration.h"
#include "app/dialogs/fillers/StatusFillerRegistration.h"
#include "app/dialogs/settings/SettingsStoreHost.h"
#include "app/formatters/info/CInfoPopupBodyFormatter.h"
#include "app/formatters/search/CFastAccessPopupFormatter.h"
#include "app/shell/CFormatter.h"
#include "app/shell/UpperClasses.h"

namespace {

// Returns the base pointer, so that one function pointer type fits all rows of the command table.
// Command needs a default constructor; a class that must be given IDs at creation gets a slot and
// a lambda of its own in RegisterDialogs.
template <class Command>
CGUICommand* MakeCommand() {
    return new Command();
}

// The commands of the dialog files, default-constructed for the factories.
const std::pair<upper::CommandSlot*, CGUICommand* (*)()> kRegisteredCommands[] = {
    {&upper::navOpenAnimatePopupCommand, &MakeCommand<CNavOpenAnimatePopupCommand>},
    {&upper::navCloseAnimatePopupCommand, &MakeCommand<CNavCloseAnimatePopupCommand>},
    {&upper::zorvatOpenAnimatePopupMenuCommand, &MakeCommand<CZorvatOpenAnimatePopupMenuCommand>},
    {&upper::zorvatCloseAnimatePopupMenuCommand, &MakeCommand<CZorvatCloseAnimatePopupMenuCommand>},
    {&upper::zorvatCloseOpenPopupMenuCommand, &MakeCommand<CZorvatCloseOpenPopupMenuCommand>},
    // The route-planning dialogs' plan changes and popup buttons.
    {&upper::navHandleRouteManagerCmd, &MakeCommand<CNavHandleRouteManagerCmd>},
    {&upper::navHandleRoutePlanningPopupCommand, &MakeCommand<CNavHandleRoutePlanningPopupCommand>},
};

// Fits fillers whose constructor takes the object ID and the formatter. A filler with another
// constructor needs a lambda in the table, as the map image filler has.
template <class Filler>
CBaseFillerCmd* MakeFiller(int32_t objectId, std::unique_ptr<CFormatter> formatter) {
    // The formatter is a unique_ptr and cannot be copied, so it has to be moved on; after this the
    // filler's constructor decides its fate.
    return new Filler(objectId, std::move(formatter));
}

// The map screen's fillers that the map interface's filler sets create.
const std::pair<upper::FillerSlot*, CBaseFillerCmd* (*)(int32_t, std::unique_ptr<CFormatter>)> kRegisteredFillers[] = {
    {&upper::calculateRouteModeFillerCmd, &MakeFiller<CCalculateRouteModeFillerCmd>},
    {&upper::onMapSelectedTargetFillerCmd, &MakeFiller<COnMapSelectedTargetFillerCmd>},
    {&upper::centerGPSFillerCmd, &MakeFiller<CCenterGPSFillerCmd>},
    {&upper::checkCalculationFillerCmd, &MakeFiller<CCheckCalculationFillerCmd>},
    {&upper::schematicFillerCmd, &MakeFiller<CSchematicFillerCmd>},
    {&upper::tripIndicatorFillerCmd, &MakeFiller<CTripIndicatorFillerCmd>},
    {&upper::toStreetFooterFillerCmd, &MakeFiller<CToStreetFooterFillerCmd>},
    {&upper::fromStreetFooterFillerCmd, &MakeFiller<CFromStreetFooterFillerCmd>},
    {&upper::headerFillerCmd, &MakeFiller<CHeaderFillerCmd>},
    {&upper::zorvatMapButtonTMCFillerCmd, &MakeFiller<CZorvatMapButtonTMCFillerCmd>},
    {&upper::zorvatMapDirectionFieldFillerCmd, &MakeFiller<CZorvatMapDirectionFieldFillerCmd>},
    {&upper::zorvatMapSpeedFillerCmd, &MakeFiller<CZorvatMapSpeedFillerCmd>},
    {&upper::zorvatMapOptionsFiller, &MakeFiller<ZorvatMapOptionsFiller>},
    {&upper::zorvatAbstractRouteFillerMapCmd, &MakeFiller<CZorvatAbstractRouteFillerMapCmd>},
    // The zoom indicator bars 662 and 665.
    {&upper::zorvatIndicatorBarFillerCmd, &MakeFiller<CZorvatIndicatorBarFillerCmd>},
    // The result lists' filler that the list search commands hand to their searches.
    {&upper::complexListFillerCmd, &MakeFiller<CComplexListFillerCmd>},
    // The map image filler has no formatter; a formatter handed to it is dropped.
    {&upper::mapCtrlFillerCmd,
     [](int32_t objectId, std::unique_ptr<CFormatter>) -> CBaseFillerCmd* { return new CMapCtrlFillerCmd(objectId); }},
};

// Unlike MakeFiller, this gets the formatter as a raw pointer, because the slot's signature has it
// so, and passes on the dialog's IDs and one further ID.
template <class Filler>
CBaseFillerCmd* MakeDeviceSearchFiller(int32_t targetId, CFormatter* formatter, const SearchDialogFillerIds& ids,
                                       int32_t furtherId) {
    // Ownership of the formatter passes to the unique_ptr here. The caller must neither delete it
    // afterwards nor hand the same formatter to a second filler, or it would be deleted twice.
    return new Filler(targetId, std::unique_ptr<CFormatter>(formatter), ids, furtherId);
}

// The search dialogs' fillers that the dialog containers make.
const std::pair<DeviceSearchFillerSlot*, CBaseFillerCmd* (*)(int32_t, CFormatter*, const SearchDialogFillerIds&,
                                                               int32_t)>
    kDeviceSearchFillers[] = {
        {&ControlCommandMaker::zorvatSearchDialogFillerCmd, &MakeDeviceSearchFiller<CZorvatSearchDialogFillerCmd>},
        {&ControlCommandMaker::zorvatPoiSearchCityDialogFillerCmd,
         &MakeDeviceSearchFiller<CZorvatPoiSearchCityDialogFillerCmd>},
        {&ControlCommandMaker::zorvatPoiSearchNationDialogFillerCmd,
         &MakeDeviceSearchFiller<CZorvatPoiSearchNationDialogFillerCmd>},
        {&ControlCommandMaker::zorvatPoiSearchNearbyByNameDialogFillerCmd,
         &MakeDeviceSearchFiller<CZorvatPoiSearchNearbyByNameDialogFillerCmd>},
};

// The settings store's host this library registered, so that only it is taken back.
std::weak_ptr<SettingsStore::Host> g_settingsHost;

}  // namespace

// Stores creators, not objects: the fillers and commands named here are built later, when a slot
// is called. The lambdas capture nothing, so what they build depends on their arguments alone and
// they stay usable after this function has returned.
void RegisterDialogs() {
    // The tables are const, but the pointers in them lead to slots that are not, so the slots can
    // be filled through them.
    for (const auto& [slot, creator] : kRegisteredFillers) slot->Fill(creator);
    for (const auto& [slot, creator] : kRegisteredCommands) slot->Fill(creator);
    upper::navCloseAnimatePopupCommandFor.Fill(
        [](int32_t popupId, int32_t fadeRectangleId, int32_t focusObjectId, CGUICommand* followUp) -> CGUICommand* {
            return new CNavCloseAnimatePopupCommand(popupId, fadeRectangleId, focusObjectId, followUp);
        });
    // The option menus' route button commands.
    upper::navCloseRollMenuCommandFor.Fill([](int32_t oldButtonId, int32_t rollMenuId, int32_t newButtonId,
                                              int32_t fadeRectangleId, CGUICommand* followUp) -> CGUICommand* {
        // Four of the arguments are int32_t, so a swapped pair would compile without complaint.
        // The order is old button, roll menu, new button, fade rectangle.
        return new CNavCloseRollMenuCommand(oldButtonId, rollMenuId, newButtonId, fadeRectangleId, followUp);
    });
    upper::navOpenAnimatePopupCommandFor.Fill(
        [](int32_t popupId, int32_t objectId, CGUICommand* followUp, bool flag) -> CGUICommand* {
            return new CNavOpenAnimatePopupCommand(popupId, objectId, followUp, flag);
        });
    // The return type is spelled out so that the lambda yields the base pointer instead of the
    // derived one it would deduce.
    upper::fastAccessPopupFormatter.Fill([]() -> CFormatter* { return new CFastAccessPopupFormatter(); });
    // The info popup's body, made by its header's cyclic control for the entry it shows.
    ControlCommandMaker::searchDialogFillerCmd.Fill(
        [](int32_t targetId, CFormatter* formatter, const SearchDialogFillerIds& ids) -> CBaseFillerCmd* {
            return new CSearchDialogFillerCmd(targetId, std::unique_ptr<CFormatter>(formatter), ids);
        });
    // These creators take one argument more than the search dialog filler's above, the further ID,
    // and so have a slot type and a table of their own.
    for (const auto& [slot, creator] : kDeviceSearchFillers) slot->Fill(creator);
    ControlCommandMaker::infoPopupBodyFillerCmd.Fill(
        [](int32_t value, int32_t dialogObjectId, CInfoPopupBodyFormatter* formatter) -> CGUICommand* {
            return new CInfoPopupBodyFillerCmd(value, dialogObjectId,
                                               std::unique_ptr<CInfoPopupBodyFormatter>(formatter));
        });
    // The list box requester's selection prototype and filler; the call popups' event actions.
    upper::listBoxSelectionCmd.Fill([](CGUICommand* selection) -> CGUICommand* {
        return new CListBoxSelectionCmd(selection);
    });
    upper::listBoxFillerCmd.Fill([](CGUICompositeObject* popup, std::unique_ptr<CFormatter> formatter,
                                    CGUICommand* prototype, bool gridStyle) -> PopupBoundFiller* {
        // The prototype arrives as a plain CGUICommand, while the filler wants the selection
        // class. The cast gives null for a null pointer or a command of another class, so the
        // prototype has to be a CListBoxSelectionCmd, such as the slot above creates, to reach the
        // filler.
        return new CListBoxFillerCmd(popup, std::move(formatter), dynamic_cast<CListBoxSelectionCmd*>(prototype),
                                     gridStyle);
    });
    upper::zorvatEventActionFillerCmd.Fill([](int32_t objectId, int32_t mode, CGUICommand* command) -> CBaseFillerCmd* {
        return new CZorvatEventActionFillerCmd(objectId, mode, command);
    });
    // From here on whole groups register themselves. Each of these calls has an Unregister
    // function of the same name, called in UnregisterDialogs.
    RegisterNavigationCommands();
    RegisterRequesters();
    RegisterGeneralCommands();
    // The keys, the volume bar and the small GUI commands.
    RegisterKeyCommands();
    // The settings and selection dialogs' commands.
    RegisterSettingsCommands();
    // The erase questions, the address book's popups and the stored-route dialogs.
    RegisterEraseCommands();
    // Map options, search dialog and wizard commands.
    RegisterSearchCommands();
    // The destination dialogs' searches.
    RegisterDialogSearches();
    // Settings pages.
    const auto settingsHost = std::make_shared<SettingsStoreHost>();
    // The weak pointer does not keep the host alive: once this function returns, the host lives
    // only as long as someone else holds the shared pointer passed on below.
    g_settingsHost = settingsHost;
    // A repeated RegisterDialogs makes a new host and points g_settingsHost at it, so only the
    // latest one is recognised when the dialogs are unregistered.
    SettingsStore::SetHost(settingsHost);
    // The map screen's opening of the traffic detail popup.
    upper::tmcNextManualCollisionFillerCmd.Fill(&MakeFiller<CTMCNextManualCollisionFillerCmd>);
    // The route-planning dialog's start button.
    upper::zorvatCheckRunningSimulationCommand.Fill(
        [](int32_t value) -> CGUICommand* { return new CZorvatCheckRunningSimulationCommand(value); });
    // The pick lists of ambiguous house numbers and crossings; the edition's compass and
    // start-up command.
    RegisterChoiceLists();
    RegisterEditionObjects();
    // The map screen's status bar.
    RegisterStatusFillers();
    // The standard popups' handlers.
    RegisterPopupHandlers();
    // Demo idle time, the Home and Navigate buttons and the map's home symbol.
    RegisterStartCommands();
}

// Goes through the slots in much the same order as they were filled, not in reverse. Fillers and
// commands that were already created are not deleted here, since this code keeps no pointer to
// them; emptying a slot only stops new ones from being made.
void UnregisterDialogs() {
    // Walking the table that filled the slots means that a new row is cleared without a change
    // here.
    for (const auto& [slot, creator] : kRegisteredFillers) slot->Clear();
    for (const auto& [slot, creator] : kRegisteredCommands) slot->Clear();
    upper::navCloseAnimatePopupCommandFor.Clear();
    upper::navCloseRollMenuCommandFor.Clear();
    upper::navOpenAnimatePopupCommandFor.Clear();
    upper::fastAccessPopupFormatter.Clear();
    ControlCommandMaker::infoPopupBodyFillerCmd.Clear();
    ControlCommandMaker::searchDialogFillerCmd.Clear();
    for (const auto& [slot, creator] : kDeviceSearchFillers) slot->Clear();
    upper::listBoxSelectionCmd.Clear();
    upper::listBoxFillerCmd.Clear();
    upper::zorvatEventActionFillerCmd.Clear();
    UnregisterNavigationCommands();
    UnregisterRequesters();
    UnregisterGeneralCommands();
    UnregisterKeyCommands();
    UnregisterSettingsCommands();
    UnregisterEraseCommands();
    UnregisterSearchCommands();
    UnregisterDialogSearches();
    // Settings pages.
    if (const std::shared_ptr<SettingsStore::Host> host = g_settingsHost.lock(); host && host == SettingsStore::GetHost()) {
        // Reached only while the host made by RegisterDialogs is alive and still the store's
        // current one; a host that other code, such as a test, has set since then stays in place.
        // The locked pointer holds the host until the end of this block, so it cannot be destroyed
        // while SetHost is still running.
        SettingsStore::SetHost(nullptr);
    }
    // After this, lock() gives null, so a second UnregisterDialogs without a registration in
    // between leaves the store's host alone. It also frees memory: make_shared usually places the
    // object and its reference counts in one allocation, which a leftover weak pointer would hold
    // even after the host was destroyed.
    g_settingsHost.reset();
    // Filled through MakeFiller but not listed in kRegisteredFillers, so the loop at the top does
    // not reach it and it needs its own Clear.
    upper::tmcNextManualCollisionFillerCmd.Clear();
    upper::zorvatCheckRunningSimulationCommand.Clear();
    UnregisterChoiceLists();
    UnregisterEditionObjects();
    UnregisterStatusFillers();
    UnregisterPopupHandlers();
    UnregisterStartCommands();
}
