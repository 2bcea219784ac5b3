/*
 * Keeps the volume as a percentage and writes it to the device as a level. Volume reports the last
 * percentage applied here, not what the device says now; mutex_ covers this state together with
 * the device write.
 */
#include "libs/hwabstraction/VolumeControl.h"

#include <algorithm>

#include "platform/audio/DeviceVolume.h"

namespace hwabstraction {

namespace {

constexpr unsigned kMaxPercent = 100;

uint16_t PercentToLevel(unsigned percent) {
    return static_cast<uint16_t>(percent * platform::kMaxDeviceVolume / kMaxPercent);
}

// Rounds to nearest because PercentToLevel cuts off. With a maximum of 255, say, 50 percent
// becomes level 127, and (12700 + 127) / 255 gives 50 again.
unsigned LevelToPercent(uint16_t level) {
    return (static_cast<unsigned>(level) * kMaxPercent + platform::kMaxDeviceVolume / 2) / platform::kMaxDeviceVolume;
}

}  // namespace

VolumeControl::VolumeControl() : percent_(LevelToPercent(platform::GetDeviceVolume())) {}

void VolumeControl::ApplyLocked(unsigned percent) {
    percent_ = percent;
    platform::SetDeviceVolume(PercentToLevel(percent));
}

bool VolumeControl::SetVolume(unsigned percent) {
    std::lock_guard lock(mutex_);
    ApplyLocked(std::min(percent, kMaxPercent));
    // Setting 0 during a mute keeps it on, so the next unmute still restores the remembered level.
    if (percent_ > 0) muted_ = false;
    return true;
}

void VolumeControl::SetMutedVolume(unsigned percent) {
    std::lock_guard lock(mutex_);
    restorePercent_ = std::min(percent, kMaxPercent);
    restoreChosen_ = true;
}

bool VolumeControl::Mute(bool mute) {
    std::lock_guard lock(mutex_);
    if (mute) {
        if (!muted_) {
            // From 60, the first mute saves 60 and sets 0; a second would find percent_ at 0,
            // which the muted_ check keeps from being saved.
            if (!restoreChosen_) restorePercent_ = percent_;
            muted_ = true;
        }
        ApplyLocked(0);
        return true;
    }
    if (muted_) {
        ApplyLocked(restorePercent_);
        // A chosen level serves one unmute; the next mute saves the current volume again.
        restoreChosen_ = false;
        muted_ = false;
    }
    return true;
}

unsigned VolumeControl::Volume() const {
    std::lock_guard lock(mutex_);
    return percent_;
}

bool VolumeControl::IsMuted() const {
    std::lock_guard lock(mutex_);
    return muted_;
}

}  // namespace hwabstraction
