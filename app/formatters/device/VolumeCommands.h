#pragma once
// The one-shot commands that mute the voice output and set its volume, for the program and
// (unless a phone call owns the audio) for the device. Each leaves the command handler at
// the end of its run.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CSetMuteCmd final : public CGUICommand {
public:
    explicit CSetMuteCmd(bool mute) : CGUICommand(0), mute_(mute) {}
    void Do() override;
    bool GetMute() const { return mute_; }

private:
    bool mute_;
};

// 0 to 100; above 100 keeps the current volume; negative does nothing.
class CSetVolumeCmd final : public CGUICommand {
public:
    explicit CSetVolumeCmd(int32_t volume) : CGUICommand(0), volume_(volume) {}
    void Do() override;
    int32_t GetVolume() const { return volume_; }

private:
    int32_t volume_;
};
