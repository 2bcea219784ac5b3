// regiongen DESCRIPTION OUT.osm OUT.manifest [--scale N]: writes the demo region as
// OpenStreetMap XML and its manifest, and prints what it wrote.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/regiongen/RegionGen.h"

namespace {

bool WriteFile(const std::string& path, const std::string& bytes) {
    const std::string temp = path + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.good()) return false;
    }
    return std::rename(temp.c_str(), path.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 && !(argc == 6 && std::string(argv[4]) == "--scale")) {
        std::fprintf(stderr, "usage: regiongen DESCRIPTION OUT.osm OUT.manifest [--scale N]\n");
        return 2;
    }
    const int scale = argc == 6 ? std::atoi(argv[5]) : 1;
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
