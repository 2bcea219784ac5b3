#pragma once
// The settings items of the pages: numbers, switches, texts, POI categories (one or
// several), level bars and languages.
#include <string>

#include "app/dialogs/settings/SettingsOptions.h"
#include "app/dialogs/settings/TSettingsItem.h"

class CIntSettingsItem final
    : public TSettingsItemWith<CIntOption, TSingleValueHandler<CIntOption, settings_store::IntValue>> {
public:
    using TSettingsItemWith::TSettingsItemWith;
};

// A value is true unless its text is "0"; a missing node is never created by Save.
class CBoolSettingsItem final
    : public TSettingsItemWith<CBoolOption, TSingleValueHandler<CBoolOption, settings_store::BoolValue>> {
public:
    using TSettingsItemWith::TSettingsItemWith;
};

class CTextSettingsItem final
    : public TSettingsItemWith<CTextOption, TSingleValueHandler<CTextOption, settings_store::TextValue>> {
public:
    using TSettingsItemWith::TSettingsItemWith;
};

class CPoiCategorySettingsItem final
    : public TSettingsItemWith<CPoiCategoryOption, TSingleValueHandler<CPoiCategoryOption, settings_store::TextValue>> {
public:
    using TSettingsItemWith::TSettingsItemWith;
};

// Several categories at once, stored as a list of their stored values in option order.
class CPoiCategoriesValueHandler final : public CSettingsValueHandler {
public:
    explicit CPoiCategoriesValueHandler(TSettingsItem<CPoiCategoryOption>& item) : item_(item) {}

    bool ClearSelection() override;
    // Sets the flag; true whatever the index.
    bool Select(int index) override;
    bool IsSelected(int index) const override { return item_.IsOptionSelected(index); }
    bool ApplySelection(const CountedPtr<CSelectEntry>& entry) override { return ApplySelectionRules(item_, entry); }
    // Each stored text selects at most one option; a failed read leaves the selection.
    bool Load() override;
    bool LoadForMapSelection(const MapSelection& selection) override;
    bool Save() override;
    int GetSelectionKind() const override { return CSelectEntry::kMultiple; }

private:
    TSettingsItem<CPoiCategoryOption>& item_;
};

class CPoiCategoriesSettingsItem final : public TSettingsItemWith<CPoiCategoryOption, CPoiCategoriesValueHandler> {
public:
    using TSettingsItemWith::TSettingsItemWith;
};

// A level bar marks every step up to the chosen one: a step counts as selected only at
// the top of a run of selected steps.
class CLevelValueHandler final : public TSingleValueHandler<CLevelOption, settings_store::IntValue> {
public:
    using TSingleValueHandler::TSingleValueHandler;
    bool IsSelected(int index) const override;
};

class CLevelSettingsItem final : public TSettingsItemWith<CLevelOption, CLevelValueHandler> {
public:
    using TSettingsItemWith::TSettingsItemWith;
};

class CLanguageSettingsItem final
    : public TSettingsItemWith<CLanguageOption, TSingleValueHandler<CLanguageOption, settings_store::IntValue>> {
public:
    using TSettingsItemWith::TSettingsItemWith;
};
