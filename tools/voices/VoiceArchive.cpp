/*
 * Collects the recordings of all lines in memory and writes the archive file as the last step, so
 * a failed read leaves an archive from an earlier run as it was.
 */
#include "tools/voices/VoiceArchive.h"

#include "tests/support/writers/SfsArchiveWriter.h"
#include "tools/demodata/SourceText.h"

namespace voicetool {

void PackVoiceArchive(const VoiceSource& source, const std::string& recordings, const std::string& extension,
                      const std::string& archive) {
    SfsArchiveWriter writer;
    for (const VoiceLine& line : source.lines) {
        // One string is both the file name and the entry name: line "Radar" with extension "ogg"
        // is read from recordings/Radar.ogg and stored as Radar.ogg.
        const std::string entry = line.name + "." + extension;
        std::string bytes;
        try {
            bytes = demodata::ReadBytes(recordings + "/" + entry);
        } catch (const std::exception&) {
            throw demodata::SourceError(source.file, line.line, line.name + ": no recording " + recordings + "/" + entry);
        }
        writer.AddFile(entry, std::vector<uint8_t>(bytes.begin(), bytes.end()));
    }
    const std::vector<uint8_t> built = writer.Build();
    demodata::WriteAtomically(archive, std::string(built.begin(), built.end()));
}

}  // namespace voicetool
