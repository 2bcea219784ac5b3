#pragma once
// The observer of a route calculation: asked whether to stop, told how far it got.

class ICalculationProgress {
public:
    virtual ~ICalculationProgress() = default;
    virtual bool IsCancelled() = 0;
    virtual void ReportProgress(int percent) = 0;
};
