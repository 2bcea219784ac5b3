#pragma once
// The model of one row of a settings page: label, options, which of them are selected,
// and the settings key its value handler reads and writes. Concrete items are templates
// over their option record; the page sees them through this interface only.
#include <string>

#include "foundation/settings/Forward.h"

// The shown form of one option: its text and, for pictures, a number (0 when it has none).
// Level-bar items give the option's picture in the number.
struct TextAndNumber {
    std::wstring text;
    int number = 0;
};

class CSettingsItem {
public:
    virtual ~CSettingsItem() = default;

    // CEntryRepresentation::kTextList, kTextNumberList or kLevelBar.
    virtual int GetRepresentationKind() const = 0;
    // False for an index at or beyond the option count.
    virtual bool SetOptionSelected(int index, bool selected) = 0;
    // False for an index that has no option.
    virtual bool IsOptionSelected(int index) const = 0;
    virtual int GetOptionCount() const = 0;
    virtual CSettingsValueHandler& GetValueHandler() = 0;
    virtual void GetLabel(std::wstring& label) const = 0;
    virtual int GetEntryId() const = 0;
    // The settings document of the item's key.
    virtual int GetDocument() const = 0;
    // The key path; a constant the item does not own.
    virtual const wchar_t* GetKey() const = 0;
    // False for an index that has no option.
    virtual bool GetOptionText(int index, TextAndNumber& text) const = 0;

    // Answered by the value handler.
    virtual int GetSelectionKind();
};
