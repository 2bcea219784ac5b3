#pragma once
// Keeps the TMC tuner on a station with usable RDS data. The worker evaluates the tuner's
// status and RDS health once a second: it moves through the station's alternative
// frequencies when reception degrades, searches a new station when none helps or the
// station's service is rejected, and holds a station with a wanted PI code on request. It
// relays the tuner's events to its own lists. No controller lock is held while listeners
// run, so a listener may call back into the controller (Command, RequestSearch).
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/tmc/TmcComponent.h"
#include "engine/tmc/rds/ITmcTuner.h"
#include "engine/tmc/rds/TmcTunerControl.h"
#include "engine/tmc/rds/TunerEventSource.h"
#include "foundation/pointers/IntfPtr.h"
#include "foundation/threads/RecursiveLock.h"
#include "platform/threads/Sync.h"

class TunerController final : public TmcComponent, public TunerEventSource, public TmcTunerControl {
public:
    // Command codes (the mode).
    static constexpr int32_t kModeStay = 0;
    static constexpr int32_t kModeTune = 1;
    static constexpr int32_t kModeSearch = 48;
    static constexpr int32_t kModeHoldPi = 80;
    static constexpr int32_t kModeKeep = 81;

    // Results of an evaluation.
    static constexpr int kResultStay = 0;
    static constexpr int kResultNextAlternative = 1;
    static constexpr int kResultSearch = 2;

    static constexpr uint32_t kEvaluateMs = 1000;
    static constexpr uint32_t kSearchWaitMs = 60000;
    static constexpr uint32_t kRefusedSearchWaitMs = 180000;
    static constexpr uint32_t kNoDataMs = 300000;
    static constexpr size_t kMaxSamples = 300;
    static constexpr size_t kRecentSamples = 30;
    static constexpr size_t kPoorSampleLimit = 90;
    static constexpr int32_t kPoorHealth = 3;
    static constexpr int kStatusOneLimit = 6;
    static constexpr int kMaxRounds = 5;
    // A station report above this frequency (the end of the search range) ends a search
    // even without a PI code.
    static constexpr int32_t kSearchRangeEnd = 1075;

    TunerController();
    // Removes the subscriptions and releases the tuner; Run must have ended.
    ~TunerController() override;

    // Until Stop; sleeps while there is no tuner.
    void Run() override;
    void Stop() override;

    // The tuner's answers, 0 without a tuner.
    int32_t GetHealth();
    int32_t GetStatus();
    bool IsTunerReady() override;

    // False without a tuner.
    [[nodiscard]] bool Command(int32_t mode, bool automatic, int32_t value) override;
    // Replaces the tuner (null: none), moving the five subscriptions to the new one.
    void SetTuner(quor::IntfPtr<ITmcTuner> tuner) override;
    TunerEventSource& TunerEvents() override { return *this; }
    void SetAutomatic(bool automatic);
    // Searches a new station at the next evaluation (ignored while a search is pending).
    void RequestSearch();
    void OnSourceEvent() override { RequestSearch(); }

    // The tuner's events.
    void OnAlternativeFrequencies(const std::vector<int32_t>* frequencies);
    void OnStation(int32_t frequency, int32_t piCode, const wchar_t* name);
    void OnText(const wchar_t* text);
    void OnFrequency(int32_t frequency);
    void OnReceptionFlag(uint8_t flag);

private:
    template <class Arg>
    class TunerDelegate;

    struct Evaluation {
        int result = kResultStay;
        std::optional<TunerQuality> quality;  // to be told once the lock is released
    };

    // Lock held.
    Evaluation Evaluate();
    int PendingResult();
    int NoDataOrKeep();
    // What was learnt about the current station's reception, alternatives included.
    void ForgetReception();
    void Subscribe();
    void Unsubscribe();
    void DelegateDetached(const void* delegate);
    void DelegateAttached(const void* delegate);

    std::mutex delegatesMutex_;  // only around the list below, never held while calling out
    std::vector<const void*> ownedDelegates_;

    RecursiveLock lock_;
    quor::IntfPtr<ITmcTuner> tuner_;
    platform::Event wake_;
    platform::Event stop_;
    std::vector<int32_t> alternatives_;
    int rounds_ = 0;
    std::deque<int32_t> samples_;  // newest first
    int lastResult_ = kResultStay;
    bool holding_ = false;
    bool searchPending_ = false;
    bool commandPending_ = false;
    uint32_t lastFound_ = 0;
    int statusOneCount_ = 0;
    int32_t mode_ = kModeSearch;
    bool automatic_ = true;
    int32_t currentPi_ = -1;
    int32_t wantedPi_ = -1;
    int32_t lastHealth_ = 0;
    int32_t lastStatus_ = 0;
};
