#include "foundation/time/TimeConversions.h"

#include "platform/time/Clock.h"

namespace {
constexpr uint64_t kFileTicksPerSecond = 10000000;
constexpr uint64_t kUnixEpochFileTime = 116444736000000000ull;  // 1970-01-01 00:00
}  // namespace

int64_t GetCurrentUnixTime(uint32_t* low) {
    uint64_t fileTime = 0;
    if (!platform::SystemTimeToFileTime(platform::GetLocalTime(), fileTime)) fileTime = kUnixEpochFileTime;
    const int64_t seconds = (static_cast<int64_t>(fileTime) - static_cast<int64_t>(kUnixEpochFileTime)) /
                            static_cast<int64_t>(kFileTicksPerSecond);
    if (low != nullptr) *low = static_cast<uint32_t>(seconds);
    return seconds;
}

std::optional<CalendarTime> SecondsToCalendar(const uint32_t* seconds) {
    if (seconds == nullptr) return std::nullopt;
    platform::SystemTime st;
    if (!platform::FileTimeToSystemTime(*seconds * kFileTicksPerSecond, st)) return std::nullopt;
    CalendarTime t;
    t.second = st.second;
    t.minute = st.minute;
    t.hour = st.hour;
    t.day = st.day;
    t.month = st.month;
    t.year = st.year;
    t.dayOfWeek = st.dayOfWeek;
    return t;
}

double AbsDifference(uint32_t a, uint32_t b) { return a > b ? static_cast<double>(a - b) : static_cast<double>(b - a); }
