/*
 * Plays scripted stations to one receiver from a worker thread. Setters, commands and Send calls
 * change state under one mutex and set wake_ where the thread has to react. The thread takes
 * entries from pending_, or a station's group once it is due, and calls the receiver with the
 * mutex released, so callbacks may call back in. Open queues the first tuning before it starts the
 * thread; Close drops what is left and waits for the thread to end. The tuned station is kept as
 * an index into stations_, which only grows at its end.
 */
#include "platform/tuner/TunerSimulator.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "platform/time/Clock.h"

namespace platform {

std::shared_ptr<TunerSimulator> TunerSimulator::Install() {
    auto simulator = std::make_shared<TunerSimulator>();
    InstallTmcTunerLibrary(simulator);
    return simulator;
}

void TunerSimulator::Uninstall() { InstallTmcTunerLibrary(nullptr); }

TunerSimulator::TunerSimulator() : wake_(false, false) {}

TunerSimulator::~TunerSimulator() { Close(); }

void TunerSimulator::AddStation(TunerStation station) {
    std::lock_guard lock(mutex_);
    stations_.push_back(std::move(station));
}

void TunerSimulator::SetGroupIntervalMs(uint32_t ms) {
    {
        std::lock_guard lock(mutex_);
        groupIntervalMs_ = ms;
        // The next group is timed from now, not from the old due time. An interval of 0 stops the
        // groups, while queued events still go out.
        nextGroupAt_ = MonotonicMs() + ms;
    }
    // Without this a thread asleep on the old wait would not notice the new interval until that
    // wait ended.
    wake_.Set();
}

void TunerSimulator::SetReady(bool ready) {
    std::lock_guard lock(mutex_);
    ready_ = ready;
}

void TunerSimulator::SetOpenFails(bool fails) {
    std::lock_guard lock(mutex_);
    openFails_ = fails;
}

void TunerSimulator::SetCommandFails(bool fails) {
    std::lock_guard lock(mutex_);
    commandFails_ = fails;
}

void TunerSimulator::SetStatus(int32_t status) {
    std::lock_guard lock(mutex_);
    status_ = status;
}

void TunerSimulator::SetRdsHealth(int32_t health) {
    std::lock_guard lock(mutex_);
    health_ = health;
}

void TunerSimulator::SendStation(int32_t frequency, int32_t piCode, const std::wstring& name) {
    // The closure copies its arguments, so the name still exists when the thread runs it after the
    // caller has returned.
    Queue([=](TmcTunerEvents& e) { e.OnStation(frequency, piCode, name.c_str()); });
}

void TunerSimulator::SendAlternativeFrequencies(const std::vector<int32_t>& frequencies) {
    Queue([=](TmcTunerEvents& e) { e.OnAlternativeFrequencies(frequencies.data(), frequencies.size()); });
}

void TunerSimulator::SendText(const std::wstring& text) {
    Queue([=](TmcTunerEvents& e) { e.OnText(text.c_str()); });
}

void TunerSimulator::SendFrequency(int32_t frequency) {
    Queue([=](TmcTunerEvents& e) { e.OnFrequency(frequency); });
}

void TunerSimulator::SendReceptionFlag(uint8_t flag) {
    Queue([=](TmcTunerEvents& e) { e.OnReceptionFlag(flag); });
}

void TunerSimulator::SendGroup(const TunerGroup& group) {
    Queue([=](TmcTunerEvents& e) { e.OnRawGroup(group.a, group.b, group.c, group.d); });
}

std::vector<TunerCommand> TunerSimulator::Commands() const {
    std::lock_guard lock(mutex_);
    return commands_;
}

bool TunerSimulator::IsOpen() const {
    std::lock_guard lock(mutex_);
    return open_;
}

// Counts the groups played from a station's list, not those from SendGroup, and carries on across
// tunings and reopening.
uint64_t TunerSimulator::GroupsPlayed() const {
    std::lock_guard lock(mutex_);
    return groupsPlayed_;
}

// False only when the time runs out; a closed tuner counts as delivered. Called from a callback it
// would wait for that same callback until the timeout.
bool TunerSimulator::WaitUntilDelivered(uint32_t realTimeoutMs) const {
    std::unique_lock lock(mutex_);
    return delivered_.wait_for(lock, std::chrono::milliseconds(realTimeoutMs),
                               [this] { return (pending_.empty() && !delivering_) || !open_; });
}

bool TunerSimulator::Open(TmcTunerEvents* events) {
    {
        std::lock_guard lock(mutex_);
        if (open_ || openFails_ || events == nullptr) return false;
        open_ = true;
        stop_ = false;
        events_ = events;
        // Events sent while the tuner was closed are dropped here.
        pending_.clear();
        if (!stations_.empty()) {
            TuneToStation(0);
        } else {
            TuneToFrequency(0);
        }
    }
    thread_ = CreateThread(&TunerSimulator::ThreadMain, this);
    if (!thread_) {
        std::lock_guard lock(mutex_);
        open_ = false;
        events_ = nullptr;
        return false;
    }
    return true;
}

void TunerSimulator::Close() {
    std::unique_ptr<ThreadObject> thread;
    uint32_t threadId = 0;
    {
        std::lock_guard lock(mutex_);
        if (!open_) return;
        threadId = threadId_;
        open_ = false;
        stop_ = true;
        events_ = nullptr;
        pending_.clear();
        // Moved out because the wait below must run without the lock: the thread needs the mutex
        // to see stop_ and end.
        thread = std::move(thread_);
    }
    delivered_.notify_all();
    wake_.Set();
    // Closed from one of our own callbacks: the thread ends by itself after it returns.
    if (thread && GetCurrentThreadId() != threadId) (void)WaitForSingleObject(thread.get(), kInfinite);
}

bool TunerSimulator::Command(int32_t command, int32_t value) {
    {
        std::lock_guard lock(mutex_);
        // Recorded before the checks, so refused commands and those given while closed also appear
        // in Commands.
        commands_.push_back({command, value});
        if (!open_ || commandFails_) return false;
        if (command == kCommandTune) {
            const auto it = std::find_if(stations_.begin(), stations_.end(),
                                         [&](const TunerStation& s) { return s.frequency == value; });
            if (it != stations_.end()) {
                TuneToStation(static_cast<size_t>(it - stations_.begin()));
            } else {
                TuneToFrequency(value);
            }
        } else if (command >= 1 && command <= 9) {
            if (stations_.empty()) {
                TuneToFrequency(frequency_);
            } else {
                // Commands 1 to 9 all do the same and ignore the value: one station on, wrapping
                // at the end. With three stations, index 2 leads to (2 + 1) % 3 = 0.
                TuneToStation(current_ == kNoStation ? 0 : (current_ + 1) % stations_.size());
            }
        } else {
            return false;
        }
    }
    wake_.Set();
    return true;
}

int32_t TunerSimulator::CurrentFrequency() {
    std::lock_guard lock(mutex_);
    return frequency_;
}

int32_t TunerSimulator::Status() {
    std::lock_guard lock(mutex_);
    return open_ ? status_ : 0;
}

int32_t TunerSimulator::RdsHealth() {
    std::lock_guard lock(mutex_);
    return open_ ? health_ : -1;
}

bool TunerSimulator::IsReady() {
    std::lock_guard lock(mutex_);
    return open_ && ready_;
}

uint32_t TunerSimulator::ThreadMain(void* self) {
    auto* simulator = static_cast<TunerSimulator*>(self);
    {
        std::lock_guard lock(simulator->mutex_);
        simulator->threadId_ = GetCurrentThreadId();
    }
    simulator->Play();
    return 0;
}

// The outer loop sleeps, the inner one delivers until nothing is due. The state is read afresh
// after waking, so a wake-up without cause does no harm. No further entry is taken once stop_ is
// set.
void TunerSimulator::Play() {
    for (;;) {
        uint32_t wait = 0;
        {
            std::lock_guard lock(mutex_);
            if (stop_) return;
            wait = pending_.empty() ? NextWaitLocked() : 0;
        }
        if (wait != 0) (void)WaitForSingleObject(&wake_, wait);
        for (;;) {
            Delivery delivery;
            TmcTunerEvents* events = nullptr;
            {
                std::lock_guard lock(mutex_);
                if (stop_) return;
                // Queued events go before a due group, so a station's tuning events reach the
                // receiver ahead of its first group.
                if (!pending_.empty()) {
                    delivery = std::move(pending_.front());
                    pending_.pop_front();
                } else if (NextWaitLocked() == 0) {
                    // A wait of 0 implies a tuned station with groups, so the index and the modulo
                    // are valid. The position counts on past the end: with three groups, position
                    // 4 plays group 4 % 3 = 1.
                    const TunerGroup group = stations_[current_].groups[groupPosition_++ % stations_[current_].groups.size()];
                    // Advanced from the due time, not from now, so delays do not lower the rate.
                    // At 100 ms, a thread that is 250 ms late plays three groups in a row (due at
                    // 0, 100 and 200) and then waits for 300.
                    nextGroupAt_ += groupIntervalMs_;
                    ++groupsPlayed_;
                    delivery = [group](TmcTunerEvents& e) { e.OnRawGroup(group.a, group.b, group.c, group.d); };
                } else {
                    delivering_ = false;
                    delivered_.notify_all();
                    break;
                }
                // Set under the same lock that took the entry; otherwise WaitUntilDelivered could
                // see an empty queue before the callback has run.
                delivering_ = true;
                events = events_;
            }
            if (events != nullptr) delivery(*events);
        }
    }
}

// Restarts the station's groups, the first one a full interval from now. Events still queued from
// an earlier tuning stay and are delivered first.
void TunerSimulator::TuneToStation(size_t index) {
    const TunerStation& station = stations_[index];
    current_ = index;
    frequency_ = station.frequency;
    status_ = station.status;
    health_ = station.rdsHealth;
    groupPosition_ = 0;
    nextGroupAt_ = MonotonicMs() + groupIntervalMs_;
    // Copies, not references into the list: AddStation may move the stations before the thread
    // runs these deliveries.
    const int32_t frequency = station.frequency;
    const int32_t pi = station.piCode;
    const std::wstring name = station.name;
    pending_.push_back([=](TmcTunerEvents& e) { e.OnFrequency(frequency); });
    pending_.push_back([=](TmcTunerEvents& e) { e.OnStation(frequency, pi, name.c_str()); });
    if (!station.alternativeFrequencies.empty()) {
        const std::vector<int32_t> list = station.alternativeFrequencies;
        pending_.push_back([=](TmcTunerEvents& e) { e.OnAlternativeFrequencies(list.data(), list.size()); });
    }
}

void TunerSimulator::TuneToFrequency(int32_t frequency) {
    current_ = kNoStation;
    frequency_ = frequency;
    status_ = kStatusNoReception;
    health_ = -1;
    pending_.push_back([=](TmcTunerEvents& e) { e.OnFrequency(frequency); });
}

// Takes the mutex itself, and that mutex is not recursive, so code already holding it must push to
// pending_ directly, as the tuning methods do.
void TunerSimulator::Queue(Delivery delivery) {
    {
        std::lock_guard lock(mutex_);
        pending_.push_back(std::move(delivery));
    }
    wake_.Set();
}

// Milliseconds until the next group, 0 when it is due, kInfinite when none will come: no station,
// interval 0, no groups, or a play-once list at its end.
uint32_t TunerSimulator::NextWaitLocked() const {
    if (current_ == kNoStation || groupIntervalMs_ == 0) return kInfinite;
    const TunerStation& station = stations_[current_];
    if (station.groups.empty() || (!station.loop && groupPosition_ >= station.groups.size())) return kInfinite;
    const uint64_t now = MonotonicMs();
    if (now >= nextGroupAt_) return 0;
    // Capped below kInfinite so that a very long wait is not taken for an endless one.
    return static_cast<uint32_t>(std::min<uint64_t>(nextGroupAt_ - now, kInfinite - 1));
}

}  // namespace platform
