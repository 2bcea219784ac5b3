#include "engine/guidance/speech/CAutoVolumeTable.h"

#include <climits>
#include <cstdint>
#include <cwctype>

#include "foundation/errors/DebugTrace.h"

namespace {

// One "%d" of formatted scanning: white space, a sign and at least one digit. Numbers
// beyond the int range saturate rather than overflow.
bool ScanDecimal(const std::wstring& text, size_t& at, int& value) {
    while (at < text.size() && std::iswspace(static_cast<wint_t>(text[at]))) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == L'+' || text[at] == L'-')) negative = text[at++] == L'-';
    const size_t digits = at;
    int64_t magnitude = 0;
    for (; at < text.size() && text[at] >= L'0' && text[at] <= L'9'; ++at) {
        if (magnitude <= INT_MAX) magnitude = magnitude * 10 + (text[at] - L'0');
    }
    if (at == digits) return false;
    const int64_t signedValue = negative ? -magnitude : magnitude;
    value = static_cast<int>(signedValue > INT_MAX ? INT_MAX : (signedValue < INT_MIN ? INT_MIN : signedValue));
    return true;
}

// "%d-%d": the hyphen follows the first number directly; what follows the second number
// is ignored.
bool ScanStep(const std::wstring& item, int& speed, int& volume) {
    size_t at = 0;
    if (!ScanDecimal(item, at, speed)) return false;
    if (at >= item.size() || item[at] != L'-') return false;
    ++at;
    return ScanDecimal(item, at, volume);
}

}  // namespace

void CAutoVolumeTable::SetSteps(const std::wstring& text) {
    // Empty items (commas in a row, at the start or the end) give no item, as a tokeniser
    // would split them.
    std::vector<std::wstring> items;
    size_t begin = 0;
    while (begin <= text.size()) {
        size_t end = text.find(L',', begin);
        if (end == std::wstring::npos) end = text.size();
        if (end > begin) items.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    ParseSteps(items);
}

void CAutoVolumeTable::ParseSteps(const std::vector<std::wstring>& items) {
    steps_.clear();
    steps_.reserve(items.size());
    for (const std::wstring& item : items) {
        int speed = 0;
        int volume = 0;
        if (ScanStep(item, speed, volume)) {
            steps_.emplace_back(static_cast<int16_t>(speed), static_cast<int16_t>(volume));
        }
    }
}

int CAutoVolumeTable::GetVolumeForSpeed(int speed) const {
    const int16_t current = static_cast<int16_t>(speed);
    for (const CAutoVolumeStep& step : steps_) {
        if (step.speed <= current) {
            (void)DebugTrace(L"AutoVolume: %d km/h -> %d %% volume\n", static_cast<int>(current),
                             static_cast<int>(step.volume));
            return step.volume;
        }
    }
    return 0;
}
