#include "app/formatters/map/MapRegistration.h"

#include "app/formatters/map/CEditionObjectFactory.h"
#include "app/formatters/map/CMapDialogState.h"
#include "app/formatters/map/FollowUpMapCommands.h"
#include "app/formatters/map/MapViewCommands.h"
#include "app/formatters/map/MapViewMode.h"
#include "app/shell/CApplyStartupSettingsCmd.h"
#include "app/shell/UpperClasses.h"

void RegisterMapFormatters() {
    upper::adjustMapViewCmd.Fill([](int32_t mode) -> CGUICommand* { return new CAdjustMapViewCmd(mode); });
    upper::adjustMapViewGetMapMode.Fill([] { return GetMapViewMode(); });
    upper::mapDialogState.Fill([](int32_t, int32_t dialogId) -> CDialogState* { return new CMapDialogState(dialogId); });
    upper::applyTmcChangesCmd.Fill([]() -> CGUICommand* { return new CApplyTmcChangesCmd(); });
    upper::mapCenterPointFormatter.Fill([]() -> CFormatter* { return new CMapCenterPointFormatter(); });
    upper::editionSwitchCommand.Fill(
        [](int32_t current, int32_t type, int32_t dialogId, CGUICommand* followUp, bool flag) -> CGUICommand* {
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
    upper::mapCenterPointFormatter.Clear();
    upper::editionSwitchCommand.Clear();
    upper::editionCompassFormatter.Clear();
    upper::editionStartupCommand.Clear();
    upper::editionObjectFactoryRelease.Clear();
}
