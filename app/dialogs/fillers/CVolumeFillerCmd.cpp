/*
 * Reads the volume record from the formatter and puts its level, volume and mute state on the bar,
 * all inside RunCaught. The target must be a CNavVolume whose child 2 is the mute toggle. Both are
 * checked before the record is read, so a wrong target fails before the bar is changed.
 */
#include "app/dialogs/fillers/CVolumeFillerCmd.h"

#include "app/controls/buttons/CNavGenericButtonToggle.h"
#include "app/controls/volume/CNavVolume.h"
#include "app/dialogs/fillers/FillerFailure.h"
#include "app/dialogs/fillers/GuidanceFillerSteps.h"
#include "app/formatters/base/CaughtRun.h"
#include "app/formatters/status/StatusBarFormatters.h"
#include "gui/framework/FixedPoint.h"

namespace {

constexpr int32_t kVolumeOne = 0x10000;
constexpr int32_t kVolumeFraction = kVolumeOne - 1;
constexpr int32_t kVolumeMuteChildIndex = 2;
constexpr const char* kVolumeNotAVolumeBar = "CVolumeFillerCmd::Do: The target is not a volume bar.\n";
constexpr const char* kVolumeNoMuteToggle = "CVolumeFillerCmd::Do: The volume bar has no mute toggle.\n";

}  // namespace

CVolumeFillerCmd::CVolumeFillerCmd(int32_t targetId, std::unique_ptr<CFormatter> formatter)
    : CBaseFillerCmd(targetId, std::move(formatter)) {}

// The ratio steps / 100 is formed first, then multiplied by the volume. With 10 steps, volume 33
// gives 3.3 and so level 4, volume 1 gives level 1 and volume 0 stays at level 0.
int32_t CVolumeFillerCmd::LevelOfVolume(int32_t volume, int32_t steps) {
    const int32_t level = FixMul(volume * kVolumeOne, FixDiv(steps * kVolumeOne, 100 * kVolumeOne));
    // Adding one unit less than a whole step lets a fraction carry into the next step but leaves
    // an exact step alone.
    return (level + kVolumeFraction) >> 16;
}

void CVolumeFillerCmd::Do() {
    RunCaught("CVolumeFillerCmd", [this] {
        CBaseFillerCmd::Do();
        if (GetTarget() == nullptr || GetFormatter() == nullptr) return;
        auto* bar = dynamic_cast<CNavVolume*>(GetTarget());
        if (bar == nullptr) fillers::Fail(kVolumeNotAVolumeBar);
        // A bar without its toggle would show a level next to a mute state it cannot show.
        if (dynamic_cast<CNavGenericButtonToggle*>(guidancefill::ChildAt(bar, kVolumeMuteChildIndex)) == nullptr) {
            fillers::Fail(kVolumeNoMuteToggle);
        }
        VolumeState record;
        if (!GetFormatter()->GetData(record)) return;
        bar->SetLevel(LevelOfVolume(record.volume, bar->GetStepCount()));
        bar->SetVolume(record.volume);
        bar->SetMuted(record.muted);
    });
}
