/*
 * Reads and writes two numbers in one section of an ini file. Both directions cut the bytes into
 * lines and follow the section headings, comparing names without regard to case. Read takes the
 * values through a range check, while Write edits the lines in memory, saves them to a temporary
 * file and moves that over the old one. Both must pick the same line when a key occurs twice, or a
 * written value would not be read back.
 */
#include "engine/tmc/manager/TmcIniValues.h"

#include <cctype>
#include <charconv>
#include <memory>
#include <string_view>
#include <vector>

#include "foundation/files/LoadTextFile.h"
#include "platform/files/File.h"

namespace {

constexpr std::string_view kSection = "TMC";
constexpr std::string_view kFrequencyKey = "LastKnownFreq";
constexpr std::string_view kPiCodeKey = "LastKnownPiCode";
constexpr wchar_t kTemporarySuffix[] = L".tmp";

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// The casts are needed because std::tolower is undefined for negative char values, which bytes
// above 127 can be.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// The section name of a "[name]" line; nullopt for any other line.
std::optional<std::string_view> SectionOf(std::string_view line) {
    line = Trim(line);
    // The length test keeps a lone "[" or "]" and an empty line from reaching the cut below. "[
    // TMC ]" gives "TMC".
    if (line.size() < 2 || line.front() != '[' || line.back() != ']') return std::nullopt;
    return Trim(line.substr(1, line.size() - 2));
}

// The key of a "key=value" line, with its value.
bool SplitKey(std::string_view line, std::string_view& key, std::string_view& value) {
    // The first equals sign divides the line, so "a = b = c" has the key "a" and the value "b =
    // c".
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) return false;
    key = Trim(line.substr(0, equals));
    value = Trim(line.substr(equals + 1));
    return true;
}

std::optional<int32_t> ParseInRange(std::string_view text, int32_t low, int32_t high) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end must be reached as well: "98.5" stops at the point and counts as absent, as do an
    // empty text and a number too large for 32 bits.
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
    return value;
}

std::vector<std::string> SplitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    // A line break at the very end adds no empty line, and a last line without one is still taken:
    // "a\r\nb" gives "a" and "b".
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

}  // namespace

TmcIniValues TmcIniValues::Read(const std::wstring& iniPath) {
    TmcIniValues values;
    std::string bytes;
    if (!ReadPlainFileBytes(iniPath, bytes)) return values;
    // A key's first line counts, as Write replaces that one: a later copy in a hand-edited
    // file would otherwise hide every value written.
    bool inSection = false;
    bool frequencySeen = false;
    bool piCodeSeen = false;
    for (const std::string& line : SplitLines(bytes)) {
        if (const std::optional<std::string_view> section = SectionOf(line)) {
            inSection = SameName(*section, kSection);
            continue;
        }
        std::string_view key;
        std::string_view value;
        if (!inSection || !SplitKey(line, key, value)) continue;
        if (!frequencySeen && SameName(key, kFrequencyKey)) {
            // Set even when the value turns out unusable, so a bad first line gives an absent
            // value and a later copy is not consulted.
            frequencySeen = true;
            values.frequency = ParseInRange(value, kMinFrequency, kMaxFrequency);
        } else if (!piCodeSeen && SameName(key, kPiCodeKey)) {
            piCodeSeen = true;
            values.piCode = ParseInRange(value, 0, kMaxPiCode);
        }
    }
    return values;
}

bool TmcIniValues::Write(const std::wstring& iniPath) const {
    std::string bytes;
    if (!ReadPlainFileBytes(iniPath, bytes)) {
        // A file that is there but cannot be read is not replaced by our two lines.
        if (platform::FileExists(iniPath)) return false;
        bytes.clear();
    }
    std::vector<std::string> lines = SplitLines(bytes);
    // A key without a value is left out of both the replacing and the adding, so its present line
    // in the file stays.
    struct Pending {
        std::string_view key;
        std::optional<int32_t> value;
        bool written = false;
    } pending[] = {{kFrequencyKey, frequency}, {kPiCodeKey, piCode}};
    auto lineOf = [](const Pending& p) { return std::string(p.key) + "=" + std::to_string(*p.value); };

    // Where the section ends (its last line + 1); npos when there is none.
    size_t sectionEnd = std::string::npos;
    bool inSection = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (const std::optional<std::string_view> section = SectionOf(lines[i])) {
            inSection = SameName(*section, kSection);
            if (inSection) sectionEnd = i + 1;
            continue;
        }
        std::string_view key;
        std::string_view value;
        if (!inSection) continue;
        // Blank lines do not move the end, so new keys go in front of the gap before the next
        // section. With "[TMC]", "LastKnownFreq=1012", an empty line and "[Other]", sectionEnd is
        // 2 and the second key becomes the third line.
        if (!Trim(lines[i]).empty()) sectionEnd = i + 1;
        if (!SplitKey(lines[i], key, value)) continue;
        for (Pending& p : pending) {
            // Once written, a key is not matched again, so later copies of it stay as they are.
            if (p.value && !p.written && SameName(key, p.key)) {
                lines[i] = lineOf(p);
                p.written = true;
            }
        }
    }
    std::vector<std::string> added;
    for (const Pending& p : pending) {
        if (p.value && !p.written) added.push_back(lineOf(p));
    }
    if (!added.empty()) {
        if (sectionEnd == std::string::npos) {
            lines.push_back("[" + std::string(kSection) + "]");
            // The heading is now the last line, so the insertion below puts the keys right after
            // it.
            sectionEnd = lines.size();
        }
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(sectionEnd), added.begin(), added.end());
    }

    std::string contents;
    // SplitLines took the line ends away, so they are put back here.
    for (const std::string& line : lines) contents += line + "\r\n";
    const std::wstring temporary = iniPath + kTemporarySuffix;
    bool ok = false;
    {
        // The block ends the file object before the move, as Windows can refuse to rename a file
        // that is still open.
        std::unique_ptr<platform::File> file =
            platform::File::Open(temporary, platform::kGenericWrite, 0, platform::Creation::CreateAlways);
        if (!file) return false;
        uint32_t written = 0;
        // A write can succeed with fewer bytes than asked for, so the count is compared too; a
        // short file must not replace the good one.
        ok = file->Write(contents.data(), static_cast<uint32_t>(contents.size()), &written) &&
             written == contents.size() && file->Flush();
    }
    if (ok) ok = platform::MoveFile(temporary, iniPath);
    if (!ok) (void)platform::DeleteFile(temporary);
    return ok;
}
