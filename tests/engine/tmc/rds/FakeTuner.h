/*
 * Gives a controller the answers held in a few fields, which tests change through the setters
 * while the controller may be calling from another thread. One mutex covers the answers and the
 * records alike, and the lists are returned as copies, so a test can look at them while calls go
 * on.
 */
#pragma once
// A tuner for the controller's tests: answers what the test sets, records every call with
// the virtual time, and raises its five lists when the test says so.
#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/tmc/rds/ITmcTuner.h"
#include "platform/time/Clock.h"

namespace rdstest {

class FakeTuner final : public ITmcTuner {
public:
    struct Tuned {
        int32_t command = 0;
        int32_t value = 0;
        bool operator==(const Tuned&) const = default;
    };

    // Keeps only a reference, so the clock has to outlive the tuner.
    explicit FakeTuner(platform::VirtualClock& clock) : clock_(clock) {}

    void SetStatus(int32_t status) { std::lock_guard lock(mutex_); status_ = status; }
    void SetHealth(int32_t health) { std::lock_guard lock(mutex_); health_ = health; }
    void SetHasRdsData(bool has) { std::lock_guard lock(mutex_); hasRdsData_ = has; }
    void SetFrequency(int32_t frequency) { std::lock_guard lock(mutex_); frequency_ = frequency; }
    void SetAcceptsTune(bool accepts) { std::lock_guard lock(mutex_); acceptsTune_ = accepts; }

    std::vector<Tuned> Tunes() { std::lock_guard lock(mutex_); return tunes_; }
    // One per evaluation of the controller: it reads the status, or retunes on a command.
    int Evaluations() { std::lock_guard lock(mutex_); return static_cast<int>(evaluationTimes_.size()); }
    std::vector<uint64_t> EvaluationTimes() { std::lock_guard lock(mutex_); return evaluationTimes_; }
    int Retunes() { std::lock_guard lock(mutex_); return retunes_; }

    bool IsReady() override { return true; }
    // Records the request even when SetAcceptsTune(false) makes it fail. The frequency does not
    // follow the request: it changes only through SetFrequency.
    bool Tune(int32_t command, int32_t value) override {
        std::lock_guard lock(mutex_);
        tunes_.push_back({command, value});
        return acceptsTune_;
    }
    // Counts as an evaluation as well as a retune, so one call raises both Retunes() and
    // Evaluations().
    int32_t Retune() override {
        std::lock_guard lock(mutex_);
        ++retunes_;
        evaluationTimes_.push_back(clock_.Now());
        return frequency_;
    }
    int32_t GetFrequency() override { std::lock_guard lock(mutex_); return frequency_; }
    int32_t GetStatus() override {
        std::lock_guard lock(mutex_);
        // Each call adds a time, so the number of evaluations is right only while the controller
        // reads the status once per evaluation and not in one that retunes.
        evaluationTimes_.push_back(clock_.Now());
        return status_;
    }
    int32_t GetRdsHealth() override { std::lock_guard lock(mutex_); return health_; }
    bool HasRdsData() override { std::lock_guard lock(mutex_); return hasRdsData_; }

private:
    platform::VirtualClock& clock_;
    std::mutex mutex_;
    int32_t status_ = 2;
    int32_t health_ = 10;
    bool hasRdsData_ = true;
    int32_t frequency_ = 1043;
    bool acceptsTune_ = true;
    std::vector<Tuned> tunes_;
    std::vector<uint64_t> evaluationTimes_;
    int retunes_ = 0;
};

}  // namespace rdstest
