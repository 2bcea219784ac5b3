// Block sets and link attributes of the router service over a mini map.
#include <gtest/gtest.h>

#include "engine/routing/service/RouterService.h"
#include "tests/engine/routing/result/RouteMapFixture.h"
#include "tests/engine/routing/service/ScriptedRouteCore.h"

using namespace routertest;

namespace {

// The top two bits of a code choose which end of the link the record takes: 10 and 01 give the
// first point, 11 and 00 the last. Of the four, only 10 leaves mixedEnds at 0.
constexpr uint32_t kFirst = 0x80000000u;  // top bits 10
constexpr uint32_t kFirstToo = 0x40000000u;  // 01
constexpr uint32_t kLast = 0xC0000000u;  // 11

BlockCode Code(uint32_t code, int32_t a = 0, int32_t b = 0, int32_t c = 0) {
    BlockCode block;
    block.code = static_cast<int32_t>(code);
    block.values[0] = a;
    block.values[1] = b;
    block.values[2] = c;
    return block;
}

// Builds a small map with two line links and one point link. The service starts without a road
// graph, which comes with Open, so a test can check the behaviour before and after that call. The
// fake graph is shared with the service's parts, which lets a test set its answers and read what
// it was handed.
class RouterServiceBlocksTest : public RouteMapFixture {
protected:
    void SetUp() override {
        link_ = route_.AddLink({{10.0f, 50.0f}, {10.01f, 50.0f}, {10.02f, 50.01f}}, 0x1234);
        other_ = route_.AddLink({{10.1f, 50.1f}, {10.11f, 50.1f}});
        point_ = route_.AddPointLink({10.3f, 50.3f});
        service_ = std::make_unique<RouterService>(Engine(), ScriptedParts(script_, graph_));
    }
    void Open() { ASSERT_TRUE(service_->OpenMap(L"\\Maps\\x.rd")); }
    GeoPoint FirstPoint(int32_t id) { return MapPoints(id).front(); }
    GeoPoint LastPoint(int32_t id) { return MapPoints(id).back(); }

    int32_t link_ = 0;
    int32_t other_ = 0;
    int32_t point_ = 0;
    std::shared_ptr<Script> script_ = std::make_shared<Script>();
    std::shared_ptr<FakeRouterGraph> graph_ = std::make_shared<FakeRouterGraph>();
    std::unique_ptr<RouterService> service_;
};

TEST_F(RouterServiceBlocksTest, SameCodesTwiceKeepOneEntryAndUpdateItsFlagByte) {
    Open();
    // Bit 28 is set as well and must not end up in the link id of the record.
    const std::vector<BlockCode> codes{Code(kFirst | 0x10000000u | static_cast<uint32_t>(link_), 7, 8, 9)};
    EXPECT_TRUE(service_->AddBlockSet(&codes, 10));
    ASSERT_EQ(graph_->added.size(), 1u);
    // A reference into the graph's list; it stays valid because the second add below does not
    // append another set.
    const BlockSet& handed = graph_->added[0];
    ASSERT_EQ(handed.records.size(), 1u);
    EXPECT_EQ(handed.records[0].linkId, link_);
    EXPECT_EQ(handed.records[0].values[2], 9);
    // A value of 10 is held as 5 in the flag byte; the permanent value 0x1FF further down ends as
    // 0xFF, the most a byte can hold.
    EXPECT_EQ(*handed.flags, 5);

    graph_->answer = false;  // no call to the graph: its answer does not matter
    EXPECT_TRUE(service_->AddPermanentBlockSet(&codes, 0x1FF));
    EXPECT_EQ(graph_->added.size(), 1u);
    EXPECT_EQ(service_->BlockSets().size(), 1u);
    // The graph's copy shares the byte.
    EXPECT_EQ(*handed.flags, 0xFF);
    EXPECT_EQ(handed.flags.get(), service_->BlockSets().front().flags.get());

    graph_->answer = true;
    const std::vector<BlockCode> never{Code(kFirst | static_cast<uint32_t>(other_))};
    EXPECT_FALSE(service_->RemoveBlockSet(&never));
    EXPECT_TRUE(graph_->removed.empty());
    EXPECT_TRUE(service_->RemoveBlockSet(&codes));
    EXPECT_EQ(graph_->removed.size(), 1u);
    EXPECT_TRUE(service_->BlockSets().empty());
    EXPECT_FALSE(service_->RemoveBlockSet(&codes));
}

TEST_F(RouterServiceBlocksTest, TopBitsChooseTheEndAndMarkMixedEnds) {
    Open();
    struct Row {
        uint32_t top;
        bool first;
        int32_t mixed;
    };
    const Row rows[] = {{kFirst, true, 0}, {kFirstToo, true, 1}, {0, false, 1}, {kLast, false, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.top);
        graph_->added.clear();
        const std::vector<BlockCode> codes{Code(row.top | static_cast<uint32_t>(link_))};
        EXPECT_TRUE(service_->AddBlockSet(&codes, 2));
        ASSERT_EQ(graph_->added.size(), 1u);
        const BlockRecord& record = graph_->added[0].records[0];
        const GeoPoint expected = row.first ? FirstPoint(link_) : LastPoint(link_);
        EXPECT_EQ(record.x, expected.x);
        EXPECT_EQ(record.y, expected.y);
        EXPECT_EQ(graph_->added[0].mixedEnds, row.mixed);
        // Needed between rows: 00 and 11 give the same link, point and flag, so a set left over
        // from the first could make the second look like a repeat that never reaches the graph.
        EXPECT_TRUE(service_->RemoveBlockSet(&codes));
    }
    // Same link and point, but the ends flag differs: entries 10 and 01 stay apart.
    const std::vector<BlockCode> first{Code(kFirst | static_cast<uint32_t>(link_))};
    const std::vector<BlockCode> firstToo{Code(kFirstToo | static_cast<uint32_t>(link_))};
    EXPECT_TRUE(service_->AddBlockSet(&first, 2));
    EXPECT_TRUE(service_->AddBlockSet(&firstToo, 2));
    EXPECT_EQ(service_->BlockSets().size(), 2u);
}

TEST_F(RouterServiceBlocksTest, MissingElementsAreSkippedAndNothingWithoutGraph) {
    // 0x0FFFFFF0 is an id that the map does not have, paired here with one that it does.
    const std::vector<BlockCode> codes{Code(kFirst | 0x0FFFFFF0u), Code(kFirst | static_cast<uint32_t>(other_))};
    EXPECT_FALSE(service_->AddBlockSet(&codes, 2));
    EXPECT_FALSE(service_->RemoveBlockSet(&codes));
    Open();
    const std::vector<BlockCode> missing{Code(kFirst | 0x0FFFFFF0u)};
    // When skipping leaves no record at all, the add fails and the graph is not called.
    EXPECT_FALSE(service_->AddBlockSet(&missing, 2));
    EXPECT_TRUE(graph_->added.empty());
    // One usable code is enough for success, and the set then holds a record for that link alone.
    EXPECT_TRUE(service_->AddBlockSet(&codes, 2));
    ASSERT_EQ(graph_->added.size(), 1u);
    EXPECT_EQ(graph_->added[0].records.size(), 1u);
    EXPECT_EQ(graph_->added[0].records[0].linkId, other_);
}

TEST_F(RouterServiceBlocksTest, LinkAttributesTakeTheDynamicBits) {
    int32_t word = -1;
    // A link that the map does not have gives 0.
    EXPECT_EQ(service_->GetLinkAttributes(word, 0x0FFFFFF0), 0);
    const uint32_t mapWord = MapWord(link_);
    // Without a road graph the map's word stands.
    graph_->dynamicWords[link_] = 0xFFFFFFFFu;
    EXPECT_EQ(static_cast<uint32_t>(service_->GetLinkAttributes(word, link_)), mapWord);
    Open();
    // The bits taken from the graph are 0 to 4, 6 to 8 and 28 to 30, together 0x700001DF. They are
    // replaced, not merged: for a map word of 0x1234, a graph word of all ones gives 0x700013FF
    // and a graph word of 0 gives 0x1220, with the other bits left as the map has them.
    const uint32_t dynamicBits = 0x1Fu | 0x1C0u | 0x70000000u;
    EXPECT_EQ(static_cast<uint32_t>(service_->GetLinkAttributes(word, link_)), mapWord | dynamicBits);
    graph_->dynamicWords[link_] = 0;
    EXPECT_EQ(static_cast<uint32_t>(service_->GetLinkAttributes(word, link_)), mapWord & ~dynamicBits);
    // With no entry for the link in the graph, the map's word is returned whole, which differs
    // from an entry of 0.
    graph_->dynamicWords.erase(link_);
    EXPECT_EQ(static_cast<uint32_t>(service_->GetLinkAttributes(word, link_)), mapWord);
    // Only line shapes ask the graph.
    graph_->dynamicWords[point_] = 0xFFFFFFFFu;
    EXPECT_EQ(static_cast<uint32_t>(service_->GetLinkAttributes(word, point_)), MapWord(point_));
}

TEST_F(RouterServiceBlocksTest, LocationFactoriesMatchOntoTheMap) {
    ILocationPartPtr location;
    // Open is not called in this test: these factories need the map but no road graph.
    ASSERT_TRUE(service_->CreateLocationForId(location, &link_).IsValid());
    EXPECT_EQ(location->GetPositionCount(), 1u);
    EXPECT_EQ(location->GetLinkId(), link_);

    const GeoPoint near = MapPoints(other_).front();
    ASSERT_TRUE(service_->CreateLocationAtPoint(location, &near, &other_).IsValid());
    EXPECT_EQ(location->GetLinkId(), other_);

    // A null point or a null id gives an invalid result instead of being read.
    EXPECT_FALSE(service_->CreateLocationAtPoint(location, nullptr, &other_).IsValid());
    EXPECT_FALSE(service_->CreateLocationForId(location, nullptr).IsValid());
}

}  // namespace
