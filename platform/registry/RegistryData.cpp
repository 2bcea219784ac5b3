#include "platform/registry/RegistryData.h"

#include <algorithm>
#include <charconv>

namespace platform {

namespace {

void AppendQuoted(std::string& out, const std::wstring& text) {
    out += '"';
    for (char c : WideToUtf8(text)) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: out += c;
        }
    }
    out += '"';
}

// Reads a quoted text at the front of `line` and removes it from there.
bool TakeQuoted(std::string_view& line, std::wstring& out) {
    if (line.empty() || line.front() != '"') return false;
    std::string bytes;
    size_t i = 1;
    for (; i < line.size() && line[i] != '"'; ++i) {
        if (line[i] != '\\') {
            bytes += line[i];
            continue;
        }
        if (++i == line.size()) return false;
        switch (line[i]) {
            case '\\': bytes += '\\'; break;
            case '"': bytes += '"'; break;
            case 'n': bytes += '\n'; break;
            case 'r': bytes += '\r'; break;
            case 't': bytes += '\t'; break;
            default: return false;
        }
    }
    if (i == line.size() || !IsValidUtf8(bytes)) return false;
    line.remove_prefix(i + 1);
    out = Utf8ToWide(bytes);
    return true;
}

bool TakePrefix(std::string_view& line, std::string_view prefix) {
    if (!line.starts_with(prefix)) return false;
    line.remove_prefix(prefix.size());
    return true;
}

bool ParseNumber(std::string_view text, uint64_t max, uint64_t& out) {
    if (text.empty()) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out <= max;
}

bool ParseValueLine(std::string_view line, std::wstring& name, RegistryValue& value) {
    if (!TakeQuoted(line, name) || name.empty() || !TakePrefix(line, "=")) return false;
    if (TakePrefix(line, "sz:")) {
        value.type = RegistryType::String;
        return TakeQuoted(line, value.text) && line.empty();
    }
    if (TakePrefix(line, "dword:")) {
        value.type = RegistryType::Dword;
        return ParseNumber(line, UINT32_MAX, value.number);
    }
    if (TakePrefix(line, "qword:")) {
        value.type = RegistryType::Qword;
        return ParseNumber(line, UINT64_MAX, value.number);
    }
    return false;
}

}  // namespace

bool NoCaseLess::operator()(const std::wstring& a, const std::wstring& b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](wchar_t x, wchar_t y) { return FoldCase(x) < FoldCase(y); });
}

std::wstring NormaliseRegistryPath(std::wstring_view path) {
    std::wstring out;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find(L'\\', start);
        if (end == std::wstring_view::npos) end = path.size();
        if (end > start) {
            if (!out.empty()) out += L'\\';
            out.append(path.substr(start, end - start));
        }
        start = end + 1;
    }
    return out;
}

std::string WriteRegistryText(const RegistryData& data) {
    std::string out;
    for (const auto& [path, key] : data) {
        out += '[';
        AppendQuoted(out, path);
        out += "]\n";
        for (const auto& [name, value] : key) {
            AppendQuoted(out, name);
            switch (value.type) {
                case RegistryType::String:
                    out += "=sz:";
                    AppendQuoted(out, value.text);
                    break;
                case RegistryType::Dword: out += "=dword:" + std::to_string(value.number); break;
                case RegistryType::Qword: out += "=qword:" + std::to_string(value.number); break;
            }
            out += '\n';
        }
    }
    return out;
}

std::optional<RegistryData> ParseRegistryText(std::string_view text) {
    RegistryData data;
    RegistryKey* current = nullptr;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            line.remove_prefix(1);
            std::wstring path;
            if (!TakeQuoted(line, path) || line != "]") return std::nullopt;
            path = NormaliseRegistryPath(path);
            if (path.empty()) return std::nullopt;
            current = &data[path];
            continue;
        }
        std::wstring name;
        RegistryValue value;
        if (!current || !ParseValueLine(line, name, value)) return std::nullopt;
        (*current)[name] = std::move(value);
    }
    return data;
}

}  // namespace platform
