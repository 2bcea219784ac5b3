/*
 * Reads, prints and measures the distance between house numbers, with the suffix held throughout
 * as the character code of a capital letter.
 */
#include "engine/addressdb/housenumbers/HouseNumber.h"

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
        // "12b" gives number 12 and suffix 66, the code of B.
        result.suffix = static_cast<uint16_t>(std::towupper(static_cast<wint_t>(*stop)));
    }
    if (end != nullptr) *end = stop;
    return result;
}

int64_t HouseNumber::Difference(const HouseNumber& a, const HouseNumber& b) {
    if (a.number == b.number) {
        if (a.HasSuffix() && b.HasSuffix()) return int64_t{a.suffix} - int64_t{b.suffix};
        return (a.HasSuffix() || b.HasSuffix()) ? 1 : 0;
    }
    int64_t d = int64_t{a.number} - int64_t{b.number};
    // Taking 64 off turns A (65) into 1, so 14A minus 12 is 3. The suffix of b does not count
    // here.
    if (a.HasSuffix()) d += int64_t{a.suffix} - 64;
    return d;
}

std::wstring HouseNumber::Format() const {
    std::wstring text = std::to_wstring(number);
    if (HasSuffix()) text.push_back(static_cast<wchar_t>(suffix));
    return text;
}
