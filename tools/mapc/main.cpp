// mapc [--mapping FILE] [--translit FILE] INPUT.osm[.bz2]: reads an OpenStreetMap extract,
// maps its tags and builds the road topology; prints what it found. The map files are
// written by later stages.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/mapc/Topology.h"

namespace {

bool ReadText(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string mapping = QELMO_MAP_DATA "/mapping.txt";
    std::string translit = QELMO_MAP_DATA "/translit.txt";
    std::string input;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--mapping" && i + 1 < argc) mapping = argv[++i];
        else if (a == "--translit" && i + 1 < argc) translit = argv[++i];
        else if (input.empty() && a[0] != '-') input = a;
        else {
            std::fprintf(stderr, "usage: mapc [--mapping FILE] [--translit FILE] INPUT.osm[.bz2]\n");
            return 2;
        }
    }
    if (input.empty()) {
        std::fprintf(stderr, "usage: mapc [--mapping FILE] [--translit FILE] INPUT.osm[.bz2]\n");
        return 2;
    }
    std::string text, error;
    mapc::MappingTable table;
    mapc::NameEncoder names;
    if (!ReadText(mapping, text)) error = mapping + ": cannot open";
    else mapc::ParseMapping(text, mapping, table, error);
    if (error.empty()) {
        if (!ReadText(translit, text)) error = translit + ": cannot open";
        else names.LoadTransliterations(text, translit, error);
    }
    if (!error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    auto source = mapc::OpenOsmInput(input, error);
    if (!source) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    mapc::Diagnostics diag;
    mapc::MapCollector collector(table, names, input, diag);
    const bool ok = mapc::ReadOsm(*source, input, collector, diag);
    if (ok) collector.Finish();
    for (const std::string& m : diag.messages) std::fprintf(stderr, "%s\n", m.c_str());
    if (!ok) return 1;
    std::printf("nodes %zu\nways %zu\nrelations %zu\n", collector.counts.nodes, collector.counts.ways, collector.counts.relations);
    std::printf("segments %zu\nfeatures %zu\nskipped-ways %zu\n", collector.segments.size(), collector.features.size(),
                collector.skippedWays);
    std::printf("names-replaced %zu\nnames-transliterated %zu\n", names.replaced(), names.transliterated());
    for (const auto& [tag, count] : collector.unknown) std::printf("unknown %s %zu\n", tag.c_str(), count);
    return 0;
}
