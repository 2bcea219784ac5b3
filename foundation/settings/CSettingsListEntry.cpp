/*
 * Stores a row's shared parts and converts its label on each request.
 */
#include "foundation/settings/CSettingsListEntry.h"

bool CSettingsListEntry::SetSelectEntry(const CountedPtr<CSelectEntry>& entry) {
    // A null entry replaces the earlier one too, despite the false result.
    selectEntry_ = entry;
    return static_cast<bool>(entry);
}

bool CSettingsListEntry::SetRepresentation(const CountedPtr<CEntryRepresentation>& representation) {
    representation_ = representation;
    return static_cast<bool>(representation);
}

CGUIString CSettingsListEntry::GetLabel() const { return WStringToGUIString(label_); }
