#pragma once
// What the settings store's application services reach above the foundation: the pages'
// creators, the GUI command handler, the application controller, speech output, the
// hardware library and the traffic-message manager. The application implements it and
// registers it at start-up (SettingsStore::SetHost); without a host those steps do nothing.
#include <array>
#include <cstdint>
#include <functional>
#include <map>

#include "foundation/pointers/CountedPtr.h"
#include "foundation/settings/Forward.h"
#include "foundation/settings/SettingsStore.h"

class CGUICommand;

class SettingsStore::Host {
public:
    // The hardware library's processor record; the store reads the 16-bit value at byte 576.
    using ProcessorRecord = std::array<uint8_t, 580>;
    using PageCreator = std::function<CountedPtr<CSettingsPage>()>;

    virtual ~Host() = default;

    // Creators of the pages by page type; a null creator removes the type.
    void SetPageCreator(int type, PageCreator creator);
    // A new page of the type, or an empty pointer for a type without a creator.
    virtual CountedPtr<CSettingsPage> CreateSettingsPage(int type);

    // Queues a command on the GUI command handler. With runOnce the handler deletes it
    // after its run; otherwise it stays its owner's (the update commands).
    virtual void QueueCommand(CGUICommand* command, bool runOnce) = 0;
    // A new command that applies the automatic day/night backlight control.
    virtual CGUICommand* MakeDayNightCommand() = 0;
    // The application controller switches the interface and voice language.
    virtual void SelectLanguage(int language) = 0;

    // Speech output of the navigation core.
    virtual void SetSpeechVolume(int volume) = 0;
    virtual void SetSpeechMute(bool mute) = 0;

    // The hardware library.
    virtual bool GetProcessorInfo(ProcessorRecord& record) = 0;
    virtual void SetVolume(unsigned volume) = 0;
    virtual void Mute(bool mute) = 0;
    virtual void SetBrightness(unsigned level, unsigned maximum) = 0;
    virtual unsigned GetDeviceType() = 0;

    // The traffic-message manager: a tuning request, the value of the current station,
    // and its listener list (notified on the manager's thread; a removal asked for during
    // a notification takes effect when it ends).
    virtual void ControlTuner(int mode, int argument, int value) = 0;
    virtual int GetCurrentStationValue() = 0;
    [[nodiscard]] virtual bool AddTrafficListener(const void* owner, std::function<void()> notify) = 0;
    virtual void RemoveTrafficListeners(const void* owner) = 0;

private:
    std::map<int, PageCreator> creators_;
};
