#pragma once
// Which COM port a serial line opens and how: port number, name prefix, rate, time-out.
// The line always runs 8 data bits, no parity, one stop bit.
#include <cstdint>
#include <string>

struct SerialSettings {
    int32_t port = 1;
    int32_t timeOut = 5;  // seconds, reads and writes
    int32_t baudRate = 4800;
    std::wstring portPrefix = L"COM";
};
