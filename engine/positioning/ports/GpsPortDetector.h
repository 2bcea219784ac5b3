#pragma once
// Finds the COM port and baud rate of a GPS receiver: one probe per port, all in parallel,
// each trying the baud rates in order; a controller thread follows them and reports
// progress. Run once, then read the result.
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/positioning/ports/GpsPortProbe.h"
#include "engine/positioning/ports/PortDetectionListener.h"
#include "platform/threads/Sync.h"

class GpsPortDetector {
public:
    static constexpr uint32_t kMsPerBaudRate = 6000;

    GpsPortDetector() = default;
    ~GpsPortDetector();  // stops the probes and joins the controller
    GpsPortDetector(const GpsPortDetector&) = delete;
    GpsPortDetector& operator=(const GpsPortDetector&) = delete;

    // True when a probe found NMEA text; GetPort and GetBaudRate then tell where.
    [[nodiscard]] bool Run(PortDetectionListener* listener, const std::vector<int>& ports,
                           const std::vector<uint32_t>& baudRates);
    int GetPort() const { return portFound_; }
    int GetBaudRate() const { return baudFound_; }
    void SetWaitFactorA(int value) { waitFactorA_ = value <= 0 ? 1 : value; }
    int GetWaitFactorA() const { return waitFactorA_; }
    void SetWaitFactorB(int value) { waitFactorB_ = value < 0 ? 1 : value; }
    int GetWaitFactorB() const { return waitFactorB_; }

    // Exposed for tests.
    size_t ProbeCount() const { return probeCount_; }
    int PortStep() const { return portStep_; }
    int BaudStep() const { return baudStep_; }
    void Setup(int passes, const std::vector<int>& ports, const std::vector<uint32_t>& baudRates);

private:
    void ThreadMain();
    bool WaitLoop();
    void OnFound();
    void OnStepFailed(int step);
    void StopProbes();

    platform::Event resultEvent_{false, false};
    platform::Event foundEvent_{false, false};
    platform::Event notFoundEvent_{false, false};
    platform::Event stopEvent_{false, false};
    platform::Event probeFoundEvent_{false, false};
    platform::Event baudFailedEvent_{false, false};
    platform::Event openFailedEvent_{false, false};
    platform::Event cancelEvent_{true, false};  // the controller's own event
    std::mutex probesMutex_;
    std::vector<std::unique_ptr<GpsPortProbe>> probes_;
    bool probesStopped_ = false;
    size_t probeCount_ = 0;
    std::vector<uint32_t> baudRates_;
    int portFound_ = 0;
    int baudFound_ = 0;
    int waitFactorA_ = 1;
    int waitFactorB_ = 1;
    PortDetectionListener* listener_ = nullptr;
    int progress_ = 0;
    int baudStep_ = 0;
    int portStep_ = 0;
    std::thread controller_;
};
