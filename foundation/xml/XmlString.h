#pragma once
// Text of every name and value in an XML tree. A string that was never given any
// text reads as empty but compares unequal to everything, so an unnamed node can
// never match a name.
#include <string>
#include <string_view>

class XmlString {
public:
    XmlString() = default;
    XmlString(const wchar_t* text) : text_(text ? text : L""), hasBuffer_(true) {}
    XmlString(std::wstring text) : text_(std::move(text)), hasBuffer_(true) {}
    XmlString(std::wstring_view text) : text_(text), hasBuffer_(true) {}

    const wchar_t* c_str() const { return text_.c_str(); }
    const std::wstring& str() const { return text_; }
    std::wstring_view view() const { return text_; }
    size_t length() const { return text_.size(); }
    bool empty() const { return text_.empty(); }
    bool HasBuffer() const { return hasBuffer_; }

    void Assign(std::wstring_view text) {
        text_.assign(text);
        hasBuffer_ = true;
    }
    void AssignMoved(std::wstring&& text) {
        text_ = std::move(text);
        hasBuffer_ = true;
    }
    // Emptied, but from now on a real (empty) text.
    void Clear() {
        text_.clear();
        hasBuffer_ = true;
    }
    void Reserve(size_t count) {
        text_.reserve(count);
        hasBuffer_ = true;
    }
    XmlString& operator+=(wchar_t c) {
        text_.push_back(c);
        hasBuffer_ = true;
        return *this;
    }
    XmlString& operator+=(std::wstring_view text) {
        text_.append(text);
        hasBuffer_ = true;
        return *this;
    }

    // Index of the first c at or after start, or -1.
    int Find(wchar_t c, int start) const {
        if (start < 0 || static_cast<size_t>(start) >= text_.size()) return -1;
        const size_t at = text_.find(c, static_cast<size_t>(start));
        return at == std::wstring::npos ? -1 : static_cast<int>(at);
    }

    bool Equals(std::wstring_view other) const { return hasBuffer_ && text_ == other; }
    friend bool operator==(const XmlString& a, const XmlString& b) {
        return a.hasBuffer_ && b.hasBuffer_ && a.text_ == b.text_;
    }

private:
    std::wstring text_;
    bool hasBuffer_ = false;
};
