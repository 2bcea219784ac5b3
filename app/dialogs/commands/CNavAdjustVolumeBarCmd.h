#pragma once
// The buttons of the map screen's volume control: louder, softer and mute step the volume
// in steps of the bar and restart the control's countdown; close hides the control.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CNavAdjustVolumeBarCmd final : public CGUICommand {
public:
    enum Action : int32_t { kLouder = 0, kSofter = 1, kMute = 2, kClose = 3 };
    // The factory's form acts on nothing until the stream gives the action.
    static constexpr int32_t kNoAction = -1;

    explicit CNavAdjustVolumeBarCmd(int32_t action = kNoAction) : CGUICommand(0), action_(action) {}

    // Version (0 or 1), action.
    void ReadFromStream() override;
    void Do() override;

    int32_t GetAction() const { return action_; }

private:
    void Adjust();

    int32_t action_;
};
