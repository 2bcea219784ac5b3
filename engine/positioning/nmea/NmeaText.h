#pragma once
// Free text helpers of the sentence formats.
#include <cstdint>
#include <string>
#include <vector>

// Replaces every "^HH" by the character with that hexadecimal code, in place. Stops at a
// "^" followed by fewer than two characters or by another "^".
void UnescapeHex(std::wstring& text);

// Cuts a template at every ","; an empty item after the last "," is not produced, and an
// empty text gives no items.
std::vector<std::wstring> SplitTemplate(const std::wstring& text);

// Optional "-", digits, optionally "." or "," and more digits; the rest is ignored. 0 when
// no digits lead.
double ParseDecimal(const std::wstring& text);

struct CalendarFields {
    int64_t year = 1970;
    int32_t month = 1;  // 1..12
    int32_t day = 1;
    int64_t hour = 0;  // hour, minute and second may lie outside their ranges: they carry on
    int64_t minute = 0;
    int64_t second = 0;
};

// Whole seconds since 1970-01-01 00:00:00 of a calendar time (no zone).
int64_t EpochSeconds(const CalendarFields& time);
