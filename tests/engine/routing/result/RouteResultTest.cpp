/*
 * Checks a route result as a value: what a new one holds, how copies and assignments share the
 * route, start and destination, and what iterator it hands out. The sharing is measured by the use
 * counts of three local handles, compared after each step, so one reference too many or too few
 * shows up at the step that caused it. The helpers supply locations and a two-item route that need
 * no map.
 */
#include "engine/routing/result/RouteResult.h"

#include <gtest/gtest.h>

#include <new>

#include "engine/routing/location/IServerObject.h"
#include "engine/routing/location/MatchedLocation.h"
#include "engine/routing/result/RouteItemIterator.h"
#include "tests/support/RouteBuilder.h"

namespace {

// Without a map handle a location matches nothing; the result only counts references to it.
ILocationPartPtr Place() { return ILocationPartPtr(new (std::nothrow) MatchedLocation(nullptr, 7)); }

RouteIteratorPtr TwoItemRoute() {
    // The builder ends with this function, so the returned iterator has to live on without it.
    testsupport::RouteBuilder route;
    route.Item({1.0f, 1.0f}, 7, 10, 1).Item({1.1f, 1.0f}, 8, 10, 1);
    return RouteItemIterator::Create(route.Build(), MapDatabasePtr(), 0, false);
}

TEST(RouteResultTest, ANewResultHoldsNothing) {
    const RouteResult none(RouteResult::kNoRoute);
    {
        const RouteResult copy(none);
        RouteResult assigned(RouteResult::kRouteAvailable);
        assigned = copy;
        EXPECT_EQ(assigned.status, RouteResult::kNoRoute);
        EXPECT_FALSE(assigned.route || assigned.start || assigned.destination);
    }
    EXPECT_EQ(none.length, 0);
    EXPECT_EQ(none.duration, 0);
    EXPECT_FALSE(none.CreateIterator());
    EXPECT_EQ(RouteResult().status, 1);
}

TEST(RouteResultTest, CopiesCountTheirReferences) {
    const RouteIteratorPtr route = TwoItemRoute();
    const ILocationPartPtr start(Place());
    const ILocationPartPtr destination(Place());
    // Reads the counts afresh on each call, in the order route, start, destination. The local
    // handles account for one each, so 2 means that the result holds one more.
    auto counts = [&] { return std::vector<int>{route.UseCount(), start.UseCount(), destination.UseCount()}; };

    RouteResult result(RouteResult::kRouteAvailable, route, 1200, 90, start, destination);
    EXPECT_EQ(counts(), (std::vector<int>{2, 2, 2})) << "the field-by-field constructor";
    EXPECT_EQ(result.length, 1200);
    EXPECT_EQ(result.duration, 90);
    {
        RouteResult copy(result);
        EXPECT_EQ(counts(), (std::vector<int>{3, 3, 3}));
        // The alias makes source and target the same object; the counts must stay at 3 afterwards.
        RouteResult& self = copy;
        copy = self;
        copy = result;  // the same references
        EXPECT_EQ(counts(), (std::vector<int>{3, 3, 3}));
        // All three references are equal at this point, so the changed status shows that
        // assignment still carries over the plain fields.
        copy.status = 5;
        result = copy;
        EXPECT_EQ(result.status, 5);
        EXPECT_EQ(counts(), (std::vector<int>{3, 3, 3}));

        // Shares only the start. That count ends at 4 (local handle, result, copy, other), while
        // route and destination drop from 3 to 2 once copy lets go of them.
        const RouteResult other(RouteResult::kRouteAvailable, TwoItemRoute(), 1, 1, start, ILocationPartPtr());
        copy = other;  // releases the old route and destination, keeps the start
        EXPECT_EQ(counts(), (std::vector<int>{2, 4, 2}));
    }
    EXPECT_EQ(counts(), (std::vector<int>{2, 2, 2}));

    const RouteIteratorPtr walk = result.CreateIterator();
    ASSERT_TRUE(walk);
    // A separate iterator object, standing on the first item, so walking it does not move the one
    // stored in the result.
    EXPECT_NE(walk.Get(), route.Get());
    EXPECT_EQ(walk->Current()->linkId, 7);
    EXPECT_EQ(walk->Count(), 2);
}

}  // namespace
