#pragma once
// Writes text into a caller's wide buffer of `capacity` characters, never past it, and
// always terminated (when there is room for the terminator at all).
#include <cstddef>
#include <string_view>

namespace hwabstraction {

class BoundedText {
public:
    BoundedText(wchar_t* buffer, size_t capacity);

    bool Usable() const { return buffer_ && capacity_ > 0; }
    // False once anything did not fit; what fitted stays.
    void Append(std::wstring_view text);
    void Append(wchar_t c) { Append(std::wstring_view(&c, 1)); }
    // Zero-padded to `width` digits.
    void AppendNumber(long long value, int width = 0);
    bool Fits() const { return fits_; }

private:
    wchar_t* buffer_;
    size_t capacity_;
    size_t length_ = 0;
    bool fits_ = true;
};

}  // namespace hwabstraction
