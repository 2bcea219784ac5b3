#pragma once
// What the volume, mute and day/night commands reach: the navigation core's application
// functionality, map control and GPS manager (empty without a core or the component; a
// command never makes the core), the device's loudspeaker through the hardware library,
// and whether a phone call holds the audio path.
#include <cstdint>
#include <memory>
#include <optional>

#include "foundation/pointers/IntfPtr.h"

class IAppFunctionality;
class IGPSManager;
class IMapControl;

struct DeviceComponents {
    bool coreAvailable = false;
    quor::IntfPtr<IAppFunctionality> app;
    quor::IntfPtr<IMapControl> map;
    quor::IntfPtr<IGPSManager> gps;
};

DeviceComponents CurrentDeviceComponents();

// The hardware library's volume functions.
class DeviceAudio {
public:
    virtual ~DeviceAudio() = default;
    virtual void SetVolume(unsigned percent) = 0;
    virtual void SetMutedVolume(unsigned percent) = 0;
    virtual void Mute(bool mute) = 0;
};

DeviceAudio& CurrentDeviceAudio();

// The user settings' integer at the key; the fallback when the key or the store is missing.
int32_t UserSettingInt(const wchar_t* key, int32_t fallback);

// Asked anew before each device call: during a call the phone owns the audio.
bool IsCallAudioActive();

// Tests: these in place of the core's and the library's (none: theirs again; the audio is
// not owned).
void OverrideDeviceComponentsForTesting(std::optional<DeviceComponents> components);
void OverrideDeviceAudioForTesting(DeviceAudio* audio);
