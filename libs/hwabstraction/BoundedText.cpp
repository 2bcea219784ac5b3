#include "libs/hwabstraction/BoundedText.h"

#include <string>

namespace hwabstraction {

BoundedText::BoundedText(wchar_t* buffer, size_t capacity) : buffer_(buffer), capacity_(capacity) {
    if (Usable()) buffer_[0] = L'\0';
}

void BoundedText::Append(std::wstring_view text) {
    if (!Usable()) {
        fits_ = false;
        return;
    }
    for (wchar_t c : text) {
        if (length_ + 1 >= capacity_) {
            fits_ = false;
            break;
        }
        buffer_[length_++] = c;
    }
    buffer_[length_] = L'\0';
}

void BoundedText::AppendNumber(long long value, int width) {
    std::wstring digits = std::to_wstring(value < 0 ? -static_cast<unsigned long long>(value)
                                                    : static_cast<unsigned long long>(value));
    if (digits.size() < static_cast<size_t>(width)) digits.insert(0, static_cast<size_t>(width) - digits.size(), L'0');
    if (value < 0) digits.insert(digits.begin(), L'-');
    Append(digits);
}

}  // namespace hwabstraction
