/*
 * Applies mute and volume to the program first and then to the device, and asks before each mute
 * or volume change on the device whether a call holds the audio. The work runs inside RunCaught
 * and the removal from the command handler follows it, so an early return in the lambda ends just
 * the work.
 */
#include "app/formatters/device/VolumeCommands.h"

#include "app/formatters/base/CaughtRun.h"
#include "app/formatters/device/DeviceComponents.h"
#include "app/shell/CommandRemoval.h"
#include "engine/routing/component/IAppFunctionality.h"
#include "foundation/settings/SettingsStore.h"

namespace {

constexpr const wchar_t* kVolumeKey = L"/Settings/Sound/Volume";
constexpr int32_t kDefaultVolume = 50;
constexpr int32_t kMaxVolume = 100;
// The event sounds of the application functionality: the spoken "[lauter]" and "[leiser]".
constexpr int kLouderCue = 0;
constexpr int kQuieterCue = 1;

// A negative number must become 0 before the cast: -1 would turn into a huge unsigned percentage.
unsigned VolumeDevicePercent(int32_t volume) { return static_cast<unsigned>(volume < 0 ? 0 : volume); }

}  // namespace

void CSetMuteCmd::Do() {
    RunCaught("CSetMuteCmd", [this] {
        const quor::IntfPtr<IAppFunctionality> app = CurrentDeviceComponents().app;
        if (!app) return;
        app->SetMute(mute_ ? 1 : 0);
        DeviceAudio& device = CurrentDeviceAudio();
        // The level the device returns to once it is unmuted.
        if (mute_) device.SetMutedVolume(VolumeDevicePercent(UserSettingInt(kVolumeKey, kDefaultVolume)));
        // At volume 0 the device stays as it is: unmuting it would make it loud again.
        if (app->GetVolume() != 0 && !IsCallAudioActive()) device.Mute(mute_);
    });
    RemoveFromCommandHandler(this);
}

void CSetVolumeCmd::Do() {
    RunCaught("CSetVolumeCmd", [this] {
        const quor::IntfPtr<IAppFunctionality> app = CurrentDeviceComponents().app;
        if (!app) return;
        // Read before SetVolume, since it replaces requests above 100 and decides the cue. From
        // 40, a request of 120 keeps 40 without a cue, 60 plays the louder one and 20 the quieter
        // one.
        const int32_t old = app->GetVolume();
        const int32_t volume = volume_ > kMaxVolume ? old : volume_;
        if (volume < 0) return;
        // Without a store, or when saving fails, the volume still takes effect for this run.
        if (const CountedPtr<SettingsStore> store = SettingsStore::GetInstance()) {
            static_cast<void>(store->SetInt(SettingsStore::kUserSettings, kVolumeKey, volume));
        }
        app->SetVolume(volume);
        DeviceAudio& device = CurrentDeviceAudio();
        if (!IsCallAudioActive()) device.SetVolume(VolumeDevicePercent(volume));
        const bool mute = volume < 1;
        app->SetMute(mute ? 1 : 0);
        if (!IsCallAudioActive()) device.Mute(mute);
        if (mute) return;
        if (old < volume) {
            app->PlayEventSound(kLouderCue);
        } else if (volume < old) {
            app->PlayEventSound(kQuieterCue);
        }
    });
    RemoveFromCommandHandler(this);
}
