#pragma once
// Where the indented printer writes: a wide text, or the UTF-8 bytes of a file directly,
// so that saving never builds the whole document as wide text first. Bytes gather in a
// small buffer and go to the file text a buffer at a time: the printer's many small pieces
// cost no sizing or growth each. Flush (or the destructor) hands over what is left.
#include <cstdint>
#include <string>
#include <string_view>

class XmlOutput {
public:
    explicit XmlOutput(std::wstring& wide) : wide_(&wide) {}
    explicit XmlOutput(std::string& utf8) : utf8_(&utf8), pos_(buffer_), end_(buffer_ + kBufferSize) {}
    ~XmlOutput() { Flush(); }
    XmlOutput(const XmlOutput&) = delete;
    XmlOutput& operator=(const XmlOutput&) = delete;

    void Put(wchar_t c) {
        if (static_cast<uint32_t>(c) < 0x80 && pos_ != end_) {
            *pos_++ = static_cast<char>(c);
        } else {
            PutOne(c);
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
    void Flush();

private:
    static constexpr size_t kBufferSize = 8192;

    void PutOne(wchar_t c);
    void PutUtf8(std::wstring_view text);

    std::wstring* wide_ = nullptr;
    std::string* utf8_ = nullptr;
    char* pos_ = nullptr;  // both null for wide output
    char* end_ = nullptr;
    char buffer_[kBufferSize];
};
