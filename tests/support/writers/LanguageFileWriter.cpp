/*
 * Collects texts as escaped lines and joins them into the bytes of a language file. Line does the
 * checking and escaping, while mark and line-end settings are applied in Build, so they may be set
 * before or after the texts.
 */
#include "tests/support/writers/LanguageFileWriter.h"

namespace testsupport {

LanguageFileWriter& LanguageFileWriter::Line(const std::string& utf8) {
    if (utf8.find('\r') != std::string::npos) {
        // Only the first complaint is kept. The refused text adds no line, so later texts move up
        // one ID.
        if (error_.empty()) error_ = "a text holds a carriage return";
        return *this;
    }
    std::string line;
    for (char c : utf8) {
        if (c == '\n') {
            line += "\\n";
        } else {
            line += c;
        }
    }
    lines_.push_back(line);
    return *this;
}

LanguageFileWriter& LanguageFileWriter::NumberedLines(const std::string& prefix, int count) {
    for (int i = 1; i <= count; ++i) Line(prefix + std::to_string(i));
    return *this;
}

std::vector<uint8_t> LanguageFileWriter::Build() const {
    std::string text;
    if (mark_) text += "\xEF\xBB\xBF";
    const std::string end = lineEnd_ == LanguageLineEnd::CrLf ? "\r\n" : "\n";
    for (size_t i = 0; i < lines_.size(); ++i) {
        text += lines_[i];
        // Two lines "a" and "b" with lastEnded_ off give a, line end, b.
        if (i + 1 < lines_.size() || lastEnded_) text += end;
    }
    return std::vector<uint8_t>(text.begin(), text.end());
}

}  // namespace testsupport
