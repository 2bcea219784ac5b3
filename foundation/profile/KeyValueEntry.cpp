#include "foundation/profile/KeyValueEntry.h"

#include <utility>

#include "platform/text/TextConvert.h"

namespace {
constexpr wchar_t kLeadingBlanks[] = L" \t";
constexpr wchar_t kTrailingBlanks[] = L" \r\n\t";
}  // namespace

KeyValueEntry::KeyValueEntry(std::wstring key, std::wstring value, bool changed)
    : changed_(changed), key_(std::move(key)), value_(std::move(value)) {}

KeyValueEntry::KeyValueEntry(const std::wstring& line) {
    const size_t equals = line.find(L'=');
    if (equals == std::wstring::npos) return;
    key_ = Trim(line.substr(0, equals));
    value_ = Trim(line.substr(equals + 1));
}

void KeyValueEntry::SetValue(const std::wstring& value) {
    value_ = value;
    removed_ = false;
    changed_ = true;
}

bool KeyValueEntry::KeyEquals(const std::wstring& text) const {
    return !key_.empty() && key_.size() == text.size() && platform::EqualsNoCase(key_, text);
}

std::wstring KeyValueEntry::ToText() const {
    if (removed_) return std::wstring();
    return key_ + L" = " + value_ + L"\n";
}

std::wstring KeyValueEntry::Trim(const std::wstring& text) {
    const size_t first = text.find_first_not_of(kLeadingBlanks);
    if (first == std::wstring::npos) return std::wstring();
    const size_t last = text.find_last_not_of(kTrailingBlanks);
    if (last == std::wstring::npos || last < first) return std::wstring();
    return text.substr(first, last - first + 1);
}
