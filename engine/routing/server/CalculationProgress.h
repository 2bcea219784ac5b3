#pragma once
// The server's own observer of a background calculation: the router on the worker reports
// its percent and polls the cancel flag; the checking thread reads the percent and may
// cancel a calculation that makes too little headway.
#include <cstdint>

#include "engine/routing/service/ICalculationProgress.h"
#include "foundation/threads/RecursiveLock.h"

class CalculationProgress final : public ICalculationProgress {
public:
    CalculationProgress() = default;
    CalculationProgress(const CalculationProgress&) = delete;
    CalculationProgress& operator=(const CalculationProgress&) = delete;

    bool IsCancelled() override;
    void ReportProgress(int percent) override;

    void SetCancelled(bool cancelled);
    int GetProgress() const;

private:
    mutable RecursiveLock lock_;
    uint8_t cancelled_ = 0;
    int percent_ = 0;
};
