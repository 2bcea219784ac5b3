#pragma once
// Cancels a route calculation and follows its progress; called on the calculating thread.

class RouteProgressListener {
public:
    virtual ~RouteProgressListener() = default;
    // True when the calculation is to stop.
    virtual bool IsCancelled() = 0;
    virtual void ReportProgress(int percent) = 0;
};
