#pragma once
// The receiver on a serial line (termios, or a pseudo-terminal in tests).
#include <memory>

#include "engine/tmc/device/GpsTmcDevice.h"
#include "platform/serial/SerialPort.h"

class GpsTmcSerialDevice final : public GpsTmcDevice {
public:
    // Longest wait of one Read for the first byte.
    static constexpr uint32_t kReadWaitMs = 1000;

    bool Open(const std::wstring& name, uint32_t baud) override;
    int32_t Read(uint8_t* buffer, int32_t capacity) override;
    void Cancel() override;
    void Close() override;

private:
    std::unique_ptr<platform::SerialPort> port_;
};
