#include "platform/time/TimeZoneRule.h"

#include "platform/time/CivilTime.h"

namespace platform {

namespace {

constexpr int32_t kDefaultChangeSeconds = 2 * 3600;
constexpr int32_t kDaylightShift = 3600;
constexpr size_t kMinNameLength = 3;
// Years kept in the cache; far ones are worked out each time (and their seconds could
// overflow the span's ends).
constexpr int64_t kMaxCachedYear = 1000000;

// A cursor over the rule text; every read checks the end.
class RuleCursor {
public:
    explicit RuleCursor(std::wstring_view text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }
    wchar_t Peek() const { return AtEnd() ? L'\0' : text_[pos_]; }
    bool Take(wchar_t c) {
        if (Peek() != c || AtEnd()) return false;
        ++pos_;
        return true;
    }

    // Letters, or any text but '>' between '<' and '>'.
    bool Name(std::wstring& out) {
        out.clear();
        if (Take(L'<')) {
            while (!AtEnd() && Peek() != L'>') out += text_[pos_++];
            return Take(L'>') && out.size() >= kMinNameLength;
        }
        while (!AtEnd() && IsLetter(Peek())) out += text_[pos_++];
        return out.size() >= kMinNameLength;
    }

    // Up to `maxDigits` decimal digits; at least one.
    bool Number(int& out, int maxDigits) {
        int digits = 0;
        out = 0;
        while (!AtEnd() && Peek() >= L'0' && Peek() <= L'9' && digits < maxDigits) {
            out = out * 10 + (text_[pos_++] - L'0');
            ++digits;
        }
        return digits > 0 && !(Peek() >= L'0' && Peek() <= L'9');
    }

    // [+-]hh[:mm[:ss]] within 24 hours, in seconds with its sign.
    bool Duration(int32_t& out) {
        const bool negative = Take(L'-');
        if (!negative) Take(L'+');
        int hours = 0;
        int minutes = 0;
        int seconds = 0;
        if (!Number(hours, 2)) return false;
        if (Take(L':')) {
            if (!Number(minutes, 2) || minutes > 59) return false;
            if (Take(L':') && (!Number(seconds, 2) || seconds > 59)) return false;
        }
        const int32_t total = hours * 3600 + minutes * 60 + seconds;
        if (total > TimeZoneRule::kMaxOffsetSeconds) return false;
        out = negative ? -total : total;
        return true;
    }

    // Mm.w.d[/time]
    bool Change(TimeZoneRule::Change& out) {
        if (!Take(L'M')) return false;
        if (!Number(out.month, 2) || out.month < 1 || out.month > 12) return false;
        if (!Take(L'.') || !Number(out.week, 1) || out.week < 1 || out.week > 5) return false;
        if (!Take(L'.') || !Number(out.weekday, 1) || out.weekday > 6) return false;
        out.seconds = kDefaultChangeSeconds;
        return !Take(L'/') || Duration(out.seconds);
    }

private:
    static bool IsLetter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }

    std::wstring_view text_;
    size_t pos_ = 0;
};

// Day of the month of the change in that year.
unsigned ChangeDay(const TimeZoneRule::Change& change, int64_t year) {
    const auto month = static_cast<unsigned>(change.month);
    const unsigned firstWeekday = WeekdayFromDays(DaysFromCivil(year, month, 1));
    unsigned day = 1 + (static_cast<unsigned>(change.weekday) + 7 - firstWeekday) % 7 +
                   static_cast<unsigned>(change.week - 1) * 7;
    while (day > DaysInMonth(year, month)) day -= 7;
    return day;
}

}  // namespace

bool TimeZoneRule::Parse(std::wstring_view text) {
    if (text.empty() || text.size() > kMaxLength) return false;
    TimeZoneRule rule;
    RuleCursor cursor(text);
    int32_t westOffset = 0;
    if (!cursor.Name(rule.stdName_) || !cursor.Duration(westOffset)) return false;
    rule.stdOffset_ = -westOffset;
    if (!cursor.AtEnd()) {
        if (!cursor.Name(rule.dstName_)) return false;
        rule.dstOffset_ = rule.stdOffset_ + kDaylightShift;
        if (cursor.Peek() != L',') {
            if (!cursor.Duration(westOffset)) return false;
            rule.dstOffset_ = -westOffset;
        }
        // Daylight time needs both of its changes: a zone without them cannot be placed.
        if (!cursor.Take(L',') || !cursor.Change(rule.start_)) return false;
        if (!cursor.Take(L',') || !cursor.Change(rule.end_)) return false;
        if (!cursor.AtEnd()) return false;
        rule.hasDaylight_ = true;
    }
    rule.text_.assign(text);
    rule.valid_ = true;
    *this = std::move(rule);
    return true;
}

int64_t TimeZoneRule::ChangeUtc(const Change& change, int64_t year, int32_t offsetBefore) {
    const unsigned day = ChangeDay(change, year);
    const int64_t local = DaysFromCivil(year, static_cast<unsigned>(change.month), day) * 86400 + change.seconds;
    return local - offsetBefore;
}

TimeZoneRule::YearCache& TimeZoneRule::YearCache::operator=(const YearCache& other) {
    if (this == &other) return *this;
    // Must land: what is kept belongs to the rule being replaced.
    const YearSpan span = other.Read();
    while (!Put(span)) {
    }
    return *this;
}

// A sequence lock without fences, so that the thread checker can follow it: the values
// are read with acquire and written with release, which orders them against the count as
// the fences did (on x86 both are plain moves).
TimeZoneRule::YearSpan TimeZoneRule::YearCache::Read() const {
    YearSpan span;
    const uint32_t before = sequence_.load(std::memory_order_acquire);
    if (before & 1u) return YearSpan{};
    span.first = first_.load(std::memory_order_acquire);
    span.end = end_.load(std::memory_order_acquire);
    span.start = start_.load(std::memory_order_acquire);
    span.stop = stop_.load(std::memory_order_acquire);
    if (sequence_.load(std::memory_order_relaxed) != before) return YearSpan{};
    return span;
}

bool TimeZoneRule::YearCache::Get(int64_t utcSeconds, YearSpan& out) const {
    out = Read();
    return utcSeconds >= out.first && utcSeconds < out.end;
}

bool TimeZoneRule::YearCache::Put(const YearSpan& span) const {
    uint32_t current = sequence_.load(std::memory_order_relaxed);
    if ((current & 1u) ||
        !sequence_.compare_exchange_strong(current, current + 1, std::memory_order_acquire, std::memory_order_relaxed)) {
        return false;
    }
    // A reader that sees any of these values sees the odd count after them.
    first_.store(span.first, std::memory_order_release);
    end_.store(span.end, std::memory_order_release);
    start_.store(span.start, std::memory_order_release);
    stop_.store(span.stop, std::memory_order_release);
    sequence_.store(current + 2, std::memory_order_release);
    return true;
}

TimeZoneRule::YearSpan TimeZoneRule::SpanOfYear(int64_t year) const {
    YearSpan span;
    span.first = DaysFromCivil(year, 1, 1) * 86400;
    span.end = DaysFromCivil(year + 1, 1, 1) * 86400;
    span.start = ChangeUtc(start_, year, stdOffset_);
    span.stop = ChangeUtc(end_, year, dstOffset_);
    return span;
}

bool TimeZoneRule::IsDaylightAt(int64_t utcSeconds) const {
    if (!valid_ || !hasDaylight_) return false;
    // The year of the UTC moment decides which pair of changes applies.
    YearSpan span;
    if (!years_.Get(utcSeconds, span)) {
        const int64_t year = CivilFromDays(FloorDiv(utcSeconds, 86400)).year;
        if (year > -kMaxCachedYear && year < kMaxCachedYear) {
            span = SpanOfYear(year);
            static_cast<void>(years_.Put(span));  // another thread writing: leave the cache to it
        } else {
            span.start = ChangeUtc(start_, year, stdOffset_);
            span.stop = ChangeUtc(end_, year, dstOffset_);
        }
    }
    if (span.start < span.stop) return utcSeconds >= span.start && utcSeconds < span.stop;
    // Southern hemisphere: daylight time spans the turn of the year.
    return utcSeconds < span.stop || utcSeconds >= span.start;
}

int32_t TimeZoneRule::UtcOffsetAt(int64_t utcSeconds) const {
    if (!valid_) return 0;
    return IsDaylightAt(utcSeconds) ? dstOffset_ : stdOffset_;
}

int64_t TimeZoneRule::LocalToUtc(int64_t localSeconds) const {
    if (!valid_) return localSeconds;
    // Try the daylight reading first, then standard time; the first consistent one wins.
    if (hasDaylight_) {
        const int64_t asDaylight = localSeconds - dstOffset_;
        if (IsDaylightAt(asDaylight)) return asDaylight;
    }
    // Standard time, also for a time skipped by the spring change (the offset before it).
    return localSeconds - stdOffset_;
}

}  // namespace platform
