#pragma once
// The part of a settings item that reads, changes and stores its selection. Bound to its
// item; it works on the item's options through the item's interface.
#include "foundation/pointers/CountedPtr.h"
#include "foundation/settings/Forward.h"

struct MapSelection;

class CSettingsValueHandler {
public:
    virtual ~CSettingsValueHandler() = default;

    // Clears the selected flag of every option; true.
    virtual bool ClearSelection() = 0;
    // False for an index at or beyond the option count.
    virtual bool Select(int index) = 0;
    virtual bool IsSelected(int index) const = 0;
    // Takes a row's choice over (see ApplySelectionRules).
    virtual bool ApplySelection(const CountedPtr<CSelectEntry>& entry) = 0;
    // Reads the stored value and selects the matching option.
    virtual bool Load() = 0;
    virtual bool LoadForMapSelection(const MapSelection& selection) = 0;
    // Writes the selected value to the item's key.
    virtual bool Save() = 0;
    // CSelectEntry::kSingle or CSelectEntry::kMultiple.
    virtual int GetSelectionKind() const = 0;
};

// How a handler takes a row's choice, by the item's selection kind.
// Single: false for a null entry or one of another kind; else the selection is cleared and
// the entry's index selected, with Select's result.
// Multiple: false for a null entry or one of another kind; else the selection is cleared and
// every option whose index occurs in the entry is selected, in ascending order. True only
// when something was selected and every index of the entry was one of them.
// Any other selection kind: false, nothing changes.
[[nodiscard]] bool ApplySelectionRules(CSettingsItem& item, const CountedPtr<CSelectEntry>& entry);
