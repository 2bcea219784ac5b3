#pragma once
// A text field of a fixed-size record as the device stored it: at most Capacity - 1 UTF-16
// units, always terminated. The cut happens on assignment and never splits a surrogate
// pair, so what is kept always fits the device's buffer and c_str() is always terminated.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// How many characters of text fit into maxUnits UTF-16 units. A character beyond U+FFFF
// (or a high/low surrogate pair held as two characters) takes two units and is kept or
// dropped whole.
inline size_t Utf16CutLength(std::wstring_view text, size_t maxUnits) {
    size_t units = 0;
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<uint32_t>(text[i]);
        size_t need = (c >= 0x10000 && c <= 0x10FFFF) ? 2 : 1;
        size_t chars = 1;
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size()) {
            const auto low = static_cast<uint32_t>(text[i + 1]);
            if (low >= 0xDC00 && low <= 0xDFFF) need = chars = 2;
        }
        if (units + need > maxUnits) break;
        units += need;
        i += chars;
    }
    return i;
}

template <size_t Capacity>
class BoundedText {
    static_assert(Capacity >= 1, "room for the terminator");

public:
    // Units of the device buffer, the terminator included.
    static constexpr size_t kCapacity = Capacity;
    static constexpr size_t kMaxUnits = Capacity - 1;

    BoundedText() = default;
    BoundedText(std::wstring_view text) { Assign(text); }
    BoundedText(const std::wstring& text) { Assign(text); }
    BoundedText(const wchar_t* text) { Assign(text ? std::wstring_view(text) : std::wstring_view()); }

    BoundedText& operator=(std::wstring_view text) { return Assign(text); }
    BoundedText& operator=(const std::wstring& text) { return Assign(text); }
    BoundedText& operator=(const wchar_t* text) {
        return Assign(text ? std::wstring_view(text) : std::wstring_view());
    }

    const wchar_t* c_str() const { return text_.c_str(); }
    const std::wstring& str() const { return text_; }
    operator const std::wstring&() const { return text_; }
    bool empty() const { return text_.empty(); }
    size_t size() const { return text_.size(); }
    void clear() { text_.clear(); }

    friend bool operator==(const BoundedText& a, const BoundedText& b) { return a.text_ == b.text_; }
    friend bool operator==(const BoundedText& a, std::wstring_view b) { return std::wstring_view(a.text_) == b; }

private:
    BoundedText& Assign(std::wstring_view text) {
        text_.assign(text.substr(0, Utf16CutLength(text, kMaxUnits)));
        return *this;
    }

    std::wstring text_;
};
