#pragma once
// Listener of the hardware abstraction library's key notifications (its key threads).
#include <cstdint>

class IHardwareKeyListener {
public:
    virtual ~IHardwareKeyListener() = default;
    virtual void OnHardwareKey(const uint32_t& key) = 0;
};
