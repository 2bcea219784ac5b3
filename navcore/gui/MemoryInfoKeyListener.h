#pragma once
// Shows the device's memory figures on the second device button in developer mode, and
// hands the device buttons to the device's key command otherwise. Notified on the
// hardware library's key threads.
#include <cstdint>

#include "foundation/components/IHardwareKeyListener.h"

class MemoryInfoKeyListener : public IHardwareKeyListener {
public:
    static MemoryInfoKeyListener& GetInstance();

    void OnHardwareKey(const eHardwareKey& key) override;

private:
    // Queues the device's key command for the code, when there is one.
    static void QueueKeyCommand(int32_t keyCode);
    static void ShowMemoryInfo();
};
