// iconpaint DESCRIPTION OUTDIR [--stamp FILE] [--fixed-font]
//   draws every picture of the description into OUTDIR (NAME.png or NAME.bmp); the stamp
//   lists the files written and is written last.
// iconpaint DESCRIPTION --sheet OUT.png [--zoom N] [--fixed-font]
//   all pictures on one contact sheet, for review (each pixel N x N).
// Errors are "file:line: message" on stderr with exit code 1.
#include <charconv>
#include <iostream>
#include <string>
#include <vector>

#include "tools/iconpaint/IconOutput.h"
#include "tools/iconpaint/IconPainter.h"
#include "tools/iconpaint/IconSource.h"

namespace {

constexpr const char* kUsage =
    "usage: iconpaint DESCRIPTION OUTDIR [--stamp FILE] [--fixed-font]\n"
    "       iconpaint DESCRIPTION --sheet OUT.png [--zoom 1-16] [--fixed-font]\n";
constexpr int32_t kMaxZoom = 16;

// Returns 2 for a wrong command line, which keeps it apart from the 1 of a failed run; main passes
// the result straight on.
int Usage(const std::string& error = {}) {
    if (!error.empty()) std::cerr << "iconpaint: " << error << "\n";
    std::cerr << kUsage;
    return 2;
}

// The whole text must be one number: from_chars stops at the first foreign character, so "4x"
// leaves p short of the end and fails. It may write to out even when the range test then fails, so
// out counts only after a true result.
bool ReadZoom(const std::string& text, int32_t& out) {
    const char* end = text.data() + text.size();
    const auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end && out >= 1 && out <= kMaxZoom;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string description, outDir, stamp, sheet;
    int32_t zoom = 1;
    iconpaint::PaintOptions options;
    options.warnings = &std::cerr;
    for (size_t i = 0; i < args.size(); ++i) {
        const bool takesValue = args[i] == "--zoom" || args[i] == "--stamp" || args[i] == "--sheet";
        // Tested once for the three switches, so the branches below may read args[i + 1] without a
        // check of their own.
        if (takesValue && i + 1 >= args.size()) {
            return Usage("missing value for " + args[i] + (args[i] == "--zoom" ? " (1-16)" : " (FILE)"));
        }
        if (args[i] == "--help" || args[i] == "-h") {
            std::cout << kUsage;
            return 0;
        } else if (args[i] == "--fixed-font") {
            options.fixedFont = true;
        } else if (args[i] == "--zoom") {
            // The index has already moved to the value when the message is built, so the message
            // quotes the value and not the switch.
            if (!ReadZoom(args[++i], zoom)) return Usage("bad value \"" + args[i] + "\" for --zoom (1-16)");
        } else if (args[i] == "--stamp" || args[i] == "--sheet") {
            (args[i] == "--stamp" ? stamp : sheet) = args[i + 1];
            ++i;
        } else if (args[i].starts_with("--")) {
            // Must come after the known switches, and before the plain arguments, which are taken
            // by position.
            return Usage("unknown switch " + args[i]);
        } else if (description.empty()) {
            description = args[i];
        } else if (outDir.empty()) {
            outDir = args[i];
        } else {
            return Usage("one description and one output folder at most");
        }
    }
    if (description.empty()) return Usage();
    // The two are equal when both are empty or both are given, and either case is refused.
    if (outDir.empty() == sheet.empty()) return Usage("give an output folder or --sheet, not both");
    try {
        const iconpaint::IconSource source = iconpaint::ReadIconSource(description);
        iconpaint::IconPainter painter(source, options);
        // Everything is painted before the first write below, so an error in the last picture
        // still stops the run before any picture file is written.
        const std::vector<iconpaint::Picture> pictures = painter.PaintAll();
        if (!sheet.empty()) {
            const auto canvas = iconpaint::ContactSheet(pictures, zoom);
            if (!canvas) throw iconpaint::IconError(sheet, 0, "the sheet is too large");
            iconpaint::WriteFileAtomically(sheet, iconpaint::EncodePng(*canvas));
            return 0;
        }
        std::string written;
        for (const iconpaint::Picture& picture : pictures) {
            const std::string name = iconpaint::FileNameOf(picture);
            iconpaint::WriteFileAtomically(outDir + "/" + name, iconpaint::Encode(picture, description));
            written += name + "\n";
        }
        // Reached only when each picture was written; an exception on the way skips it, though
        // files already written stay.
        if (!stamp.empty()) iconpaint::WriteFileAtomically(stamp, std::vector<uint8_t>(written.begin(), written.end()));
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
