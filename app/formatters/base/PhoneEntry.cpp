#include "app/formatters/base/PhoneEntry.h"

std::wstring FindPhoneEntry(std::wstring_view contactText) {
    static constexpr std::wstring_view kPhoneKey = L"phone=";
    std::wstring number;
    size_t begin = 0;
    while (begin <= contactText.size()) {
        size_t end = contactText.find(L'|', begin);
        if (end == std::wstring_view::npos) end = contactText.size();
        const std::wstring_view entry = contactText.substr(begin, end - begin);
        if (entry.starts_with(kPhoneKey)) number = std::wstring(entry.substr(kPhoneKey.size()));
        begin = end + 1;
    }
    return number;
}
