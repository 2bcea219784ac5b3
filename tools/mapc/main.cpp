// mapc [--mapping FILE] [--translit FILE] [--region DESC --out FOLDER [--archive FILE]
//      [--manifest FILE]] INPUT.osm[.bz2|.pbf]: reads an OpenStreetMap extract, maps its tags and
// builds the road topology; with a region description it compiles the map: its files into
// FOLDER, packed into the archive FILE, and the element ids into the manifest. --route A B
// prints the shortest car route between two places ("lat,lon" or a street name). --levels N
// compiles N road levels (default 1); --zones adds the map zones of a network of several
// generated regions (needs --levels 3 or 4). --styles FOLDER: the style sources (default
// data/map/styles).
// mapc [--mapping FILE] [--categories FILE] --poi-cat OUT: the program's POI category file.
#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/mapc/MapDataFolder.h"
#include "tools/mapc/MapFiles.h"
#include "tools/mapc/PoiStage.h"
#include "tools/mapc/RouteReport.h"
#include "tools/mapc/StyleStage.h"
#include "tools/mapc/TextFile.h"

namespace {

constexpr const char* kUsage =
    "usage: mapc [--mapping FILE] [--translit FILE] [--region DESC --out FOLDER [--archive FILE] [--manifest FILE] "
    "[--route A B] [--levels 1-4] [--zones] [--styles FOLDER]] INPUT.osm[.bz2|.pbf]\n       mapc [--mapping FILE] [--categories FILE] --poi-cat OUT\n";

bool ReadText(const std::string& path, std::string& text) { return mapc::ReadTextFile(path, text); }

// A failed open leaves the stream in its failed state, so the write that follows does nothing and
// the closing test reports both cases as false.
bool WriteBytes(const std::string& path, const void* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    return static_cast<bool>(out);
}

// The run without a region description: the whole input goes through one collector, and its counts
// are printed to stdout while the messages go to stderr. Nothing is written to disk, and a read
// that fails gives exit code 1 with no counts.
int Summary(const std::string& input, mapc::ByteSource& source, const mapc::MappingTable& table, mapc::NameEncoder& names) {
    mapc::Diagnostics diag;
    mapc::MapCollector collector(table, names, input, diag);
    const bool ok = mapc::ReadOsm(source, input, collector, diag);
    if (ok) collector.Finish();
    // Printed before the result is tested, so that a failed read still shows its reasons and a
    // good one its warnings.
    for (const std::string& m : diag.messages) std::fprintf(stderr, "%s\n", m.c_str());
    if (!ok) return 1;
    std::printf("nodes %zu\nways %zu\nrelations %zu\n", collector.counts.nodes, collector.counts.ways, collector.counts.relations);
    std::printf("segments %zu\nfeatures %zu\nskipped-ways %zu\n", collector.segments.size(), collector.features.size(),
                collector.skippedWays);
    std::printf("names-replaced %zu\nnames-transliterated %zu\n", names.replaced(), names.transliterated());
    for (const auto& [tag, count] : collector.unknown) std::printf("unknown %s %zu\n", tag.c_str(), count);
    return 0;
}

// Works on the compiled map's road graph, so it can run only after the compile. When both places
// are unknown the message names the first one alone; an unknown place and a missing route both end
// with exit code 1.
int PrintRoute(const mapc::CompiledMap& map, const std::string& from, const std::string& to) {
    const auto a = mapc::FindPlace(*map.roadGraph, from), b = mapc::FindPlace(*map.roadGraph, to);
    if (!a || !b) {
        std::fprintf(stderr, "%s: no such place\n", (!a ? from : to).c_str());
        return 1;
    }
    const auto steps = mapc::ShortestRoute(*map.roadGraph, *a, *b);
    if (!steps) {
        std::printf("no route\n");
        return 1;
    }
    std::fputs(mapc::FormatRoute(*map.roadGraph, *steps).c_str(), stdout);
    return 0;
}

}  // namespace

// Returns 0 when the work is done, 1 when an input, the compile or an output fails, and 2 when the
// command line is wrong. The order is fixed: switches, tables, description, then the OSM input, so
// a bad table is reported before a large extract is opened.
static int Run(int argc, char** argv) {
    const std::string data = mapc::MapDataFolder();
    std::string mapping = data + "/mapping.txt";
    std::string translit = data + "/translit.txt";
    std::string categories = data + "/poi-categories.txt";
    std::string styles = data + "/styles";
    std::string input, region, out, archive, manifest, poiCat, routeFrom, routeTo, levels = "1";
    bool zones = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // True when another argument follows. A value switch in last place matches none of the
        // branches below, and as it begins with a dash it is not taken for the input either, so it
        // ends in the usage text. --route needs two more arguments and makes its own test.
        const bool value = i + 1 < argc;
        if (a == "--mapping" && value) mapping = argv[++i];
        else if (a == "--translit" && value) translit = argv[++i];
        else if (a == "--region" && value) region = argv[++i];
        else if (a == "--out" && value) out = argv[++i];
        else if (a == "--archive" && value) archive = argv[++i];
        else if (a == "--manifest" && value) manifest = argv[++i];
        else if (a == "--route" && i + 2 < argc) routeFrom = argv[++i], routeTo = argv[++i];
        else if (a == "--categories" && value) categories = argv[++i];
        else if (a == "--poi-cat" && value) poiCat = argv[++i];
        else if (a == "--levels" && value) levels = argv[++i];
        else if (a == "--zones") zones = true;
        else if (a == "--styles" && value) styles = argv[++i];
        else if (input.empty() && !a.empty() && a[0] != '-') input = a;
        else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    // Exactly one of the input and --poi-cat must be given: with neither, the test compares false
    // with true and refuses. --region and --out come as a pair, and --archive, --manifest and
    // --route are refused without them, since they need a compiled map. The level count is one
    // character from 1 to 4.
    if (levels.size() != 1 || levels[0] < '1' || levels[0] > '4' || !poiCat.empty() != input.empty() ||
        region.empty() != out.empty() ||
        (out.empty() && !(archive.empty() && manifest.empty() && routeFrom.empty()))) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // From here on an empty error means that all went well so far. Each step runs only while it is
    // empty, so the first message is the one the user sees.
    std::string text, error;
    mapc::MappingTable table;
    mapc::NameEncoder names;
    mapc::MapDesc desc;
    if (!ReadText(mapping, text)) error = mapping + ": cannot open";
    else mapc::ParseMapping(text, mapping, table, error);
    if (error.empty()) {
        if (!ReadText(translit, text)) error = translit + ": cannot open";
        else names.LoadTransliterations(text, translit, error);
    }
    if (error.empty() && !region.empty()) {
        if (!ReadText(region, text)) error = region + ": cannot open";
        else mapc::ParseMapDesc(text, region, desc, error);
        // The digit was checked above, so '3' - '0' gives 3. These fields are set after the
        // description is parsed, so the command line's choice is the one that stands.
        desc.levels = levels[0] - '0';
        desc.zones = zones;
        desc.overview = true;
    }
    // This mode needs the mapping table but no OSM input, and it returns before one is opened. A
    // category file that cannot be built is recognised by the message left in error.
    if (error.empty() && !poiCat.empty()) {
        std::string file;
        if (!ReadText(categories, text)) error = categories + ": cannot open";
        else if (mapc::PoiCategoryFile(text, categories, table, file, error) && !WriteBytes(poiCat, file.data(), file.size()))
            error = poiCat + ": cannot write";
        if (error.empty()) return 0;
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
    if (region.empty()) return Summary(input, *source, table, names);

    // The element records carry the styles' draw order.
    if (!mapc::ReadDrawClasses(styles, table, 2, desc, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    mapc::Diagnostics diag;
    mapc::CompiledMap map = mapc::CompileFromOsm(*source, input, desc, table, names, diag);
    for (const std::string& m : diag.messages) std::fprintf(stderr, "%s\n", m.c_str());
    // A compile that returns a map may still have counted errors. Either sign stops the run here,
    // before a file is written.
    if (!map.ok || diag.errors != 0) return 1;
    // The styles join the map in memory before the folder and the archive are made, so both
    // outputs come from the same completed map.
    if (!mapc::AddStyleStage(styles, table, 2, map, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    if (!mapc::WriteMapFolder(map, out, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    if (!archive.empty()) {
        // Packed from the map in memory, not read back from the folder just written.
        const std::vector<uint8_t> bytes = mapc::PackMap(map);
        if (!WriteBytes(archive, bytes.data(), bytes.size())) {
            std::fprintf(stderr, "%s: cannot write\n", archive.c_str());
            return 1;
        }
    }
    if (!manifest.empty() && !WriteBytes(manifest, map.manifest.data(), map.manifest.size())) {
        std::fprintf(stderr, "%s: cannot write\n", manifest.c_str());
        return 1;
    }
    std::printf("elements %zu\nroads %zu\nfiles %zu\n", map.elements, map.roads, map.files.size());
    // A route implies a region here, because the switch check refuses --route without --out. The
    // files are already written at this point, so a route that fails changes only the exit code.
    return routeFrom.empty() ? 0 : PrintRoute(map, routeFrom, routeTo);
}

// A writer that cannot hold what the map asks of it throws; report it like any other error.
int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mapc: %s\n", e.what());
        return 1;
    }
}
