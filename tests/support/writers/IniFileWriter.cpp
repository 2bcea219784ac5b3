/*
 * Gathers INI lines in order and joins them into text on request. Section and both Key forms only
 * format a line and hand it on to Raw, with no escaping or checks. The line end is applied in
 * Text, so LineEnd and NoFinalLineEnd affect lines added earlier too.
 */
#include "tests/support/writers/IniFileWriter.h"

namespace testsupport {

IniFileWriter& IniFileWriter::Section(const std::string& name) { return Raw("[" + name + "]"); }

IniFileWriter& IniFileWriter::Key(const std::string& key, const std::string& value) { return Raw(key + "=" + value); }

IniFileWriter& IniFileWriter::Key(const std::string& key, int64_t value) { return Key(key, std::to_string(value)); }

IniFileWriter& IniFileWriter::Raw(const std::string& line) {
    lines_.push_back(line);
    return *this;
}

IniFileWriter& IniFileWriter::LineEnd(const std::string& end) {
    lineEnd_ = end;
    return *this;
}

IniFileWriter& IniFileWriter::NoFinalLineEnd() {
    finalLineEnd_ = false;
    return *this;
}

std::string IniFileWriter::Text() const {
    std::string text;
    for (size_t i = 0; i < lines_.size(); ++i) {
        text += lines_[i];
        if (finalLineEnd_ || i + 1 < lines_.size()) text += lineEnd_;
    }
    return text;
}

std::vector<uint8_t> IniFileWriter::Build() const {
    const std::string text = Text();
    return std::vector<uint8_t>(text.begin(), text.end());
}

}  // namespace testsupport
