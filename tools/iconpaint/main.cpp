// iconpaint DESCRIPTION OUTDIR [--stamp FILE] [--fixed-font]
//   draws every picture of the description into OUTDIR (NAME.png or NAME.bmp); the stamp
//   lists the files written and is written last.
// iconpaint DESCRIPTION --sheet OUT.png [--zoom N] [--fixed-font]
//   all pictures on one contact sheet, for review (each pixel N x N).
// Errors are "file:line: message" on stderr with exit code 1.
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "tools/iconpaint/IconOutput.h"
#include "tools/iconpaint/IconPainter.h"
#include "tools/iconpaint/IconSource.h"

namespace {

int Usage() {
    std::cerr << "usage: iconpaint DESCRIPTION OUTDIR [--stamp FILE] [--fixed-font]\n"
                 "       iconpaint DESCRIPTION --sheet OUT.png [--zoom N] [--fixed-font]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string description, outDir, stamp, sheet;
    int32_t zoom = 1;
    iconpaint::PaintOptions options;
    options.warnings = &std::cerr;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--fixed-font") {
            options.fixedFont = true;
        } else if (args[i] == "--zoom" && i + 1 < args.size()) {
            zoom = std::atoi(args[++i].c_str());
        } else if ((args[i] == "--stamp" || args[i] == "--sheet") && i + 1 < args.size()) {
            (args[i] == "--stamp" ? stamp : sheet) = args[i + 1];
            ++i;
        } else if (description.empty()) {
            description = args[i];
        } else if (outDir.empty()) {
            outDir = args[i];
        } else {
            return Usage();
        }
    }
    if (description.empty() || (outDir.empty() == sheet.empty())) return Usage();
    try {
        const iconpaint::IconSource source = iconpaint::ReadIconSource(description);
        iconpaint::IconPainter painter(source, options);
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
        if (!stamp.empty()) iconpaint::WriteFileAtomically(stamp, std::vector<uint8_t>(written.begin(), written.end()));
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
