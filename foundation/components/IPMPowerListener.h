#pragma once
// Listener of the hardware abstraction library's power notifications.
#include <cstdint>

struct PowerStatus {
    int32_t percent = 0;
    int32_t chargeState = 0;
};

class IPMPowerListener {
public:
    virtual ~IPMPowerListener() = default;
    virtual void OnPowerChanged(const PowerStatus& status) = 0;
};
