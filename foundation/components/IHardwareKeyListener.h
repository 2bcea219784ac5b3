#pragma once
// Listener of the hardware abstraction library's key notifications (from its key thread).
#include "foundation/components/eHardwareKey.h"

class IHardwareKeyListener {
public:
    virtual ~IHardwareKeyListener() = default;
    virtual void OnHardwareKey(const eHardwareKey& key) = 0;
};
