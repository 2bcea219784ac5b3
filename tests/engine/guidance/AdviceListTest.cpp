// The advice list handed out to routing and the drawers, and the advices it makes.
#include "engine/guidance/advice/AdviceListImpl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/guidance/advice/JunctionViewHolder.h"
#include "engine/routing/component/IAdvice.h"
#include "tests/support/RouteFixture.h"

namespace {

// Only the phrase key is set, the other members keep their defaults. With no phrase map the key
// also serves as the text, so a record keyed "c" displays "c".
AdviceRecord Keyed(const wchar_t* key) {
    AdviceRecord r;
    r.phraseKey = key;
    return r;
}

// Records go in in the order of the braces, so the position of a key is also its index in the
// store.
AdviceStore StoreOf(std::initializer_list<const wchar_t*> keys) {
    AdviceStore store;
    for (const wchar_t* key : keys) store.Append(Keyed(key));
    return store;
}

// EXPECT_TRUE is used because ASSERT_TRUE compiles only in functions returning void. A null advice
// is therefore reported as a failure and still handed back to the caller.
std::shared_ptr<IAdvice> CurrentOf(IAdviceList& list) {
    std::shared_ptr<IAdvice> advice;
    list.Current(advice);
    EXPECT_TRUE(advice);
    return advice;
}

TEST(AdviceListTest, WalksForwardOnly) {
    // With no records the list starts out at its end: Next has nothing to move to and answers
    // false, and the refused step leaves IsValid false.
    AdviceListImpl empty(AdviceStore(), nullptr, 0, false);
    EXPECT_FALSE(empty.IsValid());
    EXPECT_FALSE(empty.Next());
    EXPECT_FALSE(empty.IsValid());

    AdviceListImpl list(StoreOf({L"a", L"b", L"c"}), nullptr, 0, false);
    EXPECT_TRUE(list.IsValid());
    // Three records allow two successful steps, a to b and b to c. The third call finds nothing
    // more, returns false and puts the list at its end; a fourth changes nothing.
    EXPECT_TRUE(list.Next());
    EXPECT_TRUE(list.Next());
    EXPECT_EQ(std::wstring(CurrentOf(list)->GetDisplayText()), L"c");
    EXPECT_FALSE(list.Next());
    EXPECT_FALSE(list.Next());
    EXPECT_FALSE(list.IsValid());
    // Past the end the last record fetched stays current.
    EXPECT_EQ(std::wstring(CurrentOf(list)->GetDisplayText()), L"c");
}

TEST(AdviceListTest, DisplayAndSpokenTexts) {
    // The pattern stands for a number with a zero in the middle. For B105 the digits 1 and 5 take
    // the places of the two x, which gives "[1] o [5]".
    auto phrases = std::make_shared<GuidanceTextMap>(GuidanceTextMap{{L"x0x", L"[x] o [x]"}});
    AdviceRecord markup = Keyed(L"[Turn] $left (A7) #B105# @home");
    AdviceRecord usa = Keyed(L"#M5# exit");
    usa.manoeuvre.country = L"USA";
    // The two exit records differ only in the case of the country, so any difference between their
    // spoken texts comes from an exact comparison with "USA".
    AdviceRecord lower = usa;
    lower.manoeuvre.country = L"usa";
    AdviceStore store;
    store.Append(markup);
    store.Append(usa);
    store.Append(lower);
    AdviceListImpl list(store, phrases, 8, false);
    // The list holds the phrase snapshot itself.
    phrases.reset();

    std::shared_ptr<IAdvice> advice = CurrentOf(list);
    // The display text loses the square brackets, dollar sign, parentheses and hash marks but
    // keeps their contents. The @ stays.
    EXPECT_EQ(std::wstring(advice->GetDisplayText()), L"Turn left A7 B105 @home");
    // The spoken text keeps the markup of the words and rewrites just the road numbers: (A7)
    // shrinks to its digit, and #B105# becomes a bracketed letter followed by the filled pattern.
    EXPECT_EQ(std::wstring(advice->GetSpokenText()), L"[Turn] $left 7  [B][1] o [5] @home");
    ASSERT_TRUE(list.Next());
    // For "USA" the number between the hash marks is left out completely, and the blanks around it
    // remain.
    EXPECT_EQ(std::wstring(CurrentOf(list)->GetSpokenText()), L"  exit");
    ASSERT_TRUE(list.Next());
    // In lower case the country gets the general treatment. The map has no pattern for a single
    // digit, so 5 is kept as it is behind the bracketed letter.
    EXPECT_EQ(std::wstring(CurrentOf(list)->GetSpokenText()), L" [M]5 exit");

    AdviceListImpl voice(StoreOf({L"#A1# links", L"Ziel."}), nullptr, 0, true);
    // With the last constructor argument true, the road number stays plain and the text is closed
    // with " ."; the next record already ends in a full stop and gets no second one.
    EXPECT_EQ(std::wstring(CurrentOf(voice)->GetSpokenText()), L" A1 links .");
    ASSERT_TRUE(voice.Next());
    EXPECT_EQ(std::wstring(CurrentOf(voice)->GetSpokenText()), L"Ziel.");
}

TEST(AdviceListTest, CloneWalksOnItsOwn) {
    AdviceListImpl list(StoreOf({L"a", L"b", L"c"}), nullptr, 0, false);
    std::shared_ptr<IAdviceList> clone;
    // The clone starts at the record its source stands on. Running it to its end must not move the
    // source, which is still on "a" and can step to "b" afterwards.
    list.Clone(clone);
    ASSERT_TRUE(clone);
    EXPECT_TRUE(clone->IsValid());
    EXPECT_TRUE(clone->Next());
    EXPECT_TRUE(clone->Next());
    EXPECT_FALSE(clone->Next());
    EXPECT_TRUE(list.IsValid());
    EXPECT_EQ(std::wstring(CurrentOf(list)->GetDisplayText()), L"a");
    EXPECT_TRUE(list.Next());
    EXPECT_EQ(std::wstring(CurrentOf(list)->GetDisplayText()), L"b");

    // A clone of a list at its end keeps the end.
    std::shared_ptr<IAdviceList> ended;
    clone->Clone(ended);
    ASSERT_TRUE(ended);
    EXPECT_FALSE(ended->IsValid());
    // The clone of an ended list also takes over the last record fetched, so Current still
    // delivers "c" although IsValid is false.
    EXPECT_EQ(std::wstring(CurrentOf(*ended)->GetDisplayText()), L"c");
}

TEST(AdviceListTest, AdvicesAreSnapshots) {
    const testsupport::RouteFixture route = testsupport::RouteFixture::OfLinks({4, 5});
    AdviceRecord r = Keyed(L"Turn");
    AdviceManoeuvre& m = r.manoeuvre;
    m.fromStreet = L"From";
    m.toStreet = L"To A1";
    m.legDistance = 120;
    // Leg time and time to go are floats in the record but whole numbers in the advice. The
    // fraction is cut off, not rounded: 12.9 gives 12 and 301.5 gives 301.
    m.legTime = 12.9f;
    m.manoeuvreCode = 2;
    m.distanceToGo = 3000;
    m.timeToGo = 301.5f;
    m.position = GeoPoint{8.5f, 47.25f};
    m.streetName = L"Street";
    m.intersectionName = L"Corner";
    // Item 1 of the links 4 and 5 is link 5, which the advice's cursor must still show.
    m.cursor = route.Iterator(1);
    m.fraction = -5;
    m.linkedNext = 1;
    // Zero differs from the default of 1, so reading 0 back proves that the value was carried
    // over.
    m.rightHandTraffic = 0;
    Pictogram drawing;
    drawing.kind = 4;
    m.pictograms.push_back(std::make_shared<const Pictogram>(drawing));
    m.laneInfo.fromElement = 4;
    m.laneInfo.lanes.push_back({0, 1});
    m.laneDistance = 80;
    m.laneTime = 7;
    auto sign = std::make_shared<SignpostBlock>();
    sign->id = 33;
    m.signpost = sign;
    m.toStreetName = L"To";
    m.toRoadNumber = L"A1";

    JunctionViewRecord shown;
    shown.activeElement = 5;
    shown.environment = 4;
    // The junction view does not travel in the record's own fields but sits in a holder shared by
    // the whole process. It has to be written before the advices are made, because they take their
    // copy at that moment.
    JunctionViewHolder::Process().Write(shown);
    AdviceStore store;
    store.Append(r);
    AdviceListImpl list(store, nullptr, 0, false);
    const std::shared_ptr<IAdvice> a = CurrentOf(list);
    // A second call at the same position makes a new object, not another reference to the first.
    const std::shared_ptr<IAdvice> b = CurrentOf(list);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.get(), b.get());

    JunctionViewRecord later;
    later.activeElement = 9;
    // Overwriting the holder after both advices exist shows that they kept their copies: element 5
    // must still be read below, not 9.
    JunctionViewHolder::Process().Write(later);
    for (const std::shared_ptr<IAdvice>& advice : {a, b}) {
        EXPECT_EQ(std::wstring(advice->GetFromStreet()), L"From");
        EXPECT_EQ(std::wstring(advice->GetToStreet()), L"To A1");
        EXPECT_EQ(advice->GetLegDistance(), 120);
        EXPECT_EQ(advice->GetLegTime(), 12u);
        EXPECT_EQ(advice->GetManoeuvreCode(), 2);
        EXPECT_EQ(advice->GetDistanceToGo(), 3000);
        EXPECT_EQ(advice->GetTimeToGo(), 301u);
        EXPECT_EQ(std::wstring(advice->GetDisplayText()), L"Turn");
        GeoPoint at;
        // The position is delivered twice, as the return value and through the argument, and both
        // ways are compared.
        EXPECT_EQ(advice->GetPosition(at), (GeoPoint{8.5f, 47.25f}));
        EXPECT_EQ(at, (GeoPoint{8.5f, 47.25f}));
        EXPECT_EQ(std::wstring(advice->GetStreetName()), L"Street");
        EXPECT_EQ(std::wstring(advice->GetIntersectionName()), L"Corner");
        RouteIteratorPtr cursor;
        advice->GetCursor(cursor);
        ASSERT_TRUE(cursor);
        EXPECT_EQ(cursor->Current()->linkId, 5);
        EXPECT_EQ(advice->GetFraction(), -5);
        EXPECT_EQ(advice->IsLinkedNext(), 1);
        EXPECT_EQ(advice->IsRightHandTraffic(), 0);
        ASSERT_EQ(advice->GetPictograms()->size(), 1u);
        EXPECT_EQ((*advice->GetPictograms())[0]->kind, 4);
        EXPECT_EQ(advice->GetLaneInfo()->fromElement, 4);
        EXPECT_EQ(advice->GetLaneDistance(), 80);
        EXPECT_EQ(advice->GetLaneTime(), 7);
        EXPECT_EQ(advice->GetSignpost()->id, 33);
        EXPECT_EQ(advice->GetJunctionView()->activeElement, 5);
        EXPECT_EQ(advice->GetJunctionView()->environment, 4);
        EXPECT_EQ(std::wstring(advice->GetToStreetName()), L"To");
        EXPECT_EQ(std::wstring(advice->GetToRoadNumber()), L"A1");
    }
    // The holder outlives this test, so it is put back to an empty record for whatever runs later
    // in the same process.
    JunctionViewHolder::Process().Write(JunctionViewRecord());
}

}  // namespace
