/*
 * Starts an Xvfb server that picks a free display itself and reports the number through a pipe,
 * from which the constructor builds the display name. The destructor ends the process and waits
 * for it.
 */
#include "tests/support/Xvfb.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

extern char** environ;

namespace testsupport {

namespace {

constexpr const char* kXvfbBinary = "/usr/bin/Xvfb";
constexpr auto kStartBound = std::chrono::seconds(10);

}  // namespace

bool Xvfb::Available() { return access(kXvfbBinary, X_OK) == 0; }

Xvfb::Xvfb() {
    int fds[2];
    if (pipe(fds) != 0) return;
    const std::string fd = std::to_string(fds[1]);
    const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                          nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (posix_spawn(&pid_, kXvfbBinary, &actions, nullptr, const_cast<char* const*>(argv), environ) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's write end closed, a server that exits early ends the pipe, and the read
    // below stops the loop instead of waiting for the deadline.
    close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    const auto deadline = std::chrono::steady_clock::now() + kStartBound;
    while (pid_ && std::chrono::steady_clock::now() < deadline && poll(&p, 1, 100) >= 0) {
        if (!(p.revents & (POLLIN | POLLHUP))) continue;
        char c;
        if (read(fds[0], &c, 1) != 1) break;
        if (c == '\n') {
            // Set only once the newline arrives, so a partial number is never used: "99" and a
            // newline give ":99".
            name_ = ":" + number;
            break;
        }
        number += c;
    }
    close(fds[0]);
}

Xvfb::~Xvfb() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        // Collects the ended child, which would otherwise remain as a zombie.
        waitpid(pid_, nullptr, 0);
    }
}

}  // namespace testsupport
