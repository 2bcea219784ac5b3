// Plays an NMEA log into a new pseudo-terminal, one line every interval, and prints the
// terminal's path first, so that the program can be pointed at a "receiver" by hand:
//   nmeafeed track.nmea [interval-ms] &   then   QELMO_SERIAL_PORTS=2=<path> ...
// The log repeats until the program is interrupted.
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/time/Clock.h"

namespace {

constexpr const char* kUsage =
    "usage: nmeafeed LOG [INTERVAL_MS]\n"
    "  plays the NMEA log LOG into a new pseudo-terminal, one line every INTERVAL_MS\n"
    "  (0-3600000, default 1000), over and over; prints the terminal's path first\n";
constexpr long kMaxIntervalMs = 3600000;

int Usage(const char* error) {
    if (error) std::fprintf(stderr, "nmeafeed: %s\n", error);
    std::fputs(kUsage, stderr);
    return 2;
}

// A whole decimal number in range, nothing before or after it.
bool ReadInterval(const char* text, long& out) {
    const char* end = text + std::strlen(text);
    const auto [p, ec] = std::from_chars(text, end, out);
    return ec == std::errc() && p == end && p != text && out >= 0 && out <= kMaxIntervalMs;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc < 2) return Usage(nullptr);
    if (argc > 3) return Usage("one log and one interval at most");
    if (argv[1][0] == '-') return Usage((std::string("unknown switch ") + argv[1]).c_str());
    long interval = 1000;
    if (argc > 2 && !ReadInterval(argv[2], interval)) {
        return Usage((std::string("bad interval \"") + argv[2] + "\" (0-3600000 ms)").c_str());
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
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
            platform::Sleep(static_cast<uint32_t>(interval));
        }
    }
}
