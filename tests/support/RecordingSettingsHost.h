#pragma once
// A settings store host that records every call as a line of text ("SetVolume(5)") and
// keeps a real listener list for the traffic manager's notifications.
#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "foundation/components/LockedListenerList.h"
#include "foundation/settings/SettingsStoreHost.h"

class RecordingSettingsHost : public SettingsStore::Host {
public:
    // Commands are tokens the host never runs; the store only passes their addresses on.
    static CGUICommand* Token(int number);

    void QueueCommand(CGUICommand* command, bool runOnce) override;
    CGUICommand* MakeDayNightCommand() override { return dayNightCommand; }
    void SelectLanguage(int language) override;
    void SetSpeechVolume(int volume) override;
    void SetSpeechMute(bool mute) override;
    bool GetProcessorInfo(ProcessorRecord& record) override;
    void SetVolume(unsigned volume) override;
    void Mute(bool mute) override;
    void SetBrightness(unsigned level, unsigned maximum) override;
    unsigned GetDeviceType() override { return deviceType; }
    void ControlTuner(int mode, int argument, int value) override;
    int GetCurrentStationValue() override { return currentStation; }
    bool AddTrafficListener(const void* owner, std::function<void()> notify) override;
    void RemoveTrafficListeners(const void* owner) override;

    // What the traffic manager does when its data changes (on the calling thread).
    void NotifyTraffic() { trafficListeners_.Notify(0); }
    size_t TrafficListenerCount() const { return trafficListeners_.Count(); }

    std::vector<std::string> Calls() const;
    // Queued commands with their run-once flag, in order.
    std::vector<std::pair<CGUICommand*, bool>> Queued() const;
    void Clear();

    // The 16-bit value at byte 576 of the processor record.
    uint16_t backlightWord = 2;
    unsigned deviceType = 1;
    int currentStation = 0;
    CGUICommand* dayNightCommand = Token(900);

private:
    void Record(std::string call);

    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
    std::vector<std::pair<CGUICommand*, bool>> queued_;
    LockedListenerList<int> trafficListeners_;
};
