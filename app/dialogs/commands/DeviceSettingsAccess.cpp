#include "app/dialogs/commands/DeviceSettingsAccess.h"

#include <mutex>

#include "engine/routing/component/IAppFunctionality.h"
#include "foundation/pointers/IntfPtr.h"
#include "libs/hwabstraction/DeviceSound.h"
#include "libs/hwabstraction/PowerManagement.h"
#include "libs/hwabstraction/TouchCalibration.h"
#include "navcore/core/RariDidCoreImpl.h"

namespace {

std::mutex g_accessLock;
std::optional<DeviceSettingsAccess*> g_accessOverride;

class ProgramDeviceSettingsAccess final : public DeviceSettingsAccess {
public:
    void SetSpeedDependentVolume(bool on) override {
        if (const quor::IntfPtr<IAppFunctionality> app = App()) app->SetAutoVolume(on ? 1 : 0);
    }
    void SetAutoVolumeTable(const CAutoVolumeTable& table) override {
        if (const quor::IntfPtr<IAppFunctionality> app = App()) app->SetAutoVolumeTable(table);
    }
    void SetSpeechVolume(int percent) override {
        if (const quor::IntfPtr<IAppFunctionality> app = App()) app->SetVolume(percent);
    }
    int GetSpeechVolume() override {
        const quor::IntfPtr<IAppFunctionality> app = App();
        return app ? app->GetVolume() : -1;
    }
    void ForwardToAudioPlayer(int speed) override {
        if (const quor::IntfPtr<IAppFunctionality> app = App()) static_cast<void>(app->SetVolumeMode(speed));
    }
    void SetSpeechMute(bool mute) override {
        if (const quor::IntfPtr<IAppFunctionality> app = App()) app->SetMute(mute ? 1 : 0);
    }
    void SetDistanceUnit(bool imperial) override {
        if (const quor::IntfPtr<IAppFunctionality> app = App()) app->SetImperialUnits(imperial ? 1 : 0);
    }
    void SetDeviceVolume(unsigned percent) override { static_cast<void>(::SetVolume(percent)); }
    void MuteDevice(bool mute) override { static_cast<void>(::Mute(mute)); }
    void StartResetIdleTimer() override { ::StartResetIdleTimer(); }
    bool CalibrateTouchscreen() override { return ::CalibrateTouchscreen(); }

private:
    // A settings command never makes the core.
    static quor::IntfPtr<IAppFunctionality> App() {
        if (!RariDidCoreImpl::HasInstance()) return nullptr;
        const RariDidCoreImpl::Ptr core = RariDidCoreImpl::GetInstance();
        return core ? core->GetAppFunctionality() : nullptr;
    }
};

}  // namespace

DeviceSettingsAccess& CurrentDeviceSettingsAccess() {
    static ProgramDeviceSettingsAccess program;
    std::lock_guard guard(g_accessLock);
    if (g_accessOverride && *g_accessOverride != nullptr) return **g_accessOverride;
    return program;
}

void OverrideDeviceSettingsAccessForTesting(std::optional<DeviceSettingsAccess*> access) {
    std::lock_guard guard(g_accessLock);
    g_accessOverride = access;
}
