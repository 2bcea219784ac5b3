#include "app/formatters/device/DeviceComponents.h"

#include <atomic>
#include <mutex>

#include "engine/routing/component/IAppFunctionality.h"
#include "engine/routing/component/IMapControl.h"
#include "engine/routing/position/IGPSManager.h"
#include "foundation/components/BluetoothAccess.h"
#include "foundation/settings/SettingsStore.h"
#include "libs/hwabstraction/DeviceSound.h"
#include "navcore/core/RariDidCoreImpl.h"

namespace {

std::mutex g_deviceOverrideLock;
std::optional<DeviceComponents> g_componentsOverride;
std::atomic<DeviceAudio*> g_audioOverride{nullptr};

class LibraryAudio final : public DeviceAudio {
public:
    void SetVolume(unsigned percent) override { static_cast<void>(hwzorvat::SetVolume(percent)); }
    void SetMutedVolume(unsigned percent) override { hwzorvat::SetMutedVolume(percent); }
    void Mute(bool mute) override { static_cast<void>(hwzorvat::Mute(mute)); }
};

}  // namespace

DeviceComponents CurrentDeviceComponents() {
    {
        std::lock_guard guard(g_deviceOverrideLock);
        if (g_componentsOverride) return *g_componentsOverride;
    }
    DeviceComponents components;
    if (!RariDidCoreImpl::HasInstance()) return components;
    const RariDidCoreImpl::Ptr core = RariDidCoreImpl::GetInstance();
    if (!core) return components;
    components.coreAvailable = true;
    components.app = core->GetAppFunctionality();
    components.map = core->GetMapControl(false);
    components.gps = core->GetGPSManager(false);
    return components;
}

DeviceAudio& CurrentDeviceAudio() {
    if (DeviceAudio* audio = g_audioOverride.load(std::memory_order_acquire)) return *audio;
    static LibraryAudio library;
    return library;
}

int32_t UserSettingInt(const wchar_t* key, int32_t fallback) {
    int32_t value = fallback;
    const CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    if (!store || !store->GetInt(SettingsStore::kUserSettings, key, value)) return fallback;
    return value;
}

bool IsCallAudioActive() {
    const CountedPtr<BluetoothAccess> bluetooth = GetBluetoothAccess();
    return bluetooth && bluetooth->IsCallActive();
}

void OverrideDeviceComponentsForTesting(std::optional<DeviceComponents> components) {
    std::lock_guard guard(g_deviceOverrideLock);
    g_componentsOverride = std::move(components);
}

void OverrideDeviceAudioForTesting(DeviceAudio* audio) { g_audioOverride.store(audio, std::memory_order_release); }
