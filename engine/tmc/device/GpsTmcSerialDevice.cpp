/*
 * Reads the receiver from a serial port, with a bounded wait so that the calling thread regains
 * control even on a silent line.
 */
#include "engine/tmc/device/GpsTmcSerialDevice.h"

#include "platform/ErrorCodes.h"
#include "platform/files/File.h"

bool GpsTmcSerialDevice::Open(const std::wstring& name, uint32_t baud) {
    if (port_) return false;
    std::unique_ptr<platform::SerialPort> port = platform::SerialPort::Open(name);
    if (!port) return false;
    platform::SerialControlBlock block;
    block.baudRate = baud;
    platform::SerialTimeouts timeouts;
    // A Read without data comes back after 1000 ms with 0 bytes, which lets the reader loop test
    // its stop flag.
    timeouts.readTotalTimeoutConstant = kReadWaitMs;
    // The port is still a local here, so a refused setting closes it and leaves the device
    // unopened, ready for another Open.
    if (!port->SetState(block) || !port->SetTimeouts(timeouts)) return false;
    port_ = std::move(port);
    return true;
}

int32_t GpsTmcSerialDevice::Read(uint8_t* buffer, int32_t capacity) {
    if (!port_ || capacity <= 0) return -1;
    uint32_t got = 0;
    if (!port_->Read(buffer, static_cast<uint32_t>(capacity), got)) {
        // A cancelled wait is no failure of the line.
        return platform::GetLastError() == platform::kErrorOperationAborted ? 0 : -1;
    }
    return static_cast<int32_t>(got);
}

void GpsTmcSerialDevice::Cancel() {
    if (port_) port_->CancelIo();
}

void GpsTmcSerialDevice::Close() { port_.reset(); }
