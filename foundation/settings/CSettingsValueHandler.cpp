/*
 * Carries a row's choice into the option flags of an item. ApplySelectionRules compares the
 * entry's kind with the item's before it calls either helper, and that check is what makes their
 * static_casts valid.
 */
#include "foundation/settings/CSettingsValueHandler.h"

#include <algorithm>

#include "foundation/settings/CSelectEntry.h"
#include "foundation/settings/CSettingsItem.h"

namespace {

bool ApplySingle(CSettingsValueHandler& handler, const CSelectEntry& entry) {
    // Clearing comes first, so an index that Select refuses leaves no option selected.
    handler.ClearSelection();
    return handler.Select(static_cast<const CSingleSelectEntry&>(entry).GetIndex());
}

bool ApplyMultiple(CSettingsItem& item, const CSelectEntry& entry) {
    CSettingsValueHandler& handler = item.GetValueHandler();
    const std::vector<int>& indexes = static_cast<const CMultiSelectEntry&>(entry).GetIndexes();
    handler.ClearSelection();
    size_t selected = 0;
    const int count = item.GetOptionCount();
    // With four options, {3, 1} selects 1, then 3, and returns true as 2 equals 2. {1, 1} selects
    // option 1 once and returns false, yet the option stays selected.
    for (int index = 0; index < count; ++index) {
        if (std::find(indexes.begin(), indexes.end(), index) == indexes.end()) continue;
        handler.Select(index);
        ++selected;
    }
    // An index beyond the options (or named twice) leaves the count short.
    return selected > 0 && selected == indexes.size();
}

}  // namespace

bool ApplySelectionRules(CSettingsItem& item, const CountedPtr<CSelectEntry>& entry) {
    const int kind = item.GetSelectionKind();
    if (!entry || entry->GetKind() != kind) return false;
    if (kind == CSelectEntry::kSingle) return ApplySingle(item.GetValueHandler(), *entry);
    if (kind == CSelectEntry::kMultiple) return ApplyMultiple(item, *entry);
    return false;
}
