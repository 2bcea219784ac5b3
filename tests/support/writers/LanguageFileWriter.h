#pragma once
// Writes a language file: an optional UTF-8 mark (EF BB BF), then one line per text ID from
// 1 on, ended by CR LF or LF; the last line may be left without an end. A line feed inside
// a text is written as the two characters backslash and n. A text holding a carriage
// return cannot be written and is reported by Error().
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

enum class LanguageLineEnd { CrLf, Lf };

class LanguageFileWriter {
public:
    LanguageFileWriter& SetByteOrderMark(bool on) { mark_ = on; return *this; }
    LanguageFileWriter& SetLineEnd(LanguageLineEnd end) { lineEnd_ = end; return *this; }
    // Whether the last line gets its line end (default yes).
    LanguageFileWriter& SetLastLineEnded(bool on) { lastEnded_ = on; return *this; }
    LanguageFileWriter& Line(const std::string& utf8);
    // Lines "<prefix>1" ... "<prefix>count".
    LanguageFileWriter& NumberedLines(const std::string& prefix, int count);

    std::vector<uint8_t> Build() const;
    // Empty when every text was good; else the first complaint.
    const std::string& Error() const { return error_; }

private:
    bool mark_ = true;
    LanguageLineEnd lineEnd_ = LanguageLineEnd::CrLf;
    bool lastEnded_ = true;
    std::vector<std::string> lines_;
    std::string error_;
};

}  // namespace testsupport
