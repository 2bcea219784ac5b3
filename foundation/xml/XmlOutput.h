#pragma once
// Where the indented printer writes: a wide text, or the UTF-8 bytes of a file directly,
// so that saving never builds the whole document as wide text first. Bytes gather in
// blocks and go to the file text at Flush (or in the destructor) in one append of the exact
// size: the printer's many small pieces cost no sizing each, and a large file is not grown
// and copied step by step.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class XmlOutput {
public:
    explicit XmlOutput(std::wstring& wide) : wide_(&wide) {}
    explicit XmlOutput(std::string& utf8) : utf8_(&utf8) {}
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
    void PutOne(wchar_t c);
    void PutUtf8(std::wstring_view text);
    void NextBlock();

    std::wstring* wide_ = nullptr;
    std::string* utf8_ = nullptr;
    struct Block {
        std::unique_ptr<char[]> bytes;
        size_t size = 0;  // of the last block: up to pos_
    };
    std::vector<Block> blocks_;
    char* pos_ = nullptr;  // in the last block; both null for wide output and before the first
    char* end_ = nullptr;
};
