// Targets: text form, position, destination by result type, validity, destination side,
// stored routes, equality and cloning.
#include "engine/routing/targets/Target.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/engine/routing/targets/TargetFixture.h"
#include "tests/support/FakeRoute.h"

namespace {

using namespace targettest;

// Getters return null for an empty text; this lets the cases compare both as an empty string.
std::wstring TargetText(const wchar_t* text) { return text != nullptr ? std::wstring(text) : std::wstring(); }

class TargetTest : public ::testing::Test {
protected:
    std::unique_ptr<Target> NewTarget() { return std::make_unique<Target>(link_.link); }
    // Starts from an empty string, so the result is what ToString itself puts there.
    static std::wstring TextOf(const ITarget& target) {
        std::wstring out;
        target.ToString(&out);
        return out;
    }

    LinkHolder link_;
};

// A new target is a place without a search result, so its text has no chain behind the kind group,
// and reading requires one for a place.
TEST_F(TargetTest, NewTargetWritesEmptyGroupsAndCannotBeReadBack) {
    auto target = NewTarget();
    EXPECT_EQ(TextOf(*target), L"[||][0]");
    EXPECT_FALSE(target->FromString(L"[||][0]"));
    EXPECT_EQ(target->GetSearchResult(false), GeoResultPtr());
}

TEST_F(TargetTest, ParsingTextForms) {
    struct Case {
        const wchar_t* text;
        bool ok;
        int kind;
        const wchar_t* name;
        const wchar_t* comment;
        const wchar_t* extra;
    };
    // The first group holds name, comment and extra text. Only the first two bars separate, so
    // "a|b|c|d" gives the extra text "c|d", and missing parts read as empty. The second group is
    // the kind: 0, 1 or 2, with an empty group read as 0. Kinds 0 and 1 need a chain the parser
    // accepts, kind 2 needs none.
    const Case cases[] = {
        {L"[||][2]", true, 2, L"old", L"", L""},  // kind 2 leaves the texts as they were
        {L"[Home|x|y][2]", true, 2, L"old", L"", L""},
        {L"[Home|x|y][1][8]|Berlin|", true, 1, L"Home", L"x", L"y"},
        {L"[Home|x|y][0][8]|Berlin|", true, 0, L"Home", L"x", L"y"},
        {L"[a|b|c|d][1][8]|Berlin|", true, 1, L"a", L"b", L"c|d"},
        {L"[a|][1][8]|Berlin|", true, 1, L"a", L"", L""},
        {L"[a||z][1][8]|Berlin|", true, 1, L"a", L"", L"z"},
        {L"[][][8]|Berlin|", true, 0, L"", L"", L""},
        {L"[||][3][8]|Berlin|", false, 0, L"", L"", L""},
        {L"[||][-1][8]|Berlin|", false, 0, L"", L"", L""},
        {L"[||][0]", false, 0, L"", L"", L""},   // a place needs a chain
        {L"[", false, 0, L"", L"", L""},
        {L"", false, 0, L"", L"", L""},
        {L"||][1]", false, 0, L"", L"", L""},
        {L"[||", false, 0, L"", L"", L""},
        {L"[a|b|c]", false, 0, L"", L"", L""},  // no kind group
        {L"[a|b|c][1", false, 0, L"", L"", L""},
        {L"[[x]][1][8]|B|", true, 1, L"[x", L"", L""},  // nested brackets stay inside the line
        {L"[||][1][x]|B|", false, 0, L"", L"", L""},  // the parser refuses the chain
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::string(c.text, c.text + wcslen(c.text)));
        auto target = NewTarget();
        // A name set beforehand shows whether parsing replaced the texts or left them alone.
        target->SetName(L"old");
        const bool ok = target->FromString(c.text);
        EXPECT_EQ(ok, c.ok);
        if (!ok) {
            // A refused text must not leave a search result behind; what it does to the texts is
            // not checked.
            EXPECT_EQ(target->GetSearchResult(false), GeoResultPtr());
            continue;
        }
        EXPECT_EQ(target->GetKind(), c.kind);
        EXPECT_EQ(TargetText(target->GetName()), c.name);
        EXPECT_EQ(TargetText(target->GetComment()), c.comment);
        EXPECT_EQ(TargetText(target->GetExtraText()), c.extra);
        // Only the current position, kind 2, goes without a result.
        EXPECT_EQ(static_cast<bool>(target->GetSearchResult(false)), c.kind != 2);
    }
}

TEST_F(TargetTest, TextFormRoundTripsLongNamesAndTheChain) {
    // Long enough to show that no fixed buffer cuts the name, and outside ASCII.
    const std::wstring longName(3000, L'\u00e9');
    const Made city = MakeResult(8, L"Berlin", L"DE");
    // The city is the parent, so it follows the street in the written chain.
    const Made street = MakeResult(11, L"Unter den Linden", L"", city.result);
    auto target = NewTarget();
    ASSERT_TRUE(target->SetKind(1, nullptr));
    target->SetSearchResult(street.result);
    target->SetName(longName.c_str());
    target->SetComment(L"c");
    const std::wstring text = TextOf(*target);
    EXPECT_EQ(text, L"[" + longName + L"|c|][1][11]|Unter den Linden|[8]|Berlin|DE");

    auto copy = NewTarget();
    ASSERT_TRUE(copy->FromString(text));
    EXPECT_EQ(TargetText(copy->GetName()), longName);
    // Writing the parsed copy again has to give the same text, which covers the parts not compared
    // one by one.
    EXPECT_EQ(TextOf(*copy), text);
    // Ancestors are found by result type: 8 is the city, 11 the street itself, and 6 occurs
    // nowhere in this chain. The second text is the result's info text.
    EXPECT_EQ(TargetText(copy->GetAncestorName(8)), L"Berlin");
    EXPECT_EQ(TargetText(copy->GetAncestorSecondText(8)), L"DE");
    EXPECT_TRUE(copy->HasAncestor(11));
    EXPECT_FALSE(copy->HasAncestor(6));
}

TEST_F(TargetTest, SettersTakeNullAsEmptyAndSearchResultsClearTexts) {
    auto target = NewTarget();
    // Null and the empty string both end up as an empty text, which the getters return as null.
    target->SetName(nullptr);
    target->SetComment(L"");
    EXPECT_EQ(target->GetName(), nullptr);
    EXPECT_EQ(target->GetComment(), nullptr);

    target->SetName(L"n");
    target->SetComment(L"c");
    target->SetExtraText(L"e");
    // For a target of kind 0 a new search result clears the name and the extra text, since they
    // belonged to the previous place.
    target->SetSearchResult(MakeResult(8, L"A").result);
    EXPECT_EQ(target->GetName(), nullptr);
    EXPECT_EQ(target->GetExtraText(), nullptr);
    EXPECT_EQ(target->GetCheckState(), Target::kUnchecked);

    // With kind 1 the name survives a new search result, but the extra text is cleared all the
    // same.
    ASSERT_TRUE(target->SetKind(1, nullptr));
    target->SetName(L"n");
    target->SetExtraText(L"e");
    target->SetSearchResult(MakeResult(8, L"B").result);
    EXPECT_EQ(TargetText(target->GetName()), L"n");
    EXPECT_EQ(target->GetExtraText(), nullptr);

    // An unknown kind is refused and the old one stays.
    EXPECT_FALSE(target->SetKind(3, nullptr));
    EXPECT_EQ(target->GetKind(), 1);
    // Switching to the current position drops the search result, hence the type -1 and a text
    // without chain. The name set before is still written.
    ASSERT_TRUE(target->SetKind(2, nullptr));
    EXPECT_EQ(target->GetSearchResult(false), GeoResultPtr());
    EXPECT_EQ(target->GetSearchResultType(), -1);
    EXPECT_EQ(TextOf(*target), L"[n||][2]");
}

TEST_F(TargetTest, CurrentPositionComesFromAFixElseFromANonZeroFallback) {
    struct Case {
        GeoPoint fallback;
        int fixKind;  // -1: no position object
        bool has;
        GeoPoint expected;
    };
    // A fix kind of 0 is no usable fix, so the fallback applies; with a fix of kind 2 the GPS data
    // wins over any fallback. The first row shows that a zero x is enough to make the fallback
    // count as absent, even with y at 5.
    const Case cases[] = {
        {{0.0f, 5.0f}, -1, false, {0.0f, 0.0f}},
        {{7.0f, 5.0f}, -1, true, {7.0f, 5.0f}},
        {{7.0f, 5.0f}, 0, true, {7.0f, 5.0f}},
        {{7.0f, 5.0f}, 2, true, {13.5f, 52.5f}},
        {{0.0f, 0.0f}, 2, true, {13.5f, 52.5f}},
    };
    for (const Case& c : cases) {
        link_->gps.position = c.fixKind < 0 ? quor::RefCntPtr<FakePosition>()
                                            : quor::RefCntPtr<FakePosition>(new FakePosition(c.fixKind, {13.5f, 52.5f}));
        auto target = NewTarget();
        ASSERT_TRUE(target->SetKind(2, &c.fallback));
        // Starts at a value no case expects, so the first row also proves that out is zeroed when
        // there is no position.
        GeoPoint out{1.0f, 1.0f};
        EXPECT_EQ(target->GetPosition(&out), c.has);
        EXPECT_EQ(out, c.expected);
        // There is no search result to ask, so a feature query gives 0.
        EXPECT_EQ(target->QueryFeature(1), 0);
    }
}

TEST_F(TargetTest, PlacePositionIsTheFirstPositionUpTheChain) {
    const Made city = MakeResult(8, L"Berlin");
    // Key 4 is the position attribute. Only the city has one, so the street's target has to climb
    // to its parent.
    city.fake->data.points[4] = {13.0f, 52.0f};
    const Made street = MakeResult(11, L"Street", L"", city.result);
    auto target = NewTarget();
    target->SetSearchResult(street.result);
    GeoPoint out;
    EXPECT_TRUE(target->GetPosition(&out));
    EXPECT_EQ(out, (GeoPoint{13.0f, 52.0f}));
    EXPECT_TRUE(target->GetAncestorPosition(8, &out));
    // Asking for one ancestor doesn't climb: the street itself has no position, although
    // GetPosition finds the city's.
    EXPECT_FALSE(target->GetAncestorPosition(11, &out));
    // The target holds the same result objects, so the change is seen at once; the position is
    // looked up again and not remembered.
    city.fake->data.points.clear();
    EXPECT_FALSE(target->GetPosition(&out));
}

TEST_F(TargetTest, RouteValuesOnlyWhileARouteIsAvailable) {
    auto target = NewTarget();
    EXPECT_EQ(target->GetRouteLength(), -1);
    EXPECT_EQ(target->GetRouteTime(), -1);
    RouteResult noRoute(RouteResult::kNoDestination);
    // A length in a result without an available route must stay hidden, so the getter goes by the
    // status and not by the value.
    noRoute.length = 5;
    target->SetRouteResult(noRoute, false);
    EXPECT_EQ(target->GetRouteLength(), -1);
    target->SetRouteResult(RouteResult(RouteResult::kRouteAvailable, {}, 1200, 90, {}, {}), false);
    EXPECT_EQ(target->GetRouteLength(), 1200);
    EXPECT_EQ(target->GetRouteTime(), 90);
    // After the reset both values are back at -1, the same as before any route.
    target->ResetRoute();
    EXPECT_EQ(target->GetRouteLength(), -1);
    EXPECT_EQ(target->GetRouteTime(), -1);
}

TEST_F(TargetTest, DestinationByResultType) {
    link_->withEngine = false;  // a result without object then fails the full check at once
    struct Case {
        int type;
        int32_t objectId;  // 0: no object
        bool forObjectAnswers;
        std::vector<RouterCall> calls;
    };
    // The result type picks the factory, and the map object decides whether it can run. Types 6, 8
    // and 9 need an object; type 15 uses the object's id and falls back to its point with id -1;
    // type 11 passes the id along with the point and makes no call for id -1. Type 17 tries its
    // object first and turns to the plain point if the router gives nothing. Type 20 goes by the
    // point even with an object.
    const std::vector<Case> cases = {
        {6, 31, true, {{"ForId", 31, {}}}},
        {6, 0, true, {}},
        {8, 32, true, {{"OnObject", 32, {}}}},
        {9, 33, true, {{"OnObject", 33, {}}}},
        {9, 0, true, {}},
        {11, 34, true, {{"AtPoint", 34, {8.0f, 48.0f}}}},
        {11, -1, true, {}},
        {15, 35, true, {{"ForId", 35, {}}}},
        {15, 0, true, {{"AtPoint", -1, {8.0f, 48.0f}}}},
        // An address point is located at its own point on its object.
        {17, 36, true, {{"ForObject", 36, {8.0f, 48.0f}}}},
        {17, 36, false, {{"ForObject", 36, {8.0f, 48.0f}}, {"AtPoint", -1, {8.0f, 48.0f}}}},
        {20, 37, true, {{"AtPoint", -1, {8.0f, 48.0f}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The router is shared by all cases, so its log has to be emptied before each one.
        link_->router.calls.clear();
        link_->router.forObjectAnswers = c.forObjectAnswers;
        Made made = MakeResult(c.type, L"P");
        made.fake->data.points[4] = {8.0f, 48.0f};
        if (c.objectId != 0) made.fake->object = Element(c.objectId);
        auto target = NewTarget();
        target->SetSearchResult(made.result);
        ILocationPartPtr first;
        target->GetDestination(&first);
        // A location is expected if the last logged call is one that the fake router answers; only
        // ForObject can be told to refuse.
        const bool located = !c.calls.empty() && (c.calls.back().factory != "ForObject" || c.forObjectAnswers);
        EXPECT_EQ(static_cast<bool>(first), located);
        EXPECT_EQ(link_->router.calls, c.calls);
        // Asking for the destination runs the full check on the search result, and its outcome
        // stays readable in the state.
        EXPECT_EQ(target->GetCheckState(), c.objectId != 0 ? Target::kFullPassed : Target::kFullFailed);
        // Places keep what they found.
        ILocationPartPtr second;
        target->GetDestination(&second);
        EXPECT_EQ(link_->router.calls.size(), c.calls.size());
        // The same pointer again, not just an equal location.
        EXPECT_EQ(second.Get(), first.Get());
    }
    // The object factory is called with offset and flags that add up to 0; -1 would mean it never
    // ran.
    EXPECT_EQ(link_->router.onObjectParams, 0);
}

// The position can change between two calls, so this kind asks the router again each time and the
// second location is another object.
TEST_F(TargetTest, CurrentPositionDestinationIsMadeAnewEachTime) {
    auto target = NewTarget();
    const GeoPoint fallback{7.0f, 5.0f};
    ASSERT_TRUE(target->SetKind(2, &fallback));
    ILocationPartPtr a;
    ILocationPartPtr b;
    target->GetDestination(&a);
    target->GetDestination(&b);
    EXPECT_EQ(link_->router.calls, (std::vector<RouterCall>{{"AtPoint", -1, fallback}, {"AtPoint", -1, fallback}}));
    EXPECT_NE(a.Get(), b.Get());

    // Here a still holds the first location, so the empty pointer afterwards shows that the output
    // is cleared when there is no router.
    link_->withRouter = false;
    target->GetDestination(&a);
    EXPECT_FALSE(a);
}

TEST_F(TargetTest, FullCheckFailureIsRecorded) {
    Made made = MakeResult(6, L"P");
    made.fake->object = Element(3);
    made.fake->fullOk = false;
    auto target = NewTarget();
    target->SetSearchResult(made.result);
    // Passing true asks for the full check. A failure doesn't withhold the result, so a caller has
    // to look at the state to notice it.
    EXPECT_TRUE(target->GetSearchResult(true));
    EXPECT_EQ(target->GetCheckState(), Target::kFullFailed);
}

TEST_F(TargetTest, Validity) {
    struct Case {
        int type;
        bool basicOk;
        int attribute11;  // -1: absent
        bool valid;
        int state;
    };
    // Passing the basic check is necessary but not enough: type 4 passes it and is still invalid.
    // For type 9 attribute 11 decides: absent or 1 is valid, 0 and 2 are not. A failed basic check
    // makes even type 8 invalid.
    const Case cases[] = {
        {8, true, -1, true, Target::kBasicPassed},   {4, true, -1, false, Target::kBasicPassed},
        {5, true, -1, true, Target::kBasicPassed},   {8, false, -1, false, Target::kBasicFailed},
        {9, true, 1, true, Target::kBasicPassed},    {9, true, 0, false, Target::kBasicPassed},
        {9, true, 2, false, Target::kBasicPassed},   {9, true, -1, true, Target::kBasicPassed},
    };
    for (const Case& c : cases) {
        Made made = MakeResult(c.type, L"P");
        made.fake->object = Element(1);
        made.fake->basicOk = c.basicOk;
        // For -1 the key is left out, since a stored value and a missing one lead to different
        // answers.
        if (c.attribute11 >= 0) made.fake->data.ints[11] = c.attribute11;
        auto target = NewTarget();
        target->SetSearchResult(made.result);
        EXPECT_EQ(target->IsValid(), c.valid) << c.type;
        EXPECT_EQ(target->GetCheckState(), c.state);
    }
    // A place without a search result is invalid, while the current position is valid without one.
    auto empty = NewTarget();
    EXPECT_FALSE(empty->IsValid());
    ASSERT_TRUE(empty->SetKind(2, nullptr));
    EXPECT_TRUE(empty->IsValid());
}

TEST_F(TargetTest, FeaturesComeFromTheFirstAttachedObjectThatAnswers) {
    const Made city = MakeResult(8, L"C");
    city.fake->object = Element(2);
    city.fake->features[7] = 42;
    const Made poi = MakeResult(15, L"P", L"", city.result);
    poi.fake->features[7] = 99;  // no attached object: not asked
    auto target = NewTarget();
    target->SetSearchResult(poi.result);
    // The result itself comes first but has no map object, so the city answers: 42 and not 99.
    // Feature 8 is set nowhere and gives 0.
    EXPECT_EQ(target->QueryFeature(7), 42);
    EXPECT_EQ(target->QueryFeature(8), 0);
    // A feature query checks the search result as a side effect.
    EXPECT_NE(target->GetCheckState(), Target::kUnchecked);
}

// A route of two items whose last one carries the driving-direction bit as asked.
RouteResult RouteTo(int32_t locationKind, RoadSide side, bool directionBit) {
    RouteResult result = testsupport::MakeFakeRouteResult(
        {{1, 100, {{0.0f, 0.0f}, {1.0f, 0.0f}}}, {2, 50, {{1.0f, 0.0f}, {1.0f, 1.0f}}}});
    std::vector<RouteElement> items;
    // The elements are copied out because the attributes of the last one are changed below.
    for (RouteIteratorPtr walk = result.CreateIterator(); walk->IsValid(); walk->Next()) items.push_back(*walk->Current());
    if (directionBit) items.back().attributes |= 1u << 27;
    // The new iterator shares ownership of the changed list, so the route stays usable after this
    // function returns.
    auto shared = std::make_shared<const std::vector<RouteElement>>(items);
    return RouteResult(RouteResult::kRouteAvailable,
                       RouteIteratorPtr(new testsupport::FakeRouteIterator(shared)), 150, 20, {},
                       ILocationPartPtr(new FakeLocation(locationKind, 5, side)));
}

TEST_F(TargetTest, DestinationSide) {
    struct Case {
        RoadSide code;
        int32_t kind;
        bool bit;
        int side;
    };
    // Side 0 is left, 1 right, 2 on the road and 3 unknown. For a location of kind 6 the direction
    // bit on the last route element swaps left and right; kind 1 ignores the bit, and on the road
    // stays as it is. The last row shows that 6 | 0x100 still counts as kind 6.
    const Case cases[] = {
        {RoadSide::Right, 1, false, 1}, {RoadSide::Right, 6, true, 0}, {RoadSide::Right, 1, true, 1},
        {RoadSide::Right, 6, false, 1}, {RoadSide::Left, 1, false, 0}, {RoadSide::Left, 6, true, 1},
        {RoadSide::OnRoad, 6, true, 2}, {RoadSide::Unknown, 1, false, 3},
        {RoadSide::Right, 6 | 0x100, true, 0},
    };
    for (const Case& c : cases) {
        auto target = NewTarget();
        target->SetRouteResult(RouteTo(c.kind, c.code, c.bit), false);
        EXPECT_EQ(target->GetDestinationSide(), c.side);
    }

    // Cached until the route changes; nothing is cached without a route.
    auto target = NewTarget();
    // Without a route the answer is 3. It must not be kept, or the route set next would not give
    // 1.
    EXPECT_EQ(target->GetDestinationSide(), 3);
    RouteResult route = RouteTo(1, RoadSide::Right, false);
    target->SetRouteResult(route, false);
    EXPECT_EQ(target->GetDestinationSide(), 1);
    // The target passes on the same location object, so the fake can tell what it was asked: the
    // shape of the last route element only, not of the whole route.
    auto* location = static_cast<FakeLocation*>(route.destination.Get());
    EXPECT_EQ(location->lastShape, (std::vector<GeoPoint>{{1.0f, 0.0f}, {1.0f, 1.0f}}));
    // Clears the route in the test's own result only; the target has its own RouteResult and still
    // returns a route.
    route.route = nullptr;
    RouteResult copy;
    target->GetRouteResult(&copy);
    EXPECT_TRUE(copy.route);
    EXPECT_EQ(target->GetDestinationSide(), 1);
    // A new route discards the remembered side, so right becomes left at once.
    target->SetRouteResult(RouteTo(1, RoadSide::Left, false), true);
    EXPECT_EQ(target->GetDestinationSide(), 0);
    target->ResetRoute();
    EXPECT_EQ(target->GetDestinationSide(), 3);
}

TEST_F(TargetTest, DetachedRouteOutlivesTheOriginalAndKeepsAttributeWords) {
    auto target = NewTarget();
    {
        RouteResult original = RouteTo(6, RoadSide::Right, true);
        // With true the target stores its own copy of the route, hence the different iterator
        // below; the block then ends the life of the original.
        target->SetRouteResult(original, true);
        RouteResult stored;
        target->GetRouteResult(&stored);
        EXPECT_NE(stored.route.Get(), original.route.Get());
    }
    RouteResult stored;
    target->GetRouteResult(&stored);
    ASSERT_TRUE(stored.route);
    EXPECT_EQ(stored.status, RouteResult::kRouteAvailable);
    EXPECT_EQ(stored.length, 150);
    RouteIteratorPtr walk = stored.CreateIterator();
    // Moving on once reaches the second and last element, the one RouteTo gave bit 27.
    ASSERT_EQ(walk->Count(), 2);
    ASSERT_TRUE(walk->Next());
    EXPECT_EQ(walk->Current()->attributes, 1u << 27);
    // Depends on the copied attribute word: kind 6 with the bit set turns right into left. Had the
    // copy lost the bit, this would be 1.
    EXPECT_EQ(target->GetDestinationSide(), 0);
}

TEST_F(TargetTest, PedestrianZoneByTheDestinationRoadsClass) {
    struct Case {
        uint16_t code;
        bool engine;
        bool zone;
    };
    // Codes 1005 and 1007 count as a pedestrian zone, 1006 between them does not. Without a map
    // server the road can't be looked up and the answer is false.
    const Case cases[] = {{1005, true, true}, {1007, true, true}, {1006, true, false}, {1005, false, false}};
    for (const Case& c : cases) {
        // 77 is the link that locations from the fake router carry, so this element is the road at
        // the destination.
        link_->elements = {{77, Element(77, c.code)}};
        link_->withEngine = c.engine;
        Made made = MakeResult(6, L"P");
        // Type 6 needs a map object for a destination. Its id 3 is not in the server's map, so the
        // code can only come from element 77.
        made.fake->object = Element(3);
        auto target = NewTarget();
        target->SetSearchResult(made.result);
        EXPECT_EQ(target->IsDestinationInPedestrianZone(), c.zone) << c.code;
    }
    // No search result means no destination, and so no zone.
    EXPECT_FALSE(NewTarget()->IsDestinationInPedestrianZone());
}

TEST_F(TargetTest, EqualityAndClone) {
    const Made a = MakeResult(8, L"Berlin");
    const Made same = MakeResult(8, L"Berlin");
    const Made other = MakeResult(8, L"Bonn");
    ITargetPtr x = Target::Create(link_.link);
    ITargetPtr y = Target::Create(link_.link);
    // Two targets without a result are equal, but a target is never equal to an empty pointer.
    EXPECT_TRUE(x->IsEqual(y));
    EXPECT_FALSE(x->IsEqual(ITargetPtr()));
    x->SetSearchResult(a.result);
    // Checked from both sides, since the missing result is once on the argument and once on the
    // target itself.
    EXPECT_FALSE(x->IsEqual(y));
    EXPECT_FALSE(y->IsEqual(x));
    // Another object with the same type, name and info: results are compared by content, not by
    // pointer.
    y->SetSearchResult(same.result);
    EXPECT_TRUE(x->IsEqual(y));
    y->SetSearchResult(other.result);
    EXPECT_FALSE(x->IsEqual(y));
    y->SetSearchResult(same.result);
    // The results are equal again, so only the extra text makes the difference here.
    y->SetExtraText(L"e");
    EXPECT_FALSE(x->IsEqual(y));

    x->SetName(L"n");
    x->SetComment(L"c");
    x->SetExtraText(L"e");
    x->SetReached(true);
    x->SetRouteResult(RouteTo(1, RoadSide::Left, false), false);
    // Asked before cloning, so that the copy is taken from a target whose side is already worked
    // out.
    EXPECT_EQ(x->GetDestinationSide(), 0);
    const ITargetPtr copy = x->Clone();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.Get(), x.Get());
    // The clone is a separate target with the same texts, reached mark, route and check state.
    EXPECT_TRUE(copy->IsEqual(x));
    EXPECT_TRUE(copy->IsReached());
    EXPECT_EQ(copy->GetRouteLength(), 150);
    // The search result itself is shared and not copied, so a change to it shows in both targets.
    EXPECT_EQ(copy->GetSearchResult(false).Get(), x->GetSearchResult(false).Get());
    EXPECT_EQ(static_cast<Target*>(copy.Get())->GetCheckState(), static_cast<Target*>(x.Get())->GetCheckState());
    EXPECT_EQ(copy->GetDestinationSide(), 0);
}

}  // namespace
