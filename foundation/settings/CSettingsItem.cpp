/*
 * Asks the concrete item's handler, reached through the virtual GetValueHandler.
 */
#include "foundation/settings/CSettingsItem.h"

#include "foundation/settings/CSettingsValueHandler.h"

int CSettingsItem::GetSelectionKind() { return GetValueHandler().GetSelectionKind(); }
