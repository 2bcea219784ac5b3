#pragma once
// The loudspeaker volume and its muting. Muting sets the device to 0 and remembers the
// level to return to; muting again keeps that level (muting twice must not lose it).
#include <cstdint>
#include <mutex>

namespace hwabstraction {

class VolumeControl {
public:
    VolumeControl();

    // Clamped to 100; a level above 0 ends the muting.
    bool SetVolume(unsigned percent);
    // The level the next unmute restores; chosen levels win over the volume at muting time.
    void SetMutedVolume(unsigned percent);
    bool Mute(bool mute);

    unsigned Volume() const;
    bool IsMuted() const;

private:
    void ApplyLocked(unsigned percent);

    mutable std::mutex mutex_;
    unsigned percent_ = 0;
    unsigned restorePercent_ = 0;
    bool restoreChosen_ = false;
    bool muted_ = false;
};

}  // namespace hwabstraction
