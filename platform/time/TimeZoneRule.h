#pragma once
// A time zone described by a rule text, with no host zone data:
//   std offset [dst [offset] ,Mm.w.d[/time],Mm.w.d[/time]]
// Names are three or more letters or "<...>" quoted; offsets are [+-]hh[:mm[:ss]], west of
// Greenwich positive ("CET-1CEST,M3.5.0,M10.5.0/3", "<+0545>-5:45"). The daylight offset
// defaults to one hour ahead of standard time, a change time to 02:00.
#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class TimeZoneRule {
public:
    static constexpr size_t kMaxLength = 128;
    static constexpr int32_t kMaxOffsetSeconds = 24 * 3600;

    // A rule change: day `weekday` (0 = Sunday) of week `week` (1-4, 5 = last) of `month`
    // (1-12), at `seconds` of local time on that day.
    struct Change {
        int month = 0;
        int week = 0;
        int weekday = 0;
        int32_t seconds = 0;
    };

    TimeZoneRule() = default;  // invalid

    // False, with the rule left as it was, for a text that does not parse or is longer
    // than kMaxLength.
    [[nodiscard]] bool Parse(std::wstring_view text);

    bool IsValid() const { return valid_; }
    bool HasDaylight() const { return hasDaylight_; }
    const std::wstring& Text() const { return text_; }
    const std::wstring& StandardName() const { return stdName_; }
    const std::wstring& DaylightName() const { return dstName_; }

    // Seconds to add to UTC for local time at the given UTC moment (east positive);
    // 0 for an invalid rule.
    int32_t UtcOffsetAt(int64_t utcSeconds) const;
    bool IsDaylightAt(int64_t utcSeconds) const;
    // UTC of a local wall-clock time. A time skipped at the spring change is read with
    // the offset before it; a repeated one as its first (daylight) occurrence.
    int64_t LocalToUtc(int64_t localSeconds) const;

private:
    // The UTC span of one year and the moments of its two changes.
    struct YearSpan {
        int64_t first = 1;  // empty until filled
        int64_t end = 0;
        int64_t start = 0;
        int64_t stop = 0;
    };

    // The span of the year last asked about, shared by the threads reading the rule: the
    // clock line asks about the same year again and again. A sequence count guards the
    // values (odd while one thread writes them; a reader that sees it move works the year
    // out itself). A copy keeps what the original kept, as it copies the rule with it.
    class YearCache {
    public:
        YearCache() = default;
        YearCache(const YearCache& other) { static_cast<void>(Put(other.Read())); }  // no other writer yet
        YearCache& operator=(const YearCache& other);
        // False when the moment is not in the kept year.
        bool Get(int64_t utcSeconds, YearSpan& out) const;
        // False, nothing written, while another thread writes.
        [[nodiscard]] bool Put(const YearSpan& span) const;
    private:
        // The kept span; empty while it is being written.
        YearSpan Read() const;

        mutable std::atomic<uint32_t> sequence_{0};
        mutable std::atomic<int64_t> first_{1};
        mutable std::atomic<int64_t> end_{0};
        mutable std::atomic<int64_t> start_{0};
        mutable std::atomic<int64_t> stop_{0};
    };

    // UTC second at which `change` happens in `year`, given the offset in force before it.
    static int64_t ChangeUtc(const Change& change, int64_t year, int32_t offsetBefore);
    YearSpan SpanOfYear(int64_t year) const;

    bool valid_ = false;
    bool hasDaylight_ = false;
    std::wstring text_;
    std::wstring stdName_;
    std::wstring dstName_;
    int32_t stdOffset_ = 0;  // east positive
    int32_t dstOffset_ = 0;
    Change start_;
    Change end_;
    YearCache years_;
};

}  // namespace platform
