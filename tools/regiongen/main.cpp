// regiongen DESCRIPTION OUT.osm OUT.manifest [--scale N]: writes the demo region as
// OpenStreetMap XML and its manifest, and prints what it wrote.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/regiongen/RegionGen.h"

namespace {

// Writes to a sibling ".part" file and then renames it, so a failed write returns false before
// anything at path is touched.
bool WriteFile(const std::string& path, const std::string& bytes) {
    const std::string temp = path + ".part";
    {
        // Binary mode keeps line endings untranslated, which the byte-identical output depends on.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.good()) return false;
    }
    // The inner scope has already destroyed the stream, so the data is flushed and the file closed
    // before the rename.
    return std::rename(temp.c_str(), path.c_str()) == 0;
}

constexpr const char* kUsage = "usage: regiongen DESCRIPTION OUT.osm OUT.manifest [--scale 1-64]\n";
constexpr int kMaxScale = 64;

// Returns exit status 2 for command-line mistakes, while main uses 1 for failures in reading,
// parsing, generating or writing. An empty error prints the usage line alone.
int Usage(const std::string& error) {
    if (!error.empty()) std::fprintf(stderr, "regiongen: %s\n", error.c_str());
    std::fputs(kUsage, stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    for (int i = 1; i < argc && i < 4; ++i) {
        if (argv[i][0] == '-') return Usage("unknown switch " + std::string(argv[i]));
    }
    // Must precede the argument count check, which would report a trailing --scale as too many
    // arguments.
    if (argc == 5 && std::string(argv[4]) == "--scale") return Usage("missing value for --scale (1-64)");
    if (argc > 4 && std::string(argv[4]) != "--scale") {
        return Usage(argv[4][0] == '-' ? "unknown switch " + std::string(argv[4]) : "one description and two outputs at most");
    }
    // Valid counts are 4 (program name and three paths) and 6 (the same plus --scale and its
    // value).
    if (argc != 4 && argc != 6) return Usage(argc < 4 ? "" : "one description and two outputs at most");
    int scale = 1;
    if (argc == 6) {
        const char* end = argv[5] + std::strlen(argv[5]);
        const auto [p, ec] = std::from_chars(argv[5], end, scale);
        // Parsing stops at the first non-digit, so "8x" yields 8 but leaves p short of end and is
        // rejected. An empty value or one too large for int sets ec.
        if (ec != std::errc() || p != end || p == argv[5] || scale < 1 || scale > kMaxScale) {
            return Usage("bad value \"" + std::string(argv[5]) + "\" for --scale (1-64)");
        }
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot open\n", argv[1]);
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    regiongen::RegionPlan plan;
    std::string error;
    if (!regiongen::ParseRegion(text.str(), argv[1], plan, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    try {
        const regiongen::Region region = regiongen::Generate(plan, scale);
        // The manifest is written only after the XML file has been renamed into place.
        if (!WriteFile(argv[2], osmxml::WriteOsmXml(region.doc, "regiongen")) || !WriteFile(argv[3], region.manifest)) {
            std::fprintf(stderr, "regiongen: cannot write %s or %s\n", argv[2], argv[3]);
            return 1;
        }
        const regiongen::Counts& c = region.counts;
        std::printf("nodes %zu\nways %zu\nrelations %zu\nstreets %zu\naddresses %zu\npois %zu\n", c.nodes, c.ways,
                    c.relations, c.streets, c.addresses, c.pois);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}
