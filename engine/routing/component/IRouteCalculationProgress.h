#pragma once
// The progress sink a route calculation sees: which leg of how many runs, and the leg's
// percentage, turned into the whole route's percentage for the picture.
#include <atomic>

#include "engine/routing/service/ICalculationProgress.h"

class IRouteCalculationProgress : public ICalculationProgress {
public:
    // The calculation polls this.
    bool IsCancelled() override { return IsCancelRequested(); }
    void ReportProgress(int percent) override { (void)ReportLegProgress(percent); }
    // -1 and nothing changed until the leg count and the current leg are known (a leg count
    // of 0 counts as unknown); 0 otherwise.
    int ReportLegProgress(int percent);

    virtual bool IsCancelRequested() = 0;
    virtual void SetOverallProgress(int percent) = 0;
    // The percentage of the current leg (the drawer's SetProgress).
    virtual void SetLegProgress(int percent) = 0;
    virtual void SetLegCount(int count) { legCount_ = count; }
    // One-based.
    virtual void SetCurrentLeg(int leg) { currentLeg_ = leg; }

    int GetLegCount() const { return legCount_; }
    int GetCurrentLeg() const { return currentLeg_; }

private:
    static constexpr int kUnset = -1;
    std::atomic<int> legCount_{kUnset};
    std::atomic<int> currentLeg_{kUnset};
};
