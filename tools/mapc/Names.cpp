/*
 * Turns UTF-8 names into Windows-1252 bytes and joins the parts of a road's name into one text.
 * LoadTransliterations fills the replacement table that Encode consults, so it has to run before
 * the first name is encoded; NameText builds on Encode, and the two counters add up over the
 * encoder's life.
 */
#include "tools/mapc/Names.h"

#include <sstream>

#include "platform/text/TextConvert.h"

namespace mapc {

bool NameEncoder::LoadTransliterations(const std::string& text, const std::string& file, std::string& error) {
    std::istringstream in(text);
    std::string line;
    size_t lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const size_t tab = line.find('\t');
        const std::wstring from = tab == std::string::npos ? L"" : platform::Utf8ToWide(line.substr(0, tab));
        const std::wstring to = tab == std::string::npos ? L"" : platform::Utf8ToWide(line.substr(tab + 1));
        // A line without a tab leaves both parts empty and fails here too. Tabs after the first
        // belong to the replacement.
        if (from.size() != 1 || to.empty()) {
            error = file + ":" + std::to_string(lineNo) + ": \"character TAB replacement\" expected";
            return false;
        }
        std::string bytes;
        for (wchar_t c : to) {
            uint8_t b = 0;
            if (!platform::WideCharToCp1252(c, &b)) {
                error = file + ":" + std::to_string(lineNo) + ": replacement outside Windows-1252";
                return false;
            }
            bytes += static_cast<char>(b);
        }
        // Replacements are stored already converted, so Encode can append them as they are; a
        // later line for the same character overrides an earlier one.
        table_[from[0]] = bytes;
    }
    return true;
}

std::string NameEncoder::Encode(const std::string& utf8) {
    std::string out;
    for (wchar_t c : platform::Utf8ToWide(utf8)) {
        uint8_t b = 0;
        // The code page comes first, so a table entry for a character it holds has no effect. A
        // zero byte is treated as not representable and never reaches the name.
        if (platform::WideCharToCp1252(c, &b) && b != 0) {
            out += static_cast<char>(b);
            continue;
        }
        // Counts transliterated characters and question marks alike; replaced_ minus
        // transliterated_ gives the question marks.
        ++replaced_;
        auto it = table_.find(c);
        if (it != table_.end()) {
            ++transliterated_;
            out += it->second;
        } else {
            out += '?';
        }
    }
    return out;
}

std::string NameEncoder::NameText(const osmxml::Tags& tags, NameRule rule) {
    if (rule == NameRule::None) return {};
    const std::string* name = osmxml::FindTag(tags, "name");
    std::string text = name ? Encode(*name) : std::string();
    if (rule != NameRule::Road) return text;
    if (const std::string* ref = osmxml::FindTag(tags, "ref")) {
        std::istringstream parts(*ref);
        std::string part;
        while (std::getline(parts, part, ';')) {
            while (!part.empty() && part.front() == ' ') part.erase(part.begin());
            // The ref "B 1; B 2" on a road named "Ring" gives "Ring/B 1/B 2"; without a name the
            // text starts with the mark, "/B 1/B 2". Empty parts, as in "B 1;;B 2", add no mark.
            if (!part.empty()) text += kRouteNumberMark + Encode(part);
        }
    }
    for (const char* key : {"alt_name", "old_name"})
        if (const std::string* alt = osmxml::FindTag(tags, key))
            if (!alt->empty()) text += kAlternateNameMark + Encode(*alt);
    return text;
}

}  // namespace mapc
