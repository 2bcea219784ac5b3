/*
 * Gives the edition object factory three creators, each returning a new object through its base
 * pointer, so users of the factory need not include the concrete classes. Unregistering sets the
 * same three slots to null, so a slot added to one function belongs in both.
 */
#include "app/dialogs/settings/EditionRegistration.h"

#include "app/dialogs/settings/CDeviceCompassFormatter.h"
#include "app/dialogs/settings/CDeviceStartupKitCmd.h"
#include "app/dialogs/settings/CMainSettingsPage.h"
#include "app/formatters/map/CEditionObjectFactory.h"

void RegisterEditionObjects() {
    CEditionObjectFactory::SetCompassFormatterCreator([]() -> CFormatter* { return new CDeviceCompassFormatter(); });
    CEditionObjectFactory::SetStartUpCommandCreator([]() -> CGUICommand* { return new CDeviceStartupKitCmd(); });
    CEditionObjectFactory::SetMainSettingsModelCreator([]() -> CSettingsPage* { return new CMainSettingsPage(); });
}

void UnregisterEditionObjects() {
    CEditionObjectFactory::SetCompassFormatterCreator(nullptr);
    CEditionObjectFactory::SetStartUpCommandCreator(nullptr);
    CEditionObjectFactory::SetMainSettingsModelCreator(nullptr);
}
