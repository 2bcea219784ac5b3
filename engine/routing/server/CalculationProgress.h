#pragma once
// The server's own observer of a background calculation: the router reports progress on
// the worker thread, the checking thread reads it and may cancel.
#include <mutex>

#include "engine/routing/service/ICalculationProgress.h"

class CalculationProgress final : public ICalculationProgress {
public:
    bool IsCancelled() override {
        std::lock_guard guard(lock_);
        return cancelled_;
    }
    void ReportProgress(int percent) override {
        std::lock_guard guard(lock_);
        percent_ = percent;
    }
    void SetCancelled(bool cancelled) {
        std::lock_guard guard(lock_);
        cancelled_ = cancelled;
    }
    int GetProgress() {
        std::lock_guard guard(lock_);
        return percent_;
    }

private:
    std::mutex lock_;
    bool cancelled_ = false;
    int percent_ = 0;
};
