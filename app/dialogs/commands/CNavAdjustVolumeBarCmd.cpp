/*
 * Moves the volume by one step of the volume bar, mutes the sound or hides the volume control,
 * depending on the action read from the stream. Adjust looks up the countdown, the mute button and
 * the bar before it acts, so even hiding the control needs them. The new volume goes out through a
 * set command and is not written to the bar here. Do logs the framework's exceptions and lets none
 * of them out.
 */
#include "app/dialogs/commands/CNavAdjustVolumeBarCmd.h"

#include "app/controls/animated/CNavCountdown.h"
#include "app/controls/base/ControlStream.h"
#include "app/controls/volume/CNavVolume.h"
#include "app/dialogs/commands/MapCommandSteps.h"
#include "app/formatters/device/VolumeCommands.h"
#include "foundation/errors/CGUIException.h"
#include "gui/framework/ClassVersion.h"

namespace mc = mapcommands;

namespace {

constexpr int32_t kVolumeCountdown = 302;
constexpr int32_t kVolumeMuteButton = 147;
constexpr int32_t kVolumeBarObject = 301;
constexpr int32_t kVolumeControl = 144;
constexpr int32_t kVolumeFull = 100;
// Softer below this lands on silence rather than on a barely audible volume.
constexpr int32_t kVolumeSoftest = 5;
constexpr const char* kVolumeFailed = "CNavAdjustVolumeBarCmd::Do: Something bad happened.\n";

// The reset comes first so that the count starts afresh; louder, softer and mute use this, closing
// does not.
void RestartCountdown(CNavCountdown& countdown) {
    countdown.Reset();
    countdown.Start();
}

}  // namespace

void CNavAdjustVolumeBarCmd::ReadFromStream() {
    CheckClassVersionWithText("CNavAdjustVolumeBarCmd::ReadFromStream: Incompatible class version! Current version is ",
                              ReadControlInt());
    action_ = ReadControlInt();
}

void CNavAdjustVolumeBarCmd::Do() {
    try {
        Adjust();
    } catch (const CGUIException&) {
        mc::LogError(kVolumeFailed);
    }
}

void CNavAdjustVolumeBarCmd::Adjust() {
    auto* countdown = dynamic_cast<CNavCountdown*>(&mc::CheckedNamed(kVolumeCountdown, "Volume Counter Down"));
    if (countdown == nullptr) mc::Fail("CNavAdjustVolumeBarCmd::Do: The volume countdown 302 is not a countdown.\n");
    CGUIObject& mute = mc::CheckedNamed(kVolumeMuteButton, "Volume Mute Button");
    auto* bar = dynamic_cast<CNavVolume*>(&mc::CheckedNamed(kVolumeBarObject, "Volume bar"));
    if (bar == nullptr) mc::Fail("CNavAdjustVolumeBarCmd::Do: The volume bar 301 is not a volume bar.\n");
    // A bar without steps has no step size: nothing to change.
    const int32_t steps = bar->GetStepCount();
    if (steps <= 0) return;
    // Whole-number division: 20 steps give 5, and 30 steps give 3 with the remainder dropped.
    const int32_t step = kVolumeFull / steps;
    const int32_t volume = bar->GetVolume();
    switch (action_) {
        case kLouder: {
            RestartCountdown(*countdown);
            // Capped at full: 95 with a step of 10 gives 105, which is sent as 100.
            const int32_t louder = volume + step;
            mc::RunOnce(new CSetVolumeCmd(louder >= kVolumeFull ? kVolumeFull : louder));
            break;
        }
        case kSofter: {
            RestartCountdown(*countdown);
            // With a step of 10, a volume of 12 gives 2 and is sent as 0, while 15 gives 5 and
            // stays 5.
            const int32_t softer = volume - step;
            mc::RunOnce(new CSetVolumeCmd(softer < kVolumeSoftest ? 0 : softer));
            break;
        }
        case kMute:
            RestartCountdown(*countdown);
            mute.SetGrayedOut(true);
            mc::RunOnce(new CSetMuteCmd(true));
            break;
        case kClose: mc::CheckedNamed(kVolumeControl, "Volume Control").SetInvisible(true); break;
        default: break;
    }
}
