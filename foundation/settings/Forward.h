#pragma once
// Forward declarations of the settings store and the settings page model.
#include <vector>

#include "foundation/pointers/CountedPtr.h"

class SettingsStore;
class CSettingsPage;
class CSettingsListEntry;
class CSelectEntry;
class CEntryRepresentation;
class CSettingsItem;
class CSettingsValueHandler;
struct TextAndNumber;

// The rows of a settings page, in item order; shared with the settings dialog.
using SettingsRowList = std::vector<CountedPtr<CSettingsListEntry>>;
