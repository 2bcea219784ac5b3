// What a real country's extract asks of the map compiler: border lines that are no areas,
// tracks that are no car roads, a level count the data cannot fill.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/mapdb/areas/AreaDatabase.h"
#include "tests/tools/MapcMapFixture.h"
#include "tests/tools/OsmSnippet.h"
#include "tools/mapc/RoutingStage.h"

namespace {

using maptoolstest::Doc;

constexpr const char* kCountryDesc = "map-name Test Map\nmap-id TestMap\ncountry Testland 17 TL\nstate Teststaat 3\n";

bool CountryHasMessage(const mapc::Diagnostics& diag, const std::string& part) {
    return std::any_of(diag.messages.begin(), diag.messages.end(), [&](const std::string& m) { return m.find(part) != std::string::npos; });
}

// Keeps the compilation in a member, so a test can compare its messages, manifest and road graph
// with the opened database.
class MapcCountry : public maptoolstest::MapDeviceFixture {
protected:
    // A failed ASSERT leaves this method but not the calling test, which then carries on.
    // compiled_ is set before the first check.
    void Compile(const Doc& doc, int levels = 1) {
        compiled_ = maptoolstest::CompileText(doc.Text(), kCountryDesc, levels);
        ASSERT_TRUE(compiled_->map.ok);
        WriteFolder(compiled_->map);
        ASSERT_TRUE(db_.Open(LevelPath(compiled_->desc).c_str(), 0));
    }
    // The manifest's areas of one level: name -> area id.
    std::map<std::string, int32_t> Areas(int level) const {
        std::map<std::string, int32_t> out;
        // Column 2 of an admin row is the admin level, compared as text. Areas of the same name
        // share one entry, so the size of the result counts names and not rows.
        for (const auto& r : maptoolstest::ManifestRows(compiled_->map.manifest))
            if (r[0] == "admin" && r[2] == std::to_string(level)) out[r[3]] = std::stoi(r[1]);
        return out;
    }
    std::unique_ptr<maptoolstest::Compiled> compiled_;
};

// A border drawn as a line relation with the country's tags.
void CountryBorderLine(Doc& d, const std::string& name) {
    // An open line of three nodes at y = -1, below both countries of the test, so it encloses
    // nothing.
    const int64_t way = d.Way({d.Node(0, -1), d.Node(10, -1), d.Node(20, -1)});
    osmxml::Relation r;
    r.id = static_cast<int64_t>(d.doc.relations.size()) + 1;
    r.members.push_back({"way", way, ""});
    // With admin_level 2 and the administrative boundary tag this looks like a country; the type
    // tag says that it is a line.
    r.tags = {{"admin_level", "2"}, {"boundary", "administrative"}, {"name", name}, {"type", "multilinestring"}};
    d.doc.relations.push_back(r);
}

TEST_F(MapcCountry, ABorderLineIsNoCountryAndTheStateCoversTheDescriptionsCountry) {
    Doc d;
    CountryBorderLine(d, "Grenze Testland - Nachbarland");
    // The neighbour comes first in the file.
    d.Boundary({d.Ring({{-20, 0}, {0, 0}, {0, 10}, {-20, 10}})}, 2, "Nachbarland");
    // The ring named like the description's country comes second. A compiler that took the first
    // country it met would give the state the neighbour's rectangle, x from -20 to 0 in place of 0
    // to 20.
    d.Boundary({d.Ring({{0, 0}, {20, 0}, {20, 10}, {0, 10}})}, 2, "Testland");
    d.Road(2, 2, 4, 4, {{"name", "Dorfweg"}});
    Compile(d);
    const auto countries = Areas(2);
    EXPECT_EQ(countries.size(), 2u);
    EXPECT_EQ(countries.count("Grenze Testland - Nachbarland"), 0u);
    // The border line must be passed over before rings are repaired; otherwise it would be closed
    // into an area, and this message would show it.
    EXPECT_FALSE(CountryHasMessage(compiled_->diag, "unclosed ring closed"));
    const auto states = Areas(4);
    // The map has no boundary of level 4, so the one state comes from the description. The count
    // is asserted because begin() is dereferenced next.
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states.begin()->first, "Teststaat");
    const GeoRectMicro state = db_.GetAreaDatabase().GetAreaRect(states.begin()->second);
    EXPECT_EQ(state, db_.GetAreaDatabase().GetAreaRect(countries.at("Testland")));
}

TEST_F(MapcCountry, TracksAndPathsAreCarRoadsOnlyWhereATagOpensThem) {
    struct Case {
        osmxml::Tags tags;
        bool forbidden;
    };
    // A track is closed to cars until motor_vehicle or motorcar opens it; neither a good tracktype
    // nor a general access=yes is enough. A service road is open until access=private closes it,
    // and there motorcar=yes wins over the general tag.
    const Case cases[] = {
        {{{"highway", "track"}}, true},
        {{{"highway", "track"}, {"tracktype", "grade1"}}, true},
        {{{"highway", "track"}, {"motor_vehicle", "yes"}}, false},
        {{{"highway", "track"}, {"motorcar", "destination"}}, false},
        {{{"highway", "track"}, {"motor_vehicle", "designated"}}, false},
        {{{"highway", "track"}, {"access", "yes"}}, true},
        {{{"highway", "service"}}, false},
        {{{"highway", "service"}, {"access", "private"}}, true},
        {{{"highway", "service"}, {"access", "private"}, {"motorcar", "yes"}}, false},
        {{{"highway", "road"}}, false},
    };
    Doc d;
    for (size_t i = 0; i < std::size(cases); ++i) {
        osmxml::Tags tags = cases[i].tags;
        tags.push_back({"name", "Weg " + std::to_string(i)});
        // Case i stands alone at x = 2i, so no two ways touch and each gives exactly one link. The
        // number in the name leads back to its case.
        d.Way({d.Node(static_cast<int>(i) * 2, 0), d.Node(static_cast<int>(i) * 2, 1)}, tags);
    }
    Compile(d);
    ASSERT_NE(compiled_->map.roadGraph, nullptr);
    // Ten ways give ten links: roads forbidden to cars stay in the graph and are only marked.
    EXPECT_EQ(compiled_->map.roadGraph->links.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::string name = "Weg " + std::to_string(i);
        const auto& links = compiled_->map.roadGraph->links;
        // Links are looked up by name, so the test does not depend on their order in the graph.
        const auto link = std::find_if(links.begin(), links.end(), [&](const mapc::RoadLink& l) { return l.name == name; });
        ASSERT_NE(link, links.end()) << name;
        EXPECT_EQ(link->carsForbidden, cases[i].forbidden) << name;
    }
}

TEST_F(MapcCountry, MoreLevelsThanTheRoadsFillAreNamedInOneLine) {
    Doc d;
    d.Way({d.Node(0, 0), d.Node(10, 0)}, {{"highway", "primary"}, {"name", "Hauptstraße"}});
    d.Way({d.Node(10, 0), d.Node(10, 10)}, {{"highway", "primary"}, {"name", "Hauptstraße"}});
    d.Way({d.Node(10, 0), d.Node(20, 0)}, {{"highway", "residential"}, {"name", "Seitenweg"}});
    // Three levels are asked for, but the streets fill level 0 and the primary roads level 1.
    // Level 2 takes trunk roads and motorways, of which there are none, so two levels remain.
    Compile(d, 3);
    EXPECT_TRUE(CountryHasMessage(compiled_->diag, "the extract has no trunk roads or motorways: 2 road levels instead of 3"));
    // The same roads with two levels asked for: the request is met and the message must stay away.
    // This result is only compiled, not opened, and compiled_ keeps the first one.
    const auto two = maptoolstest::CompileText(d.Text(), kCountryDesc, 2);
    EXPECT_FALSE(CountryHasMessage(two->diag, "road levels instead of"));
}

}  // namespace
