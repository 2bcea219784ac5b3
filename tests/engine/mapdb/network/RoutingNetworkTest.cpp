/*
 * Drives a whole routing network from files in a temporary device root: opening and its error
 * codes, cache sizes, node and link searches, marks on links, route expansion and junction
 * queries. The base fixture writes a three-level network and keeps its description text, which
 * tests edit and load again. Merged links of the upper levels lead to level-0 segments through two
 * side files. Failures are read from error info kept per thread, so it is cleared before a code is
 * judged. Further fixtures add link marks, route elements and a fake street service.
 */
#include "engine/mapdb/network/RoutingNetwork.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/mapdb/network/LinkCursor.h"
#include "engine/mapdb/network/LoadedRoadGraphStore.h"
#include "engine/mapdb/network/NodeCursor.h"
#include "engine/mapdb/network/StreetGeometryService.h"
#include "engine/mapdb/route/FlipAttributeDirection.h"
#include "engine/mapdb/route/RouteProgress.h"
#include "foundation/errors/ErrorComponents.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/files/MapFileNames.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "platform/time/Clock.h"
#include "tests/engine/mapdb/network/GraphTestLevel.h"
#include "tests/support/RoadNetworkFixture.h"
#include "tests/support/writers/RoutingFilesWriter.h"
#include "tests/support/writers/SfsArchiveWriter.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

using testsupport::F;
using testsupport::I;

const std::vector<uint16_t> kPairTypes{5, 5};
const std::vector<uint16_t> kPositionTypes{5, 5, 6, 6};
const std::vector<uint16_t> kFullTypes{5, 5, 6, 6, 5, 6, 5};

class RoutingNetworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        SfsModuleInit::ResetForTesting();
        // Error info belongs to the thread and outlives a test, so a code left by an earlier one
        // has to go first.
        ClearThreadErrorInfo();
        net_ = testsupport::WriteThreeLevelNetwork(root_, L"\\net");
        const std::vector<uint8_t> bytes = root_.ReadFile(net_.descriptionPath);
        description_.assign(bytes.begin(), bytes.end());
    }

    // The fixture's description with extra [General] lines and one text replaced.
    std::string Description(const std::string& general, const std::string& from = "", const std::string& to = "") {
        // Edits a copy, so description_ stays unchanged for the next case. The first match of from
        // is replaced, and an empty from skips this step.
        std::string text = description_;
        if (!from.empty()) {
            const size_t at = text.find(from);
            EXPECT_NE(at, std::string::npos) << from;
            if (at != std::string::npos) text.replace(at, from.size(), to);
        }
        // Eleven is the length of "[General]" plus its line break, 9 + 2, so the extra lines
        // become the first ones of that section.
        text.insert(text.find("[General]\r\n") + 11, general);
        return text;
    }
    bool Load(const std::string& text) {
        // Overwrites the fixture's description file before loading it. No street service is
        // passed, so a test that needs one has to call network_.Load itself.
        root_.WriteFile(net_.descriptionPath, text);
        return network_.Load(net_.descriptionPath, nullptr);
    }
    static int LastCode() {
        // Gives 0 when there is no error info and also when the info comes from another component,
        // so 0 means that the routing network set no code.
        const IErrorInfo* info = GetThreadErrorInfo();
        return info != nullptr && info->GetComponent() == errc::kRoutingNetwork ? info->GetCode() : 0;
    }
    GraphAddress Node0(int k) const { return net_.levels[0].nodes[PositionInLevel0(k)]; }
    GeoPoint Position0(int k) const { return net_.levels[0].positions[PositionInLevel0(k)]; }
    int PositionInLevel0(int k) const {
        // A level stores its nodes in its own order, and level0Node tells which node number sits
        // at each place. k must occur in it: a miss would give the index just past the end, which
        // Node0 and Position0 then use unchecked.
        const auto& order = net_.levels[0].level0Node;
        return static_cast<int>(std::find(order.begin(), order.end(), k) - order.begin());
    }
    // Side files: merged link 1000 (corner 0 to corner 2) = segments 1 and 3.
    void WriteSideFiles(const std::vector<uint16_t>& o2sTypes) {
        std::vector<std::vector<testsupport::LinkRecordField>> o2s;
        const GeoPoint p0 = Position0(0);
        const GeoPoint p1 = Position0(1);
        // Each row ties link 1000 to a segment and the point where that segment starts: segment 1
        // at node 0, segment 3 at node 1.
        for (auto [segment, p] : {std::pair{1, p0}, std::pair{3, p1}}) {
            o2s.push_back({I(1000), I(segment), F(p.x), F(p.y), I(0), F(0.0f), I(0)});
        }
        root_.WriteFile(L"\\net\\o2s.fsr", testsupport::LinkRecordFile(o2sTypes, o2s));
        // The reverse table. Segment 7 has two rows, so a lookup has to gather more than the first
        // match.
        root_.WriteFile(L"\\net\\s2o.fsr", testsupport::LinkRecordFile(kPairTypes, {{I(1), I(1000)},
                                                                                   {I(3), I(1000)},
                                                                                   {I(7), I(10)},
                                                                                   {I(7), I(13)}}));
    }
    std::string SideKeys() const { return "O2SFsr=o2s.fsr\r\nS2OFsr=s2o.fsr\r\n"; }

    SfsModuleInit sfs_;
    TempDeviceRoot root_;
    testsupport::RoadNetwork net_;
    std::string description_;
    // Members are destroyed in reverse order, so the network goes before the device root that
    // holds its files and before the SFS module.
    RoutingNetwork network_;
};

TEST_F(RoutingNetworkTest, OpenChecksTheExtension) {
    // The three files hold the same good text, so the spelling of the extension alone decides
    // between them: all upper or all lower case passes, mixed case does not.
    root_.WriteFile(L"\\net\\x.RD", description_);
    root_.WriteFile(L"\\net\\x.rd", description_);
    root_.WriteFile(L"\\net\\x.Rd", description_);
    EXPECT_NE(OpenRoutingDatabase(L"\\net\\x.RD", nullptr), nullptr);
    EXPECT_NE(OpenRoutingDatabase(L"\\net\\x.rd", nullptr), nullptr);
    ClearThreadErrorInfo();
    EXPECT_EQ(OpenRoutingDatabase(L"\\net\\x.Rd", nullptr), nullptr);
    EXPECT_EQ(OpenRoutingDatabase(L"\\net\\xrd", nullptr), nullptr);
    EXPECT_EQ(LastCode(), 0);  // rejected before any load
}

TEST_F(RoutingNetworkTest, OpenTakesTheExtensionAfterTheLastDotEvenInAFolderName) {
    const testsupport::RoadNetwork dotted = testsupport::WriteThreeLevelNetwork(root_, L"\\Maps.v2");
    const std::vector<uint8_t> bytes = root_.ReadFile(dotted.descriptionPath);
    const std::string description(bytes.begin(), bytes.end());
    // These names all get valid content, so a refusal comes from the name and not from a missing
    // file.
    for (const wchar_t* name : {L"Europe.rd", L"Europe.RD", L"Europe.Rd", L"Europe"}) {
        root_.WriteFile(std::wstring(L"\\Maps.v2\\") + name, description);
    }
    root_.WriteFile(L"\\Maps.old\\Europe", description);
    struct Case {
        const wchar_t* path;
        bool opens;
    };
    const Case cases[] = {
        {L"\\Maps.v2\\Europe.rd", true},
        {L"\\Maps.v2\\Europe.RD", true},
        {L"\\Maps.v2\\Europe.Rd", false},
        {L"\\Maps.v2\\Europe", false},   // extension "v2\\Europe"
        {L"\\Maps.old\\Europe", false},
        {L"\\Maps.v2\\missing.rd", false},  // a routing file that does not load
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OpenRoutingDatabase(c.path, nullptr) != nullptr, c.opens)
            << std::string(c.path, c.path + std::wcslen(c.path));
    }
}

TEST_F(RoutingNetworkTest, LoadsFromMapArchiveAndChecksImportSection) {
    SfsArchiveWriter archive;
    for (const auto& entry : std::filesystem::directory_iterator(root_.LinuxPath("net"))) {
        const std::string name = entry.path().filename().string();
        const std::vector<uint8_t> bytes =
            root_.ReadFile(L"\\net\\" + std::wstring(name.begin(), name.end()));
        archive.AddFile(name, bytes);
    }
    // The archive now holds the description, the level files and this version section. The name
    // x.MaP also shows that the map extension may be in mixed case, unlike .rd.
    archive.AddFile("MapInfo.txt", "[KWAImport]\r\nVersion=6.2.1\r\n");
    root_.WriteFile(L"\\card\\x.MaP", archive.Build());
    const std::shared_ptr<RoutingNetwork> opened = OpenRoutingDatabase(L"\\card\\x.MaP", nullptr);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->GetLevelCount(), 3);
    EXPECT_EQ(opened->GetCrossingCount(0), net_.levels[0].files.crossings);

    struct Case {
        const char* info;
        int code;
    };
    // The small archives hold no level files, and a missing level file gives code 8 in LoadErrors.
    // Seeing 7, 15 or 16 here therefore shows that the section is judged before the levels are
    // opened. A bare 6 is refused although 6.2.1 above loads.
    const Case cases[] = {
        {"[KWAImport]\r\nVersion=\r\n", 7},
        {"[KWAImport]\r\nVersion=7.0\r\n", 15},
        {"[KWAImport]\r\nVersion=6\r\n", 15},
        {"[KWAImport]\r\nVersion=5.1\r\nProject=X\r\n", 16},
    };
    for (const Case& c : cases) {
        SfsArchiveWriter small;
        small.AddFile("MapInfo.txt", c.info);
        small.AddFile("network.rd", description_);
        root_.WriteFile(L"\\card2\\y.map", small.Build());
        RoutingNetwork network;
        ClearThreadErrorInfo();
        EXPECT_FALSE(network.Load(L"\\card2\\y.map", nullptr)) << c.info;
        EXPECT_EQ(LastCode(), c.code) << c.info;
    }
}

TEST_F(RoutingNetworkTest, PlainDescriptionWithLevelsInSfsArchives) {
    SfsArchiveWriter archive;
    for (const auto& entry : std::filesystem::directory_iterator(root_.LinuxPath("net"))) {
        const std::string name = entry.path().filename().string();
        // The description stays outside the archive, so the level files can come from data.sfs
        // alone. The unreadable broken.sfs beside it must not stop the load.
        if (name.find(".rd") != std::string::npos) continue;
        archive.AddFile(name, root_.ReadFile(L"\\net\\" + std::wstring(name.begin(), name.end())));
    }
    root_.WriteFile(L"\\sfsnet\\data.sfs", archive.Build());
    root_.WriteFile(L"\\sfsnet\\broken.sfs", std::string("not an archive"));
    root_.WriteFile(L"\\sfsnet\\network.rd", Description("Sfs=1\r\n"));
    ASSERT_TRUE(network_.Load(L"\\sfsnet\\network.rd", nullptr));
    EXPECT_EQ(network_.GetLevelCount(), 3);
    NearestNodeQuery query;
    query.position = Position0(8);
    query.radius = 100.0f;
    // Finding node 8 shows that level data was really read from the archive, which the level count
    // alone would not.
    ASSERT_TRUE(network_.FindNearestNode(query));
    EXPECT_EQ(query.address, Node0(8));
}

TEST_F(RoutingNetworkTest, ArchiveThatDoesNotMount) {
    SfsArchiveWriter archive;
    archive.AddFile("MapInfo.txt", "[KWAImport]\r\nVersion=6.2\r\n");
    archive.AddFile("network.rd", description_);
    std::vector<uint8_t> bytes = archive.Build();
    // The header stays valid, the directory behind it is gone.
    bytes.resize(256);
    root_.WriteFile(L"\\card3\\z.map", bytes);
    // The file name check still accepts the cut archive, so code 35 comes from the mount that
    // follows it.
    ASSERT_TRUE(IsMapFileName(L"\\card3\\z.map", true));
    EXPECT_FALSE(network_.Load(L"\\card3\\z.map", nullptr));
    EXPECT_EQ(LastCode(), 35);
}

TEST_F(RoutingNetworkTest, LoadErrors) {
    WriteSideFiles(kPositionTypes);
    root_.WriteFile(L"\\net\\bad.fsr", testsupport::LinkRecordFile({5, 6}, {{I(1), F(1.0f)}}));
    root_.WriteFile(L"\\net\\three.fsr", testsupport::LinkRecordFile({5, 5, 5}, {{I(1), I(2), I(3)}}));
    std::vector<uint8_t> cut = testsupport::LinkRecordFile(kPairTypes, {{I(1), I(1000)}});
    cut.resize(300);
    root_.WriteFile(L"\\net\\cut.fsr", cut);
    struct Case {
        std::string general, from, to;
        int code;
    };
    // The codes form groups: 34 for the number of maps, 12 for the format, 9 for the O2S file, 10
    // for the S2O file and 8 for a level. cut.fsr gives 9 or 10 depending on the key that names
    // it. o2s.fsr is good under its own key, but its columns are not a plain pair of ids, so
    // S2OFsr refuses it.
    const Case cases[] = {
        {"", "Maps=3", "Maps=5", 34},
        {"", "Maps=3", "Maps=0", 34},
        {"", "Format=0\r\n", "", 12},
        {"", "Format=0", "Format=1", 12},
        {"O2SFsr=bad.fsr\r\n", "", "", 9},
        {"O2SFsr=missing.fsr\r\n", "", "", 9},
        {"O2SFsr=cut.fsr\r\n", "", "", 9},
        {"S2OFsr=o2s.fsr\r\n", "", "", 10},
        {"S2OFsr=three.fsr\r\n", "", "", 10},
        {"S2OFsr=cut.fsr\r\n", "", "", 10},
        {"", "Page Size=256", "Page Size=0", 8},
        {"", "Last page=2", "Last page=60000", 8},
        {"", "Name=level1.dat", "Name=none.dat", 8},
    };
    for (const Case& c : cases) {
        // Cleared error info and a new network for each case keep one failure from showing up in
        // the next.
        ClearThreadErrorInfo();
        RoutingNetwork network;
        root_.WriteFile(net_.descriptionPath, Description(c.general, c.from, c.to));
        EXPECT_FALSE(network.Load(net_.descriptionPath, nullptr)) << c.from << c.to << c.general;
        EXPECT_EQ(LastCode(), c.code) << c.from << c.to << c.general;
    }
    // A reduced tree cannot take a segment table: a failure without code.
    ClearThreadErrorInfo();
    RoutingNetwork network;
    EXPECT_FALSE(Load(Description("C2KWA=c2kwa.tab\r\nReduced KWA tree=1\r\n")));
    EXPECT_EQ(LastCode(), 0);
}

TEST_F(RoutingNetworkTest, CacheSharesAndStores) {
    // The shares are truncated parts. With 3 as first argument, 4000 is split into 15, 10 and 75
    // percent. With 4, the last argument is set aside and the rest split into 30, 30 and 40
    // percent: 4096 - 1000 = 3096 gives 928, 928 and 1238. Setting 4000 aside would leave just 96,
    // so the split uses 1536 instead and gives 460, 460 and 614.
    EXPECT_EQ(RoutingNetwork::CacheShares(3, 4000, 0), (std::array<int, 4>{600, 400, 3000, 0}));
    EXPECT_EQ(RoutingNetwork::CacheShares(4, 4096, 4000), (std::array<int, 4>{460, 460, 614, 4000}));
    EXPECT_EQ(RoutingNetwork::CacheShares(4, 4096, 1000), (std::array<int, 4>{928, 928, 1238, 1000}));

    ASSERT_TRUE(Load(description_));
    const uint32_t budget = RoutingNetwork::CacheBudget();
    EXPECT_GE(budget, 1536u);
    EXPECT_LE(budget, 4096u);
    // Loading has already applied the 75 percent share; profile 2 below moves the same level to 65
    // percent.
    EXPECT_EQ(network_.CacheSize(2), static_cast<int>(0.75 * budget));
    // The fixture's levels are far smaller than their shares: loaded whole.
    for (int level = 0; level < 3; ++level) {
        EXPECT_NE(dynamic_cast<LoadedRoadGraphStore*>(network_.GetStore(level)), nullptr) << level;
    }
    EXPECT_EQ(network_.GetStore(3), nullptr);
    EXPECT_EQ(network_.SetCacheProfile(2, false), 3);
    const uint32_t profileBudget = RoutingNetwork::CacheBudget();
    EXPECT_EQ(network_.CacheSize(2), static_cast<int>(profileBudget * 0.65));
    EXPECT_EQ(network_.SetCacheProfile(9, false), 3);
    EXPECT_EQ(network_.CacheSize(0), 0);  // an unknown profile keeps the last value, 0 at first
}

TEST_F(RoutingNetworkTest, NearestNodeAndLinkQueries) {
    // The steps between radii grow fourfold, 1000, 4000, 16000, which gives 500, 1500, 5500,
    // 21500. The series stops before it would pass the limit, so 3000 ends at 1500. A limit below
    // 500 becomes the single radius.
    EXPECT_EQ(RoutingNetwork::SearchRadii(3000.0f), (std::vector<int>{500, 1500}));
    EXPECT_EQ(RoutingNetwork::SearchRadii(200.0f), (std::vector<int>{200}));
    EXPECT_EQ(RoutingNetwork::SearchRadii(30000.0f), (std::vector<int>{500, 1500, 5500, 21500}));

    WriteSideFiles(kPositionTypes);
    ASSERT_TRUE(Load(Description(SideKeys())));
    NearestNodeQuery query;
    // Slightly off the node, so the result can be told apart: it must be the node's position, not
    // the one asked for.
    query.position = GeoPoint{Position0(4).x + 0.001f, Position0(4).y};
    query.radius = 3000.0f;
    query.filter = -1;
    ASSERT_TRUE(network_.FindNearestNode(query));
    EXPECT_EQ(query.address, Node0(4));
    EXPECT_EQ(query.result, Position0(4));
    query.position = GeoPoint{0.0f, 0.0f};
    EXPECT_FALSE(network_.FindNearestNode(query));
    EXPECT_EQ(LastCode(), 11);
    // A level the network does not have gives code 8, while a search that finds nothing gives 11.
    query.level = 3;
    EXPECT_FALSE(network_.FindNearestNode(query));
    EXPECT_EQ(LastCode(), 8);

    std::vector<int32_t> links;
    // The rows 7 to 10 and 7 to 13 yield three links: the even id 10 brings its opposite 11 along,
    // while the odd id 13 comes alone.
    network_.GetLinksOfSegment(links, 7);
    EXPECT_EQ(links, (std::vector<int32_t>{10, 11, 13}));

    struct LevelCase {
        int32_t link;
        int level;
    };
    // For merged links the level is the id divided by 1000, so 1999 still belongs to level 1. A
    // plain id such as 5 gives -1, and a negative id gives 0.
    for (const LevelCase& c : {LevelCase{5, -1}, LevelCase{1000, 1}, LevelCase{1999, 1}, LevelCase{2000, 2},
                               LevelCase{2001, 2}, LevelCase{-1, 0}}) {
        EXPECT_EQ(network_.LevelOfLink(c.link), c.level) << c.link;
    }
    // Merged links map to their segments; the odd id walks them backwards.
    EXPECT_EQ(network_.LinkToSegment(1000), 1);
    EXPECT_EQ(network_.LinkToSegment(1001), 3);
    EXPECT_EQ(network_.LinkToSegment(5), 5);
    EXPECT_TRUE(network_.IsSegmentOfLink(3, 1000));
    EXPECT_FALSE(network_.IsSegmentOfLink(2, 1000));
    EXPECT_TRUE(network_.IsSegmentOfLink(5, 5));
    // Walked backwards, the list starts with segment 3 and ends with segment 1, whose position is
    // still its stored start at node 0. This side file has no columns after the position, and
    // extra then reads 0xFF.
    const std::vector<LinkSegmentView> back = network_.GetSegmentsOfLink(1001);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].linkId, 1001);
    EXPECT_EQ(back[0].segmentId, 3);
    EXPECT_EQ(back[1].position, Position0(0));
    EXPECT_EQ(back[1].extra[0], 0xFF);
}

TEST_F(RoutingNetworkTest, ShortSegmentTableFindsNothing) {
    std::vector<uint8_t> table = testsupport::C2kwaTable({{Node0(0), GraphAddress{}}, {Node0(1), GraphAddress{}}});
    // Thirteen bytes keep entry 0 whole but not entry 1.
    table.resize(13);
    root_.WriteFile(L"\\net\\c2kwa.tab", table);
    ASSERT_TRUE(Load(Description("C2KWA=c2kwa.tab\r\n")));
    NearestNodeQuery query;
    // No position or radius is set: with a segment table loaded, the filter picks an entry and the
    // node is taken from the address stored there.
    query.filter = 0;
    EXPECT_TRUE(network_.FindNearestNode(query));
    query.filter = 1;  // entry cut short
    EXPECT_FALSE(network_.FindNearestNode(query));
    EXPECT_EQ(LastCode(), 11);
    query.filter = 0;  // the failed read left the table usable
    EXPECT_TRUE(network_.FindNearestNode(query));
}

TEST_F(RoutingNetworkTest, SegmentTableLookups) {
    // The filter of a query is the index into this table. An entry holds up to two nodes, and an
    // empty address means that side is absent, so entry 0 has no node at all.
    root_.WriteFile(L"\\net\\c2kwa.tab",
                    testsupport::C2kwaTable({{GraphAddress{}, GraphAddress{}},
                                             {Node0(0), GraphAddress{}},
                                             {GraphAddress{}, Node0(4)},
                                             {Node0(1), Node0(2)}}));
    ASSERT_TRUE(Load(Description("C2KWA=c2kwa.tab\r\n")));
    struct Case {
        int32_t filter;
        GeoPoint at;
        bool found;
        GraphAddress node;
    };
    // The first case asks at node 8 and still gets node 0, because the entry decides and not the
    // distance. Distance matters in entry 3, where it chooses between two nodes. Once a table is
    // loaded, negative filters find nothing, whereas -1 without a table searches the map.
    const Case cases[] = {
        {1, Position0(8), true, Node0(0)},
        {2, Position0(0), true, Node0(4)},
        {3, Position0(2), true, Node0(2)},  // the nearer of both
        {3, Position0(0), true, Node0(1)},
        {0, Position0(0), false, {}},
        {4, Position0(0), false, {}},  // past the table
        {-1, Position0(0), false, {}},
        {-2, Position0(0), false, {}},
    };
    for (const Case& c : cases) {
        ClearThreadErrorInfo();
        NearestNodeQuery query;
        query.position = c.at;
        query.filter = c.filter;
        query.radius = 100.0f;
        EXPECT_EQ(network_.FindNearestNode(query), c.found) << c.filter;
        if (c.found) {
            EXPECT_EQ(query.address, c.node) << c.filter;
            // A table hit returns the position that was asked, unlike the map search, which
            // returns the node's own.
            EXPECT_EQ(query.result, c.at);
        } else {
            EXPECT_EQ(LastCode(), 11) << c.filter;
        }
    }
}

class LinkMarkTest : public RoutingNetworkTest {
protected:
    void SetUp() override {
        RoutingNetworkTest::SetUp();
        ASSERT_TRUE(Load(description_));
    }
    // Segment 1 (corner 0 to node 1) with its level-0 node given.
    SegmentList Segment1(const uint8_t* value, int type) {
        SegmentList list;
        SegmentEntry e;
        e.segmentId = 1;
        e.x = Position0(0).x;
        e.y = Position0(0).y;
        e.levelNodes[0] = SegmentEntry::PackAddress(Node0(0));
        // kNothingToDo leaves levels 1 and 2 out, so marking touches level 0 alone and its count
        // can be predicted.
        e.levelNodes[1] = SegmentEntry::kNothingToDo;
        e.levelNodes[2] = SegmentEntry::kNothingToDo;
        list.entries.push_back(e);
        // The pointer itself ends up in the marks and is compared by address in the tests, so the
        // caller's array has to live as long as its marks are read.
        list.value = value;
        list.directionType = type;
        return list;
    }
    // The cursor on link id at node k of level 0.
    LinkCursor LinkAt(NodeCursor& node, uint32_t id) {
        // Without a match the walk runs off the last link and the returned cursor is invalid.
        LinkCursor link;
        for (link.Reset(node, 0, 0); link.IsValid(); link.Next()) {
            if (link.GetLinkId() == id) break;
        }
        return link;
    }
};

TEST_F(LinkMarkTest, DirectionTypes) {
    const uint8_t slow[1] = {40};
    // Type 1 covers one direction of travel, yet two marks arise because the link is stored at
    // both of its nodes. Seen from node 1 the same travel counts as type 2, so the answers swap
    // there: type 1 finds nothing and type 2 finds slow. Asking with type 0 accepts the mark as
    // well.
    ASSERT_TRUE(network_.MarkSegmentsAlongRoute(Segment1(slow, 1)));
    EXPECT_EQ(network_.MarkCount(0), 2u);
    NodeCursor from0(&network_, NodeRef{Node0(0), -1, 0});
    const LinkCursor forward = LinkAt(from0, 1);
    ASSERT_TRUE(forward.IsValid());
    EXPECT_EQ(network_.GetLinkMark(forward, 1), slow);
    EXPECT_EQ(network_.GetLinkMark(forward, 2), nullptr);
    EXPECT_EQ(network_.GetLinkMark(forward, 0), slow);
    NodeCursor from1(&network_, NodeRef{Node0(1), -1, 0});
    const LinkCursor backward = LinkAt(from1, 1);
    EXPECT_EQ(network_.GetLinkMark(backward, 1), nullptr);
    EXPECT_EQ(network_.GetLinkMark(backward, 2), slow);
    // Another link of the same node carries no mark.
    EXPECT_EQ(network_.GetLinkMark(LinkAt(from0, 2), 0), nullptr);
}

TEST_F(LinkMarkTest, ClosedWinsAndNullUnmarkRemovesOnePerDirection) {
    const uint8_t slow[1] = {40};
    const uint8_t closed[1] = {0x80};  // passability 0 under the high bit
    ASSERT_TRUE(network_.MarkSegmentsAlongRoute(Segment1(slow, 0)));
    // Marks pile up instead of replacing one another, so two calls leave four. The closed mark is
    // returned although the slow one was set first, and CheckLinkPassable refuses link 1 because
    // of it while link 2 stays open.
    ASSERT_TRUE(network_.MarkSegmentsAlongRoute(Segment1(closed, 0)));
    EXPECT_EQ(network_.MarkCount(0), 4u);
    NodeCursor from0(&network_, NodeRef{Node0(0), -1, 0});
    EXPECT_EQ(network_.GetLinkMark(LinkAt(from0, 1), 0), closed);

    PassableQuery passable;
    passable.b = Position0(0);
    passable.linkId = 1;
    EXPECT_FALSE(network_.CheckLinkPassable(passable));
    passable.linkId = 2;
    EXPECT_TRUE(network_.CheckLinkPassable(passable));

    // A null value matches whatever mark comes first in each direction. The two slow marks go and
    // the closed ones stay, so naming slow next finds nothing to remove and still succeeds.
    ASSERT_TRUE(network_.UnmarkSegments(Segment1(nullptr, 0)));
    EXPECT_EQ(network_.MarkCount(0), 2u);
    ASSERT_TRUE(network_.UnmarkSegments(Segment1(slow, 0)));  // the first ones went: nothing changes
    EXPECT_EQ(network_.MarkCount(0), 2u);
    ASSERT_TRUE(network_.UnmarkSegments(Segment1(nullptr, 0)));
    EXPECT_EQ(network_.MarkCount(0), 0u);
    EXPECT_EQ(network_.GetLinkMark(LinkAt(from0, 1), 0), nullptr);

    // An empty list is a failure, unlike a removal that merely matches nothing.
    EXPECT_FALSE(network_.MarkSegmentsAlongRoute(SegmentList{}));
    EXPECT_FALSE(network_.UnmarkSegments(SegmentList{}));
}

TEST_F(LinkMarkTest, LocatesNodesWithoutPrecomputedAddress) {
    const uint8_t slow[1] = {40};
    SegmentList list = Segment1(slow, 0);
    // kNoNode makes the network look for the node itself, while kNothingToDo skips the level. The
    // call succeeds once level 0 has its two marks, even though level 1 finds nothing; segment 77
    // is found in no level and makes it fail.
    list.entries[0].levelNodes[0] = SegmentEntry::kNoNode;
    list.entries[0].levelNodes[1] = SegmentEntry::kNoNode;
    ASSERT_TRUE(network_.MarkSegmentsAlongRoute(list));
    EXPECT_EQ(network_.MarkCount(0), 2u);
    EXPECT_EQ(network_.MarkCount(1), 0u);  // no major street known
    list.entries[0].segmentId = 77;  // no such link anywhere
    EXPECT_FALSE(network_.MarkSegmentsAlongRoute(list));
}

TEST_F(LinkMarkTest, PassableNearPosition) {
    PassableQuery query;
    query.a = GeoPoint{0.0f, 0.0f};
    query.b = GeoPoint{1.0f, 1.0f};
    // Preset so that the reset shows: a query that finds nothing clears the result and sets both
    // points to FLT_MAX.
    query.result = 7;
    EXPECT_FALSE(network_.CheckLinkPassable(query));
    EXPECT_EQ(query.a, (GeoPoint{FLT_MAX, FLT_MAX}));
    EXPECT_EQ(query.b, (GeoPoint{FLT_MAX, FLT_MAX}));
    EXPECT_EQ(query.result, 0);

    // Just a is set again; b still holds FLT_MAX from the failed call. Both come back as the exact
    // position of node 4, so the points are input and output at once.
    query.a = GeoPoint{Position0(4).x + 0.002f, Position0(4).y};
    EXPECT_TRUE(network_.CheckLinkPassable(query));
    EXPECT_EQ(query.a, Position0(4));
    EXPECT_EQ(query.b, Position0(4));
}

// Makes timing repeatable: each cancel poll moves the virtual clock by a fixed step, and each
// report is stored with the time at which it arrived.
class RecordingProgress : public RouteProgress {
public:
    explicit RecordingProgress(platform::VirtualClock& clock, uint64_t stepMs) : clock_(clock), step_(stepMs) {}
    bool IsCancelled() override {
        clock_.Advance(step_);
        // The first cancelAfter polls answer false and the next one true. The default is far above
        // the number of polls in these tests.
        return ++calls_ > cancelAfter;
    }
    void SetProgress(int percent) override { reports.push_back({percent, clock_.Now()}); }

    std::vector<std::pair<int, uint64_t>> reports;
    int cancelAfter = 1 << 30;

private:
    platform::VirtualClock& clock_;
    uint64_t step_;
    int calls_ = 0;
};

class ExpandRouteTest : public RoutingNetworkTest {
protected:
    RouteElement Plain(int32_t link, GraphAddress node = {}) {
        const uint8_t street[3] = {5, 0, 0};
        RouteElement e(link, 100.0f, street, GeoPoint{1.0f, 2.0f}, 50.0f);
        e.node.address = node;
        return e;
    }
};

TEST_F(ExpandRouteTest, EmptyRouteAndCacheSizes) {
    ASSERT_TRUE(Load(description_));
    RouteElementList route;
    // Set to something else first, so that the reset to kStatusUnset is visible even with nothing
    // to expand.
    route.status = 3;
    EXPECT_TRUE(network_.ExpandRoute(route, nullptr, 0, false, true, false));
    EXPECT_TRUE(route.empty());
    EXPECT_EQ(route.status, RouteElementList::kStatusUnset);
    // Expansion also resizes the caches, here to 384, 96 and 96, and does so for an empty route
    // too.
    EXPECT_EQ(network_.CacheSize(0), 384);
    EXPECT_EQ(network_.CacheSize(1), 96);
    EXPECT_EQ(network_.CacheSize(2), 96);
}

TEST_F(ExpandRouteTest, ProgressIsThrottledAndCapped) {
    ASSERT_TRUE(Load(description_));
    platform::VirtualClock clock;
    // At 70 ms a poll, three polls make 210, the first sum above the 200 ms that must lie between
    // two reports.
    RecordingProgress progress(clock, 70);
    RouteElementList route;
    route.elements.assign(200, Plain(-1));
    ASSERT_TRUE(network_.ExpandRoute(route, &progress, 60, false, false, false));
    ASSERT_FALSE(progress.reports.empty());
    uint64_t lastAt = 0;
    // The expansion starts at 60 percent, so 59 lets a first report of 60 pass the strict
    // comparison below.
    int lastPercent = 59;
    for (const auto& [percent, at] : progress.reports) {
        EXPECT_GT(percent, lastPercent);
        EXPECT_LE(percent, 99);
        EXPECT_GT(at - lastAt, 200u);
        lastPercent = percent;
        lastAt = at;
    }
    EXPECT_EQ(progress.reports.back().first, 99);

    RecordingProgress cancel(clock, 1);
    // Three polls pass and the fourth cancels, which leaves the three elements expanded by then.
    // Cancelling is not a failure: the call returns true, with status 0 and a shortened route.
    cancel.cancelAfter = 3;
    route.elements.assign(10, Plain(5));
    ASSERT_TRUE(network_.ExpandRoute(route, &cancel, 0, false, false, false));
    EXPECT_EQ(route.status, 0);
    EXPECT_EQ(route.size(), 3u);

    // A start at 100 or above still steps (no division by zero).
    route.elements.assign(10, Plain(-1));
    EXPECT_TRUE(network_.ExpandRoute(route, &progress, 100, false, false, false));
}

TEST_F(ExpandRouteTest, MergedLinksTakeNodePositionsWithoutRecordPositions) {
    // The pair form stores no positions, so the start of each segment has to come from the graph
    // nodes passed on the way.
    WriteSideFiles(kPairTypes);
    ASSERT_TRUE(Load(Description(SideKeys())));
    RouteElementList route;
    RouteElement merged = Plain(1000, Node0(0));
    merged.length = 360;
    merged.time = 36;  // 36 km/h
    route.elements = {merged, Plain(5)};
    ASSERT_TRUE(network_.ExpandRoute(route, nullptr, 0, false, false, false));
    ASSERT_EQ(route.size(), 3u);
    EXPECT_EQ(route.elements[0].linkId, 1);
    EXPECT_EQ(route.elements[0].position, Position0(0));
    EXPECT_EQ(route.elements[0].node.address, Node0(0));
    EXPECT_EQ(route.elements[1].linkId, 3);
    EXPECT_EQ(route.elements[1].position, Position0(1));
    EXPECT_EQ(route.elements[1].node.address, Node0(1));
    // sourceLinkId keeps the link the route asked for, 1000 for both segments; a plain element
    // names itself, as the last one shows.
    EXPECT_EQ(route.elements[1].sourceLinkId, 1000);
    EXPECT_GT(route.elements[1].length, 0);
    // A segment inherits the speed of the merged link and not a share of its time: 360 / 36 x 3.6
    // = 36 km/h, from which its own time follows, truncated to whole seconds.
    EXPECT_EQ(route.elements[1].time, static_cast<int32_t>(route.elements[1].length * 3.6 / 36.0));
    // The plain link after it starts where segment 3 ends.
    EXPECT_EQ(route.elements[2].node.address, Node0(2));
    EXPECT_EQ(route.elements[2].sourceLinkId, 5);

    // A merged link without any segment makes the expansion fail.
    route.elements = {Plain(1002, Node0(2))};
    EXPECT_FALSE(network_.ExpandRoute(route, nullptr, 0, false, false, false));

    // start is input and output: it goes in as the first node of the link and comes back as the
    // last, ready for the link after it.
    NodeRef start{Node0(0), -1, 0};
    RouteElementList list;
    ASSERT_TRUE(network_.ExpandMergedLink(1000, start, list));
    EXPECT_EQ(start.address, Node0(2));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.elements[1].position, Position0(1));
}

TEST_F(ExpandRouteTest, TailReuseAndLimit) {
    ASSERT_TRUE(Load(description_));
    // x serves as a tag. Each route is built with its own x, so the value found afterwards tells
    // whether an element was expanded in this call or taken from an earlier one.
    auto build = [&](const std::vector<int32_t>& ids, float x) {
        RouteElementList route;
        for (int32_t id : ids) {
            RouteElement e = Plain(id);
            e.position.x = x;
            route.elements.push_back(e);
        }
        return route;
    };
    RouteElementList first = build({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 1.0f);
    // The fifth argument allows reuse, and the result of this call is what the next one compares
    // its tail with.
    ASSERT_TRUE(network_.ExpandRoute(first, nullptr, 0, false, true, false));
    // Seven shared elements: they come from the last expansion.
    RouteElementList second = build({99, 98, 4, 5, 6, 7, 8, 9, 10}, 2.0f);
    ASSERT_TRUE(network_.ExpandRoute(second, nullptr, 0, false, true, false));
    ASSERT_EQ(second.size(), 9u);
    EXPECT_EQ(second.elements[1].position.x, 2.0f);
    EXPECT_EQ(second.elements[2].linkId, 4);
    EXPECT_EQ(second.elements[2].position.x, 1.0f);
    EXPECT_EQ(second.elements[8].position.x, 1.0f);
    // Four shared elements are expanded again.
    RouteElementList third = build({97, 7, 8, 9, 10}, 3.0f);
    // The route compared with is now the second one, which also ends in 7, 8, 9, 10. Four equal
    // links are too few for reuse, so x stays 3.
    ASSERT_TRUE(network_.ExpandRoute(third, nullptr, 0, false, true, false));
    ASSERT_EQ(third.size(), 5u);
    EXPECT_EQ(third.elements[4].position.x, 3.0f);

    std::vector<int32_t> ids(40, 5);
    RouteElementList limited = build(ids, 0.0f);
    // The fourth argument turns the limit on. Forty elements come back as 31, yet a route of 32
    // stays whole, so the limit is not a plain cut at one fixed size.
    ASSERT_TRUE(network_.ExpandRoute(limited, nullptr, 0, true, false, false));
    EXPECT_EQ(limited.size(), 31u);
    limited = build(std::vector<int32_t>(32, 5), 0.0f);
    ASSERT_TRUE(network_.ExpandRoute(limited, nullptr, 0, true, false, false));
    EXPECT_EQ(limited.size(), 32u);
}

TEST_F(RoutingNetworkTest, JunctionAndSegmentNodes) {
    WriteSideFiles(kPositionTypes);
    ASSERT_TRUE(Load(Description(SideKeys())));
    int32_t out = 0;
    // True does not promise a node. Segment 5 has nothing to mark in level 2, and out then holds
    // the kNothingToDo marker, which a caller must tell apart from a packed address.
    EXPECT_TRUE(network_.FindSegmentNode(5, 2, out));
    EXPECT_EQ(out, SegmentEntry::kNothingToDo);

    // The centre node: entry over segment 6 (from the west), exit over 8 (to the east).
    JunctionQuery query;
    query.position = Position0(4);
    query.entryLinkId = 6;
    query.exitLinkId = 8;
    ASSERT_TRUE(network_.GetJunctionInfo(query, 1));
    EXPECT_EQ(query.exitTarget.address, Node0(5));
    std::vector<int32_t> sides;
    for (const SideRoadEntry& e : query.allowed) {
        sides.push_back(e.linkId);
        EXPECT_EQ(e.position, Position0(4));
    }
    // The entry link 6 and the exit link 8 are not listed as side roads, which leaves 4 and 9.
    EXPECT_EQ(sides, (std::vector<int32_t>{4, 9}));
    EXPECT_TRUE(query.forbidden.empty());
    query.node = GraphAddress{};
    query.entryLinkId = 77;
    // The query fails when its entry link, here 77, is not in the network.
    EXPECT_FALSE(network_.GetJunctionInfo(query, 1));

    TurnInfo turn;
    ASSERT_TRUE(network_.GetTurnInfo(8, Position0(4), turn));
    EXPECT_EQ(turn.linkId, 8);
    EXPECT_EQ(turn.attributes >> 30, 0u);
}

}  // namespace

namespace {

using testsupport::GraphLink;
using testsupport::GraphNode;

// One level: a centre node with an entry (10), an exit (11), a side road open only towards
// the centre (12) and one open both ways (13).
TEST(RoutingJunctionTest, SideRoadsSplitByTheRestrictedCursor) {
    // Without a fixture the test builds its own environment. Locals are destroyed in reverse
    // order, so the network goes before the device root and the SFS module.
    SfsModuleInit::ResetForTesting();
    SfsModuleInit sfs;
    TempDeviceRoot root;
    testsupport::GraphWriter writer(512);
    GraphNode centre;
    centre.position = GeoPoint{0.5f, 0.5f};
    // Link 12 alone gets direction 3 at the centre; it is the one expected under forbidden below.
    const int directions[4] = {2, 2, 3, 2};
    for (int i = 0; i < 4; ++i) {
        // The centre is node 0, so target i + 1 is the node later added for ends[i]. Link 11 has i
        // = 1 and leads to node 2, the exit target checked below.
        centre.links.push_back(GraphLink{i + 1, {}, 20, testsupport::GraphLinkAttributes(directions[i], 5, 0),
                                         static_cast<uint32_t>(10 + i)});
    }
    writer.Add(centre);
    const GeoPoint ends[4] = {{0.4f, 0.5f}, {0.6f, 0.5f}, {0.5f, 0.6f}, {0.5f, 0.4f}};
    for (int i = 0; i < 4; ++i) {
        GraphNode end;
        end.position = ends[i];
        // Each end links back to the centre under the id used there, so the two directions of a
        // road share one link id.
        end.links.push_back(GraphLink{0, {}, 20, testsupport::GraphLinkAttributes(2, 5, i), static_cast<uint32_t>(10 + i)});
        writer.Add(end);
    }
    const GraphLevelFiles files = graphtest::WriteLevel(root, writer);
    char rd[512];
    // Page size, last page and last offset come from the level just written, because the
    // description has to agree with the file it names.
    std::snprintf(rd, sizeof rd,
                  "[General]\r\nMaps=1\r\nFormat=0\r\n[Map 0]\r\nName=level.dat\r\nPage Size=%d\r\nCrossings=5\r\n"
                  "Separated=1\r\nLast page=%u\r\nLast offset=%u\r\nx1=0\r\ny1=0\r\nx2=1\r\ny2=1\r\n",
                  files.pageSize, files.lastPage, files.lastOffset);
    root.WriteFile(L"\\g\\junction.rd", std::string(rd));
    RoutingNetwork network;
    ASSERT_TRUE(network.Load(L"\\g\\junction.rd", nullptr));

    JunctionQuery query;
    query.position = GeoPoint{0.5f, 0.5f};
    query.entryLinkId = 10;
    query.exitLinkId = 11;
    ASSERT_TRUE(network.GetJunctionInfo(query, 2));
    EXPECT_EQ(query.exitTarget.address, writer.AddressOf(2));
    // Entry 10 and exit 11 appear in neither list. Of the other two, 13 can be entered from the
    // junction and 12 cannot, as it is open only towards the centre.
    ASSERT_EQ(query.allowed.size(), 1u);
    EXPECT_EQ(query.allowed.front().linkId, 13);
    ASSERT_EQ(query.forbidden.size(), 1u);
    EXPECT_EQ(query.forbidden.front().linkId, 12);
    EXPECT_EQ(query.forbidden.front().position, (GeoPoint{0.5f, 0.5f}));

    // The side road's direction differs between vehicle types 1 and 2 only when the map
    // says so; here it does not.
    TurnInfo turn;
    ASSERT_TRUE(network.GetTurnInfo(12, GeoPoint{0.5f, 0.5f}, turn));
    EXPECT_EQ(turn.attributes & 0x1Fu, 0u);
}

}  // namespace

namespace {

// Returns whatever the test stored in its fields, so street data can be told apart from the data
// of the route element.
class FakeStreet : public StreetObject {
public:
    int streetClass = 0;
    uint32_t word = 0;
    std::vector<GeoPoint> points;
    int StreetClass() const override { return streetClass; }
    uint32_t AttributeWord() const override { return word; }
    void GetPolyline(std::vector<GeoPoint>& out) const override { out = points; }
};

class FakeStreetService : public StreetGeometryService {
public:
    std::map<int32_t, std::shared_ptr<FakeStreet>> streets;
    bool IsUsable() const override { return true; }
    std::shared_ptr<StreetObject> GetStreetObject(int32_t segmentId) const override {
        const auto it = streets.find(segmentId);
        // An unknown segment yields a null object. The tests rely on this for segment 2, which has
        // no street.
        return it == streets.end() ? nullptr : it->second;
    }
};

class StreetServiceTest : public RoutingNetworkTest {
protected:
    void SetUp() override {
        RoutingNetworkTest::SetUp();
        service_ = std::make_shared<FakeStreetService>();
        auto street = std::make_shared<FakeStreet>();
        // Runs from node 1 to node 0, against the direction in which the route uses segment 1, so
        // a test can see whether the line was turned.
        street->points = {Position0(1), Position0(0)};
        // With all bits set, a bit that the expansion clears or replaces becomes visible in the
        // result.
        street->word = 0xFFFFFFFFu;
        street->streetClass = 1010;
        service_->streets[1] = street;
        WriteSideFiles(kPositionTypes);
        root_.WriteFile(net_.descriptionPath, Description(SideKeys()));
        // Loads directly, since the Load helper passes no street service.
        ASSERT_TRUE(network_.Load(net_.descriptionPath, service_));
    }
    std::shared_ptr<FakeStreetService> service_;
};

TEST_F(StreetServiceTest, ExpansionTakesStreetAttributesAndOrientsPolylines) {
    EXPECT_TRUE(network_.GetGeometryProvider()->IsAvailable());
    const uint8_t street[3] = {30, 0x18, 0xC7};  // class 30: bit 1 stays clear
    RouteElementList route;
    // Link 1 appears twice with the same input. The middle element is filled from the street while
    // the last one is not, so the difference comes from its place in the route.
    route.elements = {RouteElement(2, 10.0f, street, Position0(3), 50.0f),
                      RouteElement(1, 10.0f, street, Position0(0), 50.0f),
                      RouteElement(1, 10.0f, street, Position0(0), 50.0f)};
    ASSERT_TRUE(network_.ExpandRoute(route, nullptr, 0, false, false, true));
    ASSERT_EQ(route.size(), 3u);
    const RouteElement& middle = route.elements[1];
    // Stored from node 1 to node 0; the element starts at node 0, so it is turned round.
    EXPECT_EQ(middle.polyline, (std::vector<GeoPoint>{Position0(0), Position0(1)}));
    // Before the flip: bit 0 from byte 2 bit 3, bits 5-8 from byte 3 bits 2-5 (1),
    // direction 3 from byte 3 bits 0-1, bits 28-29 from byte 3 bits 6-7, the rest kept.
    const uint32_t before = (0xFFFFFFFFu & ~(0x7FFu | 3u << 28)) | 1u | (1u << 5) | (3u << 9) | (3u << 28);
    // Worked through: 0x18 has bit 3 set, and 0xC7 holds 3 in bits 0-1, 1 in bits 2-5 and 3 in
    // bits 6-7, so the word before the flip is 0xFFFFFE21. The flip is needed because the element
    // runs against the stored polyline.
    EXPECT_EQ(middle.attributes, FlipAttributeDirection(before));
    // First and last elements keep their words.
    EXPECT_EQ(route.elements[0].attributes, 0u);
    EXPECT_TRUE(route.elements[2].polyline.empty());
}

TEST_F(StreetServiceTest, SegmentNodesAndMarksInUpperLevels) {
    int32_t out = 0;
    ASSERT_TRUE(network_.FindSegmentNode(1, 0, out));
    EXPECT_EQ(out, SegmentEntry::PackAddress(Node0(1)));  // first polyline point
    EXPECT_FALSE(network_.FindSegmentNode(2, 0, out));    // no polyline, nothing at (-1, -1)

    // Segment 1 belongs to merged link 1000 of level 1, starting at corner 0.
    const uint8_t slow[1] = {40};
    SegmentList list;
    SegmentEntry e;
    e.segmentId = 1;
    e.x = Position0(0).x;
    e.y = Position0(0).y;
    e.levelNodes[0] = SegmentEntry::PackAddress(Node0(0));
    // With a real level-1 node the merged link is marked too. Segment 1 gives two marks in level
    // 0, one at each end, while 1000 and 1001 give two each in level 1, together four.
    e.levelNodes[1] = SegmentEntry::PackAddress(net_.levels[1].nodes[0]);
    e.levelNodes[2] = SegmentEntry::kNothingToDo;
    list.entries.push_back(e);
    list.value = slow;
    ASSERT_TRUE(network_.MarkSegmentsAlongRoute(list));
    EXPECT_EQ(network_.MarkCount(0), 2u);
    EXPECT_EQ(network_.MarkCount(1), 4u);  // 1000 and its opposite 1001, each from its own start
    NodeCursor corner(&network_, NodeRef{net_.levels[1].nodes[0], -1, 1});
    LinkCursor link;
    // The empty loop stops at link 1000 or past the last link, so validity has to be checked
    // before the cursor is used.
    for (link.Reset(corner, 0, 0); link.IsValid() && link.GetLinkId() != 1000; link.Next()) {
    }
    ASSERT_TRUE(link.IsValid());
    EXPECT_EQ(network_.GetLinkMark(link, 0), slow);
    // The same list, with the same value pointer, takes the marks of the upper level away as well.
    ASSERT_TRUE(network_.UnmarkSegments(list));
    EXPECT_EQ(network_.MarkCount(1), 0u);
}

}  // namespace
