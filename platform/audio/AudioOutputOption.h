#pragma once
// The program's "--audio" choice: auto | alsa[:DEVICE] | wav:FILE | null.
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/Forward.h"

namespace platform {

struct AudioOutputOption {
    enum class Kind { Auto, Alsa, Wav, Null };
    Kind kind = Kind::Auto;
    std::string target;  // ALSA device ("default" when not given) or WAV file path
};

// False for a value of none of the four forms (or "wav:" without a file).
[[nodiscard]] bool ParseAudioOutputOption(std::string_view value, AudioOutputOption& option);

// The sink the option asks for. An ALSA device that cannot be opened (or a WAV file that
// cannot be created) logs one line and gives the null sink; "auto" falls back silently.
std::unique_ptr<AudioSink> MakeAudioSink(const AudioOutputOption& option);

// Parses the value and installs its sink for the wave output; false (nothing changed)
// when the value does not parse.
[[nodiscard]] bool SelectAudioOutput(std::string_view value);

}  // namespace platform
