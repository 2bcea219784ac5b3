/*
 * Small fixture routes with signposts on their elements are fed to a SignpostCollector in two
 * stages: insertion joins the texts for each pair of element and target, and a backward search
 * from a junction merges them into one block. State carries over between the calls: SiMap holds
 * the joined entries, ToIdMap the targets of an element, UsedMap the consumed ones, and the last
 * found destination is remembered. Signposts must therefore be in the map before the insertion
 * pass, and the pass must be over before a search. The last tests reach the same collector through
 * a ManoeuvreAnalyser that is bound to a route.
 */
#include "engine/guidance/analyser/SignpostCollector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/guidance/analyser/ManoeuvreAnalyser.h"
#include "tests/engine/guidance/AnalyserFixture.h"
#include "tests/support/MapFixture.h"
#include "tests/support/RouteFixture.h"

namespace {

using testsupport::RouteFixture;

// The destination text goes last here, after the short and extra texts. It holds a code, a
// separator and a name with four more characters that are dropped later: "1;Mannheim1234" yields
// code 1 and "Mannheim".
SignpostEntry Sign(int32_t toId, std::wstring shortText, std::wstring extraText, std::wstring text) {
    SignpostEntry s;
    s.toId = toId;
    s.shortText = std::move(shortText);
    s.extraText = std::move(extraText);
    s.text = std::move(text);
    return s;
}

class SignpostCollectorTest : public ::testing::Test {
protected:
    // Every item of the route handed to the collector, as the analyser's pass does.
    void InsertAll(const RouteFixture& route) {
        // Signposts are read from the map during this walk, so one attached to an element
        // afterwards is not collected.
        for (RouteIteratorPtr it = route.Iterator(); it->IsValid(); it->Next()) {
            collector_.InsertSignposts(map_.Map(), it, owner_);
        }
    }
    // Elements 10 to 14 of 100 m on a route in that order.
    RouteFixture Straight() {
        // On this route an item's index is its id minus 10: index 2 is element 12, and the element
        // directly behind it is 11.
        for (int32_t id = 10; id <= 14; ++id) map_.Add(id, 1040).length = 100.0;
        return RouteFixture::OfLinks({10, 11, 12, 13, 14});
    }
    // A new iterator is made for each search, so one search does not move the start of the next.
    // The language is in and out: it keeps the caller's value when no destination is found, which
    // is why callers preset -1.
    SignpostBlock Find(const RouteFixture& route, int index, int32_t backward, int32_t& language) {
        return collector_.FindSignpost(map_.Map(), route.Iterator(index), 5, backward, language);
    }

    MapFixture map_;
    // Never bound to a route, so whether a target lies ahead is answered by walking the items.
    ManoeuvreAnalyser owner_;
    SignpostCollector collector_;
};

using Key = SignpostCollector::SignpostKey;

TEST_F(SignpostCollectorTest, SignpostsOfOneTargetAreJoinedAndTheTargetKeptTwice) {
    map_.Add(1, 1040).signposts = {Sign(3, L"A5", L"Nord", L"1;Mannheim1234"),
                                   Sign(9, L"X", L"", L"1;Nowhere1234"),  // not on the route ahead
                                   Sign(3, L"B3", L"Sued", L"1;Heidelberg1234")};
    InsertAll(RouteFixture::OfLinks({1, 2, 3}));
    ASSERT_EQ(collector_.SiMap().size(), 1u);
    const SignpostEntry& joined = collector_.SiMap().at(Key{1, 3});
    // Each field has its own separator: ";" joins texts and short texts, "/" joins extra texts.
    EXPECT_EQ(joined.text, L"1;Mannheim1234;1;Heidelberg1234");
    EXPECT_EQ(joined.shortText, L"A5;B3");
    EXPECT_EQ(joined.extraText, L"Nord/Sued");
    // The target list grows with each accepted signpost, not with each distinct target. Two
    // signposts to 3 give {3, 3} here but a single entry in SiMap.
    EXPECT_EQ(collector_.ToIdMap().at(1), (std::vector<uint32_t>{3, 3}));
}

TEST_F(SignpostCollectorTest, AnEmptyDestinationLeavesOneSeparatorForTheWholeCall) {
    // The order matters. The empty text comes second and adds a ";" to the entry of target 3. That
    // is the only separator of the call, so the two texts for target 4, merged afterwards, run
    // together as "1;B12341;C1234".
    map_.Add(1, 1040).signposts = {Sign(3, L"", L"", L"1;A1234"), Sign(3, L"", L"", L""),
                                   Sign(4, L"", L"", L"1;B1234"), Sign(4, L"", L"", L"1;C1234")};
    InsertAll(RouteFixture::OfLinks({1, 2, 3, 4}));
    EXPECT_EQ(collector_.SiMap().at(Key{1, 3}).text, L"1;A1234;");
    // The merge into the other target's entry adds no separator of its own.
    EXPECT_EQ(collector_.SiMap().at(Key{1, 4}).text, L"1;B12341;C1234");
}

TEST_F(SignpostCollectorTest, AShortTextEqualToTheWholeStoredTextAddsNothing) {
    // The comparison is with the whole stored text, not with its items. After the first "A5" the
    // second equals it and is dropped; "B3" makes it "A5;B3"; the last "A5" differs from that and
    // is appended again. The extra text follows the same steps.
    map_.Add(1, 1040).signposts = {Sign(3, L"A5", L"N", L"1;A1234"), Sign(3, L"A5", L"N", L"1;A1234"),
                                   Sign(3, L"B3", L"S", L"1;A1234"), Sign(3, L"A5", L"N", L"1;A1234")};
    InsertAll(RouteFixture::OfLinks({1, 2, 3}));
    const SignpostEntry& joined = collector_.SiMap().at(Key{1, 3});
    EXPECT_EQ(joined.shortText, L"A5;B3;A5");
    EXPECT_EQ(joined.extraText, L"N/S/N");
}

TEST_F(SignpostCollectorTest, ASecondPassOverAnElementKeepsItsFirstTargets) {
    map_.Add(1, 1040).signposts = {Sign(2, L"", L"", L"1;Two1234"), Sign(3, L"", L"", L"1;Three1234")};
    // Element 1 is visited twice. At index 0 both 2 and 3 lie ahead, so both are stored; at index
    // 2 only 3 is left, which would give {3} if the list were replaced.
    InsertAll(RouteFixture::OfLinks({1, 2, 1, 3}));
    EXPECT_EQ(collector_.ToIdMap().at(1), (std::vector<uint32_t>{2, 3}));
    // Merged again all the same.
    EXPECT_EQ(collector_.SiMap().at(Key{1, 3}).text, L"1;Three1234;1;Three1234");
    // Target 2 is not ahead on the second visit, so its text is merged once only.
    EXPECT_EQ(collector_.SiMap().at(Key{1, 2}).text, L"1;Two1234");
}

TEST_F(SignpostCollectorTest, ElementIdsThatNameNoElementNeverReachTheMap) {
    map_.Add(1, 1040).signposts = {Sign(3, L"", L"", L"1;A1234")};
    // Ids 0 and -1 are real route items here, placed so that the searches below start on them and
    // the search from index 1 also has one behind it.
    const RouteFixture route = RouteFixture::OfLinks({0, -1, 1, 3});
    InsertAll(route);
    int32_t language = -1;
    (void)Find(route, 1, 300, language);
    (void)Find(route, 0, 300, language);
    // Requests holds the ids the map was asked for, so a lookup shows up even if its result was
    // ignored.
    for (int32_t id : map_.Requests()) {
        EXPECT_NE(id, 0);
        EXPECT_NE(id, -1);
    }
    EXPECT_EQ(collector_.ToIdMap().size(), 1u);
}

TEST_F(SignpostCollectorTest, TheBackwardLimitCountsOnlyTheElementsBetween) {
    struct Case {
        const char* what;
        int junction;
        double between;  // length of element 12
        bool found;
    };
    // The signpost goes from element 11 to 13. From junction 2 nothing lies between, so its 100 m
    // do not count. From junction 3 element 12 lies between: with a limit of 0, half a metre still
    // passes and a full metre does not.
    const Case cases[] = {
        {"directly behind", 2, 100.0, true},
        {"one behind, short element between", 3, 0.5, true},
        {"one behind, element of 1 m between", 3, 1.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A successful search consumes its signpost and remembers the destination, so map and
        // collector both start afresh for each row.
        map_ = MapFixture();
        collector_.Reset();
        const RouteFixture route = Straight();
        map_.Add(12, 1040).length = c.between;
        map_.Add(11, 1040).signposts = {Sign(13, L"A5", L"", L"1;Mannheim1234")};
        InsertAll(route);
        int32_t language = -1;
        const SignpostBlock block = Find(route, c.junction, 0, language);
        EXPECT_EQ(block.found, c.found);
        // Two truth values are compared: the text must be "Mannheim" when the block is found and
        // must differ when it is not.
        EXPECT_EQ(block.text.str() == L"Mannheim", c.found);
        EXPECT_EQ(language, c.found ? 1 : -1);
    }
}

TEST_F(SignpostCollectorTest, AFoundDestinationIsAnnouncedOnceAndRemembered) {
    const RouteFixture route = Straight();
    map_.Add(11, 1040).signposts = {Sign(13, L"A5", L"Nord", L"7;Mannheim1234")};
    // Merging this one narrows the result of element 11. "Mannheim" occurs in "Mannheim Nord" and
    // stays under its first name, while "Speyer" has no partner and is dropped.
    map_.Add(12, 1040).signposts = {Sign(14, L"A5", L"Ost", L"7;Mannheim Nord1234;2;Speyer1234")};
    InsertAll(route);
    int32_t language = -1;
    const SignpostBlock block = Find(route, 2, 300, language);
    EXPECT_TRUE(block.found);
    EXPECT_EQ(block.id, 13);
    EXPECT_EQ(block.text.str(), L"Mannheim");
    EXPECT_EQ(block.shortText.str(), L"A5");
    EXPECT_EQ(block.extraText.str(), L"Nord");  // nothing shared with "Ost": the first stays
    // The language is the code in front of the destination that was kept.
    EXPECT_EQ(language, 7);
    EXPECT_EQ(collector_.LastDestination(), L"Mannheim");
    // The signpost started from is consumed.
    EXPECT_EQ(collector_.ToIdMap().count(11), 0u);
    // Consuming means leaving both maps and being noted in UsedMap, as element 11 with target 13.
    EXPECT_EQ(collector_.SiMap().count(Key{11, 13}), 0u);
    EXPECT_EQ(collector_.UsedMap().at(11), 13u);

    language = -1;
    // With the entry of element 11 gone, the same junction yields a default block and leaves the
    // language alone.
    const SignpostBlock again = Find(route, 2, 300, language);
    EXPECT_EQ(again, SignpostBlock{});
    EXPECT_EQ(language, -1);
}

TEST_F(SignpostCollectorTest, MergedSignpostsWithoutDestinationConsumeNothing) {
    const RouteFixture route = Straight();
    // Without a ";" the text parses to no destination at all, yet the merge counts as a success,
    // so id and short text are still filled in.
    map_.Add(11, 1040).signposts = {Sign(13, L"A5", L"", L"no destination")};
    InsertAll(route);
    int32_t language = -1;
    const SignpostBlock block = Find(route, 2, 300, language);
    EXPECT_TRUE(block.found);
    EXPECT_EQ(block.id, 13);
    EXPECT_TRUE(block.text.empty());
    EXPECT_EQ(block.shortText.str(), L"A5");
    EXPECT_EQ(language, -1);
    // The signpost stays available to a later search, since only a found destination uses it up.
    EXPECT_EQ(collector_.ToIdMap().count(11), 1u);
    EXPECT_TRUE(collector_.UsedMap().empty());
}

TEST_F(SignpostCollectorTest, TextsAreCutOnlyIntoTheBlock) {
    const RouteFixture route = Straight();
    const std::wstring longName(100, L'M');
    const std::wstring longItem(30, L'X');
    map_.Add(11, 1040).signposts = {Sign(13, longItem, longItem, L"1;" + longName + L"1234"),
                                    Sign(13, L"B", L"C", L"")};
    InsertAll(route);
    // Stored entries keep their full length. The parser drops the last four characters of a name,
    // so a text cut at this stage would lose part of the name instead.
    const SignpostEntry& stored = collector_.SiMap().at(Key{11, 13});
    EXPECT_EQ(stored.shortText, longItem + L";B");
    EXPECT_EQ(stored.extraText, longItem + L"/C");
    // The second signpost has an empty text and adds only the ";", which yields no further
    // destination when parsed.
    EXPECT_EQ(stored.text, L"1;" + longName + L"1234;");
    int32_t language = -1;
    const SignpostBlock block = Find(route, 2, 300, language);
    // The block's buffers are fixed: 63 characters of the 100 in the name and 15 of the 30 in each
    // item survive.
    EXPECT_EQ(block.text.str(), longName.substr(0, 63));
    EXPECT_EQ(block.shortText.str(), longItem.substr(0, 15));
    EXPECT_EQ(block.extraText.str(), longItem.substr(0, 15));
}

class SignpostAnalyserTest : public analysertest::AnalyserTest {};

TEST_F(SignpostAnalyserTest, ANegativeBackwardLimitSearchesWithZero) {
    for (int32_t id = 10; id <= 14; ++id) map_.Add(id, 1040).length = 100.0;
    map_.Add(11, 1040).signposts = {Sign(13, L"A5", L"", L"1;Mannheim1234")};
    const RouteFixture route = RouteFixture::OfLinks({10, 11, 12, 13, 14});
    struct Case {
        const wchar_t* limit;
        int analysed;  // the cursor moves on to the item after it
        bool found;
    };
    // After one analysed item the cursor is on element 12, directly behind which is 11, so a limit
    // of zero is enough. After two it is on 13 with the 100 m of element 12 between: beyond zero,
    // but within 150.
    const Case cases[] = {{L"-1", 1, true}, {L"-1", 2, false}, {L"150", 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.analysed);
        // Binding again collects the signposts anew, so one consumed by an earlier row is back.
        Bind(route, {{L"MaxSignPostBackwardsSearchDistance", c.limit}});
        (void)Analyse(c.analysed);
        SignpostBlock block;
        int32_t language = -1;
        EXPECT_EQ(analyser_.FindSignpostsBehind(block, language), c.found);
        EXPECT_EQ(block.found, c.found);
    }
}

TEST_F(SignpostAnalyserTest, TheIndexedRouteTestAnswersAsTheWalk) {
    const RouteFixture route = RouteFixture::OfLinks({1, 2, 1, 3, 2, 4, 3});
    Bind(route);
    // The route has indexes 0 to 6, so -1 and 7 also compare the two answers for iterators outside
    // it. Elements 0 and 9 are not on the route at all.
    for (int index = -1; index <= 7; ++index) {
        for (int32_t element : {0, 1, 2, 3, 4, 9}) {
            SCOPED_TRACE(::testing::Message() << index << " " << element);
            const RouteIteratorPtr at = route.Iterator(index);
            bool passedStart = false;
            int32_t count = 0;
            EXPECT_EQ(analyser_.IsElementAhead(element, at),
                      ManoeuvreAnalyser::CountItemsToElement(element, at, passedStart, count));
        }
    }
    // The collection on the bound route equals one by walks.
    map_.Add(1, 1040).signposts = {Sign(1, L"a", L"", L"1;One1234"), Sign(2, L"b", L"", L"1;Two1234"),
                                   Sign(9, L"c", L"", L"1;Nine1234")};
    map_.Add(2, 1040).signposts = {Sign(1, L"d", L"", L"1;One1234"), Sign(4, L"e", L"", L"1;Four1234")};
    map_.Add(3, 1040).signposts = {Sign(1, L"f", L"", L"1;One1234"), Sign(3, L"g", L"", L"1;Three1234")};
    // The signposts were added after the first Bind, which had collected without them.
    Bind(route);
    SignpostCollector walked;
    const ManoeuvreAnalyser unbound;
    for (RouteIteratorPtr it = route.Iterator(); it->IsValid(); it->Next()) {
        walked.InsertSignposts(map_.Map(), it, unbound);
    }
    const SignpostCollector& indexed = analyser_.Signposts();
    EXPECT_EQ(indexed.ToIdMap(), walked.ToIdMap());
    // Equal sizes are required first: the loop goes over the walked entries only, so an extra
    // indexed entry would go unnoticed.
    ASSERT_EQ(indexed.SiMap().size(), walked.SiMap().size());
    for (const auto& [key, entry] : walked.SiMap()) {
        EXPECT_EQ(indexed.SiMap().at(key).text, entry.text);
        EXPECT_EQ(indexed.SiMap().at(key).shortText, entry.shortText);
    }
    // From element 3 at index 3 the route goes on with 2, 4, 3. Target 1 is no longer ahead, while
    // target 3 comes again at index 6.
    EXPECT_EQ(walked.ToIdMap().at(3), (std::vector<uint32_t>{3}));
}

}  // namespace
