#pragma once
// Simulator of the device information driver "INF1:" answering from a DeviceProfile.
#include <memory>
#include <mutex>

#include "platform/drivers/DeviceInfoDriver.h"
#include "platform/drivers/StreamDriver.h"

namespace platform {

class DeviceInfoSimulator : public StreamDriver {
public:
    explicit DeviceInfoSimulator(const DeviceProfile& profile) : profile_(profile) {}

    // Makes a simulator and installs it as "INF1:".
    static std::shared_ptr<DeviceInfoSimulator> Install(const DeviceProfile& profile);
    static void Uninstall();

    void SetProfile(const DeviceProfile& profile);
    void SetOpenFails(bool fails);
    // Opens asked for so far, refused ones included.
    int OpenCount() const;

    bool OnOpen() override;
    bool IoControl(uint32_t code, const void* in, uint32_t inSize, void* out, uint32_t outSize,
                   uint32_t* returned) override;

private:
    mutable std::mutex mutex_;
    DeviceProfile profile_;
    int openCount_ = 0;
    bool openFails_ = false;
};

}  // namespace platform
