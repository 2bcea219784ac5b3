// Spoken advice, the advice request and destination handling of the routing component.
#include <gtest/gtest.h>

#include "tests/engine/routing/component/RoutingFixture.h"

namespace routingtest {
namespace {

class RoutingAdviceTest : public RoutingFixture {
protected:
    // Sends a list holding this one advice to the server's advice listeners. The tests read speech
    // and raised advices directly after the call, so that part of the handling has to finish
    // before Raise returns.
    void Raise(const wchar_t* spoken) { Server().AdviceListeners().Raise(ListOf(std::make_shared<FakeAdvice>(spoken))); }
    // Destination events are waited for in real time, as they may come in after Raise has
    // returned. The test is for at least count events, so callers compare the whole list
    // afterwards.
    bool WaitForDestinations(size_t count) {
        return testsupport::WaitReally([&] { return listener.Destinations().size() >= count; });
    }
};

TEST_F(RoutingAdviceTest, PlainAdviceIsSpokenWithoutBeepAndRaised) {
    Raise(L"[Turn] [Left]");
    // The flags are flush, noBeep and force in that order: queued, without beep, not forced.
    EXPECT_EQ(Link().app.Spoken(), (std::vector<SpeakCall>{{L"[Turn] [Left]", false, true, false}}));
    ASSERT_EQ(listener.advices.size(), 1u);
    EXPECT_STREQ(listener.advices[0]->GetSpokenText(), L"[Turn] [Left]");
}

TEST_F(RoutingAdviceTest, AdviceWithoutTextSpeaksNothingAndIsStillRaised) {
    // Null and empty text are separate cases: the fake returns a null pointer for the first and a
    // pointer to an empty string for the second.
    Raise(nullptr);
    Raise(L"");
    EXPECT_TRUE(Link().app.Spoken().empty());
    EXPECT_EQ(listener.advices.size(), 2u);
    // Nothing is handled for an empty list or a closed core.
    Server().AdviceListeners().Raise(std::make_shared<FakeAdviceList>(std::vector<std::shared_ptr<IAdvice>>{}));
    Server().AdviceListeners().Raise(nullptr);
    Link().open = false;
    Raise(L"[Turn]");
    EXPECT_EQ(listener.advices.size(), 2u);
}

TEST_F(RoutingAdviceTest, ArrivalAtAStopMarksItReachedAndPostsDestinationReachedFalse) {
    Activate({PositionTarget(), PositionTarget(), PositionTarget()});
    // Only the text before the @ is spoken, so "[Arrive]@[Stop]" gives "[Arrive]".
    Raise(L"[Arrive]@[Stop]");
    EXPECT_EQ(Link().app.Spoken(), (std::vector<SpeakCall>{{L"[Arrive]", false, true, false}}));
    EXPECT_TRUE(listener.advices.empty());
    // Stop 0 is the start and already counts as reached, so the arrival belongs to stop 1 and must
    // leave stop 2 alone.
    EXPECT_TRUE(Stop(1)->IsReached());
    EXPECT_FALSE(Stop(2)->IsReached());
    EXPECT_FALSE(routing->IsRouteActive());
    ASSERT_TRUE(WaitForDestinations(1));
    ASSERT_TRUE(WaitForCalculated(2));
    EXPECT_EQ(listener.Destinations(), std::vector<bool>{false});
    // The true comes from Activate, the false from the arrival.
    EXPECT_EQ(listener.Calculated(), (std::vector<bool>{true, false}));
}

TEST_F(RoutingAdviceTest, ArrivalAtTheLastTargetPostsTrueAndResetsThePlan) {
    Activate({PositionTarget(), PositionTarget()});
    Raise(L"[Arrive]@");
    ASSERT_TRUE(WaitForDestinations(1));
    EXPECT_EQ(listener.Destinations(), std::vector<bool>{true});
    // With two stops, stop 1 is the last one. Resetting the plan takes back its reached mark and
    // its route length.
    EXPECT_FALSE(Stop(1)->IsReached());
    EXPECT_EQ(Stop(1)->GetRouteLength(), -1);
    ASSERT_TRUE(WaitForCalculated(2));
    EXPECT_EQ(Server().Cancellations(), 1);
}

TEST_F(RoutingAdviceTest, ArrivalWithoutPlanStillPostsTrueAndCancels) {
    // Nothing stands before the @, so there is nothing to speak, yet it still counts as an
    // arrival.
    Raise(L"@[Arrive]");
    EXPECT_TRUE(Link().app.Spoken().empty());
    ASSERT_TRUE(WaitForDestinations(1));
    EXPECT_EQ(listener.Destinations(), std::vector<bool>{true});
    ASSERT_TRUE(WaitForCalculated(1));
    EXPECT_EQ(listener.Calculated(), std::vector<bool>{false});
}

TEST_F(RoutingAdviceTest, RequestAdvicesRepeatsTheCurrentAdviceAsItStandsOnEveryCall) {
    Server().currentAdvices = ListOf(std::make_shared<FakeAdvice>(L"[Arrive]@"));
    routing->RequestAdvices(true);
    EXPECT_EQ(Server().AdviceQueries(), 0);  // no route: nothing is posted

    Activate({PositionTarget(), PositionTarget()});
    // The argument comes back as the force flag of the spoken call: true first, then false.
    routing->RequestAdvices(true);
    routing->RequestAdvices(false);
    ASSERT_TRUE(testsupport::WaitReally([&] { return Link().app.Spoken().size() == 2; }));
    // The @ is spoken along with the rest here. A repeated advice is not treated as an arrival,
    // which is why no destination event follows and stop 1 stays unreached.
    EXPECT_EQ(Link().app.Spoken(), (std::vector<SpeakCall>{{L"[Arrive]@", true, true, true},
                                                           {L"[Arrive]@", true, true, false}}));
    EXPECT_EQ(Server().AdviceQueries(), 2);
    EXPECT_TRUE(listener.advices.empty());
    EXPECT_TRUE(listener.Destinations().empty());
    EXPECT_FALSE(Stop(1)->IsReached());
}

}  // namespace
}  // namespace routingtest
