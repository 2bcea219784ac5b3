#pragma once
// Where the indented printer writes: a wide text, or the UTF-8 bytes of a file directly,
// so that saving never builds the whole document as wide text first.
#include <cstdint>
#include <string>
#include <string_view>

class XmlOutput {
public:
    explicit XmlOutput(std::wstring& wide) : wide_(&wide) {}
    explicit XmlOutput(std::string& utf8) : utf8_(&utf8) {}

    void Put(wchar_t c) {
        if (wide_ != nullptr) {
            wide_->push_back(c);
        } else if (static_cast<uint32_t>(c) < 0x80) {
            utf8_->push_back(static_cast<char>(c));
        } else {
            PutUtf8(std::wstring_view(&c, 1));
        }
    }
    void Put(std::wstring_view text) {
        if (wide_ != nullptr) {
            wide_->append(text);
        } else {
            PutUtf8(text);
        }
    }
    // Four spaces per level.
    void Indent(int depth);

private:
    void PutUtf8(std::wstring_view text);

    std::wstring* wide_ = nullptr;
    std::string* utf8_ = nullptr;
};
