#pragma once
// Simulator of the gesture driver "GES1:": opens, start and result requests succeed or fail
// as scripted, the result hands out a chosen code, and the handles open at any moment are
// counted, so a test sees whether its user closed the device again.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/drivers/GestureDriver.h"
#include "platform/drivers/StreamDriver.h"

namespace platform {

class GestureSimulator : public StreamDriver {
public:
    static std::shared_ptr<GestureSimulator> Install();
    static void Uninstall();

    void SetOpenFails(bool fails);
    void SetStartFails(bool fails);
    void SetResultFails(bool fails);
    // The code the next result requests write.
    void SetResultCode(int32_t code);

    int32_t OpenCount() const;
    // The control codes asked for, in order.
    std::vector<uint32_t> Requests() const;
    void ClearRequests();

    bool OnOpen() override;
    void OnClose() override;
    bool IoControl(uint32_t code, const void* in, uint32_t inSize, void* out, uint32_t outSize,
                   uint32_t* returned) override;

private:
    mutable std::mutex mutex_;
    std::vector<uint32_t> requests_;
    int32_t openCount_ = 0;
    int32_t resultCode_ = 0;
    bool openFails_ = false;
    bool startFails_ = false;
    bool resultFails_ = false;
};

}  // namespace platform
