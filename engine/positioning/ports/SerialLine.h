#pragma once
// One COM port of the device, opened by number and configured for a GPS receiver.
// Errors show in the results and in State(); nothing throws.
#include <cstdint>
#include <memory>
#include <mutex>

#include "engine/positioning/ports/SerialSettings.h"
#include "platform/serial/SerialPort.h"

class SerialLine {
public:
    enum State : int32_t { kReady = 0, kClosed = 1, kNoData = 2, kTooMuchData = 3, kIoError = 4 };
    enum ReadMode : int32_t { kPlainReads = 1, kReceiveEvent = 2 };

    SerialLine() = default;
    ~SerialLine() = default;
    SerialLine(const SerialLine&) = delete;
    SerialLine& operator=(const SerialLine&) = delete;

    // Builds "<prefix><port>:" ("COM" for a null prefix); only while closed.
    [[nodiscard]] bool Open(int32_t port, const wchar_t* prefix);
    [[nodiscard]] bool Configure(const SerialSettings& settings);
    // True when the port opened, whatever the configuration answered.
    [[nodiscard]] bool OpenAndConfigure(const SerialSettings& settings);
    [[nodiscard]] bool SetTimeouts(int32_t seconds);
    [[nodiscard]] bool EnableReceiveEvent();
    // Read mode 2: blocks until characters arrive (or CancelWait); true when they did.
    [[nodiscard]] bool WaitForReceive();
    // -1 closed or failed, 0 nothing (state 2) or too much (state 3), else the count.
    int Read(uint8_t* buffer, int capacity);
    [[nodiscard]] bool Write(const uint8_t* bytes, int count);
    bool Close();
    // Ends a read or receive wait in progress on another thread; the line stays open.
    void CancelWait();

    int32_t GetState() const { return state_; }
    void SetRts(bool on) { rts_ = on ? 1 : 0; }
    int32_t GetReadMode() const { return readMode_; }
    void SetReadMode(int32_t mode) { readMode_ = mode; }
    const platform::SerialControlBlock& PortState() const { return portState_; }

private:
    std::mutex portMutex_;  // between Close and CancelWait from another thread
    std::unique_ptr<platform::SerialPort> port_;
    platform::SerialControlBlock portState_;
    int32_t rts_ = 0;
    int32_t state_ = kClosed;
    int32_t readMode_ = kPlainReads;
    bool receiveEvent_ = false;
};
