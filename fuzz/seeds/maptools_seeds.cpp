// Seeds of the map tools' entries: small OSM files written by the OSM XML and PBF writers,
// and a few broken ones.
#include <filesystem>

#include "fuzz/seeds/SeedFolder.h"
#include "tests/support/writers/OsmPbfWriter.h"
#include "tests/support/writers/OsmXmlWriter.h"

int main(int argc, char** argv) {
    seeds::SeedFolder out(argc, argv);
    osmxml::Document doc;
    doc.bounds = {true, 480000000, 100000000, 480100000, 100100000};
    for (int i = 0; i < 5; ++i) doc.nodes.push_back({i + 1, 480000000 + i * 1000, 100000000 + (i % 2) * 1000, {}});
    doc.nodes[4].tags = {{"amenity", "fuel"}, {"name", "Tankstelle M\xC3\xBCller & S\xC3\xB6hne"}};
    doc.ways.push_back({10, {1, 2, 3}, {{"highway", "residential"}, {"name", "Goethestra\xC3\x9F" "e"}}});
    doc.ways.push_back({11, {4, 2, 5}, {{"highway", "residential"}, {"ref", "B 30;B 31"}}});
    doc.relations.push_back({20, {{"way", 10, "from"}, {"node", 2, "via"}, {"way", 11, "to"}}, {{"restriction", "no_left_turn"}}});
    const std::string good = osmxml::WriteOsmXml(doc);
    out.Add("osm_reader", "crossing", good);
    out.Add("osm_reader", "truncated", good.substr(0, good.size() / 2));
    out.Add("osm_reader", "entities", "<osm><node id='1' lat='1' lon='1'><tag k='a' v='&#x20AC;&#223;&quot;&amp'/></node></osm>");
    out.Add("osm_reader", "ranges", "<osm><node id='1' lat='91' lon='1'/><node id='-2' lat='-0.00000005' lon='180'/>"
                                    "<way id='3'><nd ref='9'/></way><relation id='4'><member type='x' ref='1'/></relation></osm>");
    const std::string scratch = std::filesystem::temp_directory_path().string();
    const std::string pbf = osmpbf::WriteOsmPbf(doc, scratch);
    out.Add("osm_pbf_reader", "crossing", pbf);
    out.Add("osm_pbf_reader", "truncated", pbf.substr(0, pbf.size() - 8));
    out.Add("osm_pbf_reader", "header_only", pbf.substr(0, pbf.size() / 3));
    osmxml::Document boundary;
    for (int i = 0; i < 4; ++i) boundary.nodes.push_back({i + 1, 480000000 + (i / 2) * 10000, 100000000 + (i % 2) * 10000, {}});
    boundary.ways.push_back({1, {1, 2, 4, 3, 1}, {}});
    boundary.relations.push_back({2, {{"way", 1, "outer"}, {"way", 99, "outer"}},
                                  {{"type", "boundary"}, {"boundary", "administrative"}, {"admin_level", "8"}, {"name", "Ort"}}});
    out.Add("osm_pbf_reader", "boundary", osmpbf::WriteOsmPbf(boundary, scratch));
    return out.Finish();
}
