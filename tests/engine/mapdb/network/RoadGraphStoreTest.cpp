#include "engine/mapdb/network/RoadGraphStore.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/mapdb/network/LinkCursor.h"
#include "engine/mapdb/network/NodeCursor.h"
#include "engine/mapdb/network/PagedRoadGraphStore.h"
#include "tests/engine/mapdb/network/GraphTestLevel.h"
#include "tests/support/writers/ByteWriter.h"
#include "tests/support/FakeGeometryProvider.h"

namespace {

using graphtest::GraphTest;
using graphtest::StoreKind;
using testsupport::GraphLink;
using testsupport::GraphNode;
using testsupport::GraphWriter;

GraphNode NodeWithLinks(int links, GeoPoint position = {}) {
    GraphNode n;
    for (int i = 0; i < links; ++i) n.links.push_back(GraphLink{0, {}, 1, 0x0282, static_cast<uint32_t>(i)});
    n.position = position;
    return n;
}

class RoadGraphStoreTest : public GraphTest, public ::testing::WithParamInterface<StoreKind> {
protected:
    // Walks from (0, 0) and gives the addresses visited.
    std::vector<GraphAddress> Walk(RoadGraphStore& store) {
        std::vector<GraphAddress> seen;
        GraphAddress a{0, 0};
        for (NodeRecord r = store.GetRecord(a); r.IsValid() && seen.size() < 100; r = store.NextRecordAddress(a)) {
            seen.push_back(a);
        }
        return seen;
    }
};

TEST_P(RoadGraphStoreTest, ARecordEndingFourBytesBeforeThePageEndIsItsLast) {
    GraphWriter w(64);
    // 16 + 16 + 28 = 60: 4 bytes are left, too few for another record.
    w.Add(NodeWithLinks(1));
    w.Add(NodeWithLinks(1));
    w.Add(NodeWithLinks(2));
    w.Add(NodeWithLinks(1));
    w.Add(NodeWithLinks(1));
    RoadGraphStore& store = OpenLevel(GetParam(), graphtest::WriteLevel(root_, w));
    EXPECT_EQ(w.AddressOf(3), (GraphAddress{1, 0}));
    const std::vector<GraphAddress> expected{{0, 0}, {0, 16}, {0, 32}, {1, 0}, {1, 16}};
    EXPECT_EQ(Walk(store), expected);
}

TEST_P(RoadGraphStoreTest, ALinkCountOfZeroEndsThePageEarly) {
    constexpr uint32_t P = 64;
    testsupport::ByteWriter file;
    auto record = [&file](uint32_t number) { file.U32(0x01000000u | number).U16(0).U16(0).U16(1).U16(0x0282).U32(9); };
    record(0);
    file.U32(0x00000000u);  // end of page marker; the record behind it is never reached
    record(1);
    file.PadTo(P);
    record(2);
    file.PadTo(2 * P);
    root_.WriteFile(L"\\g\\level.dat", file.Data());
    GraphLevelFiles files;
    files.graphPath = L"\\g\\level.dat";
    files.pageSize = P;
    files.lastPage = 1;
    files.lastOffset = 16;
    RoadGraphStore& store = OpenLevel(GetParam(), files);
    const std::vector<GraphAddress> expected{{0, 0}, {1, 0}};
    EXPECT_EQ(Walk(store), expected);
}

TEST_P(RoadGraphStoreTest, BrokenRecordsGiveNothingAndTheWalkMovesOn) {
    constexpr uint32_t P = 64;
    struct Case {
        const char* what;
        uint32_t header;  // of the record at (0, 16)
        uint8_t byteAfterLinks;
    } cases[] = {
        {"fifteen links", 0x0F000001u, 0},
        {"turn table past the page", 0x21000001u, 200},
        {"attribute block past the page", 0x81000001u, 200},
    };
    for (const Case& c : cases) {
        testsupport::ByteWriter file;
        file.U32(0x01000000u).U16(0).U16(0).U16(1).U16(0x0282).U32(9);
        file.U32(c.header).U16(0).U16(0).U16(1).U16(0x0282).U8(c.byteAfterLinks);
        file.PadTo(P);
        file.U32(0x01000002u).U16(0).U16(0).U16(1).U16(0x0282).U32(9);
        file.PadTo(2 * P);
        root_.WriteFile(L"\\g\\level.dat", file.Data());
        GraphLevelFiles files;
        files.graphPath = L"\\g\\level.dat";
        files.pageSize = P;
        files.lastPage = 1;
        files.lastOffset = 16;
        auto store = graphtest::MakeStore(GetParam());
        ASSERT_TRUE(store->Open(files)) << c.what;
        store->SetCacheSize(1);
        EXPECT_FALSE(store->GetRecord({0, 16}).IsValid()) << c.what;
        EXPECT_FALSE(store->GetRecord({0, 70}).IsValid()) << c.what;  // offset past the page
        EXPECT_FALSE(store->GetRecord({0, 63}).IsValid()) << c.what;
        GraphAddress a{0, 0};
        const NodeRecord next = store->NextRecordAddress(a);
        EXPECT_EQ(a, (GraphAddress{1, 0})) << c.what;
        EXPECT_EQ(next.NodeNumber(), 2u) << c.what;
    }
}

TEST_P(RoadGraphStoreTest, PackedPagesReadLikeUnpackedOnes) {
    GraphWriter w(128);
    w.firstNodeNumber = 1000;
    for (int i = 0; i < 12; ++i) {
        GraphNode n = NodeWithLinks(1 + i % 3, GeoPoint{0.01f * i, 0.5f});
        for (GraphLink& l : n.links) l.target = (i + 5) % 12;
        w.Add(n);
    }
    const GraphLevelFiles files = graphtest::WriteLevel(root_, w, true);
    RoadGraphStore& store = OpenLevel(GetParam(), files, 1);
    const auto seen = Walk(store);
    ASSERT_EQ(seen.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(seen[i], w.AddressOf(i));
        const NodeRecord r = store.GetRecord(seen[i]);
        EXPECT_EQ(r.NodeNumber(), 1000u + i);
        EXPECT_EQ(r.LinkTarget(0), w.AddressOf((i + 5) % 12));
        EXPECT_EQ(store.GetNodePosition(r, seen[i]), (GeoPoint{0.01f * i, 0.5f}));
    }
}

TEST_P(RoadGraphStoreTest, ExtraEntriesAreFoundByNodeNumber) {
    GraphWriter w(240);  // 20 entries of 12 bytes per page
    w.firstNodeNumber = 6;
    for (int i = 0; i < 6; ++i) w.Add(NodeWithLinks(2, GeoPoint{1.0f + i, 2.0f}));
    w.Node(4).extra = 0xBEEFu;  // node 10: bytes 120-131, between the positions at 112 and 140
    RoadGraphStore& store = OpenLevel(GetParam(), graphtest::WriteLevel(root_, w));
    NodeCursor cursor(&levels_, NodeRef{w.AddressOf(4), -1, 0});
    ASSERT_TRUE(cursor.IsValid());
    EXPECT_EQ(cursor.GetNodeNumber(), 10);
    EXPECT_EQ(cursor.GetExtraValue(), 0xBEEF);
    EXPECT_EQ(cursor.GetPosition(), (GeoPoint{5.0f, 2.0f}));
    const NodeRecord r = store.GetRecord(w.AddressOf(4));
    ASSERT_NE(store.GetNodeExtra(r), nullptr);

    levels_.stores.clear();  // closes the files before they are written again

    GraphLevelFiles plain = graphtest::WriteLevel(root_, w, false, false);
    auto unseparated = graphtest::MakeStore(GetParam());
    ASSERT_TRUE(unseparated->Open(plain));
    const NodeRecord same = unseparated->GetRecord(w.AddressOf(4));
    EXPECT_EQ(unseparated->GetNodeExtra(same), nullptr);
    EXPECT_EQ(unseparated->GetNodePosition(same, w.AddressOf(4)), RoadGraphStore::NoPosition());
}

TEST_P(RoadGraphStoreTest, OpenFailures) {
    GraphWriter w(128);
    w.Add(NodeWithLinks(1));
    const GraphLevelFiles good = graphtest::WriteLevel(root_, w);
    auto provider = quor::RefCntPtr<GeometryProvider>(new testsupport::FakeGeometryProvider);
    struct Case {
        const char* what;
        GraphLevelFiles files;
        bool withProvider;
        bool opens;
    };
    GraphLevelFiles missing = good;
    missing.graphPath = L"\\g\\none.dat";
    GraphLevelFiles noPositions = good;
    noPositions.graphPath = L"\\g\\copy.dat";
    root_.WriteFile(noPositions.graphPath, w.Graph());
    GraphLevelFiles noPageSize = good;
    noPageSize.pageSize = 0;
    const Case cases[] = {
        {"good", good, false, true},
        {"missing graph file", missing, true, false},
        {"separated without position file", noPositions, false, false},
        {"positions from polylines", noPositions, true, true},
        {"page size 0", noPageSize, false, false},
    };
    for (const Case& c : cases) {
        auto store = graphtest::MakeStore(GetParam());
        if (c.withProvider) store->SetGeometryProvider(provider);
        EXPECT_EQ(store->Open(c.files), c.opens) << c.what;
        if (c.opens) {
            EXPECT_EQ(store->PositionsFromGeometry(), c.withProvider) << c.what;
            EXPECT_TRUE(store->GetRecord({0, 0}).IsValid()) << c.what;
        }
    }
}

// Targets on the node's own page are read from the page buffer the node holds: they must
// read as GetRecord reads them, including offsets where no record fits.
TEST_P(RoadGraphStoreTest, TargetsOnTheSamePageReadAsGetRecordReadsThem) {
    GraphWriter w(64);
    w.Add(NodeWithLinks(3));
    w.Add(NodeWithLinks(1));
    w.firstNodeNumber = 40;
    w.Node(0).links[0].target = 1;
    w.Node(0).links[1].target = -1;
    w.Node(0).links[1].targetAddress = GraphAddress{0, 62};  // framing crosses the page end
    w.Node(0).links[2].target = -1;
    w.Node(0).links[2].targetAddress = GraphAddress{0, 64};  // past the page
    RoadGraphStore& store = OpenLevel(GetParam(), graphtest::WriteLevel(root_, w));
    NodeCursor node(&levels_, NodeRef{{0, 0}, -1, 0});
    LinkCursor link;
    link.Reset(node, 0, 0);
    const int32_t expected[] = {41, -1, -1};
    for (int i = 0; i < 3; ++i, link.Next()) {
        ASSERT_TRUE(link.IsValid());
        const NodeRecord direct = store.GetRecord(link.GetTargetRef().address);
        EXPECT_EQ(link.GetTargetNodeNumber(), direct.IsValid() ? static_cast<int32_t>(direct.NodeNumber()) : -1) << i;
        EXPECT_EQ(link.GetTargetNodeNumber(), expected[i]) << i;
    }
}

TEST_P(RoadGraphStoreTest, PagesAfterTheLastHoldNoRecords) {
    GraphWriter w(64);
    w.Add(NodeWithLinks(1));
    w.Node(0).links[0].targetAddress = GraphAddress{9, 0};  // a target past the file
    w.Node(0).links[0].target = -1;
    w.Node(0).extra = 7;
    w.firstNodeNumber = 500;  // its extra entry would lie on page 500 / 5
    RoadGraphStore& store = OpenLevel(GetParam(), graphtest::WriteLevel(root_, w));
    NodeCursor node(&levels_, NodeRef{{0, 0}, -1, 0});
    LinkCursor link;
    link.Reset(node, 0, 0);
    EXPECT_EQ(link.GetTargetNodeNumber(), -1);
    EXPECT_FALSE(store.GetRecord({1, 0}).IsValid());
    EXPECT_EQ(node.GetExtraValue(), -1);
    if (auto* paged = dynamic_cast<PagedRoadGraphStore*>(&store)) {
        EXPECT_EQ(paged->GraphCache()->KnownFileSize(), 64u);  // nothing asked of the cache
    }
}

TEST_F(GraphTest, LoadedStoreReportsAShortFile) {
    GraphWriter w(128);
    w.Add(NodeWithLinks(1));
    GraphLevelFiles files = graphtest::WriteLevel(root_, w);
    files.lastPage = 3;  // the file holds one page
    LoadedRoadGraphStore store;
    EXPECT_FALSE(store.Open(files));
    EXPECT_TRUE(store.IsOpen());
    EXPECT_TRUE(store.GetRecord({0, 0}).IsValid());
    EXPECT_EQ(store.GetRecord({2, 0}).LinkCount(), 0);  // zeros, not garbage
    EXPECT_FALSE(store.GetRecord({4, 0}).IsValid());
}

// Cursors keep a record while no page was read or freed since they fetched it; with one page
// in the cache every fetch of another page reuses the buffer that held theirs.
TEST_F(GraphTest, RecordsAreFetchedAgainOnceTheirPageWasReclaimed) {
    GraphWriter w(64);
    w.firstNodeNumber = 100;
    for (int i = 0; i < 8; ++i) w.Add(NodeWithLinks(1));
    RoadGraphStore& store = OpenLevel(StoreKind::Paged, graphtest::WriteLevel(root_, w));
    static_cast<PagedRoadGraphStore&>(store).GraphCache()->SetPageLimit(1);
    int second = 0;  // the first record of page 1
    while (w.AddressOf(second).page == 0) ++second;
    ASSERT_GE(second, 3);
    ASSERT_EQ(w.AddressOf(second + 1).page, 1);
    auto at = [&w](int i) { return NodeRef{w.AddressOf(i), -1, 0}; };
    NodeCursor a(&levels_, at(0));
    NodeCursor b(&levels_, at(second));  // page 1 takes page 0's buffer
    a.MoveTo(at(1));
    EXPECT_EQ(a.GetNodeNumber(), 101);
    a.MoveTo(at(2));  // on the page it holds now
    EXPECT_EQ(a.GetNodeNumber(), 102);
    b.Position()->Refetch();
    EXPECT_EQ(b.GetNodeNumber(), 100 + second);
    b.MoveTo(at(second + 1));
    EXPECT_EQ(b.GetNodeNumber(), 101 + second);
    EXPECT_EQ(store.GetRecord(w.AddressOf(2)).NodeNumber(), 102u);
    EXPECT_EQ(store.GetRecord(w.AddressOf(second)).NodeNumber(), 100u + second);
    EXPECT_EQ(store.GetRecord(w.AddressOf(2)).NodeNumber(), 102u);
}

INSTANTIATE_TEST_SUITE_P(BothStores, RoadGraphStoreTest, ::testing::Values(StoreKind::Loaded, StoreKind::Paged));

// Positions derived from link polylines when the position file has none for the node.
class PolylinePositionTest : public GraphTest {
protected:
    static constexpr GeoPoint A{1.0f, 1.0f}, B{2.0f, 1.0f}, C{1.0f, 2.0f}, D{0.0f, 1.0f};

    void SetUp() override {
        GraphTest::SetUp();
        provider_ = new testsupport::FakeGeometryProvider;
        providerRef_ = quor::RefCntPtr<GeometryProvider>(provider_);
    }
    // Node 0 (at A) with links of the given targets and ids; node 1 (B) links back with id 50
    // and on with id 51.
    RoadGraphStore& Open(const std::vector<std::pair<int, uint32_t>>& links, bool separated) {
        GraphWriter w(256);
        GraphNode a;
        a.position = A;
        for (const auto& [target, id] : links) a.links.push_back(GraphLink{target, {}, 1, 0x0282, id});
        GraphNode b;
        b.position = B;
        b.links = {GraphLink{0, {}, 1, 0x0282, 50}, GraphLink{2, {}, 1, 0x0282, 51}};
        GraphNode c = NodeWithLinks(1, C);
        w.Add(a);
        w.Add(b);
        w.Add(c);
        auto store = graphtest::MakeStore(StoreKind::Paged);
        store->SetGeometryProvider(providerRef_);
        EXPECT_TRUE(store->Open(graphtest::WriteLevel(root_, w, false, separated)));
        store->SetCacheSize(4);
        levels_.stores.push_back(std::move(store));
        return *levels_.stores.back();
    }
    GeoPoint PositionOfNode0(RoadGraphStore& store, GraphAddress asked) {
        return store.GetNodePosition(store.GetRecord({0, 0}), asked);
    }

    testsupport::FakeGeometryProvider* provider_ = nullptr;
    quor::RefCntPtr<GeometryProvider> providerRef_;
};

TEST_F(PolylinePositionTest, PageNoneFallsBackToThePolylines) {
    RoadGraphStore& store = Open({{1, 10}, {2, 11}}, true);
    provider_->segments[10] = {B, A};  // drawn from the neighbour
    provider_->segments[11] = {A, C};
    EXPECT_EQ(PositionOfNode0(store, {0, 0}), A);  // from the position file
    EXPECT_EQ(PositionOfNode0(store, GraphAddress{}), A);
    provider_->segments[11] = {C, A};
    EXPECT_EQ(PositionOfNode0(store, GraphAddress{}), A);
    provider_->available = false;
    EXPECT_EQ(PositionOfNode0(store, GraphAddress{}), RoadGraphStore::NoPosition());
}

TEST_F(PolylinePositionTest, SecondLinkFromTheNeighbour) {
    // Both links of node 0 lead to B: the second link is B's link on to C (not back to A).
    RoadGraphStore& store = Open({{1, 10}, {1, 12}}, false);
    provider_->segments[10] = {A, B};
    provider_->segments[51] = {B, C};
    EXPECT_EQ(PositionOfNode0(store, {0, 0}), A);
    provider_->segments[10] = {B, A};
    EXPECT_EQ(PositionOfNode0(store, {0, 0}), A);
}

TEST_F(PolylinePositionTest, TwoRoadsBetweenTheSameNodesAreSkipped) {
    // L runs B to A; the second link (11) has the same ends: ambiguous. Link 12 decides.
    // Taken as it stood, the pair would give B.
    RoadGraphStore& store = Open({{1, 10}, {2, 11}, {2, 12}}, true);
    provider_->segments[10] = {B, A};
    provider_->segments[11] = {A, B};
    provider_->segments[12] = {D, A};
    EXPECT_EQ(PositionOfNode0(store, GraphAddress{}), A);
    // Without link 12's polyline the neighbour's link on to C decides.
    provider_->segments.erase(12);
    provider_->segments[51] = {C, B};
    EXPECT_EQ(PositionOfNode0(store, GraphAddress{}), A);
    // No candidate at all: the ambiguous pair stands.
    provider_->segments.erase(51);
    EXPECT_EQ(PositionOfNode0(store, GraphAddress{}), B);
}

TEST_P(RoadGraphStoreTest, AShortPositionFileGivesNoStalePositions) {
    GraphWriter w(64);
    for (int i = 0; i < 6; ++i) w.Add(NodeWithLinks(1, GeoPoint{1.0f + i, 2.0f}));
    GraphLevelFiles files = graphtest::WriteLevel(root_, w);
    std::vector<uint8_t> positions = w.Positions();
    positions.resize(64);  // the second page is missing
    root_.WriteFile(L"\\g\\level.sep", positions);
    auto store = graphtest::MakeStore(GetParam());
    (void)store->Open(files);  // the loaded store reports the short file
    store->SetCacheSize(1);
    ASSERT_TRUE(store->IsOpen());
    for (int i = 0; i < 6; ++i) {
        const GraphAddress a = w.AddressOf(i);
        const GeoPoint p = store->GetNodePosition(store->GetRecord(a), a);
        if (a.page == 0) {
            EXPECT_EQ(p, (GeoPoint{1.0f + i, 2.0f})) << i;
        } else {
            // Past the file: zeros (paged) or no position (loaded), never another node's.
            EXPECT_TRUE(p == GeoPoint{} || p == RoadGraphStore::NoPosition()) << i;
        }
    }
}

TEST_F(PolylinePositionTest, ShortOrMissingPolylines) {
    RoadGraphStore& store = Open({{1, 10}, {2, 11}}, false);
    EXPECT_EQ(PositionOfNode0(store, {0, 0}), RoadGraphStore::NoPosition());  // no L
    provider_->segments[10] = {A, B};
    EXPECT_EQ(PositionOfNode0(store, {0, 0}), RoadGraphStore::NoPosition());  // no M, two links
    provider_->segments[11] = {A};
    EXPECT_EQ(PositionOfNode0(store, {0, 0}), (GeoPoint{-1.0f, -1.0f}));
}

TEST_F(PolylinePositionTest, ASingleLinkTakesTheFirstPointOfItsPolyline) {
    RoadGraphStore& store = Open({{1, 10}}, false);
    provider_->segments[10] = {A, B};
    // B's other link (51) has no polyline: the one-link rule applies.
    EXPECT_EQ(PositionOfNode0(store, {0, 0}), A);
}

}  // namespace
