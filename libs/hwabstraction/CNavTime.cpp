#include "libs/hwabstraction/CNavTime.h"

#include <array>
#include <atomic>
#include <string>

#include "libs/hwabstraction/BoundedText.h"
#include "libs/hwabstraction/CNavTimeSpan.h"
#include "libs/hwabstraction/CNavTimeZone.h"
#include "platform/time/CivilTime.h"

namespace {

constexpr int64_t kSecondsPerDay = 86400;
constexpr size_t kSerializedFields = 8;
// More digits than any field in range can have: longer numbers are refused unread.
constexpr int kMaxFieldDigits = 6;

std::atomic<bool> g_twentyFourHours{true};

int64_t YearStart(int64_t year) { return platform::DaysFromCivil(year, 1, 1); }

// Reads "n|n|...|n", exactly kSerializedFields signed numbers.
bool ParseFields(const wchar_t* text, std::array<int32_t, kSerializedFields>& fields) {
    const wchar_t* p = text;
    for (size_t i = 0; i < kSerializedFields; ++i) {
        if (i > 0 && *p++ != L'|') return false;
        const bool negative = *p == L'-';
        if (negative) ++p;
        int digits = 0;
        int32_t value = 0;
        while (*p >= L'0' && *p <= L'9') {
            if (++digits > kMaxFieldDigits) return false;
            value = value * 10 + (*p++ - L'0');
        }
        if (digits == 0) return false;
        fields[i] = negative ? -value : value;
    }
    return *p == L'\0';
}

}  // namespace

CNavTime::CNavTime(int year, int month, int day, int hour, int minute, int second, int /*dst*/) {
    if (year < kMinYear || year > kMaxYear || month < 1 || month > 12 || day < 1 ||
        day > static_cast<int>(platform::DaysInMonth(year, static_cast<unsigned>(month))) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        return;
    }
    const int64_t days = platform::DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    SetFromSeconds(days * kSecondsPerDay + hour * 3600 + minute * 60 + second);
}

CNavTime::CNavTime(int64_t secondsSince1970) { SetFromSeconds(secondsSince1970); }

void CNavTime::SetFromSeconds(int64_t secondsSince1970) {
    *this = CNavTime();
    constexpr int64_t kFirst = platform::DaysFromCivil(kMinYear, 1, 1) * kSecondsPerDay;
    constexpr int64_t kEnd = platform::DaysFromCivil(kMaxYear + 1, 1, 1) * kSecondsPerDay;
    if (secondsSince1970 < kFirst || secondsSince1970 >= kEnd) return;
    const int64_t days = platform::FloorDiv(secondsSince1970, kSecondsPerDay);
    const int64_t ofDay = secondsSince1970 - days * kSecondsPerDay;
    const platform::CivilDate date = platform::CivilFromDays(days);
    seconds_ = static_cast<int32_t>(ofDay % 60);
    minutes_ = static_cast<int32_t>(ofDay / 60 % 60);
    hours_ = static_cast<int32_t>(ofDay / 3600);
    day_ = static_cast<int32_t>(date.day);
    month_ = static_cast<int32_t>(date.month) - 1;
    year_ = static_cast<int32_t>(date.year - 1900);
    weekday_ = static_cast<int32_t>(platform::WeekdayFromDays(days));
    yearDay_ = static_cast<int32_t>(days - YearStart(date.year));
    valid_ = true;
}

void CNavTime::set24Hours(bool twentyFourHours) { g_twentyFourHours.store(twentyFourHours); }

int64_t CNavTime::GetTime() const {
    if (!valid_) return 0;
    const int64_t days = platform::DaysFromCivil(GetYear(), static_cast<unsigned>(GetMonth()),
                                                 static_cast<unsigned>(day_));
    return days * kSecondsPerDay + hours_ * 3600 + minutes_ * 60 + seconds_;
}

bool CNavTime::Format(wchar_t* buffer, size_t length, const wchar_t* pattern) const {
    hwabstraction::BoundedText out(buffer, length);
    if (!out.Usable() || !pattern || !valid_) return false;
    const bool twentyFour = g_twentyFourHours.load();
    const int hour = twentyFour ? hours_ : (hours_ % 12 == 0 ? 12 : hours_ % 12);
    for (const wchar_t* p = pattern; *p && out.Fits(); ++p) {
        if (*p != L'%' || !p[1]) {
            out.Append(*p);
            continue;
        }
        switch (*++p) {
            case L'H': out.AppendNumber(hour, 2); break;
            case L'h': out.AppendNumber(hour); break;
            case L'M': out.AppendNumber(minutes_, 2); break;
            case L'S': out.AppendNumber(seconds_, 2); break;
            case L'd': out.AppendNumber(day_, 2); break;
            case L'm': out.AppendNumber(month_ + 1, 2); break;
            case L'p': out.Append(hours_ < 12 ? L"AM" : L"PM"); break;
            case L'%': out.Append(L'%'); break;
            default:
                out.Append(L'%');
                out.Append(*p);
        }
    }
    return out.Fits();
}

bool CNavTime::serialize(wchar_t* buffer, size_t size) const {
    hwabstraction::BoundedText out(buffer, size);
    if (!out.Usable() || !valid_) return false;
    const int32_t fields[kSerializedFields] = {seconds_, minutes_, hours_, day_, month_, year_, weekday_, yearDay_};
    std::wstring text;
    for (size_t i = 0; i < kSerializedFields; ++i) {
        if (i > 0) text += L'|';
        text += std::to_wstring(fields[i]);
    }
    out.Append(text);
    if (!out.Fits()) {
        // No half-written time: a cut text would read back as another time.
        buffer[0] = L'\0';
        return false;
    }
    return true;
}

bool CNavTime::deserialize(const wchar_t* text) {
    std::array<int32_t, kSerializedFields> f{};
    if (!text || !ParseFields(text, f)) return false;
    // Field order: seconds, minutes, hours, day, month (0-11), years since 1900, weekday,
    // day of the year.
    const CNavTime parsed(f[5] + 1900, f[4] + 1, f[3], f[2], f[1], f[0], 0);
    if (!parsed.valid_ || parsed.weekday_ != f[6] || parsed.yearDay_ != f[7]) return false;
    *this = parsed;
    return true;
}

CNavTime CNavTime::operator+(const CNavTimeSpan& span) const {
    int64_t sum = 0;
    if (!valid_ || __builtin_add_overflow(GetTime(), span.GetTotalSeconds(), &sum)) return CNavTime();
    return CNavTime(sum);
}

CNavTime CNavTime::operator+(const CNavTimeZone& zone) const {
    CNavTime shifted = *this;
    shifted += zone;
    return shifted;
}

CNavTime& CNavTime::operator+=(const CNavTimeZone& zone) {
    if (valid_ && zone.IsValid()) {
        const int64_t utc = GetTime();
        const int64_t offset = zone.GetOffsetAt(utc);
        // Most shifts stay within the day: then only the clock fields move.
        const int64_t ofDay = hours_ * 3600 + minutes_ * 60 + seconds_ + offset;
        if (ofDay >= 0 && ofDay < kSecondsPerDay) {
            seconds_ = static_cast<int32_t>(ofDay % 60);
            minutes_ = static_cast<int32_t>(ofDay / 60 % 60);
            hours_ = static_cast<int32_t>(ofDay / 3600);
        } else {
            SetFromSeconds(utc + offset);
        }
    }
    return *this;
}

CNavTimeSpan CNavTime::operator-(const CNavTime& other) const {
    return CNavTimeSpan::FromSeconds(GetTime() - other.GetTime());
}

bool CNavTime::operator==(const CNavTime& other) const {
    return valid_ == other.valid_ && GetTime() == other.GetTime();
}

std::strong_ordering CNavTime::operator<=>(const CNavTime& other) const {
    if (valid_ != other.valid_) return valid_ <=> other.valid_;
    return GetTime() <=> other.GetTime();
}
