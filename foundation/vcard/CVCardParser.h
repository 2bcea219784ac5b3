#pragma once
// Working state of one phone-book delivery parse: the card being read (the encoding flags of
// its name property, its names and its telephone numbers). A parser serves one delivery and
// is not copied.
#include <cstdint>
#include <string>
#include <vector>

class CVCardParser {
public:
    CVCardParser() = default;
    virtual ~CVCardParser() = default;
    CVCardParser(const CVCardParser&) = delete;
    CVCardParser& operator=(const CVCardParser&) = delete;

    int32_t QuotedPrintable() const { return quotedPrintable_; }
    int32_t Utf8() const { return utf8_; }
    const std::wstring& DisplayName() const { return displayName_; }
    const std::wstring& GivenName() const { return givenName_; }
    const std::wstring& FamilyName() const { return familyName_; }
    const std::vector<std::wstring>& Numbers() const { return numbers_; }

private:
    // Set by the parse at the start of every card.
    int32_t quotedPrintable_ = 0;
    int32_t utf8_ = 0;
    std::wstring displayName_;
    std::wstring givenName_;
    std::wstring familyName_;
    std::vector<std::wstring> numbers_;
};
