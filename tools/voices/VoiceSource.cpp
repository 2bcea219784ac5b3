/*
 * Parses a voice source into lines and compares their names with the required ones. Faults found
 * on the way are collected as messages in the VoiceSource, so one run can report several. Parsing
 * keeps only lines that pass its checks, and the lint looks names up among those. The lint
 * therefore belongs after a parse without errors: a line dropped for a fault would be reported
 * again as missing.
 */
#include "tools/voices/VoiceSource.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "tools/demodata/SourceText.h"

namespace voicetool {
namespace {

std::string Where(const std::string& file, size_t line, const std::string& name) {
    // Where("de.txt", 12, "Radar") gives "de.txt:12: Radar: "; without a name it stops after the
    // line number.
    return file + ":" + std::to_string(line) + ": " + (name.empty() ? "" : name + ": ");
}

bool IsBlank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r'; });
}

}  // namespace

bool IsSoundName(const std::string& name) {
    if (name.empty()) return false;
    // Plain ranges do not depend on the locale, and each byte of a non-ASCII UTF-8 letter falls
    // outside them.
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

const VoiceLine* VoiceSource::Find(const std::string& name) const {
    for (const VoiceLine& l : lines) {
        if (l.name == name) return &l;
    }
    return nullptr;
}

VoiceSource ReadVoiceSource(const std::string& file) {
    try {
        return ParseVoiceSource(file, demodata::ReadBytes(file));
    } catch (const std::exception& e) {
        // Starts from a fresh source, so the result holds this one error and no lines.
        VoiceSource source;
        source.file = file;
        source.errors.push_back(e.what());
        return source;
    }
}

VoiceSource ParseVoiceSource(const std::string& file, const std::string& bytes) {
    VoiceSource source;
    source.file = file;
    std::string fault;
    if (const size_t bad = demodata::FindTextFault(bytes, fault)) {
        source.errors.push_back(Where(file, bad, "") + fault);
        return source;
    }
    const std::vector<std::string> lines = demodata::SplitLines(file, bytes, false);
    std::set<std::string> seen;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string text = lines[i];
        // Drops the carriage return of a CRLF line end, which would otherwise become part of the
        // spoken text.
        if (!text.empty() && text.back() == '\r') text.pop_back();
        // IsBlank is true for an empty string, so text[0] exists when it is read. Only "#" in the
        // first column makes a comment; after a space it fails the name check.
        if (IsBlank(text) || text[0] == '#') continue;
        const size_t number = i + 1;
        const size_t tab = text.find('\t');
        // Only the first tab separates, so later tabs belong to the text. Without a tab the whole
        // line becomes the name and the text is empty.
        VoiceLine line{text.substr(0, tab), tab == std::string::npos ? "" : text.substr(tab + 1), number};
        if (!IsSoundName(line.name)) {
            source.errors.push_back(Where(file, number, line.name) +
                                    "a sound name has only letters, digits, \"_\" and \"-\"");
            continue;
        }
        // The name is noted before the text is checked, so a repeat is reported even when the
        // first line had no text.
        if (!seen.insert(line.name).second) {
            source.errors.push_back(Where(file, number, line.name) + "a second line for this name");
            continue;
        }
        if (tab == std::string::npos || IsBlank(line.text)) {
            source.errors.push_back(Where(file, number, line.name) + "no text to speak");
            continue;
        }
        source.lines.push_back(std::move(line));
    }
    return source;
}

void LintVoiceSource(VoiceSource& source, const std::string& soundsFile) {
    std::vector<std::string> names;
    try {
        names = demodata::SplitLines(soundsFile, demodata::ReadUtf8Source(soundsFile), false);
    } catch (const std::exception& e) {
        source.errors.push_back(e.what());
        return;
    }
    LintVoiceSource(source, names, soundsFile);
}

void LintVoiceSource(VoiceSource& source, const std::vector<std::string>& tableNames, const std::string& tableFile) {
    std::set<std::string> used;
    auto require = [&](const std::string& name, const std::string& where) {
        // The insert has to come before Find: it also marks names that do have a line as used,
        // which the warnings below rely on. It also keeps a name required twice from being
        // reported twice.
        if (name.empty() || !used.insert(name).second || source.Find(name)) return;
        if (!IsSoundName(name)) {
            source.errors.push_back(where + name + ": a sound name has only letters, digits, \"_\" and \"-\"");
        } else {
            source.errors.push_back(where + name + ": no line of " + source.file + " speaks it");
        }
    };
    // Empty table lines are skipped by require but still counted, so the numbers match the file.
    for (size_t i = 0; i < tableNames.size(); ++i) require(tableNames[i], tableFile + ":" + std::to_string(i + 1) + ": ");
    for (const char* name : kEventSounds) require(name, source.file + ": every voice has ");
    require(kBeepName, source.file + ": every voice has ");
    require(kEndName, source.file + ": every voice has ");
    // Runs after the last require call, since used must hold all required names by then.
    for (const VoiceLine& l : source.lines) {
        if (!used.count(l.name)) source.warnings.push_back(Where(source.file, l.line, l.name) + "no table uses this line");
    }
}

}  // namespace voicetool
