#pragma once
// What the volume bars share: a level from 0 to the step count that the volume filler sets
// and the step keys move without touching the volume, and a click on a part that only asks
// for the volume one step off or for the mute state, so the bar follows the volume in force.
#include <cstdint>

class CGUIString;

class VolumeSteps {
public:
    // The volume step divides 100 by it.
    static constexpr int32_t kMaxStepCount = 100;

    // The object IDs of the parts whose clicks the bar handles.
    struct Parts {
        int32_t louder;
        int32_t softer;
        int32_t mute;
    };

    // The step count (a short): outside 1 to 100 logs "<where>: The step count N is outside
    // 1 to 100.\n" and throws, before anything of the control is taken.
    static int16_t ReadStepCount(const char* where);

    VolumeSteps() = default;
    // A level outside 0 to the step count becomes 0.
    VolumeSteps(int16_t stepCount, int32_t level);

    int16_t StepCount() const { return stepCount_; }
    int16_t Level() const { return level_; }
    // False (nothing stored) outside 0 to the step count.
    [[nodiscard]] bool Set(int32_t level);
    // False at the top or at 0: nothing moved.
    [[nodiscard]] bool Up();
    [[nodiscard]] bool Down();

    // The click the event handler's pressed object began: the louder and softer parts queue
    // CSetVolumeCmd with the integer part of 100 / step count times the level one off, the
    // mute part CSetMuteCmd with the state the toggle took on this click; each runs once.
    // Other objects and no pressed object queue nothing.
    void QueueClick(const Parts& parts, bool muted, const char* where) const;

private:
    void QueueVolume(int32_t steps, const char* where) const;

    int16_t stepCount_ = 0;
    int16_t level_ = 0;
};
