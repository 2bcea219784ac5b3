#pragma once
// Writes the device's INI text files ("RariDid.ini", "poi.cat", a navigation server's
// configuration): "[section]" lines and "key=value" lines in the order added, one byte per
// character, CR LF line ends unless told otherwise. Raw lines carry what a damaged or
// hand-edited file holds (a line without "=", a section without its bracket).
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

class IniFileWriter {
public:
    IniFileWriter& Section(const std::string& name);
    IniFileWriter& Key(const std::string& key, const std::string& value);
    IniFileWriter& Key(const std::string& key, int64_t value);
    IniFileWriter& Raw(const std::string& line);
    // "\n" for files edited on another system; the default is "\r\n".
    IniFileWriter& LineEnd(const std::string& end);
    // Leaves the last line without its line end.
    IniFileWriter& NoFinalLineEnd();

    std::string Text() const;
    std::vector<uint8_t> Build() const;

private:
    std::vector<std::string> lines_;
    std::string lineEnd_ = "\r\n";
    bool finalLineEnd_ = true;
};

}  // namespace testsupport
