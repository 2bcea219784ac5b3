#pragma once
// Linux stand-in for the TMC tuner library: a list of stations, each with its frequency,
// PI code, name, alternative frequencies, RDS health, status and a list of RDS groups that
// is played (in a loop, or once) at a set rate on the platform clock while the station is tuned.
// Searches move to the next station of the list. Every command is recorded. Events reach
// the receiver on the simulator's own thread, as the device library's do.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <condition_variable>
#include <string>
#include <vector>

#include "platform/threads/Sync.h"
#include "platform/threads/Thread.h"
#include "platform/tuner/TmcTunerLibrary.h"

namespace platform {

struct TunerGroup {
    uint16_t a = 0, b = 0, c = 0, d = 0;
};

struct TunerStation {
    int32_t frequency = 0;  // units of 100 kHz
    int32_t piCode = 0;
    std::wstring name;
    std::vector<int32_t> alternativeFrequencies;
    int32_t rdsHealth = 10;
    int32_t status = TmcTunerLibrary::kStatusReceiving;
    std::vector<TunerGroup> groups;
    bool loop = true;  // false: the groups are played once per tuning
};

struct TunerCommand {
    int32_t command = 0;
    int32_t value = 0;
    bool operator==(const TunerCommand&) const = default;
};

class TunerSimulator : public TmcTunerLibrary {
public:
    static constexpr uint32_t kDefaultGroupIntervalMs = 100;

    // Makes a simulator and installs it as the tuner library.
    static std::shared_ptr<TunerSimulator> Install();
    static void Uninstall();

    TunerSimulator();
    ~TunerSimulator() override;  // closes

    // Script. Open tunes to the first station of the list.
    void AddStation(TunerStation station);
    void SetGroupIntervalMs(uint32_t ms);
    void SetReady(bool ready);
    void SetOpenFails(bool fails);
    void SetCommandFails(bool fails);
    // What Status and RdsHealth report until the next tuning.
    void SetStatus(int32_t status);
    void SetRdsHealth(int32_t health);
    // Events sent on the simulator's thread, in the order given.
    void SendStation(int32_t frequency, int32_t piCode, const std::wstring& name);
    void SendAlternativeFrequencies(const std::vector<int32_t>& frequencies);
    void SendText(const std::wstring& text);
    void SendFrequency(int32_t frequency);
    void SendReceptionFlag(uint8_t flag);
    void SendGroup(const TunerGroup& group);

    // Inspection.
    std::vector<TunerCommand> Commands() const;
    bool IsOpen() const;
    uint64_t GroupsPlayed() const;
    // Blocks (really, bounded) until every event sent or caused so far has been delivered.
    bool WaitUntilDelivered(uint32_t realTimeoutMs = 10000) const;

    bool Open(TmcTunerEvents* events) override;
    void Close() override;
    bool Command(int32_t command, int32_t value) override;
    int32_t CurrentFrequency() override;
    int32_t Status() override;
    int32_t RdsHealth() override;
    bool IsReady() override;

private:
    using Delivery = std::function<void(TmcTunerEvents&)>;
    static constexpr size_t kNoStation = static_cast<size_t>(-1);

    static uint32_t ThreadMain(void* self);
    void Play();
    // Under the mutex.
    void TuneToStation(size_t index);
    void TuneToFrequency(int32_t frequency);
    void Queue(Delivery delivery);
    uint32_t NextWaitLocked() const;

    mutable std::mutex mutex_;
    mutable std::condition_variable delivered_;
    std::vector<TunerStation> stations_;
    uint32_t groupIntervalMs_ = kDefaultGroupIntervalMs;
    bool ready_ = true;
    bool openFails_ = false;
    bool commandFails_ = false;
    bool open_ = false;
    bool stop_ = false;
    TmcTunerEvents* events_ = nullptr;
    std::deque<Delivery> pending_;
    bool delivering_ = false;
    std::vector<TunerCommand> commands_;
    size_t current_ = kNoStation;
    int32_t frequency_ = 0;
    int32_t status_ = kStatusNoReception;
    int32_t health_ = -1;
    size_t groupPosition_ = 0;
    uint64_t nextGroupAt_ = 0;
    uint64_t groupsPlayed_ = 0;
    Event wake_;
    std::unique_ptr<ThreadObject> thread_;
    uint32_t threadId_ = 0;
};

}  // namespace platform
