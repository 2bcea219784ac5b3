/*
 * Runs the OSM reader over real extracts and small hand-made texts. For the extracts, a handler
 * tallies elements and tags as the reader delivers them, and the result must equal both fixed
 * figures and a second tally taken from the decompressed bytes by the general XML parser. Both
 * tallies go through the same tag-counting code, so a difference between them points at the
 * parsing and not at the counting rules. The other tests cover character references, file names,
 * bad input with its line, and joined or cut bz2 streams.
 */
#include <gtest/gtest.h>

#include "foundation/xml/XmlAttribute.h"
#include "foundation/xml/XmlDocument.h"
#include "foundation/xml/XmlElement.h"
#include "platform/text/TextConvert.h"
#include "tests/tools/MapToolsFixture.h"

namespace {

// The defaulted comparison covers all nine counts. The expected figures are filled in by position,
// so a new or moved field means changing the table of extracts too.
struct Tally {
    size_t nodes = 0, ways = 0, relations = 0;
    size_t highwayWays = 0, housenumbers = 0, maxspeed30Ways = 0, onewayWays = 0;
    size_t otherCity = 0, otherPostcode = 0;
    bool operator==(const Tally&) const = default;

    // Road counts apply to ways only, while house numbers count on any element, since an address
    // may sit on a node or on a building outline.
    void Tags(const std::vector<std::pair<std::string, std::string>>& tags, bool way) {
        // Gives the first value for a key, or null when the key is absent. The pointer refers into
        // tags, so it holds only during this call.
        auto find = [&](const char* k) -> const std::string* {
            for (const auto& [key, value] : tags)
                if (key == k) return &value;
            return nullptr;
        };
        if (way && find("highway")) ++highwayWays;
        if (way && find("maxspeed") && *find("maxspeed") == "30") ++maxspeed30Ways;
        if (way && find("oneway") && *find("oneway") == "yes") ++onewayWays;
        if (find("addr:housenumber")) {
            ++housenumbers;
            // An address without a city counts as a house number but not as another city; the
            // postcode below is treated the same way.
            if (find("addr:city") && *find("addr:city") != "Kirchberg an der Iller") ++otherCity;
            if (find("addr:postcode") && *find("addr:postcode") != "88486") ++otherPostcode;
        }
    }
};

class TallyHandler : public mapc::OsmHandler {
public:
    Tally t;
    void OnNode(const osmxml::Node& n, size_t) override {
        ++t.nodes;
        t.Tags(n.tags, false);
    }
    void OnWay(const osmxml::Way& w, size_t) override {
        ++t.ways;
        t.Tags(w.tags, true);
    }
    void OnRelation(const osmxml::Relation& r, size_t) override {
        ++t.relations;
        t.Tags(r.tags, false);
    }
};

// Reads the source in 64 KB pieces until Read gives 0. A path that does not open gives an empty
// string, and the error text is dropped.
std::string Decompressed(const std::string& path) {
    std::string error, bytes;
    auto source = mapc::OpenOsmInput(path, error);
    if (!source) return {};
    char buf[65536];
    while (size_t n = source->Read(buf, sizeof buf)) bytes.append(buf, n);
    return bytes;
}

// The same counts through the settings XML parser, on the same bytes.
Tally TallyByDocument(const std::string& bytes) {
    Tally t;
    XmlDocument doc;
    if (!doc.ParseFileBytes(bytes)) {
        // ASSERT macros return without a value and so need a void function. ADD_FAILURE marks the
        // test failed, and the zero tally goes back to the caller.
        ADD_FAILURE() << "document parser failed";
        return t;
    }
    const XmlElement* root = doc.FirstChildElement();
    // Without a root element the loop does not start and the tally stays zero.
    for (const XmlElement* e = root ? root->FirstChildElement() : nullptr; e; e = e->NextSiblingElement()) {
        const std::wstring kind = e->Value().c_str();
        std::vector<std::pair<std::string, std::string>> tags;
        for (const XmlElement* c = e->FirstChildElement(); c; c = c->NextSiblingElement()) {
            if (std::wstring(c->Value().c_str()) != L"tag") continue;
            const XmlAttribute* k = c->Attributes().Find(L"k");
            const XmlAttribute* v = c->Attributes().Find(L"v");
            // A tag without k or v is passed over. Names and values become UTF-8 because
            // Tally::Tags compares narrow strings.
            if (k && v)
                tags.emplace_back(platform::WideToUtf8(k->Value().c_str()), platform::WideToUtf8(v->Value().c_str()));
        }
        // Other children of the root, such as bounds, take the continue and leave the tally
        // untouched.
        if (kind == L"node") ++t.nodes;
        else if (kind == L"way") ++t.ways;
        else if (kind == L"relation") ++t.relations;
        else continue;
        t.Tags(tags, kind == L"way");
    }
    return t;
}

struct ExtractCase {
    const char* path;
    Tally expected;
};

TEST(OsmReaderExtracts, CountsMatchTheKnownFiguresAndTheDocumentParser) {
    const ExtractCase cases[] = {
        // nodes ways relations highway housenumbers maxspeed30 oneway
        {maptoolstest::kBavaria, {281, 56, 2, 19, 17, 5, 0, 0, 0}},
        {maptoolstest::kOakland, {446, 66, 23, 31, 0, 0, 8, 0, 0}},
        {maptoolstest::kKarlsruhe, {1076, 45, 1, 0, 0, 0, 0, 0, 0}},
    };
    for (const ExtractCase& c : cases) {
        MAPTOOLS_EXTRACT(path, c.path);
        SCOPED_TRACE(path);
        std::string error;
        auto source = mapc::OpenOsmInput(path, error);
        ASSERT_TRUE(source) << error;
        TallyHandler handler;
        mapc::Diagnostics diag;
        ASSERT_TRUE(mapc::ReadOsm(*source, path, handler, diag));
        // Only errors must be zero here; warnings are not checked.
        EXPECT_EQ(diag.errors, 0u);
        Tally expected = c.expected;
        // This compares pointers, not text, and works because the table stores the same constant.
        if (c.path != maptoolstest::kBavaria) {  // addresses are stated for the Bavarian one only
            // Copying the counted values makes these three fields match by definition, so the
            // zeros in the table claim nothing for the other extracts. The comparison with the
            // document parser below still checks them.
            expected.housenumbers = handler.t.housenumbers;
            expected.otherCity = handler.t.otherCity;
            expected.otherPostcode = handler.t.otherPostcode;
        }
        EXPECT_EQ(handler.t, expected);
        EXPECT_EQ(TallyByDocument(Decompressed(path)), handler.t);
    }
}

TEST(OsmReader, DecodesEntitiesAndCharacterReferences) {
    struct Rec : mapc::OsmHandler {
        std::string value;
        void OnNode(const osmxml::Node& n, size_t) override { value = n.tags.at(0).second; }
    } rec;
    // The comment closes with three dashes, so its end must be found after one extra dash. The
    // attributes use single quotes, which lets the test hold &quot; and &apos; as references.
    const std::string text =
        "<?xml version='1.0'?>\n<!-- c ---><osm version='0.6'><node id='1' lat='1' lon='2'>"
        "<tag k='n' v='&amp;&lt;&gt;&quot;&apos;&#223;&#xE4;'/></node></osm>";
    auto source = mapc::MemorySource(text);
    mapc::Diagnostics diag;
    ASSERT_TRUE(mapc::ReadOsm(*source, "e.osm", rec, diag));
    // 223 is U+00DF, in UTF-8 the bytes C3 9F; hexadecimal E4 is U+00E4, the bytes C3 A4.
    EXPECT_EQ(rec.value, "&<>\"'\xC3\x9F\xC3\xA4");
}

TEST(OsmReader, OpensTheThreeFormsAndRefusesOtherNames) {
    std::string error;
    EXPECT_FALSE(mapc::OpenOsmInput("/nowhere/in.osm.pbf", error));
    EXPECT_EQ(error, "/nowhere/in.osm.pbf: cannot open");
    // This path does not exist either, yet the message is about the name: the ending is judged
    // before the file is opened.
    EXPECT_FALSE(mapc::OpenOsmInput("/nowhere/in.o5m", error));
    EXPECT_EQ(error, "/nowhere/in.o5m: expected a .osm, .osm.bz2 or .osm.pbf file");
}

struct BadCase {
    const char* name;
    std::string body;  // inside <osm>
    bool fatal;
    const char* message;
    size_t line;
};

TEST(OsmReader, BadInputGivesFileAndLineAndNeverCrashes) {
    const std::string longValue(100000, 'x');
    const BadCase cases[] = {
        {"truncated", "<node id='1' lat='1' lon='1'>\n<tag k='a' v='b'/>", true, "file ends before </node>", 3},
        {"missing node", "<node id='1' lat='1' lon='1'/>\n<way id='5'><nd ref='1'/><nd ref='2'/><tag k='highway' v='residential'/></way>",
         false, "way 5 names missing node 2", 3},
        {"unknown member", "\n<relation id='3'><member type='area' ref='1' role=''/></relation>", false, "unknown type \"area\"", 3},
        {"latitude", "\n\n<node id='1' lat='90.0000001' lon='1'/>", false, "outside +-90/+-180", 4},
        {"longitude", "\n<node id='1' lat='1' lon='-180.5'/>", false, "outside +-90/+-180", 3},
        {"long value", "\n<node id='1' lat='1' lon='1'><tag k='note' v='" + longValue + "'/></node>", false, "longer than", 3},
        {"entity", "\n<node id='1' lat='1' lon='1'><tag k='a' v='x &amp y'/></node>", true, "unterminated entity", 3},
        {"mismatch", "\n<node id='1' lat='1' lon='1'></way>", true, "</way> does not close <node>", 3},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Fatal cases get no closing tag, as reading stops before it. The others are closed so
        // that the skipped element is the only thing wrong.
        auto run = maptoolstest::CollectText("<osm version='0.6'>\n" + c.body + (c.fatal ? "" : "\n</osm>\n"), "bad.osm");
        EXPECT_EQ(run->ok, !c.fatal);
        // ASSERT, because front() on an empty list is undefined.
        ASSERT_FALSE(run->diag.messages.empty());
        const std::string& m = run->diag.messages.front();
        EXPECT_NE(m.find(c.message), std::string::npos) << m;
        EXPECT_EQ(m.rfind("bad.osm:" + std::to_string(c.line) + ": ", 0), 0u) << m;
    }
    // What was skipped is gone, the rest is there.
    auto run = maptoolstest::CollectText(
        "<osm><node id='1' lat='1' lon='1'/><node id='2' lat='95' lon='1'/><node id='3' lat='1.001' lon='1'/>"
        "<way id='7'><nd ref='1'/><nd ref='3'/><tag k='highway' v='primary'/></way>"
        "<way id='8'><nd ref='1'/><nd ref='2'/><tag k='highway' v='primary'/></way></osm>");
    ASSERT_TRUE(run->ok);
    // Node 2 at latitude 95 is dropped, which leaves nodes 1 and 3. Way 7 uses just those and
    // gives the one segment; way 8 names node 2 and is counted as skipped.
    EXPECT_EQ(run->collector->counts.nodes, 2u);
    ASSERT_EQ(run->collector->segments.size(), 1u);
    EXPECT_EQ(run->collector->segments[0].way, 7);
    EXPECT_EQ(run->collector->skippedWays, 1u);
}

TEST(OsmReader, ReadsConcatenatedBz2StreamsAndReportsDamage) {
    MAPTOOLS_EXTRACT(path, maptoolstest::kOakland);
    const std::string bytes = maptoolstest::ReadAll(path);
    const std::string dir = std::string(testsupport::BuildFolder()) + "/extracts";
    // Two streams one after the other decode as their texts one after the other.
    const std::string twice = dir + "/twice.osm.bz2";
    std::ofstream(twice, std::ios::binary) << bytes << bytes;
    EXPECT_EQ(Decompressed(twice).size(), 2 * Decompressed(path).size());
    // A cut-off stream is an error, not a silent end.
    const std::string cut = dir + "/cut.osm.bz2";
    std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    std::string error;
    auto source = mapc::OpenOsmInput(cut, error);
    // Opening succeeds on the cut file; the damage shows only once ReadOsm reads that far.
    ASSERT_TRUE(source);
    TallyHandler handler;
    mapc::Diagnostics diag;
    EXPECT_FALSE(mapc::ReadOsm(*source, cut, handler, diag));
    // Exactly one error: the broken stream must not be reported a second time as XML that ends
    // early.
    ASSERT_EQ(diag.errors, 1u);
}

}  // namespace
