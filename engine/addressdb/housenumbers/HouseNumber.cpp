#include "engine/addressdb/housenumbers/HouseNumber.h"

#include <algorithm>
#include <cstdint>
#include <cwchar>
#include <cwctype>

HouseNumber HouseNumber::Parse(const wchar_t* text, const wchar_t** end) {
    HouseNumber result;
    if (text == nullptr) {
        if (end != nullptr) *end = text;
        return result;
    }
    wchar_t* stop = nullptr;
    result.number = static_cast<uint32_t>(std::wcstoul(text, &stop, 10));
    if (stop == nullptr) stop = const_cast<wchar_t*>(text);
    if (result.number != 0 && *stop != L'\0' && std::iswalpha(static_cast<wint_t>(*stop))) {
        result.suffix = static_cast<uint16_t>(std::towupper(static_cast<wint_t>(*stop)));
    }
    if (end != nullptr) *end = stop;
    return result;
}

int32_t HouseNumber::Difference(const HouseNumber& a, const HouseNumber& b) {
    if (a.number == b.number) {
        if (a.HasSuffix() && b.HasSuffix()) return static_cast<int32_t>(a.suffix) - static_cast<int32_t>(b.suffix);
        return (a.HasSuffix() || b.HasSuffix()) ? 1 : 0;
    }
    // A card's numbers and letters may be anything: the sum is taken wide and held to 32 bits.
    int64_t d = static_cast<int32_t>(a.number - b.number);
    if (a.HasSuffix()) d += static_cast<int32_t>(a.suffix) - 64;
    return static_cast<int32_t>(std::clamp<int64_t>(d, INT32_MIN, INT32_MAX));
}

std::wstring HouseNumber::Format() const {
    std::wstring text = std::to_wstring(number);
    if (HasSuffix()) text.push_back(static_cast<wchar_t>(suffix));
    return text;
}
