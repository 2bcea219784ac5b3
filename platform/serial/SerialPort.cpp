/*
 * Opens a serial device non-blocking and keeps it raw, with poll doing the waiting that the
 * descriptor itself does not. Read and WaitForInput both go through WaitReadable, which watches
 * the line and an eventfd together; CancelIo makes that eventfd readable, so a wait ends while
 * both descriptors stay open. Write has its own loop against a deadline and does not look at the
 * eventfd. SetTimeouts only stores the values, which the next Read or Write picks up.
 */
#include "platform/serial/SerialPort.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/eventfd.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "platform/ErrorCodes.h"
#include "platform/files/File.h"
#include "platform/serial/SerialPortTable.h"
#include "platform/time/Clock.h"
#include "platform/time/ExternalClockWait.h"

namespace platform {

namespace {

// Real time between looks at the platform clock while a read waits: a virtual clock
// advanced by a test ends the wait within one slice.
constexpr int kSliceMs = 5;


struct RateEntry {
    uint32_t rate;
    speed_t speed;
};

// A speed_t is a system code that need not equal the rate, so both directions go through this
// table. A rate added here is at once accepted by SetState and reported by GetState.
constexpr RateEntry kRates[] = {{1200, B1200},   {2400, B2400},   {4800, B4800},   {9600, B9600},
                                {19200, B19200}, {38400, B38400}, {57600, B57600}, {115200, B115200}};

// Gives 0 for a speed the table lacks. SetState refuses a block with that rate, so such a block
// cannot be handed straight back.
uint32_t RateOfSpeed(speed_t speed) {
    for (const auto& entry : kRates) {
        if (entry.speed == speed) return entry.rate;
    }
    return 0;
}

}  // namespace

bool IsSupportedBaudRate(uint32_t rate) {
    for (const auto& entry : kRates) {
        if (entry.rate == rate) return true;
    }
    return false;
}

std::unique_ptr<SerialPort> SerialPort::Open(const std::wstring& name) {
    const auto path = ResolveSerialDeviceName(name);
    if (!path) {
        SetLastError(kErrorFileNotFound);
        return nullptr;
    }
    // O_NONBLOCK keeps the open from waiting for a carrier and makes reads and writes return
    // EAGAIN, which the loops below rely on. O_NOCTTY keeps the line from becoming the controlling
    // terminal.
    const int fd = ::open(path->c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        SetLastError(errno == ENOENT ? kErrorFileNotFound : kErrorAccessDenied);
        return nullptr;
    }
    // The count starts at 0, so the eventfd is not readable until CancelIo adds to it.
    const int cancelFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (cancelFd < 0) {
        ::close(fd);
        SetLastError(kErrorGenFailure);
        return nullptr;
    }
    // From here the port owns both descriptors; the failure path above has to close fd itself.
    std::unique_ptr<SerialPort> port(new SerialPort(fd, cancelFd));
    // Raw from the start, so nothing the receiver sends is echoed or translated.
    termios tio{};
    // A device whose attributes cannot be read is still opened, with its settings left alone.
    if (::tcgetattr(fd, &tio) == 0) {
        ::cfmakeraw(&tio);
        // CLOCAL ignores the modem's carrier line, and CREAD turns the receiver on.
        tio.c_cflag |= CLOCAL | CREAD;
        tio.c_cc[VMIN] = 0;
        tio.c_cc[VTIME] = 0;
        (void)::tcsetattr(fd, TCSANOW, &tio);
    }
    return port;
}

SerialPort::~SerialPort() {
    ::close(fd_);
    ::close(cancelFd_);
}

bool SerialPort::GetState(SerialControlBlock& block) const {
    termios tio{};
    if (::tcgetattr(fd_, &tio) != 0) {
        SetLastError(kErrorGenFailure);
        return false;
    }
    block = SerialControlBlock{};
    block.baudRate = RateOfSpeed(::cfgetospeed(&tio));
    block.rtsControl = (tio.c_cflag & CRTSCTS) != 0;
    return true;
}

bool SerialPort::SetState(const SerialControlBlock& block) {
    // Checked before the line is touched, so a refused block changes nothing.
    if (!block.binary || block.byteSize != 8 || block.parity != 0 || block.stopBits != 0) {
        SetLastError(kErrorInvalidParameter);
        return false;
    }
    speed_t speed = 0;
    bool known = false;
    for (const auto& entry : kRates) {
        if (entry.rate == block.baudRate) {
            speed = entry.speed;
            known = true;
        }
    }
    if (!known) {
        SetLastError(kErrorInvalidParameter);
        return false;
    }
    termios tio{};
    if (::tcgetattr(fd_, &tio) != 0) {
        SetLastError(kErrorGenFailure);
        return false;
    }
    ::cfmakeraw(&tio);
    // CSIZE is a mask of several bits and must be cleared before CS8 is set. cfmakeraw does not
    // clear CSTOPB or CRTSCTS.
    tio.c_cflag &= ~(CSTOPB | PARENB | CSIZE | CRTSCTS);
    tio.c_cflag |= CS8 | CLOCAL | CREAD;
    // With software flow control on, the bytes 0x11 and 0x13 would be taken out of binary data.
    tio.c_iflag &= ~(IXON | IXOFF | IXANY);
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    ::cfsetispeed(&tio, speed);
    ::cfsetospeed(&tio, speed);
    if (::tcsetattr(fd_, TCSANOW, &tio) != 0) {
        SetLastError(kErrorGenFailure);
        return false;
    }
    // RTS as a plain modem line (pseudo-terminals have none; that is no failure).
    int bits = TIOCM_RTS;
    (void)::ioctl(fd_, block.rtsControl ? TIOCMBIS : TIOCMBIC, &bits);
    return true;
}

bool SerialPort::SetTimeouts(const SerialTimeouts& timeouts) {
    timeouts_ = timeouts;
    return true;
}

// Polls in short real slices and asks between them whether the platform clock has run out. A
// cancel wins over a hang-up and a hang-up over input, so 2 can also mean that unread bytes
// remain.
int SerialPort::WaitReadable(uint32_t timeoutMs, bool forever) {
    // Counts as a waiter of a virtual clock for as long as it waits.
    detail::ExternalClockWait wait(forever ? detail::ExternalClockWait::kForever : timeoutMs);
    for (;;) {
        pollfd fds[2] = {{fd_, POLLIN, 0}, {cancelFd_, POLLIN, 0}};
        if (wait.Expired()) {
            // One last look without waiting.
            const int last = ::poll(fds, 2, 0);
            // A cancel that arrives just as the time runs out still counts as a cancel, not as a
            // time-out.
            if (last > 0 && (fds[1].revents & POLLIN)) break;
            if (last > 0 && (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL))) return 2;
            if (last > 0 && (fds[0].revents & POLLIN)) return 1;
            return 0;
        }
        const int r = ::poll(fds, 2, kSliceMs);
        if (r < 0) {
            if (errno == EINTR) continue;
            SetLastError(kErrorGenFailure);
            return -1;
        }
        if (r == 0) continue;
        if (fds[1].revents & POLLIN) break;
        // A hang-up ends the wait: the read then reports the failure.
        if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) return 2;
        if (fds[0].revents & POLLIN) return 1;
    }
    // Reading an eventfd sets its count back to zero. Three CancelIo calls made before this point
    // therefore end one wait, and without the read every later wait would end at once.
    uint64_t value = 0;
    (void)!::read(cancelFd_, &value, sizeof value);
    SetLastError(kErrorOperationAborted);
    return -1;
}

bool SerialPort::Read(void* buffer, uint32_t capacity, uint32_t& got) {
    got = 0;
    // Returns before any wait, so a pending cancel stays pending for the next call.
    if (capacity == 0) return true;
    if (!buffer) {
        SetLastError(kErrorInvalidParameter);
        return false;
    }
    const int ready = WaitReadable(timeouts_.readTotalTimeoutConstant, false);
    if (ready < 0) return false;
    // A time-out is a success with got at 0.
    if (ready == 0) return true;
    for (;;) {
        const ssize_t n = ::read(fd_, buffer, capacity);
        // With VMIN and VTIME at 0, a read of no bytes may just mean an empty line, so after plain
        // input it is a success. After a hang-up, bytes still queued are delivered first and only
        // the empty read fails.
        if (n > 0 || (n == 0 && ready == 1)) {
            got = static_cast<uint32_t>(n);
            return true;
        }
        if (n == 0) {
            // The other end is gone (a pseudo-terminal's master closed, an adapter pulled).
            SetLastError(kErrorGenFailure);
            return false;
        }
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) return true;
        SetLastError(kErrorGenFailure);
        return false;
    }
}

// Writes before it looks at the clock, so even a time-out of 0 sends what the driver takes at
// once. If it takes 60 of 100 bytes and then stays full until the deadline, the result is true
// with written at 60.
bool SerialPort::Write(const void* bytes, uint32_t count, uint32_t& written) {
    written = 0;
    const auto* p = static_cast<const unsigned char*>(bytes);
    const uint64_t deadline = MonotonicMs() + timeouts_.writeTotalTimeoutConstant;
    while (written < count) {
        const ssize_t n = ::write(fd_, p + written, count - written);
        if (n > 0) {
            written += static_cast<uint32_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            SetLastError(kErrorGenFailure);
            return false;
        }
        if (MonotonicMs() >= deadline) return true;  // fewer written: the caller sees it
        // Waits at most one slice for room, then tries the write and the deadline again.
        pollfd fds = {fd_, POLLOUT, 0};
        (void)::poll(&fds, 1, kSliceMs);
    }
    return true;
}

// The 0 is not used when waiting forever. A hang-up (2) and a cancel or failure (-1) both give
// false.
bool SerialPort::WaitForInput() { return WaitReadable(0, true) == 1; }

// The eventfd keeps its count until a wait reads it, which is why a cancel with no wait in
// progress ends the next one.
void SerialPort::CancelIo() {
    const uint64_t one = 1;
    (void)!::write(cancelFd_, &one, sizeof one);
}

}  // namespace platform
