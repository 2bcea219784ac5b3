#pragma once
// Simulator of the GPS stream driver "GPS1:". Control codes: 0 waits until data is there,
// 1 gives the buffer size (4 bytes), 2 copies the next scripted text into the output
// buffer as it stands (tests decide whether it ends in a zero), 3 ends a pending code-0
// wait. Tests script texts, the buffer size and failures.
#include <deque>
#include <memory>
#include <mutex>
#include <condition_variable>
#include <string>

#include "platform/drivers/StreamDriver.h"

namespace platform {

class GpsDriverSimulator : public StreamDriver {
public:
    static constexpr uint32_t kWaitForData = 0;
    static constexpr uint32_t kGetBufferSize = 1;
    static constexpr uint32_t kReadText = 2;
    static constexpr uint32_t kEndWait = 3;

    // Makes a simulator and installs it as "GPS1:".
    static std::shared_ptr<GpsDriverSimulator> Install();
    static void Uninstall();

    void SetBufferSize(uint32_t size);
    // Bytes handed out by the next code 2 (copied up to the caller's output size).
    void PushText(const std::string& bytes);
    void ClearTexts();
    void SetOpenFails(bool fails);
    void SetCodeFails(uint32_t code, bool fails);
    int EndWaitCount() const;

    bool OnOpen() override;
    bool IoControl(uint32_t code, const void* in, uint32_t inSize, void* out, uint32_t outSize,
                   uint32_t* returned) override;

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    uint32_t bufferSize_ = 512;
    std::deque<std::string> texts_;
    bool openFails_ = false;
    uint32_t failingCodes_ = 0;  // bit per code
    uint64_t endWaits_ = 0;
    bool endPending_ = false;
};

}  // namespace platform
