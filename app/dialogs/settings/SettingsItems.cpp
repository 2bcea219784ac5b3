/*
 * Moves values between the option lists of the settings items and the settings store. The store is
 * fetched anew for each read or write, and a missing store is reported as false. POI categories
 * are kept as a list of texts: Load matches them literally, LoadForMapSelection compares them as
 * targets, and Save writes the selected ones in option order. The level handler reduces a run of
 * selected steps to the one step that counts as chosen.
 */
#include "app/dialogs/settings/SettingsItems.h"

#include <algorithm>

#include "app/formatters/route/RoutePlanAccess.h"
#include "engine/routing/targets/ITarget.h"
#include "foundation/settings/SettingsStore.h"

namespace settings_store {

namespace {

// Holds a counted reference to the store while op runs; without a store op is not called and the
// result is false.
template <class Op>
bool WithStore(Op op) {
    const CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    return store && op(*store);
}

// The stored target and the target each option's text is read into.
class TargetComparison {
public:
    TargetComparison() : stored_(NewTarget()), candidate_(NewTarget()) {}
    // False when the text gives no target.
    bool SetStored(const std::wstring& text) { return stored_ && candidate_ && stored_->FromString(text); }
    // Dereferences both targets unchecked, so SetStored must have returned true first. Each call
    // overwrites candidate_, while stored_ stays fixed for the whole search.
    bool Equals(const std::wstring& text) { return candidate_->FromString(text) && stored_->IsEqual(candidate_); }

private:
    ITargetPtr stored_;
    ITargetPtr candidate_;
};

}  // namespace

bool IntValue::Read(int document, const wchar_t* key, Value& value) {
    return WithStore([&](SettingsStore& store) {
        // Read into a local so that a failed read leaves the caller's value as it was.
        int32_t read = 0;
        if (!store.GetInt(document, key, read)) return false;
        value = read;
        return true;
    });
}
bool IntValue::Write(int document, const wchar_t* key, const Value& value) {
    return WithStore([&](SettingsStore& store) { return store.SetInt(document, key, value); });
}
bool BoolValue::Read(int document, const wchar_t* key, Value& value) {
    return WithStore([&](SettingsStore& store) { return store.GetBool(document, key, value); });
}
bool BoolValue::Write(int document, const wchar_t* key, const Value& value) {
    return WithStore([&](SettingsStore& store) { return store.SetBool(document, key, value); });
}
bool TextValue::Read(int document, const wchar_t* key, Value& value) {
    return WithStore([&](SettingsStore& store) {
        std::wstring read;
        // An empty text counts as not stored, and value keeps what it held.
        if (!store.GetString(document, key, read) || read.empty()) return false;
        value = std::move(read);
        return true;
    });
}
bool TextValue::Write(int document, const wchar_t* key, const Value& value) {
    return WithStore([&](SettingsStore& store) { return store.SetString(document, key, value); });
}

// Gives the first match: if texts 1 and 2 both equal the stored target, the result is 1. It is -1
// when the stored text gives no target or nothing matches.
int FindEqualTarget(const std::wstring& stored, const std::vector<std::wstring>& texts) {
    TargetComparison comparison;
    if (!comparison.SetStored(stored)) return -1;
    for (size_t index = 0; index < texts.size(); ++index) {
        if (comparison.Equals(texts[index])) return static_cast<int>(index);
    }
    return -1;
}

}  // namespace settings_store

namespace {

bool ReadList(const TSettingsItem<CPoiCategoryOption>& item, XmlStringList& texts) {
    const CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    return store && store->GetStringList(item.GetDocument(), item.GetKey(), texts);
}

std::vector<std::wstring> StoredValues(const TSettingsItem<CPoiCategoryOption>& item) {
    std::vector<std::wstring> values;
    for (const CPoiCategoryOption& option : item.Options()) values.push_back(option.storedValue);
    return values;
}

}  // namespace

bool CPoiCategoriesValueHandler::ClearSelection() {
    for (int index = 0; index < item_.GetOptionCount(); ++index) item_.SetOptionSelected(index, false);
    return true;
}

bool CPoiCategoriesValueHandler::Select(int index) {
    item_.SetOptionSelected(index, true);
    return true;
}

bool CPoiCategoriesValueHandler::Load() {
    XmlStringList texts;
    if (!ReadList(item_, texts)) return false;
    ClearSelection();
    bool selected = false;
    const std::vector<std::wstring> values = StoredValues(item_);
    for (size_t index = 0; index < values.size(); ++index) {
        const auto found = std::find(texts.begin(), texts.end(), values[index]);
        if (found == texts.end()) continue;
        Select(static_cast<int>(index));
        // Each stored text is used up by its match. With options A, A and a stored list of one A,
        // just the first option is selected; a stored list of A, A selects both.
        texts.erase(found);
        selected = true;
    }
    return selected;
}

// Each stored text selects the first option that is the same category, compared as targets.
bool CPoiCategoriesValueHandler::LoadForMapSelection(const MapSelection&) {
    XmlStringList texts;
    if (!ReadList(item_, texts)) return false;
    ClearSelection();
    bool selected = false;
    const std::vector<std::wstring> values = StoredValues(item_);
    // Here the loop runs over the stored texts and uses none up, so two texts for the same
    // category both land on the same option, which simply stays selected.
    for (const std::wstring& text : texts) {
        const int index = settings_store::FindEqualTarget(text, values);
        if (index < 0) continue;
        Select(index);
        selected = true;
    }
    return selected;
}

bool CPoiCategoriesValueHandler::Save() {
    // With nothing selected an empty list is written, replacing the earlier one.
    XmlStringList values;
    for (const CPoiCategoryOption& option : item_.Options()) {
        if (option.selected) values.push_back(option.storedValue);
    }
    const CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    return store && store->SetStringList(item_.GetDocument(), item_.GetKey(), values);
}

bool CLevelValueHandler::IsSelected(int index) const {
    const int count = Item().GetOptionCount();
    if (index < 0 || index >= count) return false;
    // The last step has no step above it, so its own flag decides. With five steps and 0 to 2
    // selected, index 2 is true because 3 is clear, while 0 and 1 are false.
    if (index == count - 1) return Item().IsOptionSelected(index);
    return Item().IsOptionSelected(index) && !Item().IsOptionSelected(index + 1);
}
