// A route through a list of targets: filtering, sections, joining, via points, progress,
// cancelling and the leg index.
#include <gtest/gtest.h>

#include <set>

#include "engine/routing/service/RouterService.h"
#include "tests/engine/routing/result/RouteMapFixture.h"
#include "tests/engine/routing/service/ScriptedRouteCore.h"

using namespace routertest;

namespace {

// Routes through target lists are calculated here over scripted sections. The fixture lays four
// links in a row on a map, and Answer stores, by destination link, what the core returns for a
// search; outcomes queued with Then are used before these. Through runs the service, after which
// the tests read the result, the leg index, the observer's reports and the searches noted in
// script_. Answers must be in place before Through is called, and the notes pile up over several
// calls unless a test clears them.
class RouterServiceTargetsTest : public RouteMapFixture {
protected:
    void SetUp() override {
        for (int i = 0; i < 4; ++i) {
            // Each link is 0.01 degrees long and begins where the one before it ends: 10.00,
            // 10.01, 10.02 and 10.03.
            const float x = 10.0f + 0.01f * static_cast<float>(i);
            links_[i] = route_.AddLink({{x, 50.0f}, {x + 0.01f, 50.0f}});
        }
        service_ = std::make_unique<RouterService>(Engine(), ScriptedParts(script_, graph_));
        ASSERT_TRUE(service_->OpenMap(L"\\Maps\\x.rd"));
        // Sections end at A = 1, B = 2, C = 3.
        Answer(2, {0, 1}, 1000, 100);
        // The section to 2 comes to 2000 in length and 200 seconds, the one to 3 to 4000 and 400
        // seconds.
        Answer(3, {2, 3}, 2000, 200);
    }
    // The item lies at the first point of its link, so items of neighbouring indexes are 0.01
    // degrees apart.
    RouteElement LinkItem(int index, int32_t length, int32_t time) {
        return Item(RouteBuilder::Rounded({10.0f + 0.01f * static_cast<float>(index), 50.0f}), links_[index], length,
                    time);
    }
    // Stores a found route for a destination link, with totals of item value times item count. A
    // second call for the same destination replaces the first.
    void Answer(int32_t destination, std::vector<int> links, int32_t itemLength, int32_t itemTime) {
        Outcome o;
        o.code = 6;
        for (int index : links) o.items.push_back(LinkItem(index, itemLength, itemTime));
        o.length = static_cast<float>(itemLength * links.size());
        // The added 0.0001 hours are 0.36 seconds. They keep float rounding from turning 200
        // seconds into 199 when hours are converted back to whole seconds.
        o.hours = static_cast<float>(itemTime * links.size()) / 3600.0f + 0.0001f;
        script_->byDestination[destination] = o;
    }
    // A set, because the two passes search the same pair more than once.
    std::set<std::pair<int32_t, int32_t>> SectionPairs() const {
        std::set<std::pair<int32_t, int32_t>> pairs;
        for (const SearchCall& call : script_->searches) pairs.emplace(call.start.linkId, call.destination.linkId);
        return pairs;
    }
    RouteResult Through(std::vector<ILocationPartPtr> locations, int* leg = nullptr, uint8_t traffic = 0) {
        RouteResult out;
        service_->CalculateThroughTargets(out, std::move(locations), leg, &observer_, traffic);
        return out;
    }

    using RouteBuilder = testsupport::RouteBuilder;
    int32_t links_[4] = {};
    std::shared_ptr<Script> script_ = std::make_shared<Script>();
    std::shared_ptr<FakeRouterGraph> graph_ = std::make_shared<FakeRouterGraph>();
    std::unique_ptr<RouterService> service_;
    RecordingObserver observer_;
};

TEST_F(RouterServiceTargetsTest, ThreeTargetsJoinSectionsInTwoPasses) {
    int leg = -1;
    const ILocationPartPtr a = At(1);
    const ILocationPartPtr c = At(3);
    const RouteResult result = Through({a, At(2), c}, &leg);
    ASSERT_EQ(result.status, 8);
    // Two sections start with 25 and 50; a single section, as in the next test, reports just 75
    // and 100.
    EXPECT_EQ(observer_.reports, (std::vector<int>{25, 50, 75, 100}));
    // The index of the last section, counted from 0. It stays at 0 when the calculation ends
    // early, as the failing and cancelled cases show.
    EXPECT_EQ(leg, 1);
    EXPECT_EQ(result.start, a);
    EXPECT_EQ(result.destination, c);
    // 2 * 1000 + 2 * 2000 in length and 2 * 100 + 2 * 200 in seconds: joining the items loses
    // nothing.
    EXPECT_EQ(result.length, 6000);
    EXPECT_EQ(result.duration, 600);
    // The second section's first item joins the first one's last at their junction.
    ASSERT_EQ(result.route->Count(), 3);
    RouteIteratorPtr walk = result.CreateIterator();
    EXPECT_EQ(walk->Current()->linkId, links_[0]);
    ASSERT_TRUE(walk->Next());
    EXPECT_EQ(walk->Current()->linkId, links_[1]);
    // Four items became three: the item on the third link was added to this one, which keeps its
    // own link id.
    EXPECT_EQ(walk->Current()->length, 2000 + 1000);
    EXPECT_EQ(walk->Current()->time, 200 + 100);
    ASSERT_TRUE(walk->Next());
    EXPECT_EQ(walk->Current()->linkId, links_[3]);
}

TEST_F(RouterServiceTargetsTest, RepeatedTargetsAreFiltered) {
    int leg = -1;
    static_cast<void>(Through({At(1), At(2), At(2), At(3)}, &leg));
    EXPECT_EQ(SectionPairs(), (std::set<std::pair<int32_t, int32_t>>{{1, 2}, {2, 3}}));
    EXPECT_EQ(leg, 1);

    // A repeated last target replaces the one before it; two remain, so it is one section.
    script_->searches.clear();
    // Both recordings still hold the previous call.
    observer_.reports.clear();
    // A marker value: with one section the leg index is not written.
    leg = 77;
    // The same link with a point of its own still counts as a repeat, so targets are compared by
    // link and not by place.
    const ILocationPartPtr last = At(2, {10.5f, 50.5f});
    const RouteResult pair = Through({At(1), At(2), last}, &leg);
    EXPECT_EQ(pair.status, 8);
    EXPECT_EQ(pair.destination, last);
    EXPECT_EQ(script_->searches.size(), 1u);
    EXPECT_EQ(leg, 77);
    EXPECT_EQ(observer_.reports, (std::vector<int>{75, 100}));

    EXPECT_EQ(Through({At(1)}).status, 1);
    script_->searches.clear();
    // The filter does not go below two targets: the pair is still searched, as the recorded
    // destination shows.
    EXPECT_EQ(Through({At(1), At(1)}).status, 1);
    ASSERT_EQ(script_->searches.size(), 1u);
    EXPECT_EQ(script_->searches[0].destination.linkId, 1);
}

TEST_F(RouterServiceTargetsTest, FirstSectionIsCalculatedAgainWithoutTraffic) {
    static_cast<void>(Through({At(1), At(2), At(3)}, nullptr, 1));
    // At least three, since the second pass adds searches of its own. The first three are A to B
    // with traffic, A to B without it, and B to C without it.
    ASSERT_GE(script_->searches.size(), 3u);
    EXPECT_EQ(script_->searches[0].request.avoidTraffic, 1);
    EXPECT_EQ(script_->searches[1].destination.linkId, 2);
    EXPECT_EQ(script_->searches[1].request.avoidTraffic, 0);
    EXPECT_EQ(script_->searches[2].destination.linkId, 3);
    EXPECT_EQ(script_->searches[2].request.avoidTraffic, 0);

    // No road data (and cancel) are final at once.
    script_->searches.clear();
    // Core code 8 becomes status 6, and the search without traffic that would otherwise follow is
    // left out.
    script_->Then(8);
    int leg = -1;
    const RouteResult failed = Through({At(1), At(2), At(3)}, &leg, 1);
    EXPECT_EQ(failed.status, 6);
    EXPECT_EQ(script_->searches.size(), 1u);
    EXPECT_EQ(leg, 0);
}

TEST_F(RouterServiceTargetsTest, FailingSectionEndsWithItsStatusAndLocations) {
    script_->Then(6).items = {LinkItem(0, 10, 1), LinkItem(1, 10, 1)};
    script_->Then(6).items = {LinkItem(0, 10, 1), LinkItem(1, 10, 1)};
    // Both found outcomes above are used up by the section to B, which is calculated twice, so
    // this failure meets the section from B to C.
    script_->Then(19);
    int leg = -1;
    const ILocationPartPtr b = At(2);
    const ILocationPartPtr c = At(3);
    const RouteResult result = Through({At(1), b, c}, &leg);
    EXPECT_EQ(result.status, 13);
    // Start and destination are those of the failing section, not of the whole list.
    EXPECT_EQ(result.start, b);
    EXPECT_EQ(result.destination, c);
    EXPECT_EQ(leg, 0);

    const RouteResult noStart = Through({At(1), Location({Candidate(5), Candidate(6)}), c}, &leg);
    EXPECT_EQ(noStart.status, 3);
}

TEST_F(RouterServiceTargetsTest, CancelInTheFirstSection) {
    observer_.cancel = true;
    int leg = -1;
    const RouteResult result = Through({At(1), At(2), At(3)}, &leg);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(leg, 0);
    // Nothing is reported after the cancel, neither for the second section nor for the second
    // pass.
    EXPECT_EQ(observer_.reports, (std::vector<int>{25}));
}

TEST_F(RouterServiceTargetsTest, LeavingThroughTheArrivalJunctionDropsTheDetour) {
    // To B over links 0 and 1, then back over 1 and 0: the pending item and the next
    // section's first item are not driven.
    Answer(3, {1, 0}, 300, 30);
    const RouteResult result = Through({At(1), At(2), At(3)});
    ASSERT_EQ(result.status, 8);
    // The pending item's 1000 is taken off twice, which leaves 600. The duration below stays the
    // full sum of both sections, 260.
    EXPECT_EQ(result.length, 2000 + 600 - 2 * 1000);
    EXPECT_EQ(result.duration, 200 + 60);
    ASSERT_EQ(result.route->Count(), 2);
    RouteIteratorPtr walk = result.CreateIterator();
    EXPECT_EQ(walk->Current()->linkId, links_[0]);
    ASSERT_TRUE(walk->Next());
    // Link 0 appears twice in a row, once on the way out and once on the way back.
    EXPECT_EQ(walk->Current()->linkId, links_[0]);
}

TEST_F(RouterServiceTargetsTest, ViaPointNeverApproachedLeavesTheSecondPass) {
    // The circle of 500 lies a whole degree north of the links and almost a degree east, so no
    // item comes near it.
    const ILocationPartPtr via = At(2, {11.0f, 51.0f}, 500);
    const ILocationPartPtr c = At(3);
    const RouteResult result = Through({At(1), via, c});
    EXPECT_EQ(result.status, 8);
    // The second pass is a single section straight to C.
    ASSERT_FALSE(script_->searches.empty());
    EXPECT_EQ(script_->searches.back().start.linkId, 1);
    EXPECT_EQ(script_->searches.back().destination.linkId, 3);
    EXPECT_EQ(result.destination, c);
}

TEST_F(RouterServiceTargetsTest, ViaPointCircleGivesEntryAndExit) {
    // Items lie at 10.00, 10.01, 10.03 (joined); the circle of 500 m around 10.01 holds the
    // second only.
    const GeoPoint centre = RouteBuilder::Rounded({10.01f, 50.0f});
    // The second pass heads for the links where the route enters and leaves the circle, by their
    // map ids, so answers are needed under those ids too. At 50 degrees north 0.01 degrees of
    // longitude are about 715 m, which puts the neighbouring items outside the 500 m.
    Answer(links_[1], {0, 1}, 10, 1);
    Answer(links_[3], {2, 3}, 10, 1);
    const RouteResult result = Through({At(1), At(2, centre, 500), At(3)});
    ASSERT_EQ(result.status, 8) << result.start->GetLinkId() << " " << result.destination->GetLinkId();
    std::set<int32_t> destinations;
    // The first three searches belong to the first pass: the section to B twice and the section to
    // C once.
    for (size_t i = 3; i < script_->searches.size(); ++i) destinations.insert(script_->searches[i].destination.linkId);
    // Entry on link 1, exit on link 3, then C.
    EXPECT_TRUE(destinations.count(links_[1]) == 1) << script_->searches.size();
    EXPECT_TRUE(destinations.count(links_[3]) == 1);
}

}  // namespace
