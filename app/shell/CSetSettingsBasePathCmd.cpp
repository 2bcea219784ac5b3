/*
 * Hands the stored folder to the settings store if there is one; the removal follows either way,
 * so the command does not stay queued.
 */
#include "app/shell/CSetSettingsBasePathCmd.h"

#include "foundation/settings/SettingsStore.h"
#include "gui/framework/CGUICommandHandler.h"

void CSetSettingsBasePathCmd::Do() {
    if (CountedPtr<SettingsStore> settings = SettingsStore::GetInstance()) {
        settings->SetBasePath(folder_.ToWideAlloc().get());
    }
    CGUICommand* self = this;
    if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) handler->RemoveCommand(self);
}
