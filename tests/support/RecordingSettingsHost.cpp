/*
 * Calls that change or query the device become text lines, while queued commands go to a list of
 * their own as pointer and run-once flag; one mutex guards both. Traffic listeners are kept apart
 * in their own list, added and removed by owner. Clear empties the two recorded lists and leaves
 * those listeners registered.
 */
#include "tests/support/RecordingSettingsHost.h"

#include <array>

#include "foundation/components/FunctionListenerDelegate.h"

// Each number from 0 to 1023 has its own address in a static array, so equal numbers give equal
// pointers for the whole run. The pointer is an identity and must not be dereferenced. Other
// numbers make at() throw, negative ones too, since the cast turns them into huge indexes.
CGUICommand* RecordingSettingsHost::Token(int number) {
    static std::array<char, 1024> tokens;
    return reinterpret_cast<CGUICommand*>(&tokens.at(static_cast<size_t>(number)));
}

void RecordingSettingsHost::Record(std::string call) {
    std::lock_guard<std::mutex> guard(mutex_);
    calls_.push_back(std::move(call));
}

void RecordingSettingsHost::QueueCommand(CGUICommand* command, bool runOnce) {
    std::lock_guard<std::mutex> guard(mutex_);
    queued_.emplace_back(command, runOnce);
}

void RecordingSettingsHost::SelectLanguage(int language) {
    Record("SelectLanguage(" + std::to_string(language) + ")");
}

void RecordingSettingsHost::SetSpeechVolume(int volume) { Record("SetSpeechVolume(" + std::to_string(volume) + ")"); }

// The bool is promoted to int, so true is recorded as SetSpeechMute(1).
void RecordingSettingsHost::SetSpeechMute(bool mute) { Record("SetSpeechMute(" + std::to_string(mute) + ")"); }

bool RecordingSettingsHost::GetProcessorInfo(ProcessorRecord& record) {
    Record("GetProcessorInfo");
    // Low byte first: the default word 2 gives bytes 2 and 0. The rest of the record stays as the
    // caller passed it.
    record[576] = static_cast<uint8_t>(backlightWord & 0xFF);
    record[577] = static_cast<uint8_t>(backlightWord >> 8);
    return true;
}

void RecordingSettingsHost::SetVolume(unsigned volume) { Record("SetVolume(" + std::to_string(volume) + ")"); }

void RecordingSettingsHost::Mute(bool mute) { Record("Mute(" + std::to_string(mute) + ")"); }

void RecordingSettingsHost::SetBrightness(unsigned level, unsigned maximum) {
    Record("SetBrightness(" + std::to_string(level) + "," + std::to_string(maximum) + ")");
}

void RecordingSettingsHost::ControlTuner(int mode, int argument, int value) {
    Record("ControlTuner(" + std::to_string(mode) + "," + std::to_string(argument) + "," + std::to_string(value) +
           ")");
}

bool RecordingSettingsHost::AddTrafficListener(const void* owner, std::function<void()> notify) {
    // The list's delegates take an int, which the lambda drops because notify has no parameter.
    return trafficListeners_.Add(MakeListenerDelegate<int>(owner, [notify](int) { notify(); }));
}

void RecordingSettingsHost::RemoveTrafficListeners(const void* owner) {
    trafficListeners_.Remove(ListenerTargetKey<int>(owner));
}

std::vector<std::string> RecordingSettingsHost::Calls() const {
    std::lock_guard<std::mutex> guard(mutex_);
    return calls_;
}

std::vector<std::pair<CGUICommand*, bool>> RecordingSettingsHost::Queued() const {
    std::lock_guard<std::mutex> guard(mutex_);
    return queued_;
}

void RecordingSettingsHost::Clear() {
    std::lock_guard<std::mutex> guard(mutex_);
    calls_.clear();
    queued_.clear();
}
