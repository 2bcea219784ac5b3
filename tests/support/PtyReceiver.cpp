/*
 * Drives the master side of a pseudo-terminal, from the test's thread and from a player thread
 * that feeds chunks through Send(). The mutex keeps Send(), Written() and Vanish() from using the
 * master descriptor at the same time, and also guards the stop flag. Play() ends an earlier
 * playback before it starts the next one, so there is never more than one player.
 */
#include "tests/support/PtyReceiver.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "platform/time/Clock.h"

namespace testsupport {

namespace {

// Turns a termios speed code into bits per second; a speed outside the list gives 0, the same as
// unknown.
uint32_t RateOf(speed_t speed) {
    switch (speed) {
        case B1200: return 1200;
        case B2400: return 2400;
        case B4800: return 4800;
        case B9600: return 9600;
        case B19200: return 19200;
        case B38400: return 38400;
        case B57600: return 57600;
        case B115200: return 115200;
        default: return 0;
    }
}

}  // namespace

PtyReceiver::PtyReceiver() {
    const int fd = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return;
    char name[128];
    if (::grantpt(fd) != 0 || ::unlockpt(fd) != 0 || ::ptsname_r(fd, name, sizeof name) != 0) {
        ::close(fd);
        return;
    }
    // Raw on both sides from the start, so nothing is echoed back or translated.
    termios tio{};
    if (::tcgetattr(fd, &tio) == 0) {
        ::cfmakeraw(&tio);
        (void)::tcsetattr(fd, TCSANOW, &tio);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    // Set last, so a failure above leaves -1 and Ok() reports false.
    master_ = fd;
    slavePath_ = name;
}

PtyReceiver::~PtyReceiver() {
    StopPlaying();
    if (master_ >= 0) ::close(master_);
}

uint32_t PtyReceiver::SlaveBaud() const {
    termios tio{};
    if (master_ < 0 || ::tcgetattr(master_, &tio) != 0) return 0;
    return RateOf(::cfgetospeed(&tio));
}

bool PtyReceiver::SlaveOpen() const {
    if (master_ < 0) return false;
    // No events are requested because poll() reports a hang-up regardless; the timeout of 0 makes
    // this a look, not a wait.
    pollfd p = {master_, 0, 0};
    if (::poll(&p, 1, 0) < 0) return false;
    return (p.revents & POLLHUP) == 0;
}

bool PtyReceiver::Send(const std::string& bytes) {
    std::lock_guard lock(mutex_);
    if (master_ < 0) return false;
    // With an answer rate of 4800 and the slave at 9600, nothing is written. The player ignores
    // the false, so that chunk is lost, not queued for later.
    if (answerBaud_ != 0 && SlaveBaud() != answerBaud_) return false;
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
        } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            // The descriptor doesn't block, so a full buffer ends in EAGAIN: wait up to 10 ms for
            // room, then retry with the bytes still left.
            pollfd p = {master_, POLLOUT, 0};
            (void)::poll(&p, 1, 10);
        } else {
            return false;
        }
    }
    return true;
}

void PtyReceiver::Play(std::vector<std::string> chunks, uint32_t intervalMs) {
    StopPlaying();
    stop_ = false;
    player_ = std::thread([this, chunks = std::move(chunks), intervalMs] {
        for (const auto& chunk : chunks) {
            {
                // The lock ends with this scope because Send() takes the same mutex, which can't
                // be locked twice by one thread.
                std::lock_guard lock(mutex_);
                if (stop_) return;
            }
            (void)Send(chunk);
            if (intervalMs) platform::Sleep(intervalMs);
        }
    });
}

void PtyReceiver::StopPlaying() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    // Joined outside the lock, since the player needs the mutex to see the flag. A player that
    // never started or was already joined is skipped, so repeated calls are fine.
    if (player_.joinable()) player_.join();
}

std::string PtyReceiver::Written() {
    std::lock_guard lock(mutex_);
    if (master_ >= 0) {
        char buffer[512];
        for (;;) {
            const ssize_t n = ::read(master_, buffer, sizeof buffer);
            // An empty buffer makes the non-blocking read fail, which ends the loop; what was
            // collected in earlier calls stays in front.
            if (n <= 0) break;
            written_.append(buffer, static_cast<size_t>(n));
        }
    }
    return written_;
}

void PtyReceiver::Vanish() {
    std::lock_guard lock(mutex_);
    if (master_ >= 0) ::close(master_);
    master_ = -1;
}

}  // namespace testsupport
