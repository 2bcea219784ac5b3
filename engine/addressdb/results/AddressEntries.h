#pragma once
// The three kinds of address entry. Street and city entries copy a name search result; a
// house-number entry is made by the house-number enumerator.
#include "engine/addressdb/results/IAddressEntry.h"
#include "engine/addressdb/results/NameSearchResult.h"

// The parts the three entry kinds share.
class AddressEntryBase : public IAddressEntry {
public:
    const std::wstring& Name() const override { return name_; }
    int32_t AttributeA() const override { return attributeA_; }
    uint8_t AttributeB() const override { return attributeB_; }
    uint8_t AttributeC() const override { return attributeC_; }
    const uint32_t* Highlight() const override { return highlight_; }

protected:
    AddressEntryBase(std::wstring name, int32_t a, uint8_t b, uint8_t c, const uint32_t* highlight);
    // Name, third attribute, none flag, priority flag and match values of a search result.
    explicit AddressEntryBase(const NameSearchResult& result);

private:
    std::wstring name_;
    int32_t attributeA_ = 0;
    uint8_t attributeB_ = 0;
    uint8_t attributeC_ = 0;
    uint32_t highlight_[kHighlightWords] = {};
};

class StreetEntry final : public AddressEntryBase {
public:
    // The key is the record number within the block and the one in the whole index.
    explicit StreetEntry(const NameSearchResult& result);
    const uint32_t* Id() const override { return key_; }

private:
    uint32_t key_[2] = {};
};

class CityEntry final : public AddressEntryBase {
public:
    // The id is the result's record value.
    explicit CityEntry(const NameSearchResult& result);
    const uint32_t* Id() const override { return &id_; }

private:
    uint32_t id_ = 0;
};

class HouseNumberEntry final : public AddressEntryBase {
public:
    HouseNumberEntry(uint32_t number, const uint32_t* highlight);
    const uint32_t* Id() const override { return &number_; }

private:
    uint32_t number_ = 0;
};
