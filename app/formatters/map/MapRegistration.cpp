/*
 * Connects the map screen's classes to the shell by putting creator functions into the shell's
 * slots. Registration itself makes no command, state or formatter; the lambdas do that when they
 * are called through a slot. The edition slots go through the edition object factory, which they
 * fetch again on each call. Unregistering has to cover the same slots as registering, so a slot
 * added to one side needs its counterpart on the other.
 */
#include "app/formatters/map/MapRegistration.h"

#include "app/formatters/map/CAbstractRouteFormatter.h"
#include "app/formatters/map/CDirectionFieldFormatter.h"
#include "app/formatters/map/CEditionObjectFactory.h"
#include "app/formatters/map/CMapDialogState.h"
#include "app/formatters/map/FollowUpMapCommands.h"
#include "app/formatters/map/MapStatusFormatters.h"
#include "app/formatters/map/MapViewCommands.h"
#include "app/formatters/map/MapViewMode.h"
#include "app/formatters/map/RouteOverviewFormatters.h"
#include "app/shell/CApplyStartupSettingsCmd.h"
#include "app/shell/UpperClasses.h"

namespace {

// Formatter must have a default constructor and derive from CFormatter. The lambda captures
// nothing, since the template argument already fixes the type, and each call makes a new object.
template <class Formatter>
void FillFormatter(upper::FormatterSlot& slot) {
    slot.Fill([]() -> CFormatter* { return new Formatter(); });
}

// The map screen's formatters, one slot each, as FillMapFormatters fills them.
upper::FormatterSlot* const kMapFormatterSlots[] = {
    &upper::mapCenterPointFormatter, &upper::checkGPSSignalFormatter, &upper::onMapSelectedTargetFormatter,
    &upper::mapOptionsFormatter,
    &upper::calculateRouteModeFormatter, &upper::checkCalculationFormatter, &upper::headerFormatter,
    &upper::mapSpeedFormatter, &upper::directionFieldFormatter, &upper::tripIndicatorFormatter,
    &upper::schematicFormatter, &upper::tmcNextManualCollisionFormatter, &upper::abstractRouteFormatter,
    &upper::indicatorBarFormatter};

// Keep this in step with kMapFormatterSlots: both name the same 14 slots. A slot filled here but
// absent from the table would keep its creator after UnregisterMapFormatters.
void FillMapFormatters() {
    FillFormatter<CMapCenterPointFormatter>(upper::mapCenterPointFormatter);
    FillFormatter<CCheckGPSSignalFormatter>(upper::checkGPSSignalFormatter);
    FillFormatter<COnMapSelectedTargetFormatter>(upper::onMapSelectedTargetFormatter);
    FillFormatter<CMapOptionsFormatter>(upper::mapOptionsFormatter);
    FillFormatter<CCalculateRouteModeFormatter>(upper::calculateRouteModeFormatter);
    FillFormatter<CCheckCalculationFormatter>(upper::checkCalculationFormatter);
    FillFormatter<CHeaderFormatter>(upper::headerFormatter);
    FillFormatter<CMapSpeedFormatter>(upper::mapSpeedFormatter);
    FillFormatter<CDirectionFieldFormatter>(upper::directionFieldFormatter);
    FillFormatter<CTripIndicatorFormatter>(upper::tripIndicatorFormatter);
    FillFormatter<CSchematicFormatter>(upper::schematicFormatter);
    FillFormatter<CTMCNextManualCollisionFormatter>(upper::tmcNextManualCollisionFormatter);
    FillFormatter<CAbstractRouteFormatter>(upper::abstractRouteFormatter);
    // The zoom level formatter is reached through the slot named indicatorBarFormatter, so look
    // for it under that name in the shell.
    FillFormatter<CZoomLevelFormatter>(upper::indicatorBarFormatter);
}

}  // namespace

void RegisterMapFormatters() {
    upper::adjustMapViewCmd.Fill([](int32_t mode) -> CGUICommand* { return new CAdjustMapViewCmd(mode); });
    upper::adjustMapViewGetMapMode.Fill([] { return GetMapViewMode(); });
    // The first parameter is ignored because CMapDialogState fixes its state type at 3. The second
    // becomes the state's argument, which Classify later sorts into plain map, single target or
    // route plan.
    upper::mapDialogState.Fill([](int32_t, int32_t dialogId) -> CDialogState* { return new CMapDialogState(dialogId); });
    upper::applyTmcChangesCmd.Fill([]() -> CGUICommand* { return new CApplyTmcChangesCmd(); });
    FillMapFormatters();
    upper::editionSwitchCommand.Fill(
        [](int32_t current, int32_t type, int32_t dialogId, CGUICommand* followUp, bool flag) -> CGUICommand* {
            // The counted pointer holds the factory while it creates the command. Without a
            // factory the slot's result is null.
            CountedPtr<CEditionObjectFactory> factory = CEditionObjectFactory::GetInstance();
            return factory ? factory->CreateSwitchDialogCommand(current, type, dialogId, followUp, flag) : nullptr;
        });
    upper::editionCompassFormatter.Fill([]() -> CFormatter* {
        CountedPtr<CEditionObjectFactory> factory = CEditionObjectFactory::GetInstance();
        return factory ? factory->CreateCompassFormatter() : nullptr;
    });
    // Until the edition registers its own start-up command, the plain start-up settings
    // command runs, so that start-up never loses it.
    upper::editionStartupCommand.Fill([]() -> CGUICommand* {
        CountedPtr<CEditionObjectFactory> factory = CEditionObjectFactory::GetInstance();
        // Both a missing factory and a factory that gives no command end up as null here and lead
        // to the same fallback.
        CGUICommand* command = factory ? factory->CreateStartUpCommand() : nullptr;
        return command != nullptr ? command : new CApplyStartupSettingsCmd();
    });
    upper::editionObjectFactoryRelease.Fill([] { CEditionObjectFactory::ReleaseInstance(); });
}

void UnregisterMapFormatters() {
    upper::adjustMapViewCmd.Clear();
    upper::adjustMapViewGetMapMode.Clear();
    upper::mapDialogState.Clear();
    upper::applyTmcChangesCmd.Clear();
    // The formatter slots are cleared through the table, whereas the command, state and edition
    // slots are cleared by name and need a line of their own.
    for (upper::FormatterSlot* slot : kMapFormatterSlots) slot->Clear();
    upper::editionSwitchCommand.Clear();
    upper::editionCompassFormatter.Clear();
    upper::editionStartupCommand.Clear();
    upper::editionObjectFactoryRelease.Clear();
}
