// Plays an NMEA log into a new pseudo-terminal, one line every interval, and prints the
// terminal's path first, so that the program can be pointed at a "receiver" by hand:
//   nmeafeed track.nmea [interval-ms] &   then   QELMO_SERIAL_PORTS=2=<path> ...
// The log repeats until the program is interrupted.
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/time/Clock.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s LOG [INTERVAL_MS]\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const long interval = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 1000;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines.push_back(line + "\r\n");
    }
    if (lines.empty()) {
        std::fprintf(stderr, "%s holds no lines\n", argv[1]);
        return 1;
    }
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    char name[128];
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0 ||
        ::ptsname_r(master, name, sizeof name) != 0) {
        std::perror("pseudo-terminal");
        return 1;
    }
    termios tio{};
    if (::tcgetattr(master, &tio) == 0) {
        ::cfmakeraw(&tio);
        (void)::tcsetattr(master, TCSANOW, &tio);
    }
    std::printf("%s\n", name);
    std::fflush(stdout);
    for (;;) {
        for (const std::string& line : lines) {
            if (::write(master, line.data(), line.size()) < 0) {
                std::perror("write");
                return 1;
            }
            platform::Sleep(static_cast<uint32_t>(interval > 0 ? interval : 0));
        }
    }
}
