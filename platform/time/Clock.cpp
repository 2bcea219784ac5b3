/*
 * Supplies clock readings, calendar conversions and sleeping, from either the real clock or a
 * stack of virtual clocks. The stack lives in the shared wait state and its mutex guards every
 * access to it, while an atomic flag lets readings avoid that mutex when the stack is empty.
 * Readings ask VirtualNow first and fall back to the system clocks. Installing, advancing or
 * removing a virtual clock notifies the shared condition, so blocked threads can measure their
 * deadlines again.
 */
#include "platform/time/Clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <thread>

#include "platform/time/CivilTime.h"
#include "platform/time/DeviceTime.h"
#include "platform/time/WaitCore.h"

namespace platform {

namespace detail {

WaitState& State() {
    // Never destroyed: detached threads may still wait while the process exits.
    static WaitState* const state = new WaitState();
    return *state;
}

}  // namespace detail

namespace {

using Steady = std::chrono::steady_clock;

// Lets clock readings skip the wait lock while no virtual clock is installed.
std::atomic<bool> g_virtualActive{false};

constexpr uint64_t kFileTimePerDay = 86400000ULL * kFileTimePerMs;
// Must agree with kMsFrom1601To1970; the static_assert in GetLocalTime checks that the two match.
constexpr int64_t kDaysFrom1601To1970 = 134774;
constexpr uint16_t kMinYear = 1601;
// The last full year whose dates all stay below kMaxFileTime, so SystemTimeToFileTime cannot
// overflow for input it accepts.
constexpr uint16_t kMaxYear = 30827;
constexpr uint64_t kMaxFileTime = 0x7FFFFFFFFFFFFFFFULL;
constexpr int64_t kPerformanceFrequency = 1000000;  // microseconds

// Virtual clocks start their calendar at 2026-01-01 00:00:00.
constexpr uint64_t kVirtualEpochFileTime =
    static_cast<uint64_t>(DaysFromCivil(2026, 1, 1) + kDaysFrom1601To1970) * kFileTimePerDay;

uint64_t RealMonotonicMs() {
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Steady::now().time_since_epoch()).count());
}

// Current virtual time, or false when the real clock is active.
bool VirtualNow(uint64_t& now, int64_t* calendarShiftMs = nullptr) {
    // The flag is only a shortcut. The last clock may be removed between this load and taking the
    // lock, hence the second check on s.clocks. Time and calendar shift are then read under one
    // lock, so they belong together. Code already holding the lock uses MonotonicNowLocked
    // instead.
    if (!g_virtualActive.load(std::memory_order_acquire)) return false;
    auto& s = detail::State();
    std::lock_guard lock(s.mutex);
    if (s.clocks.empty()) return false;
    now = detail::VirtualNowLocked(s);
    if (calendarShiftMs) *calendarShiftMs = s.clocks.back().calendarShiftMs;
    return true;
}

SystemTime FromTm(const std::tm& tm, unsigned ms) {
    SystemTime st;
    st.year = static_cast<uint16_t>(tm.tm_year + 1900);
    st.month = static_cast<uint16_t>(tm.tm_mon + 1);
    st.dayOfWeek = static_cast<uint16_t>(tm.tm_wday);
    st.day = static_cast<uint16_t>(tm.tm_mday);
    st.hour = static_cast<uint16_t>(tm.tm_hour);
    st.minute = static_cast<uint16_t>(tm.tm_min);
    st.second = static_cast<uint16_t>(tm.tm_sec);
    st.milliseconds = static_cast<uint16_t>(ms);
    return st;
}

SystemTime RealUtcTime() {
    const auto now = std::chrono::system_clock::now();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    // Seconds and milliseconds come from a single reading; two readings could straddle a second
    // boundary and disagree.
    const std::time_t secs = static_cast<std::time_t>(ms / 1000);
    std::tm tm{};
    gmtime_r(&secs, &tm);
    return FromTm(tm, static_cast<unsigned>(ms % 1000));
}

SystemTime VirtualTime(uint64_t nowMs, int64_t calendarShiftMs) {
    SystemTime st;
    // The sum is signed because SetDate can put the calendar before 2026, making the shift
    // negative. With nowMs 1500 and no shift the result is 2026-01-01 00:00:01.500.
    const int64_t ms = static_cast<int64_t>(nowMs) + calendarShiftMs;
    FileTimeToSystemTime(static_cast<uint64_t>(static_cast<int64_t>(kVirtualEpochFileTime) +
                                               ms * static_cast<int64_t>(kFileTimePerMs)),
                         st);
    return st;
}

}  // namespace

// Takes no lock, so the caller must hold the wait lock. It looks at the stack itself rather than
// the flag.
uint64_t detail::MonotonicNowLocked(const WaitState& s) {
    return s.clocks.empty() ? RealMonotonicMs() : VirtualNowLocked(s);
}

bool detail::VirtualClockInstalled() { return g_virtualActive.load(std::memory_order_acquire); }

uint64_t MonotonicMs() {
    uint64_t now = 0;
    return VirtualNow(now) ? now : RealMonotonicMs();
}

// Keeps the low 32 bits, which wrap after about 49.7 days; unsigned subtraction of two ticks still
// gives the right interval across one wrap.
uint32_t GetTickCount() { return static_cast<uint32_t>(MonotonicMs()); }

int64_t QueryPerformanceCounter() {
    uint64_t now = 0;
    // Virtual time has millisecond resolution, so the counter moves in steps of 1000: 5 ms reads
    // as 5000.
    if (VirtualNow(now)) return static_cast<int64_t>(now) * (kPerformanceFrequency / 1000);
    return std::chrono::duration_cast<std::chrono::microseconds>(Steady::now().time_since_epoch()).count();
}

int64_t QueryPerformanceFrequency() { return kPerformanceFrequency; }

SystemTime GetLocalTime() {
    // The device's local time (its own offset and zone rule), never the host's zone.
    static_assert(kMsFrom1601To1970 == kDaysFrom1601To1970 * 86400000LL);
    SystemTime st;
    FileTimeToSystemTime(static_cast<uint64_t>(DeviceLocalMs() + kMsFrom1601To1970) * kFileTimePerMs, st);
    return st;
}

SystemTime GetSystemTime() {
    uint64_t now = 0;
    int64_t shift = 0;
    return VirtualNow(now, &shift) ? VirtualTime(now, shift) : RealUtcTime();
}

bool SystemTimeToFileTime(const SystemTime& st, uint64_t& fileTime) {
    // dayOfWeek is ignored. DaysInMonth makes the day limit depend on the year, so 29 February
    // passes only in leap years. On refusal fileTime is left untouched.
    if (st.year < kMinYear || st.year > kMaxYear || st.month < 1 || st.month > 12 || st.day < 1 ||
        st.day > DaysInMonth(st.year, st.month) || st.hour > 23 || st.minute > 59 || st.second > 59 ||
        st.milliseconds > 999) {
        return false;
    }
    const int64_t days = DaysFromCivil(st.year, st.month, st.day) + kDaysFrom1601To1970;
    const uint64_t ms = ((static_cast<uint64_t>(st.hour) * 60 + st.minute) * 60 + st.second) * 1000 +
                        st.milliseconds;
    fileTime = static_cast<uint64_t>(days) * kFileTimePerDay + ms * kFileTimePerMs;
    return true;
}

bool FileTimeToSystemTime(uint64_t fileTime, SystemTime& st) {
    if (fileTime > kMaxFileTime) return false;
    const auto days = static_cast<int64_t>(fileTime / kFileTimePerDay);
    // Anything finer than a millisecond is dropped. File time 864000000000 is exactly one day:
    // days is 1 and msOfDay 0, giving 1601-01-02, dayOfWeek 2.
    const uint64_t msOfDay = (fileTime % kFileTimePerDay) / kFileTimePerMs;
    const CivilDate date = CivilFromDays(days - kDaysFrom1601To1970);
    st.year = static_cast<uint16_t>(date.year);
    st.month = static_cast<uint16_t>(date.month);
    st.day = static_cast<uint16_t>(date.day);
    st.dayOfWeek = static_cast<uint16_t>((days + 1) % 7);  // 1601-01-01 was a Monday
    st.hour = static_cast<uint16_t>(msOfDay / 3600000);
    st.minute = static_cast<uint16_t>(msOfDay / 60000 % 60);
    st.second = static_cast<uint16_t>(msOfDay / 1000 % 60);
    st.milliseconds = static_cast<uint16_t>(msOfDay % 1000);
    return true;
}

void Sleep(uint32_t ms) {
    auto& s = detail::State();
    std::unique_lock lock(s.mutex);
    if (ms == 0) {
        if (detail::ActiveClockLocked(s) != 0) return;
        // Yielding with the lock held would keep other threads from the wait state.
        lock.unlock();
        std::this_thread::yield();
        return;
    }
    // The condition never holds, so only the passing of time ends this wait; notifications merely
    // cause another check.
    detail::WaitLocked(lock, ms, [] { return false; });
}

// --- VirtualClock ---

namespace {

// Searches the whole stack, since a clock need not be on top. The pointer is good only while the
// lock is held and s.clocks is unchanged.
detail::VirtualClockEntry* FindEntryLocked(detail::WaitState& s, const VirtualClock* clock) {
    auto it = std::find_if(s.clocks.begin(), s.clocks.end(),
                           [clock](const detail::VirtualClockEntry& e) { return e.clock == clock; });
    return it == s.clocks.end() ? nullptr : &*it;
}

}  // namespace

VirtualClock::VirtualClock() {
    auto& s = detail::State();
    std::lock_guard lock(s.mutex);
    // The newest clock goes on top and becomes the active one; those beneath keep their own time.
    // The flag is stored under the same lock, so changes to it follow the order of changes to the
    // stack.
    s.clocks.push_back({this, s.nextClockSerial++, 0, 0});
    g_virtualActive.store(true, std::memory_order_release);
    s.changed.notify_all();
}

VirtualClock::~VirtualClock() {
    auto& s = detail::State();
    std::lock_guard lock(s.mutex);
    // Must be worked out before the entry is erased, because clocks may be destroyed in any order
    // and only removing the top one changes which is active.
    const bool wasActive = !s.clocks.empty() && s.clocks.back().clock == this;
    if (const auto* entry = FindEntryLocked(s, this)) {
        // The final time is kept under the clock's serial after the entry goes. The list is
        // bounded, and the oldest record makes room for the new one.
        if (s.retired.size() >= detail::WaitState::kRetiredKept) s.retired.erase(s.retired.begin());
        s.retired.push_back({entry->serial, entry->now});
    }
    std::erase_if(s.clocks, [this](const detail::VirtualClockEntry& e) { return e.clock == this; });
    // The uncovered clock becomes active again at its own current time, which removing the other
    // clock did not move.
    if (wasActive && !s.clocks.empty()) s.clocks.back().activatedAt = s.clocks.back().now;
    g_virtualActive.store(!s.clocks.empty(), std::memory_order_release);
    s.changed.notify_all();
}

void VirtualClock::Advance(uint64_t ms) {
    auto& s = detail::State();
    std::lock_guard lock(s.mutex);
    // Moves only this clock's time, even when another one lies above it.
    if (auto* entry = FindEntryLocked(s, this)) entry->now += ms;
    s.changed.notify_all();
}

bool VirtualClock::SetDate(const SystemTime& utc) {
    uint64_t fileTime = 0;
    if (!SystemTimeToFileTime(utc, fileTime)) return false;
    auto& s = detail::State();
    std::lock_guard lock(s.mutex);
    auto* entry = FindEntryLocked(s, this);
    if (!entry) return false;
    const int64_t targetMs = static_cast<int64_t>(fileTime / kFileTimePerMs);
    const int64_t epochMs = static_cast<int64_t>(kVirtualEpochFileTime / kFileTimePerMs);
    // Solves epoch + now + shift = target for the shift, so ticks and deadlines stay as they are
    // and no waiter needs waking. With now at 5000 and a target of 2026-01-02 00:00:00, the shift
    // is 86400000 - 5000 = 86395000.
    entry->calendarShiftMs = targetMs - epochMs - static_cast<int64_t>(entry->now);
    return true;
}

uint64_t VirtualClock::Now() const {
    auto& s = detail::State();
    std::lock_guard lock(s.mutex);
    const auto* entry = FindEntryLocked(s, this);
    return entry ? entry->now : 0;
}

int VirtualClock::Waiters() const {
    auto& s = detail::State();
    std::lock_guard lock(s.mutex);
    // The count belongs to the shared condition, not to this particular clock.
    return s.changed.VirtualWaiters();
}

namespace {

// Blocks (really) until `ready` holds of the clock's waiters or the timeout passes.
template <class Ready>
bool WaitForWaitersWhere(uint32_t realTimeoutMs, Ready ready) {
    auto& s = detail::State();
    std::unique_lock lock(s.mutex);
    // Runs on real time, as a virtual clock would stand still while the test blocks here. The
    // predicate is evaluated under the lock, and its last value is the result, so a condition met
    // right at the timeout still counts.
    return s.waitersChanged.wait_for(lock, std::chrono::milliseconds(realTimeoutMs), [&] { return ready(s.changed); });
}

}  // namespace

// With n of 0 or less this returns true without blocking.
bool VirtualClock::WaitForWaiters(int n, uint32_t realTimeoutMs) const {
    return WaitForWaitersWhere(realTimeoutMs,
                               [n](const detail::ChangeCondition& c) { return c.VirtualWaiters() >= n; });
}

bool VirtualClock::WaitForWaiter(std::thread::id thread, uint32_t realTimeoutMs) const {
    return WaitForWaitersWhere(realTimeoutMs,
                               [thread](const detail::ChangeCondition& c) { return c.IsVirtualWaiter(thread); });
}

}  // namespace platform
