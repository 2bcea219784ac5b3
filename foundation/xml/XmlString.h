#pragma once
// Text of every name and value in an XML tree. A string that was never given any
// text reads as empty but compares unequal to everything, so an unnamed node can
// never match a name.
//
// Most names and values of a settings file are short, so texts of up to kInlineLength
// characters live inside the string itself and a whole tree loads with few allocations.
// Longer texts go to the heap; an append that does not fit reallocates to twice (the new
// length plus one) characters, so building a text character by character is amortised
// constant time.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <memory>
#include <string>
#include <string_view>

class XmlString {
public:
    static constexpr size_t kInlineLength = 11;

    XmlString() { inline_[0] = 0; }
    XmlString(const wchar_t* text) { Assign(text ? std::wstring_view(text) : std::wstring_view()); }
    XmlString(const std::wstring& text) { Assign(text); }
    XmlString(std::wstring_view text) { Assign(text); }
    XmlString(const XmlString& other) { CopyFrom(other); }
    XmlString& operator=(const XmlString& other) {
        if (this != &other) CopyFrom(other);
        return *this;
    }
    ~XmlString() = default;

    const wchar_t* c_str() const { return data(); }
    std::wstring str() const { return std::wstring(view()); }
    std::wstring_view view() const { return {data(), length_}; }
    size_t length() const { return length_; }
    bool empty() const { return length_ == 0; }
    bool HasBuffer() const { return hasBuffer_; }

    void Assign(std::wstring_view text) {
        hasBuffer_ = true;
        if (text.size() > capacity_) Grow(text.size(), false);
        wchar_t* d = data();
        if (!text.empty()) std::wmemmove(d, text.data(), text.size());
        length_ = static_cast<uint32_t>(text.size());
        d[length_] = 0;
    }
    // The text that write puts at the address it is given: at most `most` characters,
    // write returns how many. Lets a parser decode straight into the string.
    template <class Write>
    void AssignWritten(size_t most, Write write) {
        hasBuffer_ = true;
        if (most > capacity_) Grow(most, false);
        wchar_t* d = data();
        length_ = static_cast<uint32_t>(write(d));
        d[length_] = 0;
    }
    // Emptied, but from now on a real (empty) text.
    void Clear() {
        hasBuffer_ = true;
        length_ = 0;
        data()[0] = 0;
    }
    void Reserve(size_t count) {
        hasBuffer_ = true;
        if (count > capacity_) Grow(count, true);
    }
    XmlString& operator+=(wchar_t c) {
        hasBuffer_ = true;
        if (length_ + 1 > capacity_) Grow(2 * (length_ + 2), true);
        wchar_t* d = data();
        d[length_++] = c;
        d[length_] = 0;
        return *this;
    }
    XmlString& operator+=(std::wstring_view text) {
        hasBuffer_ = true;
        const size_t length = length_ + text.size();
        if (length > capacity_) {
            // The text may be part of this string: copy it before the old buffer goes.
            const size_t capacity = 2 * (length + 1);
            auto bigger = std::make_unique_for_overwrite<wchar_t[]>(capacity + 1);
            std::wmemcpy(bigger.get(), data(), length_);
            if (!text.empty()) std::wmemcpy(bigger.get() + length_, text.data(), text.size());
            heap_ = std::move(bigger);
            capacity_ = static_cast<uint32_t>(capacity);
        } else if (!text.empty()) {
            std::wmemmove(data() + length_, text.data(), text.size());
        }
        length_ = static_cast<uint32_t>(length);
        data()[length_] = 0;
        return *this;
    }

    // Index of the first c at or after start, or -1.
    int Find(wchar_t c, int start) const {
        if (start < 0 || static_cast<size_t>(start) >= length_) return -1;
        const wchar_t* d = data();
        const wchar_t* at = std::wmemchr(d + start, c, length_ - static_cast<size_t>(start));
        return at == nullptr ? -1 : static_cast<int>(at - d);
    }

    bool Equals(std::wstring_view other) const { return hasBuffer_ && view() == other; }
    friend bool operator==(const XmlString& a, const XmlString& b) {
        return a.hasBuffer_ && b.hasBuffer_ && a.view() == b.view();
    }

private:
    wchar_t* data() { return heap_ ? heap_.get() : inline_; }
    const wchar_t* data() const { return heap_ ? heap_.get() : inline_; }

    // Room for capacity characters and the terminator; keeps the text when asked to.
    void Grow(size_t capacity, bool keep) {
        auto bigger = std::make_unique_for_overwrite<wchar_t[]>(capacity + 1);
        if (keep) std::wmemcpy(bigger.get(), data(), length_ + 1);
        heap_ = std::move(bigger);
        capacity_ = static_cast<uint32_t>(capacity);
    }
    void CopyFrom(const XmlString& other) {
        Assign(other.view());
        hasBuffer_ = other.hasBuffer_;
    }

    // 64 bytes in all: texts past 2^31 characters are not XML settings.
    std::unique_ptr<wchar_t[]> heap_;
    uint32_t length_ = 0;
    uint32_t capacity_ : 31 = kInlineLength;
    uint32_t hasBuffer_ : 1 = 0;
    wchar_t inline_[kInlineLength + 1];  // terminated by every constructor
};
