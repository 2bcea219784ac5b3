#pragma once
// The simulators' small text files: "[Section]" lines, "Key=Value" lines, blank lines and
// ";" comments, read whole up to a size limit. The callbacks answer an error message, empty
// when the line is taken; the first error ends the walk as "line N: message".
#include <charconv>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

namespace platform {

inline std::string_view TrimLineBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The whole text is a decimal number that fits.
inline bool ParseLineNumber(std::string_view text, uint32_t& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return !text.empty() && ec == std::errc() && ptr == end;
}

// lines: the number of lines read, for a message about the file's end.
template <class OnSection, class OnKey>
bool WalkKeyValueLines(std::string_view text, std::string& error, size_t& lines, OnSection onSection, OnKey onKey) {
    lines = 0;
    while (!text.empty()) {
        ++lines;
        const auto end = text.find('\n');
        const std::string_view line = TrimLineBlanks(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.empty() || line.front() == ';') continue;
        std::string message;
        if (line.front() == '[') {
            message = onSection(line);
        } else if (const auto equals = line.find('='); equals == std::string_view::npos) {
            message = "expected Key=Value";
        } else {
            message = onKey(TrimLineBlanks(line.substr(0, equals)), TrimLineBlanks(line.substr(equals + 1)));
        }
        if (!message.empty()) {
            error = "line " + std::to_string(lines) + ": " + message;
            return false;
        }
    }
    return true;
}

// The file's bytes, refused when it cannot be opened or holds more than maxBytes.
inline bool ReadSmallTextFile(const std::string& path, size_t maxBytes, std::string& text, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot open " + path;
        return false;
    }
    text.assign(maxBytes + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(file.gcount()));
    if (text.size() > maxBytes) {
        error = "file too large: " + path;
        return false;
    }
    return true;
}

}  // namespace platform
