/*
 * Turns an audio output choice given as text into a sink and installs it for the wave output.
 * SelectAudioOutput runs the steps in order: it parses the text, opens a sink for the result and
 * hands that to SetAudioSink. A device or file that fails to open still ends in a null sink, so
 * false means only that the text did not parse.
 */
#include "platform/audio/AudioOutputOption.h"

#include "platform/audio/AlsaSink.h"
#include "platform/audio/NullSink.h"
#include "platform/audio/WavFileSink.h"
#include "platform/audio/WaveOut.h"
#include "platform/debug/DebugOutput.h"

namespace platform {

namespace {
constexpr const char* kDefaultAlsaDevice = "default";

// Widens byte by byte, which suits ASCII; only the log lines use it, the sinks open the target as
// given.
std::wstring Widen(const std::string& s) { return std::wstring(s.begin(), s.end()); }
}  // namespace

bool ParseAudioOutputOption(std::string_view value, AudioOutputOption& option) {
    AudioOutputOption parsed;
    if (value == "auto") {
        parsed.kind = AudioOutputOption::Kind::Auto;
        parsed.target = kDefaultAlsaDevice;
    } else if (value == "null") {
        parsed.kind = AudioOutputOption::Kind::Null;
    } else if (value == "alsa" || value.starts_with("alsa:")) {
        parsed.kind = AudioOutputOption::Kind::Alsa;
        // Both "alsa" and "alsa:" give the default device, while "alsa:hw:0" gives "hw:0".
        parsed.target = value.size() > 5 ? std::string(value.substr(5)) : kDefaultAlsaDevice;
    } else if (value.starts_with("wav:") && value.size() > 4) {
        parsed.kind = AudioOutputOption::Kind::Wav;
        parsed.target = std::string(value.substr(4));
    } else {
        return false;
    }
    // Assigned only after a match, so a failed parse leaves the caller's option as it was.
    option = std::move(parsed);
    return true;
}

std::unique_ptr<AudioSink> MakeAudioSink(const AudioOutputOption& option) {
    switch (option.kind) {
    case AudioOutputOption::Kind::Null:
        return std::make_unique<NullSink>();
    case AudioOutputOption::Kind::Wav: {
        auto sink = std::make_unique<WavFileSink>();
        if (sink->Open(option.target)) return sink;
        OutputDebugString(L"audio: cannot write \"" + Widen(option.target) + L"\", playing to the null sink\n");
        return std::make_unique<NullSink>();
    }
    case AudioOutputOption::Kind::Alsa:
    case AudioOutputOption::Kind::Auto: {
        auto sink = std::make_unique<AlsaSink>();
        if (sink->Open(option.target)) return sink;
        if (option.kind == AudioOutputOption::Kind::Alsa) {
            OutputDebugString(L"audio: ALSA device \"" + Widen(option.target) +
                              L"\" not available, playing to the null sink\n");
        }
        return std::make_unique<NullSink>();
    }
    }
    return std::make_unique<NullSink>();
}

// The sink installed before is dropped here, and a WavFileSink closes its file as it goes.
bool SelectAudioOutput(std::string_view value) {
    AudioOutputOption option;
    if (!ParseAudioOutputOption(value, option)) return false;
    (void)SetAudioSink(MakeAudioSink(option));
    return true;
}

}  // namespace platform
