#pragma once
// One recording of a voice: the line spoken by espeak-ng (or the tool's own tone and
// silence), trimmed, its peak set to -3 dBFS, and stored as Ogg Vorbis through oggenc or
// as the wave file itself. Programs run without a shell: a text is one argument, whatever
// it holds.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/voices/VoiceSource.h"

namespace voicetool {

inline constexpr uint32_t kSampleRate = 22050;
inline constexpr uint32_t kEndMillis = 50;

// The programs a recording calls; tests point them elsewhere.
struct RecordingTools {
    std::string espeak = "espeak-ng";
    std::string oggenc = "oggenc";
};

// Exit status of the program (127 when it could not be started).
int RunProgram(const std::vector<std::string>& argv);
// The command line as a message shows it.
std::string CommandText(const std::vector<std::string>& argv);

// Speech without its leading and trailing silence, its peak scaled to -3 dBFS; empty when
// nothing in it rises above the silence.
std::vector<int16_t> ShapeSpeech(const std::vector<int16_t>& samples);

// The Ogg stream serial number of a sound: the CRC-32 of its name, so that two builds
// give the same bytes.
uint32_t OggSerial(const std::string& name);

// Records `line` of `source` into `out` ("<name>.ogg" or "<name>.wav" by its extension);
// nothing is left at `out` when a step fails. Throws demodata::SourceError naming the line
// (and the command that failed).
void RecordLine(const VoiceSource& source, const VoiceLine& line, const std::string& espeakVoice,
                const std::string& out, const RecordingTools& tools = {});

}  // namespace voicetool
