/*
 * Sends the start and result requests to the gesture driver through one owned handle, which Open
 * must have set first.
 */
#include "app/controls/map/MapGestureDevice.h"

#include "platform/drivers/GestureDriver.h"
#include "platform/drivers/StreamDriver.h"

MapGestureDevice::MapGestureDevice() = default;
MapGestureDevice::~MapGestureDevice() = default;

void MapGestureDevice::Open() { handle_ = platform::StreamDriverHandle::Open(platform::kGestureDriverName); }

bool MapGestureDevice::Start() {
    return handle_ && handle_->IoControl(platform::kGestureStart, nullptr, 0, nullptr, 0);
}

bool MapGestureDevice::Result(int32_t& code) {
    // Received into a local, so a failed request leaves the caller's code unchanged.
    int32_t received = -1;
    if (!handle_ || !handle_->IoControl(platform::kGestureResult, nullptr, 0, &received, sizeof received)) return false;
    code = received;
    return true;
}
