/*
 * Keeps the cancel flag and the percentage under one lock, as two threads use them. Cancelling
 * only sets the flag; the calculation has to ask for it.
 */
#include "engine/routing/server/CalculationProgress.h"

bool CalculationProgress::IsCancelled() {
    RecursiveLockGuard guard(lock_);
    return cancelled_ != 0;
}

void CalculationProgress::ReportProgress(int percent) {
    RecursiveLockGuard guard(lock_);
    percent_ = percent;
}

void CalculationProgress::SetCancelled(bool cancelled) {
    RecursiveLockGuard guard(lock_);
    cancelled_ = cancelled ? 1 : 0;
}

int CalculationProgress::GetProgress() const {
    RecursiveLockGuard guard(lock_);
    return percent_;
}
