#pragma once
// Settings items and pages for tests of the page model: int options (single selection),
// int options chosen several at a time, and level-style options whose picture depends on
// whether they are chosen. Kinds outside the model's tables can be set to test refusal.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/settings/CSettingsItem.h"
#include "foundation/settings/CSettingsPage.h"
#include "foundation/settings/CSettingsValueHandler.h"

struct TestOption {
    int value = 0;
    std::wstring text;
    std::optional<int> number;  // the picture of a text-and-number option
    int chosenPicture = 0;      // level-style: the picture when chosen ...
    int unchosenPicture = 0;    // ... and when not
    bool selected = false;
};

class TestSettingsItem : public CSettingsItem {
public:
    // Single selection items read and write the key with GetInt and SetInt; multiple
    // selection items with GetStringList and SetStringList (decimal texts).
    TestSettingsItem(std::wstring label, int entryId, int representationKind, int selectionKind, int document,
                     const wchar_t* key, std::vector<TestOption> options);

    int GetRepresentationKind() const override { return representationKind_; }
    bool SetOptionSelected(int index, bool selected) override;
    bool IsOptionSelected(int index) const override;
    int GetOptionCount() const override { return static_cast<int>(options_.size()); }
    CSettingsValueHandler& GetValueHandler() override { return handler_; }
    void GetLabel(std::wstring& label) const override { label = label_; }
    int GetEntryId() const override { return entryId_; }
    int GetDocument() const override { return document_; }
    const wchar_t* GetKey() const override { return key_; }
    bool GetOptionText(int index, TextAndNumber& text) const override;

    const std::vector<TestOption>& Options() const { return options_; }
    // GetOptionText fails from this index on.
    void FailTextsFrom(int index) { failTextsFrom_ = index; }
    // Save calls so far.
    int SaveCount() const { return saveCount_; }

private:
    class Handler : public CSettingsValueHandler {
    public:
        Handler(TestSettingsItem& item, int selectionKind) : item_(item), selectionKind_(selectionKind) {}
        bool ClearSelection() override;
        bool Select(int index) override;
        bool IsSelected(int index) const override { return item_.IsOptionSelected(index); }
        bool ApplySelection(const CountedPtr<CSelectEntry>& entry) override;
        bool Load() override;
        bool LoadForMapSelection(const MapSelection&) override { return Load(); }
        bool Save() override;
        int GetSelectionKind() const override { return selectionKind_; }

    private:
        TestSettingsItem& item_;
        int selectionKind_;
    };

    std::vector<TestOption> options_;
    Handler handler_;
    int representationKind_;
    const wchar_t* key_;
    std::wstring label_;
    int document_;
    int entryId_;
    int failTextsFrom_ = -1;
    int saveCount_ = 0;
};

// Options with values 0..texts-1 and the texts given; none selected.
std::vector<TestOption> TestIntOptions(const std::vector<std::wstring>& texts);
std::unique_ptr<TestSettingsItem> MakeTestIntItem(const wchar_t* key, std::vector<TestOption> options,
                                                  int representationKind = 0, int entryId = 1);
std::unique_ptr<TestSettingsItem> MakeTestMultiItem(const wchar_t* key, std::vector<TestOption> options,
                                                    int entryId = 2);
// Level-style: options 0..count-1, the first `level` of them chosen; pictures 10 + i when
// chosen, 20 + i when not.
std::unique_ptr<TestSettingsItem> MakeTestLevelItem(const wchar_t* key, int count, int level, int entryId = 3);

// A page of a given type holding the items it is given.
class TestSettingsPage : public CSettingsPage {
public:
    explicit TestSettingsPage(int type) : type_(type) {}
    int GetPageType() const override { return type_; }
    TestSettingsItem* Add(std::unique_ptr<TestSettingsItem> item);

private:
    int type_;
};
