/*
 * Runs one probe per distinct port and turns their events into a single answer. Run sets up the
 * probes, starts the controller thread and blocks until that thread signals found or not found.
 * The controller sits in WaitLoop, where a find copies port and rate out of the probe, and a
 * failed rate or port moves the progress on. Cancelling, running out of time and destruction go
 * through StopProbes, which empties the probe list for good.
 */
#include "engine/positioning/ports/GpsPortDetector.h"

#include <algorithm>

#include "foundation/errors/DebugTrace.h"
#include "platform/time/Clock.h"

GpsPortDetector::~GpsPortDetector() {
    // Stopping first also sets the cancel event, so a controller still in WaitLoop wakes and the
    // join below is short.
    StopProbes();
    if (controller_.joinable()) controller_.join();
}

void GpsPortDetector::Setup(int passes, const std::vector<int>& ports, const std::vector<uint32_t>& baudRates) {
    baudRates_.insert(baudRates_.end(), baudRates.begin(), baudRates.end());
    std::vector<int> seen;
    std::lock_guard lock(probesMutex_);
    for (int port : ports) {
        // Ports 1, 4, 1 give two probes; a second one on port 1 would compete with the first for
        // the same line.
        if (std::find(seen.begin(), seen.end(), port) != seen.end()) continue;
        seen.push_back(port);
        auto probe = std::make_unique<GpsPortProbe>(port, &probeFoundEvent_, &baudFailedEvent_, &openFailedEvent_);
        probe->SetBaudRates(baudRates_);
        probe->SetPasses(passes);
        probes_.push_back(std::move(probe));
    }
    probeCount_ = probes_.size();
    // Whole-number steps: 3 ports give 33 each, and 2 rates in 1 pass then give 16 per rate. The
    // sum can end below 100, here at 96.
    if (probeCount_ > 0) portStep_ = 100 / static_cast<int>(probeCount_);
    if (!baudRates_.empty() && passes > 0) {
        baudStep_ = portStep_ / (passes * static_cast<int>(baudRates_.size()));
    }
}

bool GpsPortDetector::Run(PortDetectionListener* listener, const std::vector<int>& ports,
                          const std::vector<uint32_t>& baudRates) {
    Setup(1, ports, baudRates);
    if (listener) {
        listener_ = listener;
        listener_->Progress(0);
    }
    controller_ = std::thread([this] { ThreadMain(); });
    platform::Waitable* const ends[] = {&notFoundEvent_, &foundEvent_};
    const uint32_t which = platform::WaitForMultipleObjects(2, ends, false, platform::kInfinite);
    StopProbes();
    return which == platform::kWaitObject0 + 1;
}

void GpsPortDetector::ThreadMain() {
    const uint32_t wait = static_cast<uint32_t>(waitFactorB_) * static_cast<uint32_t>(probeCount_) *
                          static_cast<uint32_t>(waitFactorA_);
    (void)WaitLoop();
    // After a find OnFound has already set this event, so the wait returns at once. Otherwise it
    // lasts the product above, 5 ms for 5 probes with both factors at 1.
    if (platform::WaitForSingleObject(&resultEvent_, wait) == platform::kWaitObject0) {
        foundEvent_.Set();
    } else {
        notFoundEvent_.Set();
    }
}

bool GpsPortDetector::WaitLoop() {
    // The events are cleared before the first probe starts, so no signal of a probe can be lost
    // here.
    resultEvent_.Reset();
    stopEvent_.Reset();
    probeFoundEvent_.Reset();
    openFailedEvent_.Reset();
    baudFailedEvent_.Reset();
    {
        std::lock_guard lock(probesMutex_);
        for (auto& probe : probes_) probe->Start();
    }
    // The probes run in parallel, so the limit grows with the rates and not with the ports: 3
    // rates give 18000 ms.
    const uint64_t limit = static_cast<uint64_t>(baudRates_.size()) * kMsPerBaudRate;
    if (limit == 0) return false;
    const uint64_t start = platform::MonotonicMs();
    do {
        // The failure events are auto-reset: the wait consumes them. Resetting them again
        // here would drop a probe's signal given while the controller was busy, losing its
        // progress step and the cancel question after it.
        platform::Waitable* const events[] = {&stopEvent_, &probeFoundEvent_, &baudFailedEvent_, &openFailedEvent_,
                                              &cancelEvent_};
        const uint64_t elapsed = platform::MonotonicMs() - start;
        const uint32_t left = elapsed < limit ? static_cast<uint32_t>(limit - elapsed) : 0;
        const uint32_t which = platform::WaitForMultipleObjects(5, events, false, left);
        switch (which) {
            case platform::kWaitObject0:
            case platform::kWaitObject0 + 4:  // cancelled: the detection ends here
                StopProbes();
                return false;
            case platform::kWaitObject0 + 1:
                OnFound();
                return true;
            case platform::kWaitObject0 + 2:
                OnStepFailed(baudStep_);
                break;
            case platform::kWaitObject0 + 3:
                OnStepFailed(portStep_);
                break;
            case platform::kWaitTimeout:
                (void)DebugTrace(L" in WAIT_TIMEOUT ");
                StopProbes();
                break;
            default:
                // The cancel event set in StopProbes ends the loop at its next wait.
                StopProbes();
                break;
        }
    } while (platform::MonotonicMs() - start < limit);
    return false;
}

void GpsPortDetector::OnFound() {
    std::lock_guard lock(probesMutex_);
    for (auto& probe : probes_) {
        // A probe stores kFound before it signals, so the state is already visible here. With
        // several finds the first in port list order wins.
        if (probe->GetState() == GpsPortProbe::kFound) {
            portFound_ = probe->GetPort();
            baudFound_ = static_cast<int>(probe->GetBaudRate());
            resultEvent_.Set();
            if (listener_) listener_->Progress(100);
            return;
        }
    }
}

void GpsPortDetector::OnStepFailed(int step) {
    if (!listener_) return;
    progress_ += step;
    listener_->Progress(progress_);
    // Only sets the event; WaitLoop acts on it at its next wait.
    if (listener_->IsCancelled()) cancelEvent_.Set();
}

void GpsPortDetector::StopProbes() {
    std::lock_guard lock(probesMutex_);
    if (probesStopped_) return;
    probesStopped_ = true;
    for (auto& probe : probes_) probe->Stop();
    while (!probes_.empty()) probes_.pop_back();
    cancelEvent_.Set();
}
