#pragma once
// One entry of an address result list: a street, a city or a house number.
#include <cstdint>
#include <string>

class IAddressEntry {
public:
    static constexpr int kHighlightWords = 8;

    virtual ~IAddressEntry() = default;
    virtual const std::wstring& Name() const = 0;
    virtual int32_t AttributeA() const = 0;
    virtual uint8_t AttributeB() const = 0;
    virtual uint8_t AttributeC() const = 0;
    // 256 bits: the name's character positions that matched the typed input.
    virtual const uint32_t* Highlight() const = 0;
    // The entry's id words: two for a street (its key), one for a city or a house number.
    virtual const uint32_t* Id() const = 0;
};
