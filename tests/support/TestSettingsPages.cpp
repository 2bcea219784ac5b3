/*
 * Implements a settings item whose options live in a plain vector, with a nested handler that
 * moves the selection between that vector and the SettingsStore. The item answers questions about
 * its options, and the handler changes them through the item's own methods, so both see one state.
 * Load and Save pick the store format by selection kind: a list of decimal texts for multiple
 * selection, one integer otherwise. The factory functions build items for document 1.
 */
#include "tests/support/TestSettingsPages.h"

#include <string>

#include "foundation/settings/CSelectEntry.h"
#include "foundation/settings/SettingsStore.h"

TestSettingsItem::TestSettingsItem(std::wstring label, int entryId, int representationKind, int selectionKind,
                                   int document, const wchar_t* key, std::vector<TestOption> options)
    : options_(std::move(options)),
      handler_(*this, selectionKind),
      representationKind_(representationKind),
      key_(key),
      label_(std::move(label)),
      document_(document),
      entryId_(entryId) {}

bool TestSettingsItem::SetOptionSelected(int index, bool selected) {
    // Changes this one option and leaves the others alone; a single selection comes from calling
    // ClearSelection first.
    if (index < 0 || index >= GetOptionCount()) return false;
    options_[static_cast<size_t>(index)].selected = selected;
    return true;
}

bool TestSettingsItem::IsOptionSelected(int index) const {
    return index >= 0 && index < GetOptionCount() && options_[static_cast<size_t>(index)].selected;
}

bool TestSettingsItem::GetOptionText(int index, TextAndNumber& text) const {
    if (index < 0 || index >= GetOptionCount()) return false;
    // A negative limit turns the forced failure off. With a limit of 2, options 0 and 1 still give
    // their texts.
    if (failTextsFrom_ >= 0 && index >= failTextsFrom_) return false;
    const TestOption& option = options_[static_cast<size_t>(index)];
    text.text = option.text;
    // For kind 2 the picture follows the selection; for other kinds an option without a number
    // leaves text.number as the caller passed it.
    if (representationKind_ == 2) {
        text.number = option.selected ? option.chosenPicture : option.unchosenPicture;
    } else if (option.number) {
        text.number = *option.number;
    }
    return true;
}

bool TestSettingsItem::Handler::ClearSelection() {
    for (int index = 0; index < item_.GetOptionCount(); ++index) item_.SetOptionSelected(index, false);
    return true;
}

bool TestSettingsItem::Handler::Select(int index) { return item_.SetOptionSelected(index, true); }

bool TestSettingsItem::Handler::ApplySelection(const CountedPtr<CSelectEntry>& entry) {
    return ApplySelectionRules(item_, entry);
}

bool TestSettingsItem::Handler::Load() {
    CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    if (!store || item_.options_.empty()) return false;
    if (selectionKind_ == CSelectEntry::kMultiple) {
        XmlStringList texts;
        // Leaves before ClearSelection, so a failed read keeps the present selection.
        if (!store->GetStringList(item_.document_, item_.key_, texts)) return false;
        ClearSelection();
        bool any = false;
        for (const std::wstring& text : texts) {
            for (int index = 0; index < item_.GetOptionCount(); ++index) {
                // Compared as text, so a stored "02" does not match the value 2. With values 0 to
                // 2 and stored texts "0", "2" and "7", options 0 and 2 are chosen and "7" is
                // ignored; "7" alone clears everything and returns false.
                if (std::to_wstring(item_.options_[static_cast<size_t>(index)].value) == text) {
                    Select(index);
                    any = true;
                }
            }
        }
        return any;
    }
    int32_t value = 0;
    // Option 0 is the fallback when the key can't be read or its value fits no option, and Load
    // still succeeds then.
    int match = 0;
    if (store->GetInt(item_.document_, item_.key_, value)) {
        for (int index = 0; index < item_.GetOptionCount(); ++index) {
            if (item_.options_[static_cast<size_t>(index)].value == value) {
                match = index;
                break;
            }
        }
    }
    ClearSelection();
    return Select(match);
}

bool TestSettingsItem::Handler::Save() {
    // Counted before anything can fail, so SaveCount includes unsuccessful saves.
    ++item_.saveCount_;
    CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    if (!store) return false;
    if (selectionKind_ == CSelectEntry::kMultiple) {
        XmlStringList texts;
        for (const TestOption& option : item_.options_) {
            if (option.selected) texts.push_back(std::to_wstring(option.value));
        }
        return store->SetStringList(item_.document_, item_.key_, texts);
    }
    // Searches from the end, so the highest chosen option is stored: with options 0, 1 and 2 of a
    // level item chosen, the value written is 2. With none chosen nothing is written and the
    // result is false.
    for (auto option = item_.options_.rbegin(); option != item_.options_.rend(); ++option) {
        if (option->selected) return store->SetInt(item_.document_, item_.key_, option->value);
    }
    return false;
}

std::vector<TestOption> TestIntOptions(const std::vector<std::wstring>& texts) {
    std::vector<TestOption> options;
    for (size_t index = 0; index < texts.size(); ++index) {
        TestOption option;
        option.value = static_cast<int>(index);
        option.text = texts[index];
        options.push_back(option);
    }
    return options;
}

std::unique_ptr<TestSettingsItem> MakeTestIntItem(const wchar_t* key, std::vector<TestOption> options,
                                                  int representationKind, int entryId) {
    return std::make_unique<TestSettingsItem>(L"Int", entryId, representationKind, CSelectEntry::kSingle, 1, key,
                                              std::move(options));
}

std::unique_ptr<TestSettingsItem> MakeTestMultiItem(const wchar_t* key, std::vector<TestOption> options,
                                                    int entryId) {
    return std::make_unique<TestSettingsItem>(L"Multi", entryId, 0, CSelectEntry::kMultiple, 1, key,
                                              std::move(options));
}

std::unique_ptr<TestSettingsItem> MakeTestLevelItem(const wchar_t* key, int count, int level, int entryId) {
    std::vector<TestOption> options;
    for (int index = 0; index < count; ++index) {
        TestOption option;
        option.value = index;
        option.chosenPicture = 10 + index;
        option.unchosenPicture = 20 + index;
        // With count 5 and level 3, options 0 to 2 are chosen and show pictures 10 to 12, while 3
        // and 4 show 23 and 24. Level 0 chooses none.
        option.selected = index < level;
        options.push_back(option);
    }
    return std::make_unique<TestSettingsItem>(L"Level", entryId, 2, CSelectEntry::kSingle, 1, key,
                                              std::move(options));
}

TestSettingsItem* TestSettingsPage::Add(std::unique_ptr<TestSettingsItem> item) {
    // Taken before the move, since item gives up the object in the next line; the caller gets a
    // pointer it does not own.
    TestSettingsItem* added = item.get();
    AddItem(std::move(item));
    return added;
}
