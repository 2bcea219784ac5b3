/*
 * Checks how clock times and time spans are turned into text, in 24-hour and 12-hour form. Two
 * overloaded helpers run a pattern through the class under test and hand back the text, and the
 * tests compare it with fixed strings. The hour form is a static setting of the time class, so the
 * fixture's destructor puts it back whatever a test did. The helpers require success, so the cut
 * and refused cases call the classes' own method with small buffers.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "libs/hwabstraction/CNavTime.h"
#include "libs/hwabstraction/CNavTimeSpan.h"

namespace {

// The hour flag is process-wide: every test leaves it at 24 hours.
class TimeFormat : public testing::Test {
protected:
    // Runs even after a failed assertion, so a 12-hour setting cannot leak into the next test.
    ~TimeFormat() override { CNavTime::set24Hours(true); }
};

// The 64 characters include the terminator. A result that does not fit fails the test with its
// pattern, but the buffer is still returned.
std::wstring Format(const CNavTime& time, const wchar_t* pattern) {
    wchar_t buffer[64];
    EXPECT_TRUE(time.Format(buffer, 64, pattern)) << pattern;
    return buffer;
}

std::wstring Format(const CNavTimeSpan& span, const wchar_t* pattern) {
    wchar_t buffer[64];
    EXPECT_TRUE(span.Format(buffer, 64, pattern)) << pattern;
    return buffer;
}

// Day, month, minute and second have one digit each, so a missing leading zero would show.
const CNavTime kAfternoon(2024, 7, 1, 14, 5, 9, 0);
const CNavTime kAfterMidnight(2024, 7, 1, 0, 30, 0, 0);

TEST_F(TimeFormat, TwentyFourHours) {
    struct Case {
        const wchar_t* pattern;
        const wchar_t* expected;
    } const cases[] = {
        {L"%H:%M", L"14:05"}, {L"%h:%M", L"14:05"}, {L"%H:%M:%S", L"14:05:09"},
        {L"%d.%m, %H:%M", L"01.07, 14:05"}, {L"%p", L"PM"}, {L"%Q", L"%Q"}, {L"%%", L"%"},
        {L"%", L"%"}, {L"100%% %d", L"100% 01"}, {L"", L""},
    };
    // An unknown code such as %Q stays as written, %% gives one percent sign, and a lone % at the
    // end is kept.
    for (const auto& c : cases) EXPECT_EQ(Format(kAfternoon, c.pattern), c.expected) << c.pattern;
    EXPECT_EQ(Format(kAfterMidnight, L"%H"), L"00");
    EXPECT_EQ(Format(kAfterMidnight, L"%h"), L"0");
    EXPECT_EQ(Format(kAfterMidnight, L"%p"), L"AM");
}

// 14 becomes 2, while hours 0 and 12 both show as 12 and differ only in AM and PM.
TEST_F(TimeFormat, TwelveHours) {
    CNavTime::set24Hours(false);
    EXPECT_EQ(Format(kAfternoon, L"%H:%M"), L"02:05");
    EXPECT_EQ(Format(kAfternoon, L"%h:%M"), L"2:05");
    EXPECT_EQ(Format(kAfternoon, L"%d.%m, %H:%M %p"), L"01.07, 02:05 PM");
    EXPECT_EQ(Format(kAfterMidnight, L"%h %p"), L"12 AM");
    EXPECT_EQ(Format(CNavTime(2024, 7, 1, 12, 0, 0, 0), L"%h %p"), L"12 PM");
}

// The joins order each write before the read that follows. A flag kept per thread would still give
// 14 at the first check.
TEST_F(TimeFormat, FlagHoldsAcrossThreads) {
    std::thread([] { CNavTime::set24Hours(false); }).join();
    EXPECT_EQ(Format(kAfternoon, L"%H"), L"02");
    std::thread([] { CNavTime::set24Hours(true); }).join();
    EXPECT_EQ(Format(kAfternoon, L"%H"), L"14");
}

TEST_F(TimeFormat, BoundedOutput) {
    // Room for five characters and the terminator: "14:05:09" is cut to "14:05" and reported as a
    // failure.
    wchar_t buffer[6];
    EXPECT_FALSE(kAfternoon.Format(buffer, 6, L"%H:%M:%S"));
    EXPECT_STREQ(buffer, L"14:05");
    EXPECT_FALSE(kAfternoon.Format(buffer, 0, L"%H"));
    EXPECT_FALSE(kAfternoon.Format(nullptr, 6, L"%H"));
    EXPECT_FALSE(kAfternoon.Format(buffer, 6, nullptr));
    // The mark proves that a default-constructed time empties the buffer as well as failing.
    buffer[0] = L'x';
    EXPECT_FALSE(CNavTime().Format(buffer, 6, L"%H"));
    EXPECT_STREQ(buffer, L"");
    // A pattern far longer than the buffer is cut, never overrun.
    const std::wstring longPattern(10000, L'%');
    wchar_t small[4];
    EXPECT_FALSE(kAfternoon.Format(small, 4, longPattern.c_str()));
    EXPECT_STREQ(small, L"%%%");
}

// The units split the total: 93600 seconds are 26 hours, so %d gives 1 and %H gives 02. A negative
// span gets one minus sign in front.
TEST_F(TimeFormat, Spans) {
    struct Case {
        int64_t seconds;
        const wchar_t* pattern;
        const wchar_t* expected;
    } const cases[] = {
        {5400, L"%hh%M'", L"1h30'"},   {39600, L"%hh", L"11h"},     {93600, L"%dd%Hh", L"1d02h"},
        {864000, L"%dd", L"10d"},      {5400, L"%H:%M", L"01:30"},  {-5400, L"%H:%M", L"-01:30"},
        {0, L"%d %h %H %M", L"0 0 00 00"}, {59, L"%M%%%Q", L"00%%Q"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Format(CNavTimeSpan::FromSeconds(c.seconds), c.pattern), c.expected) << c.seconds << " " << c.pattern;
    }
    wchar_t buffer[3];
    EXPECT_FALSE(CNavTimeSpan(93600u).Format(buffer, 3, L"%dd%Hh"));
    EXPECT_STREQ(buffer, L"1d");
    // The magnitude of INT64_MIN does not fit in int64_t, so plain negation would overflow.
    // Divided by 86400 it gives 106751991167300 whole days, and the rest is dropped.
    EXPECT_EQ(Format(CNavTimeSpan::FromSeconds(INT64_MIN), L"%d"), L"-106751991167300");
}

}  // namespace
