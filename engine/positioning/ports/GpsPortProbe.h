#pragma once
// Looks for NMEA text on one COM port, trying each baud rate for up to 6 s on its own thread.
#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "engine/positioning/ports/SerialLine.h"
#include "platform/threads/Sync.h"

class GpsPortProbe {
public:
    enum State : int { kNotStarted = 0, kStopped = 1, kTrying = 2, kBaudFailed = 3, kFound = 4 };
    static constexpr uint32_t kAttemptMs = 6000;

    GpsPortProbe(int port, platform::Event* found, platform::Event* baudFailed, platform::Event* openFailed);
    ~GpsPortProbe();  // stops and joins
    GpsPortProbe(const GpsPortProbe&) = delete;
    GpsPortProbe& operator=(const GpsPortProbe&) = delete;

    void SetBaudRates(const std::vector<uint32_t>& rates) { rates_ = rates; }
    void SetPasses(int passes) { passes_ = passes; }
    void Start();
    // Ends the probe: a read in progress is cancelled, the thread joined.
    void Stop();
    int GetPort() const { return port_; }
    uint32_t GetBaudRate() const { return baudRate_; }
    int GetState() const { return state_; }

private:
    // 1 found, 27 stopped, 28 no rate found, 29 port did not open.
    int Probe();

    int port_;
    platform::Event* found_;
    platform::Event* baudFailed_;
    platform::Event* openFailed_;
    platform::Event stop_{true, false};
    std::vector<uint32_t> rates_;
    int passes_ = 1;
    SerialLine line_;
    SerialSettings settings_;
    std::atomic<int> state_{kNotStarted};
    std::atomic<uint32_t> baudRate_{0};
    std::thread thread_;
};
