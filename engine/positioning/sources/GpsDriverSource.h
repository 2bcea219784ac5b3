#pragma once
// A parser source reading the device's GPS stream driver "GPS1:".
#include <memory>
#include <mutex>

#include "engine/positioning/sources/ParserSource.h"
#include "platform/drivers/StreamDriver.h"

class GpsDriverSource : public ParserSource {
public:
    static constexpr uint32_t kMaxDriverBuffer = 2048;

    GpsDriverSource() = default;
    ~GpsDriverSource() override;
    void Stop() override;

protected:
    bool Open() override;
    bool Close() override;
    // The text up to its zero, which must lie within the driver's buffer size; -1 else.
    int Read(uint8_t* buffer, int capacity) override;
    bool WaitForData() override;

private:
    std::recursive_mutex moduleMutex_;
    std::shared_ptr<platform::StreamDriverHandle> driver_;
    platform::Event driverStopEvent_{false, false};
    uint32_t bufferSize_ = 0;
    bool readable_ = false;
};
