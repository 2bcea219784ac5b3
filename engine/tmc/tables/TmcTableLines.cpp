#include "engine/tmc/tables/TmcTableLines.h"

#include <charconv>

#include "engine/tmc/TmcConstants.h"
#include "platform/text/TextConvert.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

}  // namespace

void TmcTableLines::ForEach(std::string_view text, TmcTableStats& stats, const Handler& handle) {
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    Fields fields;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

        if (line.size() > tmc::kMaxTableLineBytes || !platform::IsValidUtf8(std::string(line))) {
            ++stats.skipped;
            continue;
        }
        const std::string_view content = Trim(line);
        if (content.empty() || content.front() == tmc::kCommentMark) continue;

        fields.clear();
        std::string_view rest = content;
        for (;;) {
            const size_t at = rest.find(tmc::kFieldSeparator);
            fields.push_back(Trim(rest.substr(0, at)));
            if (at == std::string_view::npos) break;
            rest.remove_prefix(at + 1);
        }
        switch (handle(fields)) {
            case TmcLineResult::Accepted: ++stats.accepted; break;
            case TmcLineResult::Skipped: ++stats.skipped; break;
            case TmcLineResult::Duplicate: ++stats.duplicates; break;
        }
    }
}

bool TmcTableLines::ParseInt(std::string_view field, int64_t low, int64_t high, int64_t& out) {
    if (field.empty()) return false;
    int64_t value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc() || end != field.data() + field.size()) return false;
    if (value < low || value > high) return false;
    out = value;
    return true;
}

std::wstring TmcTableLines::ToWide(std::string_view field) { return platform::Utf8ToWide(std::string(field)); }
