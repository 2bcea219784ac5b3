// The PBF form of an extract: the same elements as its XML, blocks cut short, and the same
// archive from both forms of a real extract.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "tests/support/writers/OsmPbfWriter.h"
#include "tests/tools/MapToolsFixture.h"
#include "tests/tools/MapcMapFixture.h"
#include "tests/tools/OsmDocumentCollector.h"
#include "tests/tools/OsmSnippet.h"
#include "tools/mapc/OsmPbfReader.h"

namespace {

using maptoolstest::OsmDocumentCollector;

std::string Scratch() { return ::testing::TempDir(); }

// The name in.osm.pbf is fixed, even for the XML text the first test passes in, so what form the
// bytes have is not told by the name. Diagnostics begin with this name, which the cut-short test
// relies on.
bool ReadBytes(const std::string& bytes, OsmDocumentCollector& out, mapc::Diagnostics& diag) {
    auto source = mapc::MemorySource(bytes);
    return mapc::ReadOsm(*source, "in.osm.pbf", out, diag);
}

// Small document with the values that a change of form could lose: non-ASCII text, markup
// characters, a negative id, coordinates near the limits, an empty role and a reference to a
// relation the document does not hold.
osmxml::Document Sample() {
    maptoolstest::Doc d;
    // In ten-millionths of a degree: 480000000 - 10000 is 47.999 N and 480000000 + 90000 is 48.009
    // N.
    d.doc.bounds = {true, maptoolstest::kLat - 10000, maptoolstest::kLon - 10000, maptoolstest::kLat + 90000,
                    maptoolstest::kLon + 90000};
    // Doc::Node numbers from the list size, so a is 1 and b is 2.
    const int64_t a = d.Node(0, 0, {{"place", "village"}, {"name", "Schönbühl"}});
    const int64_t b = d.Node(5, 3);
    // Pushed by hand because Doc::Node gives only positive ids on the grid. The id steps down from
    // 2 to -7, and the position is one unit inside -90 and -180 degrees.
    d.doc.nodes.push_back({-7, -899999999, -1799999999, {{"note", "far <&> \"away\""}}});
    const int64_t w = d.Way({a, b, -7}, {{"highway", "residential"}, {"name", "Straße"}});
    d.doc.relations.push_back({1, {{"way", w, "outer"}, {"node", a, "admin_centre"}, {"relation", 9, ""}},
                               {{"type", "boundary"}, {"boundary", "administrative"}, {"admin_level", "8"}}});
    return d.doc;
}

TEST(OsmPbfReader, GivesTheElementsOfTheXmlInTheirOrderWithTheirValues) {
    const osmxml::Document doc = Sample();
    const std::string pbf = osmpbf::WriteOsmPbf(doc, Scratch());
    EXPECT_TRUE(mapc::LooksLikePbf(pbf.data(), pbf.size()));
    const std::string xml = osmxml::WriteOsmXml(doc);
    EXPECT_FALSE(mapc::LooksLikePbf(xml.data(), xml.size()));
    OsmDocumentCollector fromPbf, fromXml;
    // One Diagnostics takes both reads, so a message from either form fails the check below. The
    // streamed front() is evaluated only when that check fails, when the list has an entry.
    mapc::Diagnostics diag;
    ASSERT_TRUE(ReadBytes(pbf, fromPbf, diag));
    ASSERT_TRUE(ReadBytes(xml, fromXml, diag));
    EXPECT_TRUE(diag.messages.empty()) << diag.messages.front();
    EXPECT_EQ(osmxml::WriteOsmXml(fromPbf.doc), osmxml::WriteOsmXml(fromXml.doc));
    // Comparing with the text written from the source document also catches a loss that both forms
    // share.
    EXPECT_EQ(osmxml::WriteOsmXml(fromPbf.doc), xml);
}

// Blocks of the writer hold 8000 nodes: a cut in the third leaves the first two.
TEST(OsmPbfReader, ABlockCutShortIsAWarningNamingTheLastElementAndTheRestIsKept) {
    maptoolstest::Doc d;
    // Ids run from 1 to 20000 and fill blocks of 8000, 8000 and 4000 nodes. The file header is
    // block 1, so the last nodes are in block 4, where the first case cuts ten bytes off.
    for (int i = 0; i < 20000; ++i) d.Node(i % 200, i / 200);
    const std::string pbf = osmpbf::WriteOsmPbf(d.doc, Scratch());
    struct Case {
        size_t keep;
        bool ok;
        const char* message;
    };
    const Case cases[] = {{pbf.size() - 10, true, "in.osm.pbf: PBF block 4 at byte "},
                          {20, false, "in.osm.pbf: not a readable PBF file (block 1 at byte 0 cut short)"},
                          {3, false, "in.osm.pbf:"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keep);
        OsmDocumentCollector out;
        mapc::Diagnostics diag;
        EXPECT_EQ(ReadBytes(pbf.substr(0, c.keep), out, diag), c.ok);
        ASSERT_EQ(diag.messages.size(), 1u);
        // rfind from position 0 matches only at the start, so this is a prefix test; the byte
        // offset after "at byte " stays open.
        EXPECT_EQ(diag.messages[0].rfind(c.message, 0), 0u) << diag.messages[0];
        if (c.ok) {
            EXPECT_NE(diag.messages[0].find(" cut short after node 16000: the rest is not read"), std::string::npos) << diag.messages[0];
            // Two whole blocks of 8000 remain. As ids start at 1 without gaps, the last id equals
            // the count.
            ASSERT_EQ(out.doc.nodes.size(), 16000u);
            EXPECT_EQ(out.doc.nodes.back().id, 16000);
        }
    }
}

// A real extract as its users download it: the PBF and the bz2 compile to one archive.
TEST(OsmPbfReaderExtracts, PbfAndBz2OfOneExtractGiveTheSameArchive) {
    const std::pair<const char*, const char*> extracts[] = {{maptoolstest::kOakland, "oakland.desc"},
                                                            {maptoolstest::kKarlsruhe, "karlsruhe.desc"}};
    for (const auto& [extract, descName] : extracts) {
        MAPTOOLS_EXTRACT(path, extract);
        SCOPED_TRACE(path);
        std::string error;
        auto xml = mapc::OpenOsmInput(path, error);
        ASSERT_TRUE(xml) << error;
        // This read only collects the document for the PBF writer. It uses up the source, so the
        // compile below opens the path again.
        OsmDocumentCollector doc;
        mapc::Diagnostics diag;
        ASSERT_TRUE(mapc::ReadOsm(*xml, path, doc, diag));
        const std::string pbfPath = Scratch() + "/" + descName + ".osm.pbf";
        // The stream is a temporary that closes at the end of this statement, so the whole file is
        // on disk before OpenOsmInput reads it.
        std::ofstream(pbfPath, std::ios::binary) << osmpbf::WriteOsmPbf(doc.doc, Scratch());
        const std::string desc = maptoolstest::DataPath("region/tests/" + std::string(descName));
        // Both compiles get the same description text and the same last argument; only the input
        // differs.
        auto fromBz2 = maptoolstest::CompileSource(mapc::OpenOsmInput(path, error), path, maptoolstest::ReadAll(desc), desc, 2);
        auto fromPbf = maptoolstest::CompileSource(mapc::OpenOsmInput(pbfPath, error), pbfPath, maptoolstest::ReadAll(desc), desc, 2);
        ASSERT_TRUE(fromBz2->map.ok && fromPbf->map.ok);
        EXPECT_EQ(fromPbf->diag.errors, fromBz2->diag.errors);
        EXPECT_EQ(fromPbf->diag.warnings, fromBz2->diag.warnings);
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing two whole archives.
        EXPECT_TRUE(mapc::PackMap(fromBz2->map) == mapc::PackMap(fromPbf->map));
        EXPECT_EQ(fromBz2->map.manifest, fromPbf->map.manifest);
        std::remove(pbfPath.c_str());
    }
}

}  // namespace
