#pragma once
// Saves the main window as a numbered bitmap file ("NaviShots" below the installation
// folder) when the configured hardware key is pressed. Notified on the hardware library's
// key threads; screenshots are numbered and written under one process-wide lock.
#include <atomic>
#include <cstdint>

#include "foundation/components/IHardwareKeyListener.h"

class ScreenshotKeyListener : public IHardwareKeyListener {
public:
    // The process-wide listener, created on the first call.
    static ScreenshotKeyListener& GetInstance();

    // Tests make listeners of their own.
    ScreenshotKeyListener() = default;
    ScreenshotKeyListener(const ScreenshotKeyListener&) = delete;
    ScreenshotKeyListener& operator=(const ScreenshotKeyListener&) = delete;

    // Maps the "/Settings/ShotKey" selector to the key that takes screenshots.
    void SetKeyCode(int32_t selector);
    int32_t GetKeyCode() const { return keyCode_.load(); }

    void OnHardwareKey(const eHardwareKey& key) override;

    // False when nothing was saved (no window, a drawing failure, no folder or file).
    bool TakeScreenshot();
    // The number the next screenshot tries first.
    int32_t GetNextNumber() const;
    void SetNextNumberForTesting(int32_t number);

private:
    // No key until SetKeyCode: the controller sets it before connecting the listener.
    std::atomic<int32_t> keyCode_{-1};
    int32_t nextNumber_ = 1;  // under the file lock
};
