/*
 * Sets the device volume and the radio mute from a second thread and reads them back on the first,
 * which would fail if either were kept per thread.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/audio/DeviceVolume.h"
#include "platform/audio/RadioLine.h"

namespace platform {
namespace {

TEST(AudioState, VolumeCellAndRadioLineAreOneStateForTheProcess) {
    const uint16_t volume = GetDeviceVolume();
    const bool radio = IsRadioLineMuted();
    std::thread([] {
        SetDeviceVolume(1234);
        SetRadioLineMuted(true);
    }).join();
    EXPECT_EQ(GetDeviceVolume(), 1234);
    EXPECT_TRUE(IsRadioLineMuted());
    SetDeviceVolume(volume);
    SetRadioLineMuted(radio);
}

}  // namespace
}  // namespace platform
