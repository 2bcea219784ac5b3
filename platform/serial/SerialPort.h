#pragma once
// An open COM port on Linux: the device behind "COM<n>:" (SerialPortTable.h) in raw 8N1
// mode through termios. Reads wait on the platform clock and can be cancelled from another
// thread (poll on the line and an eventfd), so nobody has to close a descriptor in use.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// The device control block fields a GPS line uses.
struct SerialControlBlock {
    uint32_t length = 28;
    uint32_t baudRate = 0;
    bool binary = true;
    bool rtsControl = false;  // RTS on while the port is open
    uint8_t byteSize = 8;
    uint8_t parity = 0;    // 0 none
    uint8_t stopBits = 0;  // 0 one stop bit
};

struct SerialTimeouts {
    uint32_t readIntervalTimeout = 0;
    uint32_t readTotalTimeoutMultiplier = 0;
    uint32_t readTotalTimeoutConstant = 0;
    uint32_t writeTotalTimeoutMultiplier = 0;
    uint32_t writeTotalTimeoutConstant = 0;
};

// True for the rates a line can run at (1200 ... 115200 as the device offers them).
bool IsSupportedBaudRate(uint32_t rate);

class SerialPort {
public:
    // Null when the name does not resolve or the device cannot be opened (GetLastError).
    static std::unique_ptr<SerialPort> Open(const std::wstring& name);
    ~SerialPort();
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    [[nodiscard]] bool GetState(SerialControlBlock& block) const;
    // Raw, 8N1, no flow control, the block's rate; false for anything else it asks for.
    [[nodiscard]] bool SetState(const SerialControlBlock& block);
    [[nodiscard]] bool SetTimeouts(const SerialTimeouts& timeouts);
    // Returns at once with what is there; else waits (platform clock) up to the total
    // read time-out for the first byte. A cancelled wait gives false.
    [[nodiscard]] bool Read(void* buffer, uint32_t capacity, uint32_t& got);
    [[nodiscard]] bool Write(const void* bytes, uint32_t count, uint32_t& written);
    // Waits without a time limit until input is there: true; false when cancelled or the
    // line failed.
    [[nodiscard]] bool WaitForInput();
    // Ends the read or wait in progress (or the next one) from any thread.
    void CancelIo();

    int Descriptor() const { return fd_; }

private:
    SerialPort(int fd, int cancelFd) : fd_(fd), cancelFd_(cancelFd) {}
    // 1 input, 2 hang-up or line error, 0 time-out, -1 cancelled or failed.
    int WaitReadable(uint32_t timeoutMs, bool forever);

    int fd_;
    int cancelFd_;
    SerialTimeouts timeouts_;
};

}  // namespace platform
