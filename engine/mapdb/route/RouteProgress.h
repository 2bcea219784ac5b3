#pragma once
// What a long route operation reports to, and asks of, its caller.
class RouteProgress {
public:
    virtual ~RouteProgress() = default;
    virtual bool IsCancelled() = 0;
    virtual void SetProgress(int percent) = 0;
};
