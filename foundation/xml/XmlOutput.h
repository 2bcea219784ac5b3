#pragma once
// Where the indented printer writes: a wide text, or the UTF-8 bytes of a file directly,
// so that saving never builds the whole document as wide text first. Bytes gather in a
// small buffer inside the output and go to the file text a buffer at a time, so the
// printer's many small pieces cost no sizing each. A caller that knows about how long the
// file will be reserves it, and the text is then allocated once and never copied.
#include <cstddef>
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
        if (text.size() <= static_cast<size_t>(end_ - pos_) && PutAscii(text)) return;
        PutText(text);
    }
    // Four spaces per level.
    void Indent(int depth);
    // Room for about this many more bytes of file text, allocated at once.
    void Reserve(size_t bytes);
    void Flush();

private:
    static constexpr size_t kBufferSize = 4096;

    // Writes text that is all ASCII and fits the buffer; false, and nothing written, else.
    bool PutAscii(std::wstring_view text) {
        char* o = pos_;
        for (const wchar_t c : text) {
            if (static_cast<uint32_t>(c) >= 0x80) return false;
            *o++ = static_cast<char>(c);
        }
        pos_ = o;
        return true;
    }
    void PutOne(wchar_t c);
    void PutText(std::wstring_view text);

    std::wstring* wide_ = nullptr;
    std::string* utf8_ = nullptr;
    char* pos_ = nullptr;  // in buffer_; both null for wide output
    char* end_ = nullptr;
    char buffer_[kBufferSize];
};
