#pragma once
// The settings item template: the options of one row kept by value, the row's label, key,
// document and entry id, and a value handler bound to the item that reads and writes the
// key. Concrete items (SettingsItems.h) fix the option record and the handler.
#include <string>
#include <utility>
#include <vector>

#include "foundation/settings/CSelectEntry.h"
#include "foundation/settings/CSettingsItem.h"
#include "foundation/settings/CSettingsValueHandler.h"

template <class Option>
class TSettingsItem : public CSettingsItem {
public:
    using OptionType = Option;

    TSettingsItem(std::wstring label, int representationKind, int document, const wchar_t* key, int entryId)
        : representationKind_(representationKind),
          key_(key),
          label_(std::move(label)),
          document_(document),
          entryId_(entryId) {}
    // The handler refers to its item: items stay where they were made.
    TSettingsItem(const TSettingsItem&) = delete;
    TSettingsItem& operator=(const TSettingsItem&) = delete;

    int GetRepresentationKind() const override { return representationKind_; }
    bool SetOptionSelected(int index, bool selected) override {
        if (!Has(index)) return false;
        options_[static_cast<size_t>(index)].selected = selected;
        return true;
    }
    bool IsOptionSelected(int index) const override { return Has(index) && options_[static_cast<size_t>(index)].selected; }
    int GetOptionCount() const override { return static_cast<int>(options_.size()); }
    void GetLabel(std::wstring& label) const override { label = label_; }
    int GetEntryId() const override { return entryId_; }
    int GetDocument() const override { return document_; }
    const wchar_t* GetKey() const override { return key_; }
    bool GetOptionText(int index, TextAndNumber& text) const override {
        if (!Has(index)) return false;
        options_[static_cast<size_t>(index)].GetShown(text);
        return true;
    }

    bool GetOption(int index, Option& out) const {
        if (!Has(index)) return false;
        out = options_[static_cast<size_t>(index)];
        return true;
    }
    bool AddOption(const Option& option) {
        options_.push_back(option);
        return true;
    }
    // Value, texts and selected flag.
    bool SetOption(int index, const Option& option) {
        if (!Has(index)) return false;
        options_[static_cast<size_t>(index)] = option;
        return true;
    }
    bool ReplaceOption(int index, const Option& option) { return SetOption(index, option); }

    const std::vector<Option>& Options() const { return options_; }

private:
    bool Has(int index) const { return index >= 0 && static_cast<size_t>(index) < options_.size(); }

    std::vector<Option> options_;
    int representationKind_;
    const wchar_t* key_;
    std::wstring label_;
    int document_;
    int entryId_;
};

// How the single-selection items read and write their key.
namespace settings_store {

struct IntValue {
    using Value = int;
    static bool Read(int document, const wchar_t* key, Value& value);
    static bool Write(int document, const wchar_t* key, const Value& value);
};
struct BoolValue {
    using Value = bool;
    static bool Read(int document, const wchar_t* key, Value& value);
    static bool Write(int document, const wchar_t* key, const Value& value);
};
// Fails for a missing or empty node.
struct TextValue {
    using Value = std::wstring;
    static bool Read(int document, const wchar_t* key, Value& value);
    static bool Write(int document, const wchar_t* key, const Value& value);
};

// The text form a stored value has in the settings file.
inline std::wstring ValueText(int value) { return std::to_wstring(value); }
inline std::wstring ValueText(bool value) { return value ? L"1" : L"0"; }
inline const std::wstring& ValueText(const std::wstring& value) { return value; }

// The position of the first of the texts that, read as a target, equals the target the
// stored text gives; -1 when none does or no target can be made.
int FindEqualTarget(const std::wstring& stored, const std::vector<std::wstring>& texts);

}  // namespace settings_store

// Single selection: Load selects the first option whose value equals the stored one (else
// the first option), Save writes the last selected option's value.
template <class Option, class Store>
class TSingleValueHandler : public CSettingsValueHandler {
public:
    explicit TSingleValueHandler(TSettingsItem<Option>& item) : item_(item) {}

    bool ClearSelection() override {
        for (int index = 0; index < item_.GetOptionCount(); ++index) item_.SetOptionSelected(index, false);
        return true;
    }
    bool Select(int index) override { return item_.SetOptionSelected(index, true); }
    bool IsSelected(int index) const override { return item_.IsOptionSelected(index); }
    bool ApplySelection(const CountedPtr<CSelectEntry>& entry) override { return ApplySelectionRules(item_, entry); }

    bool Load() override {
        typename Store::Value value{};
        if (Store::Read(item_.GetDocument(), item_.GetKey(), value)) {
            const std::vector<Option>& options = item_.Options();
            for (size_t index = 0; index < options.size(); ++index) {
                if (options[index].StoredValue() == value) return SelectOnly(static_cast<int>(index));
            }
        }
        return SelectFirst();
    }

    // The stored text is compared as a target with each option's stored value, so that
    // the option is found by what it is, whatever results were left out when the options
    // were built.
    bool LoadForMapSelection(const MapSelection&) override {
        std::wstring text;
        if (!settings_store::TextValue::Read(item_.GetDocument(), item_.GetKey(), text)) return SelectFirst();
        std::vector<std::wstring> texts;
        for (const Option& option : item_.Options()) texts.emplace_back(settings_store::ValueText(option.StoredValue()));
        const int index = settings_store::FindEqualTarget(text, texts);
        return index >= 0 && SelectOnly(index);
    }

    bool Save() override {
        const std::vector<Option>& options = item_.Options();
        for (size_t index = options.size(); index-- > 0;) {
            if (options[index].selected) return Store::Write(item_.GetDocument(), item_.GetKey(), options[index].StoredValue());
        }
        return false;
    }
    int GetSelectionKind() const override { return CSelectEntry::kSingle; }

protected:
    TSettingsItem<Option>& Item() const { return item_; }

private:
    bool SelectOnly(int index) {
        ClearSelection();
        return Select(index);
    }
    bool SelectFirst() { return item_.GetOptionCount() > 0 && SelectOnly(0); }

    TSettingsItem<Option>& item_;
};

// An item of an option record with its own handler.
template <class Option, class Handler>
class TSettingsItemWith : public TSettingsItem<Option> {
public:
    using TSettingsItem<Option>::TSettingsItem;
    CSettingsValueHandler& GetValueHandler() override { return handler_; }

private:
    Handler handler_{*this};
};
