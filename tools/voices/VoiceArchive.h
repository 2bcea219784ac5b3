#pragma once
// Packs the recordings of a voice into its sound archive: one flat entry
// "<name>.<extension>" per line of the source, in the order of the lines.
#include <string>

#include "tools/voices/VoiceSource.h"

namespace voicetool {

// Throws demodata::SourceError naming the line whose recording is missing; the archive is
// written only when every recording is there.
void PackVoiceArchive(const VoiceSource& source, const std::string& recordings, const std::string& extension,
                      const std::string& archive);

}  // namespace voicetool
