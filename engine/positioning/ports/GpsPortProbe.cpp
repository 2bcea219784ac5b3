/*
 * Listens on one port for the text "$GP", opening the line afresh for each baud rate. Start runs
 * Probe on its own thread, and the outcome reaches the detector through the shared events, while
 * state and rate are atomics it can read from its own thread. Stop asks the thread to end and
 * joins it.
 */
#include "engine/positioning/ports/GpsPortProbe.h"

#include "foundation/errors/DebugTrace.h"
#include "platform/time/Clock.h"

GpsPortProbe::GpsPortProbe(int port, platform::Event* found, platform::Event* baudFailed,
                           platform::Event* openFailed)
    : port_(port), found_(found), baudFailed_(baudFailed), openFailed_(openFailed) {
    settings_.port = port;
}

GpsPortProbe::~GpsPortProbe() { Stop(); }

void GpsPortProbe::Start() {
    // A second Start is ignored: assigning over a joinable std::thread would end the program.
    if (thread_.joinable()) return;
    thread_ = std::thread([this] {
        if (Probe() == 1) found_->Set();
    });
}

void GpsPortProbe::Stop() {
    // Set before the wait is cancelled, so the probe finds the request once its read returns.
    stop_.Set();
    // Never close the line under a waiting read: cancel it, the probe then closes it.
    line_.CancelWait();
    if (thread_.joinable()) thread_.join();
}

int GpsPortProbe::Probe() {
    if (rates_.empty()) return 28;
    static const uint8_t kWake[] = {0xFF, 0x56, 0x56, 0x56, 0x56};
    for (int pass = 0; pass < passes_; ++pass) {
        for (uint32_t rate : rates_) {
            state_ = kTrying;
            baudRate_ = rate;
            settings_.baudRate = static_cast<int32_t>(rate);
            // Starts empty for each rate, so characters misread at the previous one cannot take
            // part in a match.
            std::wstring received;
            if (!line_.OpenAndConfigure(settings_)) {
                // A port that does not open ends the whole probe, with the remaining rates
                // untried.
                state_ = kStopped;
                openFailed_->Set();
                return 29;
            }
            const uint64_t start = platform::MonotonicMs();
            do {
                if (platform::WaitForSingleObject(&stop_, 0) == platform::kWaitObject0) {
                    state_ = kStopped;
                    (void)line_.Close();
                    return 27;
                }
                uint8_t buffer[32];
                const int n = line_.Read(buffer, sizeof buffer);
                if (n > 0) {
                    // One character per byte, without any locale.
                    for (int i = 0; i < n; ++i) received.push_back(static_cast<wchar_t>(buffer[i]));
                    // Searches everything received at this rate, so a "$G" at the end of one read
                    // and a "P" at the start of the next still match.
                    if (received.find(L"$GP") != std::wstring::npos) {
                        (void)DebugTrace(L"NMEA detected on port %d\n", port_);
                        state_ = kFound;
                        (void)line_.Close();
                        return 1;
                    }
                } else {
                    (void)line_.Write(kWake, sizeof kWake);
                }
            } while (platform::MonotonicMs() - start < kAttemptMs);
            state_ = kBaudFailed;
            (void)line_.Close();
            baudFailed_->Set();
        }
    }
    return 28;
}
