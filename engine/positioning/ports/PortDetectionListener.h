#pragma once
// Follows a port detection: progress, cancelling, and a chance to change the port list.
#include <vector>

class PortDetectionListener {
public:
    virtual ~PortDetectionListener() = default;
    virtual bool IsCancelled() = 0;
    virtual void Progress(int percent) = 0;
    virtual void AdjustPortList(std::vector<int>& ports) = 0;
};
