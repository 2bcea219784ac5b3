#pragma once
// One "key = value" line of an INI-style text file, split and trimmed.
#include <string>

class KeyValueEntry {
public:
    KeyValueEntry(std::wstring key, std::wstring value, bool changed);
    // Splits at the first "="; a line without one gives an empty key and value.
    explicit KeyValueEntry(const std::wstring& line);

    const std::wstring& GetKey() const { return key_; }
    const std::wstring& GetValue() const { return value_; }
    void SetValue(const std::wstring& value);
    bool IsRemoved() const { return removed_; }
    bool IsChanged() const { return changed_; }

    // Never true for an empty key; otherwise same length and equal ignoring case.
    bool KeyEquals(const std::wstring& text) const;
    // "key = value\n"; empty for a removed entry.
    std::wstring ToText() const;

    // Blanks and tabs off the front; blanks, CR, LF and tabs off the back.
    static std::wstring Trim(const std::wstring& text);

private:
    bool removed_ = false;
    bool changed_ = false;
    std::wstring key_;
    std::wstring value_;
};
