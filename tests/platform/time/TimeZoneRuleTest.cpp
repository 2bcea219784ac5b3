/*
 * Checks the parser for POSIX-style time zone strings and the offsets it yields, with times given
 * as seconds since 1970 and built from DaysFromCivil. Fixed examples cover accepted and refused
 * text and the exact change moments. Further tests compare a reused, copied or shared rule with
 * freshly parsed ones, and finally the rule with the C library's own reading of the same string.
 */
#include "platform/time/TimeZoneRule.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/text/TextConvert.h"
#include "platform/time/CivilTime.h"

namespace platform {
namespace {

TEST(TimeZoneRule, ParsesTheForms) {
    // The sign in the text is the reverse of the result: text counts hours west of Greenwich,
    // UtcOffsetAt gives seconds east. IST-5:30 yields 5 * 3600 + 30 * 60 = 19800, and ABC+3:30:15
    // yields -12615. Daylight time without an offset of its own is one hour ahead of standard;
    // XXX-2YYY-4 names its own and gets two. Change hours may be negative or 24, reaching into a
    // neighbouring day.
    struct Case {
        const wchar_t* text;
        const wchar_t* stdName;
        const wchar_t* dstName;
        // Named after the northern seasons. In the AEST row January lies in daylight time, so this
        // value, 39600, is the larger of the two.
        int32_t winterOffset;  // 2024-01-15 12:00 UTC
        int32_t summerOffset;  // 2024-07-15 12:00 UTC
    } const cases[] = {
        {L"CET-1CEST,M3.5.0,M10.5.0/3", L"CET", L"CEST", 3600, 7200},
        {L"EST5EDT,M3.2.0,M11.1.0", L"EST", L"EDT", -18000, -14400},
        {L"IST-5:30", L"IST", L"", 19800, 19800},
        {L"<+0545>-5:45", L"+0545", L"", 20700, 20700},
        {L"AEST-10AEDT,M10.1.0,M4.1.0/3", L"AEST", L"AEDT", 39600, 36000},
        {L"UTC0", L"UTC", L"", 0, 0},
        {L"ABC+3:30:15", L"ABC", L"", -12615, -12615},
        {L"XXX-2YYY-4,M3.5.0/-1,M10.5.0/24", L"XXX", L"YYY", 7200, 14400},
        {L"<-03>3<-02>,M3.5.0/-2,M10.5.0/-1", L"-03", L"-02", -10800, -7200},
    };
    const int64_t winter = DaysFromCivil(2024, 1, 15) * 86400 + 43200;
    const int64_t summer = DaysFromCivil(2024, 7, 15) * 86400 + 43200;
    for (const auto& c : cases) {
        TimeZoneRule rule;
        ASSERT_TRUE(rule.Parse(c.text)) << WideToUtf8(c.text);
        EXPECT_EQ(rule.StandardName(), c.stdName);
        EXPECT_EQ(rule.DaylightName(), c.dstName);
        EXPECT_EQ(rule.UtcOffsetAt(winter), c.winterOffset) << WideToUtf8(c.text);
        EXPECT_EQ(rule.UtcOffsetAt(summer), c.summerOffset) << WideToUtf8(c.text);
    }
}

TEST(TimeZoneRule, RefusesBadText) {
    // Covers missing parts, numbers just past their limits, trailing characters, names that are
    // too short and the J day form. The last entry has 129 characters; the same text with 128 is
    // accepted at the end of this test.
    const std::wstring bad[] = {
        L"", L"CET", L"CET-1CEST", L"CET-1CEST,M3.5.0", L"CET-1CEST,M13.5.0,M10.5.0/3",
        L"CET-1CEST,M3.6.0,M10.5.0", L"CET-1CEST,M3.0.0,M10.5.0", L"CET-1CEST,M3.5.7,M10.5.0",
        L"CET-1CEST,M0.5.0,M10.5.0", L"CET-1CEST,M3.5.0,M10.5.0/25", L"CET-1CEST,J60,J300",
        L"CET-1CEST,M3.5.0,M10.5.0,", L"X-25", L"XX-1", L"CET-25", L"CET-24:01", L"CET-1:60",
        L"CET-1:30:60", L"CET+", L"CET-1 ", L"<CET-1", L"<ab>-1", L"CET-123", L"CET-1CE",
        std::wstring(10000, L'A'), L"<" + std::wstring(126, L'X') + L">0",
    };
    for (const auto& text : bad) {
        TimeZoneRule rule;
        // Cut to 40 characters so that a failure on the 10000-character entry stays readable.
        EXPECT_FALSE(rule.Parse(text)) << WideToUtf8(text.substr(0, 40));
        EXPECT_FALSE(rule.IsValid());
        EXPECT_EQ(rule.UtcOffsetAt(0), 0);
    }
    TimeZoneRule kept;
    ASSERT_TRUE(kept.Parse(L"IST-5:30"));
    // A failed Parse on a rule that already holds a zone keeps the old one.
    EXPECT_FALSE(kept.Parse(L"CET"));
    EXPECT_EQ(kept.Text(), L"IST-5:30");
    TimeZoneRule longest;
    EXPECT_TRUE(longest.Parse(L"<" + std::wstring(125, L'X') + L">0"));
}

TEST(TimeZoneRule, ChangeInstants) {
    TimeZoneRule cet;
    ASSERT_TRUE(cet.Parse(L"CET-1CEST,M3.5.0,M10.5.0/3"));
    // The change comes at 02:00 standard time, one hour ahead of UTC. In autumn it comes at 03:00
    // daylight time, two hours ahead, so both fall at 01:00 UTC.
    const int64_t spring = DaysFromCivil(2024, 3, 31) * 86400 + 3600;  // 01:00 UTC
    const int64_t autumn = DaysFromCivil(2024, 10, 27) * 86400 + 3600;
    EXPECT_EQ(cet.UtcOffsetAt(spring - 1), 3600);
    EXPECT_EQ(cet.UtcOffsetAt(spring), 7200);
    EXPECT_EQ(cet.UtcOffsetAt(autumn - 1), 7200);
    EXPECT_EQ(cet.UtcOffsetAt(autumn), 3600);
    // Local to UTC: the repeated hour is read as daylight time, the skipped one as standard.
    const int64_t repeatedLocal = DaysFromCivil(2024, 10, 27) * 86400 + 2 * 3600 + 1800;
    // 02:30 occurs twice that night, at 00:30 and 01:30 UTC. Subtracting 7200 picks the first.
    EXPECT_EQ(cet.LocalToUtc(repeatedLocal), repeatedLocal - 7200);
    const int64_t skippedLocal = DaysFromCivil(2024, 3, 31) * 86400 + 2 * 3600 + 1800;
    // 02:30 never shows on a clock that day; read as standard time it becomes 01:30 UTC.
    EXPECT_EQ(cet.LocalToUtc(skippedLocal), skippedLocal - 3600);
}

// The rule keeps the change moments of the year last asked about: jumping between years,
// copying and parsing anew must answer as a rule that has seen nothing.
TEST(TimeZoneRule, KeptYearNeverLeaksIntoOtherAnswers) {
    const wchar_t* const texts[] = {L"CET-1CEST,M3.5.0,M10.5.0/3", L"AEST-10AEDT,M10.1.0,M4.1.0/3"};
    std::vector<int64_t> moments;
    // 2024 and 2025 each return after other years, so a kept year is left and asked for again. The
    // moment first - 1 also steps back into the previous year.
    for (const int64_t year : {2024, 2025, 2024, 1900, -2000000, 2000000, 2025}) {
        const int64_t first = DaysFromCivil(year, 1, 1) * 86400;
        for (const int64_t t : {first - 1, first, first + 100 * 86400, first + 200 * 86400, first + 300 * 86400}) {
            moments.push_back(t);
        }
    }
    // Parses a new rule for each question, so no kept year can influence the reference answer.
    auto fresh = [](const wchar_t* text, int64_t t) {
        TimeZoneRule rule;
        EXPECT_TRUE(rule.Parse(text));
        return rule.UtcOffsetAt(t);
    };
    TimeZoneRule rule;
    for (const wchar_t* text : texts) {
        ASSERT_TRUE(rule.Parse(text));  // the second parse replaces a rule with a kept year
        for (const int64_t t : moments) {
            EXPECT_EQ(rule.UtcOffsetAt(t), fresh(text, t)) << WideToUtf8(text) << " at " << t;
            // Copied after the rule has answered for t, so the copy is taken from a rule that
            // already keeps a year.
            const TimeZoneRule copy = rule;
            EXPECT_EQ(copy.UtcOffsetAt(t), fresh(text, t)) << WideToUtf8(text) << " at " << t;
        }
    }

    // Threads asking about different years share one rule.
    ASSERT_TRUE(rule.Parse(texts[0]));
    const int64_t firstOf2024 = DaysFromCivil(2024, 1, 1) * 86400;
    std::vector<int32_t> expected;
    // The step of 7919 * 600 seconds is about 55 days, so 400 steps spread over some 60 years and
    // neighbouring questions often cross a year boundary.
    for (int i = 0; i < 400; ++i) expected.push_back(fresh(texts[0], firstOf2024 + int64_t{i} * 7919 * 600));
    std::vector<int> wrong(4, 0);
    std::vector<std::thread> threads;
    for (int n = 0; n < 4; ++n) {
        threads.emplace_back([&, n] {
            for (int round = 0; round < 20; ++round) {
                // Strides of 1 to 4 make the threads move through the years at different speeds.
                for (int i = n; i < 400; i += 1 + n) {
                    if (rule.UtcOffsetAt(firstOf2024 + int64_t{i} * 7919 * 600) != expected[static_cast<size_t>(i)]) {
                        // Each thread writes just its own element, and the vector is read after
                        // the joins, so no lock is needed.
                        ++wrong[static_cast<size_t>(n)];
                    }
                }
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(wrong, std::vector<int>(4, 0));
}

// Sets TZ for the C library for one scope.
class ScopedHostZone {
public:
    explicit ScopedHostZone(const std::string& zone) {
        // Copied into a string because setenv may invalidate the pointer that getenv returned.
        if (const char* old = getenv("TZ")) previous_ = old;
        setenv("TZ", zone.c_str(), 1);
        tzset();
    }
    ~ScopedHostZone() {
        if (previous_) {
            setenv("TZ", previous_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    // Empty when TZ was not set at all, which the destructor restores by unsetting it; a TZ set to
    // empty text is a different state.
    std::optional<std::string> previous_;
};

TEST(TimeZoneRule, EveryHourOf2024MatchesTheCLibrary) {
    const char* zones[] = {
        "CET-1CEST,M3.5.0,M10.5.0/3", "EST5EDT,M3.2.0,M11.1.0", "IST-5:30", "<+0545>-5:45",
        "AEST-10AEDT,M10.1.0,M4.1.0/3", "<-03>3<-02>,M3.5.0/-2,M10.5.0/-1", "NZST-12NZDT,M9.5.0,M4.1.0/3",
    };
    // One day of margin on both sides, so local dates of 2024 are covered whichever way the zone
    // is shifted.
    const int64_t start = DaysFromCivil(2024, 1, 1) * 86400 - 86400;
    const int64_t end = DaysFromCivil(2025, 1, 1) * 86400 + 86400;
    for (const char* zone : zones) {
        TimeZoneRule rule;
        ASSERT_TRUE(rule.Parse(Utf8ToWide(zone))) << zone;
        ScopedHostZone host(zone);
        int mismatches = 0;
        // Half-hour steps hit each change moment of these zones. The loop gives up on a zone after
        // three mismatches to keep the output short.
        for (int64_t t = start; t < end && mismatches < 3; t += 1800) {
            const time_t hostTime = static_cast<time_t>(t);
            struct tm tm {};
            localtime_r(&hostTime, &tm);
            // A negative tm_isdst means the library does not know, and is treated as not daylight.
            if (rule.UtcOffsetAt(t) != tm.tm_gmtoff || rule.IsDaylightAt(t) != (tm.tm_isdst > 0)) {
                ++mismatches;
                ADD_FAILURE() << zone << " at " << t << ": " << rule.UtcOffsetAt(t) << " vs " << tm.tm_gmtoff;
            }
        }
    }
}

}  // namespace
}  // namespace platform
