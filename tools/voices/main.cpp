// voicesc lint --source FILE --sounds FILE [--stamp FILE]
//   checks a voice source against the sound names of the guidance tables (sounds-<voice>.txt):
//   errors fail, lines no table uses are warnings; the stamp is written on success.
// voicesc record --source FILE --name NAME --voice ESPEAK-VOICE --out FILE.ogg|FILE.wav
//   records one line of the source.
// voicesc pack --source FILE --recordings DIR --extension ogg|wav --out ARCHIVE
//   packs the recordings of every line into the voice's sound archive.
// Errors are "file:line: message" on stderr with exit code 1.
#include <algorithm>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "tools/demodata/SourceText.h"
#include "tools/voices/VoiceArchive.h"
#include "tools/voices/VoiceRecorder.h"
#include "tools/voices/VoiceSource.h"

namespace {

int Usage(const std::string& error = {}) {
    if (!error.empty()) std::cerr << "voicesc: " << error << "\n";
    std::cerr << "usage: voicesc lint --source FILE --sounds FILE [--stamp FILE]\n"
                 "       voicesc record --source FILE --name NAME --voice VOICE --out FILE\n"
                 "       voicesc pack --source FILE --recordings DIR --extension ogg|wav --out ARCHIVE\n";
    return 2;
}

int Report(const voicetool::VoiceSource& source) {
    for (const std::string& w : source.warnings) std::cerr << "warning: " << w << "\n";
    for (const std::string& e : source.errors) std::cerr << e << "\n";
    return source.errors.empty() ? 0 : 1;
}

struct Command {
    const char* name;
    std::vector<std::string> required;
    std::vector<std::string> optional;
};
const Command kCommands[] = {
    {"lint", {"--source", "--sounds"}, {"--stamp"}},
    {"record", {"--source", "--name", "--voice", "--out"}, {}},
    {"pack", {"--source", "--recordings", "--extension", "--out"}, {}},
};

bool Lists(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    const Command* known = nullptr;
    for (const Command& c : kCommands) {
        if (command == c.name) known = &c;
    }
    if (!known) return Usage("unknown command " + command);
    std::map<std::string, std::string> options;
    for (int i = 2; i < argc; i += 2) {
        const std::string name = argv[i];
        if (!Lists(known->required, name) && !Lists(known->optional, name)) {
            return Usage(name.rfind("-", 0) == 0 ? "unknown switch " + name + " for " + command : "unexpected " + name);
        }
        if (i + 1 >= argc) return Usage("missing value for " + name);
        options[name] = argv[i + 1];
    }
    for (const std::string& name : known->required) {
        if (!options.count(name)) return Usage("missing " + name + " for " + command);
    }
    if (options.count("--extension") && options["--extension"] != "ogg" && options["--extension"] != "wav") {
        return Usage("bad value \"" + options["--extension"] + "\" for --extension (ogg|wav)");
    }
    auto option = [&](const char* name) { return options.count(name) ? options[name] : std::string(); };
    try {
        voicetool::VoiceSource source = voicetool::ReadVoiceSource(option("--source"));
        if (command == "lint") {
            if (option("--sounds").empty()) return Usage();
            if (source.errors.empty()) voicetool::LintVoiceSource(source, option("--sounds"));
            const int result = Report(source);
            if (result == 0 && !option("--stamp").empty()) demodata::WriteAtomically(option("--stamp"), "");
            return result;
        }
        if (!source.errors.empty()) return Report(source);
        if (command == "record") {
            if (option("--name").empty() || option("--voice").empty() || option("--out").empty()) return Usage();
            const voicetool::VoiceLine* line = source.Find(option("--name"));
            if (!line) throw demodata::SourceError(source.file, 0, option("--name") + ": no line for this name");
            voicetool::RecordLine(source, *line, option("--voice"), option("--out"));
            return 0;
        }
        if (command == "pack") {
            if (option("--recordings").empty() || option("--extension").empty() || option("--out").empty()) return Usage();
            voicetool::PackVoiceArchive(source, option("--recordings"), option("--extension"), option("--out"));
            return 0;
        }
        return Usage();
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
}
