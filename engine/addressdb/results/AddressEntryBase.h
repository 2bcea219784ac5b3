#pragma once
// The fields the three kinds of address entry share.
#include "engine/addressdb/results/IAddressEntry.h"
#include "engine/addressdb/results/NameSearchResult.h"

class AddressEntryBase : public IAddressEntry {
public:
    const std::wstring& Name() const override { return name_; }
    int32_t AttributeA() const override { return attributeA_; }
    uint8_t AttributeB() const override { return attributeB_; }
    uint8_t AttributeC() const override { return attributeC_; }
    const uint32_t* Highlight() const override { return highlight_; }

protected:
    AddressEntryBase(std::wstring name, int32_t a, uint8_t b, uint8_t c, const uint32_t* highlight);
    // Name, third attribute (A), none flag (B), priority flag (C) and match values of a result.
    explicit AddressEntryBase(const NameSearchResult& result);

private:
    std::wstring name_;
    int32_t attributeA_ = 0;
    uint8_t attributeB_ = 0;
    uint8_t attributeC_ = 0;
    uint32_t highlight_[kHighlightWords] = {};
};
