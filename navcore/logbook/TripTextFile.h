#pragma once
// The trip text file: tab-separated lines of 16-bit units (UTF-16LE, no byte-order mark,
// line feed 10), appended by the logbook and read back by the workbook export.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class File;
}

// Appends the text's UTF-16LE units; the file is created when missing. False when it
// cannot be opened or not all units were written.
[[nodiscard]] bool AppendTripText(const std::wstring& path, const std::wstring& text);

class TripTextReader {
public:
    TripTextReader();
    ~TripTextReader();
    TripTextReader(const TripTextReader&) = delete;
    TripTextReader& operator=(const TripTextReader&) = delete;

    // False when the file is missing or holds an odd number of bytes.
    [[nodiscard]] bool Open(const std::wstring& path);
    // The units up to the next line feed (without it); false at the end of the file or
    // after a read error (Failed tells which).
    bool ReadLine(std::u16string& line);
    bool Failed() const { return failed_; }

private:
    bool Fill();

    std::unique_ptr<platform::File> file_;
    std::vector<uint8_t> buffer_;
    size_t position_ = 0;
    size_t filled_ = 0;
    bool atEnd_ = false;
    bool failed_ = false;
};
