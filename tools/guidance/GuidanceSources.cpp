#include "tools/guidance/GuidanceSources.h"

#include <cstdio>
#include <filesystem>
#include <map>

#include "platform/text/TextConvert.h"
#include "tools/demodata/SourceText.h"

namespace guidancetool {

int VoiceColumn(const std::string& name) {
    for (int i = 0; i < kVoiceCount; ++i) {
        if (name == kVoiceNames[i]) return i;
    }
    return -1;
}

namespace {

// The Windows-1252 bytes of a UTF-8 line; false at the first character the code page lacks.
bool ToCp1252(const std::string& utf8, std::string& out, std::wstring& bad) {
    out.clear();
    for (wchar_t c : platform::Utf8ToWide(utf8)) {
        uint8_t byte = 0;
        // The code page's five undefined bytes decode to C1 controls; those are no text.
        if (!platform::WideCharToCp1252(c, &byte) || (c >= 0x80 && c <= 0x9F)) {
            bad.assign(1, c);
            return false;
        }
        out.push_back(static_cast<char>(byte));
    }
    return true;
}

std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t at; (at = line.find(';', start)) != std::string::npos; start = at + 1) {
        fields.push_back(line.substr(start, at - start));
    }
    fields.push_back(line.substr(start));
    return fields;
}

}  // namespace

std::vector<SourceRecord> ReadRecords(const std::string& root, const std::string& name, size_t minFields,
                                      bool uniqueKeys, bool required, Faults& faults) {
    std::vector<SourceRecord> records;
    const std::filesystem::path path = std::filesystem::path(root) / name;
    if (!std::filesystem::exists(path)) {
        if (required) faults.Add(name + ":0", "missing source file");
        return records;
    }
    std::vector<std::string> lines;
    try {
        lines = demodata::SplitLines(name, demodata::ReadUtf8Source(path.string()), false);
    } catch (const std::exception& e) {
        faults.AddPlaced(e.what());
        return records;
    }
    std::map<std::string, size_t> firstLine;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string line = lines[i];
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        SourceRecord r{name, i + 1, {}};
        std::string bytes;
        std::wstring bad;
        if (!ToCp1252(line, bytes, bad)) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(bad[0]));
            faults.Add(r, std::string("character ") + code + " is outside Windows-1252");
            continue;
        }
        r.fields = Split(bytes);
        if (r.fields.size() < minFields) {
            faults.Add(r, "too few fields (" + std::to_string(r.fields.size()) + ", need " +
                              std::to_string(minFields) + ")");
            continue;
        }
        if (uniqueKeys) {
            const auto [it, fresh] = firstLine.emplace(r.fields[0], r.line);
            if (!fresh) {
                faults.Add(r, "duplicate key '" + r.fields[0] + "' (first at " + name + ":" +
                                  std::to_string(it->second) + ")");
                continue;
            }
        }
        records.push_back(std::move(r));
    }
    return records;
}

}  // namespace guidancetool
