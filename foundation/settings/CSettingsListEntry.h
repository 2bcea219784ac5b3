#pragma once
// One row of a settings page: label, entry identifier, the choice and what the options show.
#include <string>

#include "foundation/pointers/CountedPtr.h"
#include "foundation/settings/CEntryRepresentation.h"
#include "foundation/settings/CSelectEntry.h"
#include "foundation/settings/Forward.h"
#include "foundation/strings/CGUIString.h"

class CSettingsListEntry {
public:
    CSettingsListEntry(std::wstring label, int entryId) : label_(std::move(label)), entryId_(entryId) {}
    virtual ~CSettingsListEntry() = default;

    // Each stores the pointer; true when it is not null.
    bool SetSelectEntry(const CountedPtr<CSelectEntry>& entry);
    bool SetRepresentation(const CountedPtr<CEntryRepresentation>& representation);
    const CountedPtr<CSelectEntry>& GetSelectEntry() const { return selectEntry_; }
    const CountedPtr<CEntryRepresentation>& GetRepresentation() const { return representation_; }

    CGUIString GetLabel() const;
    int GetEntryId() const { return entryId_; }
    int IsDisabled() const { return disabled_; }
    void SetDisabled(int disabled) { disabled_ = disabled; }

private:
    CountedPtr<CSelectEntry> selectEntry_;
    CountedPtr<CEntryRepresentation> representation_;
    std::wstring label_;
    int entryId_;
    int disabled_ = 0;
};
