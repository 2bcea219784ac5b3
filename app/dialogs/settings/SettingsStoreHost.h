#pragma once
// The settings store's host in the program: the pages of this library and the edition's
// main settings page, the GUI command handler, the day/night backlight command, the
// controller's language switch, speech output and the traffic-message manager of an
// existing navigation core, and the hardware library.
#include <memory>
#include <mutex>

#include "foundation/pointers/IntfPtr.h"
#include "foundation/settings/SettingsStoreHost.h"

class IAppFunctionality;
class ITMCManager;

class SettingsStoreHost final : public SettingsStore::Host {
public:
    // What the host reaches outside the GUI kit; the program's parts unless a test
    // overrides them.
    class Parts {
    public:
        virtual ~Parts() = default;
        // Null unless the navigation core exists and is open.
        virtual IAppFunctionality* SpeechOutput();
        // Empty unless the navigation core exists and has one.
        virtual quor::IntfPtr<ITMCManager> TmcManager();
        // The controller switches the interface texts and the voice.
        virtual void SetLanguage(int language);
        virtual bool GetProcessorInfo(ProcessorRecord& record);
        virtual void SetVolume(unsigned volume);
        virtual void Mute(bool mute);
        virtual void SetBrightness(unsigned level, unsigned maximum);
        virtual unsigned GetDeviceType();
    };

    explicit SettingsStoreHost(std::unique_ptr<Parts> parts = std::make_unique<Parts>());
    ~SettingsStoreHost() override;

    void QueueCommand(CGUICommand* command, bool runOnce) override;
    CGUICommand* MakeDayNightCommand() override;
    // A language file that cannot be loaded was logged; the previous texts stay.
    void SelectLanguage(int language) override;
    void SetSpeechVolume(int volume) override;
    void SetSpeechMute(bool mute) override;
    bool GetProcessorInfo(ProcessorRecord& record) override;
    void SetVolume(unsigned volume) override;
    void Mute(bool mute) override;
    void SetBrightness(unsigned level, unsigned maximum) override;
    unsigned GetDeviceType() override;
    void ControlTuner(int mode, int argument, int value) override;
    // The frequency the tuner is on; 0 without a manager.
    int GetCurrentStationValue() override;
    bool AddTrafficListener(const void* owner, std::function<void()> notify) override;
    void RemoveTrafficListeners(const void* owner) override;

private:
    std::unique_ptr<Parts> parts_;
    // The manager the listeners were added to, so that they leave the same one.
    std::mutex trafficMutex_;
    quor::IntfPtr<ITMCManager> trafficManager_;
};
