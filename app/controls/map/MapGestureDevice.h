#pragma once
// The map control's line to the touch panel's gesture driver "GES1:": opened once for the
// control's life and closed with it. Without the device every request is skipped.
#include <cstdint>
#include <memory>

namespace platform {
class StreamDriverHandle;
}

class MapGestureDevice {
public:
    // Closed: opens nothing.
    MapGestureDevice();
    ~MapGestureDevice();
    MapGestureDevice(const MapGestureDevice&) = delete;
    MapGestureDevice& operator=(const MapGestureDevice&) = delete;

    // Opens the device; a failed open leaves it closed.
    void Open();
    bool IsOpen() const { return handle_ != nullptr; }
    // Starts recording a gesture; false when closed or refused.
    [[nodiscard]] bool Start();
    // The gesture recognised since the start; false when closed or refused.
    [[nodiscard]] bool Result(int32_t& code);

private:
    std::unique_ptr<platform::StreamDriverHandle> handle_;
};
