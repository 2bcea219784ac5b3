#pragma once
// Simulator of the backlight driver "PWM1:": records every call and answers the day and
// night question with a scripted byte.
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/drivers/BacklightDriver.h"
#include "platform/drivers/StreamDriver.h"

namespace platform {

class BacklightSimulator : public StreamDriver {
public:
    struct Call {
        uint32_t code = 0;
        std::vector<uint8_t> input;
    };

    // A day and night request as the driver decodes it; the time block is there only when
    // the record's offset points at four values inside the buffer.
    struct DayNightRequest {
        int32_t latitude = 0;
        int32_t longitude = 0;
        int16_t height = 0;
        uint16_t padding = 0;
        uint32_t timeOffset = 0;
        std::optional<std::array<uint16_t, kDayNightTimeValues>> time;
    };

    static std::shared_ptr<BacklightSimulator> Install();
    static void Uninstall();

    // The answer to kBacklightDayNight; no answer makes that call fail.
    void SetDayNightAnswer(std::optional<uint8_t> answer);
    void SetOpenFails(bool fails);

    std::vector<Call> Calls() const;
    void ClearCalls();
    // The last level set through kBacklightSetBrightness, with its fade value.
    std::optional<uint32_t> Brightness() const;
    uint32_t Fade() const;
    // Every day and night request of at least 16 bytes, answered or not.
    std::vector<DayNightRequest> DayNightRequests() const;
    // Opens asked for (refused ones included) and handles closed.
    int OpenCount() const;
    int CloseCount() const;

    bool OnOpen() override;
    void OnClose() override;
    bool IoControl(uint32_t code, const void* in, uint32_t inSize, void* out, uint32_t outSize,
                   uint32_t* returned) override;

private:
    mutable std::mutex mutex_;
    std::vector<Call> calls_;
    std::vector<DayNightRequest> dayNightRequests_;
    int openCount_ = 0;
    int closeCount_ = 0;
    std::optional<uint8_t> dayNightAnswer_ = uint8_t{1};
    std::optional<uint32_t> brightness_;
    uint32_t fade_ = 0;
    bool openFails_ = false;
};

}  // namespace platform
