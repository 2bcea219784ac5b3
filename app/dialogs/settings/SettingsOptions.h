#pragma once
// The option records of the settings items: what one option stores, what it shows and
// whether it is chosen. Value types; the items keep them by value in insertion order.
#include <string>
#include <utility>

#include "foundation/settings/CSettingsItem.h"

class CIntOption {
public:
    using Value = int;
    CIntOption(int value, std::wstring text) : value(value), text(std::move(text)) {}
    CIntOption(const CIntOption&) = default;
    CIntOption& operator=(const CIntOption&) = default;
    virtual ~CIntOption() = default;

    const Value& StoredValue() const { return value; }
    void GetShown(TextAndNumber& out) const { out = {text, 0}; }

    int value;
    std::wstring text;
    bool selected = false;
};

class CBoolOption {
public:
    using Value = bool;
    CBoolOption(bool value, std::wstring text) : value(value), text(std::move(text)) {}
    CBoolOption(const CBoolOption&) = default;
    CBoolOption& operator=(const CBoolOption&) = default;
    virtual ~CBoolOption() = default;

    const Value& StoredValue() const { return value; }
    void GetShown(TextAndNumber& out) const { out = {text, 0}; }

    bool value;
    std::wstring text;
    bool selected = false;
};

class CTextOption {
public:
    using Value = std::wstring;
    CTextOption(std::wstring storedValue, std::wstring shownText)
        : storedValue(std::move(storedValue)), shownText(std::move(shownText)) {}
    CTextOption(const CTextOption&) = default;
    CTextOption& operator=(const CTextOption&) = default;
    virtual ~CTextOption() = default;

    const Value& StoredValue() const { return storedValue; }
    void GetShown(TextAndNumber& out) const { out = {shownText, 0}; }

    std::wstring storedValue;
    std::wstring shownText;
    bool selected = false;
};

// A POI category: the text form of a target made from the category's search result, its
// name and the picture id of its icon.
class CPoiCategoryOption {
public:
    using Value = std::wstring;
    CPoiCategoryOption(std::wstring storedValue, std::wstring shownText, int number)
        : storedValue(std::move(storedValue)), shownText(std::move(shownText)), number(number) {}
    CPoiCategoryOption(const CPoiCategoryOption&) = default;
    CPoiCategoryOption& operator=(const CPoiCategoryOption&) = default;
    virtual ~CPoiCategoryOption() = default;

    const Value& StoredValue() const { return storedValue; }
    void GetShown(TextAndNumber& out) const { out = {shownText, number}; }

    std::wstring storedValue;
    std::wstring shownText;
    int number;
    bool selected = false;
};

// One step of a level bar: the stored value and the pictures of a lit and an unlit step.
class CLevelOption {
public:
    using Value = int;
    CLevelOption(int value, int litPicture) : value(value), litPicture(litPicture) {}
    CLevelOption(int value, int litPicture, bool selected, int unlitPicture)
        : value(value), litPicture(litPicture), selected(selected), unlitPicture(unlitPicture) {}
    CLevelOption(const CLevelOption&) = default;
    CLevelOption& operator=(const CLevelOption&) = default;
    virtual ~CLevelOption() = default;

    const Value& StoredValue() const { return value; }
    // The bar draws each step by the picture of its state.
    void GetShown(TextAndNumber& out) const { out = {std::wstring(), selected ? litPicture : unlitPicture}; }

    int value;
    int litPicture;
    bool selected = false;
    int unlitPicture = 0;
};

// A language whose voice archive was found: its number, its localised name and picture.
class CLanguageOption {
public:
    using Value = int;
    CLanguageOption(int language, TextAndNumber caption) : language(language), caption(std::move(caption)) {}
    CLanguageOption(const CLanguageOption&) = default;
    CLanguageOption& operator=(const CLanguageOption&) = default;
    virtual ~CLanguageOption() = default;

    const Value& StoredValue() const { return language; }
    void GetShown(TextAndNumber& out) const { out = caption; }

    int language;
    TextAndNumber caption;
    bool selected = false;
};
