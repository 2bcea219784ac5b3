/*
 * Maps a face name, weight and slant to a readable font file, trying the exact style first and
 * then ever plainer ones.
 */
#include "platform/text/FaceResolver.h"

#include <array>
#include <string_view>
#include <unistd.h>

namespace platform::text {
namespace {

bool Exists(const std::string& path) { return ::access(path.c_str(), R_OK) == 0; }

// Characters from 0x80 up become '?', which occurs in none of the marks.
std::string Lower(const std::u16string& s) {
    std::string out;
    for (char16_t c : s) out += (c < 0x80) ? static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c) : '?';
    return out;
}

}  // namespace

bool FaceResolver::IsMonospaceName(const std::u16string& face) {
    static constexpr std::array<std::string_view, 5> kMarks = {"mono", "courier", "console", "fixed", "typewriter"};
    const std::string name = Lower(face);
    for (std::string_view mark : kMarks) {
        if (name.find(mark) != std::string::npos) return true;
    }
    return false;
}

ResolvedFace FaceResolver::Resolve(const std::u16string& face, int weight, bool italic) const {
    const std::string family = IsMonospaceName(face) ? "DejaVuSansMono" : "DejaVuSans";
    const std::string base = fontDir_ + "/" + family;
    ResolvedFace r;
    r.bold = weight >= 600;
    const std::string style = r.bold ? (italic ? "-BoldOblique" : "-Bold") : (italic ? "-Oblique" : "");
    if (Exists(base + style + ".ttf")) {
        r.path = base + style + ".ttf";
        return r;
    }
    // No file has the exact style, so an italic must now be slanted by the caller. For bold italic
    // without "-BoldOblique", the choice is "-Bold" with shear, then the regular file with shear,
    // and last DejaVuSans.ttf, which for a fixed-pitch name gives up the fixed pitch.
    r.shear = italic;
    const std::string upright = base + (r.bold ? "-Bold" : "") + ".ttf";
    if (Exists(upright)) {
        r.path = upright;
    } else if (Exists(base + ".ttf")) {
        r.path = base + ".ttf";
    } else if (Exists(fontDir_ + "/DejaVuSans.ttf")) {
        r.path = fontDir_ + "/DejaVuSans.ttf";
    }
    return r;
}

}  // namespace platform::text
