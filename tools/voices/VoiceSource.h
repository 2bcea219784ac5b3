#pragma once
// The text sources of the voice recordings (data/voice/<voice>.txt): "SoundName<TAB>text"
// per line, "#" comments and blank lines between. The names are archive entry names.
#include <cstddef>
#include <string>
#include <vector>

namespace voicetool {

struct VoiceLine {
    std::string name;
    std::string text;  // UTF-8
    size_t line = 0;   // 1-based
};

// The names every voice has besides the guidance tables' names: the event sounds, the
// tone and the end marker.
inline constexpr const char* kEventSounds[] = {"lauter", "leiser", "Attention", "Radar", "TMCOnRoute",
                                               "TrafficJamCollideWithRoute"};
inline constexpr const char* kBeepName = "Beep";
inline constexpr const char* kEndName = "EOF";

// Letters, digits, "_" and "-" only (ASCII): the archive and the player match them byte
// for byte, and the file names of the build steps are made from them.
bool IsSoundName(const std::string& name);

struct VoiceSource {
    std::string file;
    std::vector<VoiceLine> lines;
    // "file:line: name: message"; errors stop the build, warnings do not.
    std::vector<std::string> errors;
    std::vector<std::string> warnings;

    const VoiceLine* Find(const std::string& name) const;
};

// Reads and checks a source: every line "name<TAB>text" with a valid, unique name and a
// text that is not empty. A source that is not UTF-8 or cannot be read is one error.
VoiceSource ReadVoiceSource(const std::string& file);
VoiceSource ParseVoiceSource(const std::string& file, const std::string& bytes);

// The lint: every required name (one per line of `soundsFile`, the guidance tables'
// names, plus the names every voice has) needs a line; lines no one uses are warnings.
void LintVoiceSource(VoiceSource& source, const std::string& soundsFile);
// `tableNames` holds the lines of the table file `tableFile` (errors name its lines).
void LintVoiceSource(VoiceSource& source, const std::vector<std::string>& tableNames, const std::string& tableFile);

}  // namespace voicetool
