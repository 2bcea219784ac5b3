#pragma once
// Simulator of the device behind "COM7:", which the device edition's start-up sends one
// control code: it records opens, closes and every control call with the sizes and the
// presence of its buffers. What the code makes the device do is not modelled.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/drivers/StreamDriver.h"

namespace platform {

inline constexpr wchar_t kCom7DriverName[] = L"COM7:";
// The start-up's control code, sent without input or output.
constexpr uint32_t kCom7StartupCode = 2;

class Com7Simulator : public StreamDriver {
public:
    struct Call {
        uint32_t code = 0;
        bool hasInput = false;
        uint32_t inSize = 0;
        bool hasOutput = false;
        uint32_t outSize = 0;
    };

    // Makes a simulator and installs it as "COM7:".
    static std::shared_ptr<Com7Simulator> Install();
    static void Uninstall();

    std::vector<Call> Calls() const;
    // Opens asked for and handles closed.
    int OpenCount() const;
    int CloseCount() const;

    bool OnOpen() override;
    void OnClose() override;
    // Accepts the start-up code; any other code is not supported.
    bool IoControl(uint32_t code, const void* in, uint32_t inSize, void* out, uint32_t outSize,
                   uint32_t* returned) override;

private:
    mutable std::mutex mutex_;
    std::vector<Call> calls_;
    int openCount_ = 0;
    int closeCount_ = 0;
};

}  // namespace platform
