// guidancec --sources DIR --out DIR [--sounds DIR]
//   merges the guidance sources of DIR into the guidance archive OUT/Ziduvav.SFS, builds
//   the variants OUT/Ziduvav_FSE.SFS and OUT/Ziduvav_FOOT.SFS with the override files of
//   DIR/fse and DIR/foot, writes the code table OUT/encode.properties loose beside them and,
//   with --sounds, SOUNDS/sounds-<voice>.txt: the sound names each written voice needs.
// Errors are "file:line: message" on stderr with exit code 1.
#include <iostream>
#include <string>
#include <vector>

#include "platform/text/TextConvert.h"
#include "tools/demodata/SourceText.h"
#include "tools/guidance/GuidanceBuilder.h"

namespace {

int Usage(const std::string& error = {}) {
    if (!error.empty()) std::cerr << "guidancec: " << error << "\n";
    std::cerr << "usage: guidancec --sources DIR --out DIR [--sounds DIR]\n";
    return 2;
}

struct Variant {
    const char* overrideFolder;  // below the sources; "" for the plain archive
    const char* archive;
};
constexpr Variant kVariants[] = {{"", "Ziduvav.SFS"}, {"fse", "Ziduvav_FSE.SFS"}, {"foot", "Ziduvav_FOOT.SFS"}};

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string sources, out, sounds;
    for (size_t i = 0; i < args.size(); i += 2) {
        std::string* value = args[i] == "--sources" ? &sources
                             : args[i] == "--out"   ? &out
                             : args[i] == "--sounds" ? &sounds
                                                     : nullptr;
        if (!value) return Usage(args[i].rfind("-", 0) == 0 ? "unknown switch " + args[i] : "unexpected " + args[i]);
        if (i + 1 >= args.size()) return Usage("missing value for " + args[i] + " (DIR)");
        *value = args[i + 1];
    }
    if (sources.empty() || out.empty()) return Usage();
    try {
        // Every variant is built and checked before the first file is written, so a failed
        // run leaves the previous archives as they were.
        std::vector<std::pair<std::string, std::string>> outputs;
        for (const Variant& v : kVariants) {
            const std::string overrides = *v.overrideFolder ? sources + "/" + v.overrideFolder : "";
            guidancetool::GuidanceBuilder builder(sources, overrides);
            if (!builder.Build()) {
                for (const std::string& fault : builder.Problems().List()) std::cerr << fault << "\n";
                return 1;
            }
            const GuidanceDataWriter files = builder.Files();
            const std::vector<uint8_t> archive = files.BuildArchive();
            outputs.emplace_back(out + "/" + v.archive, std::string(archive.begin(), archive.end()));
            if (*v.overrideFolder) continue;
            outputs.emplace_back(out + "/encode.properties", files.Bytes("encode.properties"));
            for (int column : {0, guidancetool::kEnglishColumn}) {
                if (sounds.empty()) break;
                std::string names;
                for (const std::string& name : builder.SoundNames(column)) {
                    names += platform::WideToUtf8(platform::Cp1252ToWide(name)) + "\n";
                }
                outputs.emplace_back(sounds + "/sounds-" + guidancetool::kVoiceNames[column] + ".txt", names);
            }
        }
        for (const auto& [path, bytes] : outputs) demodata::WriteAtomically(path, bytes);
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
