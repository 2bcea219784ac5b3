#pragma once
// Simulator of the backlight driver "PWM1:": records every call and answers the day and
// night question with a scripted byte.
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

    bool OnOpen() override;
    bool IoControl(uint32_t code, const void* in, uint32_t inSize, void* out, uint32_t outSize,
                   uint32_t* returned) override;

private:
    mutable std::mutex mutex_;
    std::vector<Call> calls_;
    std::optional<uint8_t> dayNightAnswer_ = uint8_t{1};
    std::optional<uint32_t> brightness_;
    uint32_t fade_ = 0;
    bool openFails_ = false;
};

}  // namespace platform
