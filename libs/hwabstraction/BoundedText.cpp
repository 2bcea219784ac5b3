#include "libs/hwabstraction/BoundedText.h"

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
    // Digits from the back of a local buffer: no allocation on the display's hot path.
    constexpr int kMaxDigits = 24;
    wchar_t digits[kMaxDigits + 1];
    int start = kMaxDigits;
    unsigned long long magnitude =
        value < 0 ? 0 - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    do {
        digits[--start] = static_cast<wchar_t>(L'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0 && start > 1);
    while (kMaxDigits - start < width && start > 1) digits[--start] = L'0';
    if (value < 0) digits[--start] = L'-';
    Append(std::wstring_view(digits + start, static_cast<size_t>(kMaxDigits - start)));
}

}  // namespace hwabstraction
