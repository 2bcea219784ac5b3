#pragma once
// A device for one test: a temporary device root with a fresh registry, a virtual clock
// at 2024-07-01 12:00 UTC, the device information and backlight simulators installed with
// a profile of the test's choice, the volume cell and radio line at their defaults, no hot
// keys, focus or message boxes, power {100, 0}, a card in, the idle timer counting from
// zero, the touch panel unscripted and the hands-free link without phones. The
// hardware library's instance is freed at both ends, so each test reads its own profile.
#include <gtest/gtest.h>

#include <memory>

#include "platform/drivers/BacklightSimulator.h"
#include "platform/drivers/DeviceInfoSimulator.h"
#include "platform/time/Clock.h"
#include "tests/support/TempDeviceRoot.h"

class DeviceFixture : public ::testing::Test {
protected:
    DeviceFixture();
    ~DeviceFixture() override;

    // Replaces the device profile; the library reads it on its next use.
    void UseProfile(const platform::DeviceProfile& profile);
    // Takes "INF1:" away: the device is then unknown to a newly made library.
    void RemoveDeviceInfo();

    TempDeviceRoot& Root() { return *root_; }
    platform::VirtualClock& Clock() { return clock_; }
    platform::DeviceInfoSimulator& DeviceInfo() { return *deviceInfo_; }
    platform::BacklightSimulator& Backlight() { return *backlight_; }

private:
    std::unique_ptr<TempDeviceRoot> root_;
    platform::VirtualClock clock_;
    std::shared_ptr<platform::DeviceInfoSimulator> deviceInfo_;
    std::shared_ptr<platform::BacklightSimulator> backlight_;
};
