/*
 * Builds a map archive in memory from the demo region's description. The text is parsed into a
 * plan, generated as an OSM document and stripped of the ways that join towns. What remains is
 * written as OSM XML, compiled, given its styles and packed. The steps run in a fixed order, and
 * the first one that fails ends the work with an empty result.
 */
#include "tests/app/qelmo/e2e/CutDemoMap.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "tests/support/BuildPaths.h"
#include "tests/support/writers/OsmXmlWriter.h"
#include "tools/mapc/MapDesc.h"
#include "tools/mapc/MapFiles.h"
#include "tools/mapc/Mapping.h"
#include "tools/mapc/Names.h"
#include "tools/mapc/OsmReader.h"
#include "tools/mapc/StyleStage.h"
#include "tools/regiongen/RegionGen.h"

namespace e2e {

namespace {

// A file that cannot be opened reads as an empty string, so a wrong path is not reported here.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The first match wins; a missing key gives an empty string, just like a key with an empty value.
std::string TagValue(const osmxml::Tags& tags, const std::string& key) {
    for (const auto& [k, v] : tags) {
        if (k == key) return v;
    }
    return {};
}

// The roads outside the towns: inside them the main road is a primary road at 50.
bool JoinsTowns(const osmxml::Way& way) {
    const std::string highway = TagValue(way.tags, "highway");
    if (highway == "motorway" || highway == "motorway_link" || highway == "secondary") return true;
    if (TagValue(way.tags, "junction") == "roundabout") return true;
    // A primary road without a maxspeed tag counts as joining towns too, since an empty string
    // differs from "50".
    return highway == "primary" && TagValue(way.tags, "maxspeed") != "50";
}

}  // namespace

std::vector<uint8_t> CompileCutDemoMap(std::string& error) {
    const std::string data = std::string(testsupport::SourceFolder()) + "/data/";
    const std::string region = data + "region/demo.region";
    const std::string description = ReadText(region);
    regiongen::RegionPlan plan;
    if (!regiongen::ParseRegion(description, region, plan, error)) return {};
    osmxml::Document doc = regiongen::Generate(plan, 1).doc;
    const size_t before = doc.ways.size();
    // Only ways are erased; their nodes stay in the document.
    doc.ways.erase(std::remove_if(doc.ways.begin(), doc.ways.end(), JoinsTowns), doc.ways.end());
    // An unchanged count means that no way matched, and the towns would still be connected.
    if (doc.ways.size() == before) {
        error = "no road between the towns to leave out";
        return {};
    }
    mapc::MapDesc desc;
    if (!mapc::ParseMapDesc(description, region, desc, error)) return {};
    // As the demo tree's map: the upper levels and the overview.
    desc.levels = 4;
    desc.overview = true;
    mapc::MappingTable table;
    mapc::NameEncoder names;
    const std::string mapping = data + "map/mapping.txt";
    const std::string translit = data + "map/translit.txt";
    const std::string styles = data + "map/styles";
    // The order matters: ReadDrawClasses takes the table that ParseMapping fills.
    if (!mapc::ParseMapping(ReadText(mapping), mapping, table, error) ||
        !names.LoadTransliterations(ReadText(translit), translit, error) ||
        !mapc::ReadDrawClasses(styles, table, 2, desc, error)) {
        return {};
    }
    mapc::Diagnostics diag;
    auto source = mapc::MemorySource(osmxml::WriteOsmXml(doc));
    mapc::CompiledMap map = mapc::CompileFromOsm(*source, "cut-demo.osm", desc, table, names, diag);
    if (!map.ok || diag.errors != 0) {
        // front() needs a non-empty list, hence the fixed text.
        error = diag.messages.empty() ? "the cut map does not compile" : diag.messages.front();
        return {};
    }
    if (!mapc::AddStyleStage(styles, table, 2, map, error)) return {};
    return mapc::PackMap(map);
}

}  // namespace e2e
