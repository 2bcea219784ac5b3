#pragma once
// What the settings commands change outside the GUI: the navigation core's speech output
// and units, and the device's loudspeaker, idle timer and touch screen. The program's
// answers go to the core's application functionality (while there is a core) and to the
// hardware library; tests put their own in place.
#include <optional>

class CAutoVolumeTable;

class DeviceSettingsAccess {
public:
    virtual ~DeviceSettingsAccess() = default;

    // The core's application functionality; without a core nothing happens and the
    // volume reads -1.
    virtual void SetSpeedDependentVolume(bool on) = 0;
    virtual void SetAutoVolumeTable(const CAutoVolumeTable& table) = 0;
    virtual void SetSpeechVolume(int percent) = 0;
    virtual int GetSpeechVolume() = 0;
    // The player's volume for the speed (0: standing).
    virtual void ForwardToAudioPlayer(int speed) = 0;
    virtual void SetSpeechMute(bool mute) = 0;
    virtual void SetDistanceUnit(bool imperial) = 0;

    // The hardware library.
    virtual void SetDeviceVolume(unsigned percent) = 0;
    virtual void MuteDevice(bool mute) = 0;
    virtual void StartResetIdleTimer() = 0;
    virtual bool CalibrateTouchscreen() = 0;
};

DeviceSettingsAccess& CurrentDeviceSettingsAccess();
// Tests: this access (not owned) in place of the program's; nullopt gives it back.
void OverrideDeviceSettingsAccessForTesting(std::optional<DeviceSettingsAccess*> access);
