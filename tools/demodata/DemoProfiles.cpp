/*
 * Parses the two settings lists row by row and lays one list of keys over another. Both readers
 * skip blank lines and lines starting with "#", and a malformed row throws a SourceError with its
 * one-based number. The key list is cut at "|", the profile list at blanks. KeysOfProfile then
 * combines two such results, and no state is kept between calls.
 */
#include "tools/demodata/DemoProfiles.h"

#include <sstream>

#include "tools/demodata/SourceText.h"

namespace demodata {
namespace {

// Text of nothing but blanks and tabs returns early, because substr would throw on a start of
// npos.
std::string Trim(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

bool IsBlankOrComment(const std::string& line) {
    const std::string trimmed = Trim(line);
    return trimmed.empty() || trimmed[0] == '#';
}

// Words apart by blanks; a word in double quotes may hold blanks (an INI section's name).
std::vector<std::string> ProfileWords(const std::string& file, size_t row, const std::string& line) {
    std::vector<std::string> words;
    size_t at = 0;
    while (true) {
        at = line.find_first_not_of(" \t", at);
        if (at == std::string::npos) break;
        // A quote counts only at the start of a word: a"b c" gives the two words a"b and c", while
        // "b c" gives one. A pair of quotes with nothing between them gives an empty word.
        if (line[at] == '"') {
            const size_t end = line.find('"', at + 1);
            if (end == std::string::npos) throw SourceError(file, row, "a quoted word without its end");
            words.push_back(line.substr(at + 1, end - at - 1));
            at = end + 1;
        } else {
            const size_t end = line.find_first_of(" \t", at);
            words.push_back(line.substr(at, end == std::string::npos ? std::string::npos : end - at));
            // At the last word this is npos, and the search at the top of the loop then finds
            // nothing and ends it.
            at = end;
        }
    }
    return words;
}

}  // namespace

bool IsIniDocument(const std::string& document) {
    // The length test comes first, since size() - 4 would wrap around for a shorter name.
    return document.size() >= 4 && LowerAscii(document.substr(document.size() - 4)) == ".ini";
}

std::vector<SettingsKey> ReadKeyList(const std::string& file) {
    const std::vector<std::string> lines = SplitLines(file, ReadUtf8Source(file), false);
    std::vector<SettingsKey> keys;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (IsBlankOrComment(lines[i])) continue;
        std::vector<std::string> columns;
        std::stringstream in(lines[i]);
        for (std::string column; std::getline(in, column, '|');) columns.push_back(Trim(column));
        // The value may be empty, the other three columns may not. The meaning is required but not
        // kept. A further "|" inside the meaning makes a fifth column and fails the row.
        if (columns.size() != 4 || columns[0].empty() || columns[1].empty() || columns[3].empty()) {
            throw SourceError(file, i + 1, "expected \"document | path | value | meaning\"");
        }
        if (columns[1][0] != '/') throw SourceError(file, i + 1, "a key path starts with \"/\"");
        keys.push_back({columns[0], columns[1], columns[2]});
    }
    return keys;
}

std::vector<SettingsKey> ReadProfile(const std::string& file, const std::string& profile) {
    const std::vector<std::string> lines = SplitLines(file, ReadUtf8Source(file), false);
    bool known = false;
    std::vector<SettingsKey> overrides;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (IsBlankOrComment(lines[i])) continue;
        const std::vector<std::string> words = ProfileWords(file, i + 1, lines[i]);
        if (words.size() != 1 && words.size() != 4) {
            throw SourceError(file, i + 1, "expected \"profile [document path value]\"");
        }
        // Checked before the profile is compared, so a bad row of another profile fails the read
        // too. An empty quoted path is refused here, as its first character reads as NUL.
        if (words.size() == 4 && words[2][0] != '/') throw SourceError(file, i + 1, "a key path starts with \"/\"");
        if (words[0] != profile) continue;
        // A row holding just the profile's name makes it known without any override, so a profile
        // that changes nothing can be listed.
        known = true;
        if (words.size() == 4) overrides.push_back({words[1], words[2], words[3]});
    }
    if (!known) throw SourceError(file, 0, "no profile \"" + profile + "\"");
    return overrides;
}

std::vector<SettingsKey> KeysOfProfile(std::vector<SettingsKey> keys, const std::vector<SettingsKey>& overrides) {
    for (const SettingsKey& o : overrides) {
        bool found = false;
        for (SettingsKey& k : keys) {
            if (k.document == o.document && k.path == o.path) {
                k.value = o.value;
                found = true;
            }
        }
        // A key missing from the list is appended, where a later override of the same document and
        // path finds it. With two overrides for one key the last value therefore wins.
        if (!found) keys.push_back(o);
    }
    return keys;
}

}  // namespace demodata
