/*
 * Decodes the text pieces that sentence templates and numeric settings are made of, and turns
 * calendar times into seconds. The functions share no state, so their order matters only to the
 * caller.
 */
#include "engine/positioning/nmea/NmeaText.h"

#include <cstdlib>

#include "platform/time/CivilTime.h"

namespace {

// Hexadecimal digit as the receivers' firmware reads it: anything that is not a decimal
// digit counts as its upper-case code minus 55 ('A' = 10).
int HexValue(wchar_t c) {
    if (c >= L'0' && c <= L'9') return c - L'0';
    if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
    return static_cast<int>(c) - 55;
}

}  // namespace

void UnescapeHex(std::wstring& text) {
    size_t pos = text.find(L'^');
    while (pos != std::wstring::npos) {
        if (text.size() - pos < 3 || text[pos + 1] == L'^') return;
        const int code = HexValue(text[pos + 1]) * 16 + HexValue(text[pos + 2]);
        text.replace(pos, 3, 1, static_cast<wchar_t>(code));
        // The search resumes behind the decoded character, so "^5E", which yields "^" itself,
        // cannot begin a second escape. "^0D^0A" becomes the two characters 0 * 16 + 13 and 0 * 16
        // + 10.
        pos = text.find(L'^', pos + 1);
    }
}

std::vector<std::wstring> SplitTemplate(const std::wstring& text) {
    std::vector<std::wstring> items;
    size_t begin = 0;
    while (begin < text.size()) {
        const size_t comma = text.find(L',', begin);
        if (comma == std::wstring::npos) {
            items.push_back(text.substr(begin));
            break;
        }
        items.push_back(text.substr(begin, comma - begin));
        begin = comma + 1;
    }
    return items;
}

double ParseDecimal(const std::wstring& text) {
    std::string number;
    size_t i = 0;
    if (i < text.size() && text[i] == L'-') number += text[i++];
    const auto digits = [&] {
        while (i < text.size() && text[i] >= L'0' && text[i] <= L'9') number += static_cast<char>(text[i++]);
    };
    digits();
    if (i < text.size() && (text[i] == L'.' || text[i] == L',')) {
        number += '.';
        ++i;
        digits();
    }
    return std::strtod(number.c_str(), nullptr);
}

int64_t EpochSeconds(const CalendarFields& time) {
    // Only the month is clamped. The day is a plain offset from the first of the month, so day 0
    // is the last day of the month before and day 32 of January is 1 February.
    const int32_t month = time.month < 1 ? 1 : (time.month > 12 ? 12 : time.month);
    const int64_t days = platform::DaysFromCivil(time.year, static_cast<unsigned>(month), 1) + (time.day - 1);
    return days * 86400 + time.hour * 3600 + time.minute * 60 + time.second;
}
