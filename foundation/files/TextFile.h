#pragma once
// A file in the C runtime's text mode ("rt" and "wt"), over the platform's files: on
// reading CR LF becomes LF, on writing LF becomes CR LF. Each byte is one character of
// the device's code page, or, in byte mode, the byte widened unchanged.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class File;
}

class TextFile {
public:
    enum class Mode {
        Read,   // "rt": an existing file, shared for reading and writing
        Write,  // "wt": created, or emptied when it exists
    };

    ~TextFile();  // closes
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    // Null when the file cannot be opened.
    static std::unique_ptr<TextFile> Open(const std::wstring& path, Mode mode);

    // One line of at most maxChars characters, its line feed kept (as fgetws with a
    // buffer of maxChars + 1). False at the end of the file with nothing read.
    [[nodiscard]] bool ReadLine(std::wstring& line, size_t maxChars, bool byteMode = false);
    [[nodiscard]] bool Rewind();

    // Characters the code page lacks are written as '?'.
    void Write(const std::wstring& text);
    // Writes what is buffered and closes; false when any write failed.
    [[nodiscard]] bool Close();

private:
    TextFile(std::unique_ptr<platform::File> file, Mode mode);
    // The next byte, or -1 at the end of the file.
    int NextByte();
    int PeekByte();
    bool Fill();
    void FlushWrites();

    std::unique_ptr<platform::File> file_;
    Mode mode_;
    std::vector<uint8_t> buffer_;
    size_t position_ = 0;  // read position in buffer_
    bool failed_ = false;  // a write did not go through
};
