/*
 * Drives the address search facade with scripted searches and compares the exact order of its
 * events. Most tests start synchronously, where StartSearch takes the first step on the calling
 * thread and each ContinueSearch takes one more, so no waiting is needed. Step and clone counters
 * in the script show whether the caller's own object was used. The remaining tests cover counting,
 * iterating, the database information, the category ids and the registered creator, using fake
 * links whose state is changed between calls.
 */
#include "search/facade/AddressSearch.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/render/mapcontrol/SearchResultIterator.h"
#include "engine/routing/nearby/SearchDatabaseInfo.h"
#include "navcore/core/CoreCreators.h"
#include "tests/search/FakeRecordLink.h"
#include "tests/search/facade/FacadeFakes.h"

namespace {

using facadetest::MakeSearch;
using facadetest::Recorder;
using facadetest::Script;
using Events = std::vector<std::string>;

// The recorder registers itself with the facade, so it is declared second: it is built after the
// facade and destroyed before it.
class AddressSearchTest : public ::testing::Test {
protected:
    AddressSearch facade;
    Recorder recorder{facade};
};

TEST_F(AddressSearchTest, NullOrUnstartableSearchIsRefusedWithoutEvents) {
    EXPECT_FALSE(facade.StartSearch(nullptr, true));
    EXPECT_FALSE(facade.StartSearch(MakeSearch(Script(3, 0, false)), true));
    EXPECT_FALSE(facade.StartSearch(MakeSearch(Script(3, 0, false)), false));
    EXPECT_EQ(recorder.Events(), Events{});
    // The refused search is not the current one: nothing to continue or cancel.
    EXPECT_FALSE(facade.ContinueSearch());
    EXPECT_FALSE(facade.CancelCurrentSearch(false));
}

TEST_F(AddressSearchTest, NothingStartedCannotBeContinuedOrCancelled) {
    EXPECT_FALSE(facade.ContinueSearch());
    EXPECT_FALSE(facade.CancelCurrentSearch(true));
    facade.CancelSearch(true);
    EXPECT_TRUE(facade.PauseSearch());
    EXPECT_EQ(recorder.Events(), Events{});
}

TEST_F(AddressSearchTest, SynchronousSearchGivesOneResultPerContinue) {
    auto none = Script(0);
    ASSERT_TRUE(facade.StartSearch(MakeSearch(none), true));
    EXPECT_EQ(recorder.Events(), (Events{"started", "finished"}));

    auto three = Script(3);
    ASSERT_TRUE(facade.StartSearch(MakeSearch(three), true));
    EXPECT_EQ(recorder.Count("result 0 @1"), 1);
    EXPECT_TRUE(facade.ContinueSearch());
    EXPECT_TRUE(facade.ContinueSearch());
    // This one event still belongs to the empty search above. Delivering the third result does not
    // finish the search; the next ContinueSearch finds nothing, returns false and sends the second
    // "finished".
    EXPECT_EQ(recorder.Count("finished"), 1);
    EXPECT_FALSE(facade.ContinueSearch());
    EXPECT_EQ(recorder.Events(), (Events{"started", "finished", "started", "result 0 @1", "result 1 @2",
                                         "result 2 @3", "finished"}));
    // Synchronous searches run on the caller's object.
    EXPECT_EQ(three->clones, 0);
    // Three steps with a result and a fourth that comes back empty.
    EXPECT_EQ(three->originalSteps, 4);
}

TEST_F(AddressSearchTest, CancelledSynchronousSearchIsReleased) {
    ASSERT_TRUE(facade.StartSearch(MakeSearch(Script(3)), true));
    EXPECT_TRUE(facade.CancelCurrentSearch(false));
    EXPECT_FALSE(facade.ContinueSearch());
    // The first cancel already let go of the search, so a second one has nothing to act on.
    EXPECT_FALSE(facade.CancelCurrentSearch(false));
}

TEST_F(AddressSearchTest, QueryStatusOfASynchronousSearchComesBeforeItsFirstResult) {
    SearchOptions options;
    options.reportQueryStatus = true;
    facade.SetSearchOptions(options);
    EXPECT_TRUE(facade.GetSearchOptions()->reportQueryStatus);
    auto script = Script(2);
    script->queryStatus[0] = 7;
    ASSERT_TRUE(facade.StartSearch(MakeSearch(script), true));
    EXPECT_TRUE(facade.ContinueSearch());
    // The script sets the status with both results, yet it is reported once. There is no
    // "finished", because no step has run past the second result.
    EXPECT_EQ(recorder.Events(), (Events{"started", "status 7", "result 0 @1", "result 1 @2"}));
    // Without a result there is no status, only the finished event.
    ASSERT_TRUE(facade.StartSearch(MakeSearch(Script(0)), true));
    EXPECT_EQ(recorder.Count("status 0"), 0);
    // Only the empty search finished; the earlier one was replaced after its second result and
    // sent no such event.
    EXPECT_EQ(recorder.Count("finished"), 1);
}

TEST_F(AddressSearchTest, CountResultsHonoursTheLimit) {
    struct Case {
        int results;
        unsigned limit;
        // Limit 0 means no limit, so 40 results count as 40. Otherwise the smaller number wins: 3
        // results give 2 under limit 2 and 3 under limit 5.
        int32_t expected;
    } const cases[] = {{3, 0, 3}, {3, 5, 3}, {3, 2, 2}, {40, 0, 40}, {0, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(facade.CountResults(MakeSearch(Script(c.results)), c.limit), c.expected)
            << c.results << " results, limit " << c.limit;
    }
    // -1 marks a search that could not be counted, as distinct from 0 for one without results.
    EXPECT_EQ(facade.CountResults(nullptr, 0), -1);
    EXPECT_EQ(facade.CountResults(MakeSearch(Script(3, 0, false)), 0), -1);
    EXPECT_EQ(recorder.Events(), Events{});
}

TEST_F(AddressSearchTest, ResultIteratorWalksThatSameSearch) {
    EXPECT_EQ(facade.CreateResultIterator(nullptr), nullptr);
    EXPECT_EQ(facade.CreateResultIterator(MakeSearch(Script(2, 0, false))), nullptr);

    auto script = Script(2);
    CountedPtr<SearchResultIterator> it = facade.CreateResultIterator(MakeSearch(script));
    ASSERT_NE(it, nullptr);
    EXPECT_EQ(it.UseCount(), 1);
    std::vector<std::wstring> names;
    for (; it->IsValid(); (void)it->Next()) names.emplace_back(it->Current()->GetName());
    EXPECT_EQ(names, (std::vector<std::wstring>{L"0", L"1"}));
    EXPECT_FALSE(it->Next());
    EXPECT_EQ(it->Current(), nullptr);
    EXPECT_EQ(script->clones, 0);
    // Two results and one empty step. The extra Next above, made after the end, returned false
    // without stepping the search again.
    EXPECT_EQ(script->originalSteps, 3);
    // The iterator is no search of the facade's.
    EXPECT_FALSE(facade.ContinueSearch());
    EXPECT_EQ(recorder.Events(), Events{});
}

TEST_F(AddressSearchTest, OptionsAndLinkReachTheNextSearchPrepared) {
    facadetest::DatabaseLinkHolder link;
    facade.SetCoreLink(link.Handle());
    SearchBasePtr before = MakeSearch(Script(1));
    ASSERT_TRUE(facade.StartSearch(before, true));
    EXPECT_FALSE(before->Options().reportQueryStatus);
    EXPECT_EQ(before->GetCoreLink().Get(), link.object.Get());
    EXPECT_FALSE(before->RunsOnWorker());

    SearchOptions options;
    options.reportQueryStatus = true;
    facade.SetSearchOptions(options);
    // Options are handed over when a search is started or counted, so a later change leaves the
    // earlier search as it was.
    EXPECT_FALSE(before->Options().reportQueryStatus);
    SearchBasePtr counted = MakeSearch(Script(1));
    (void)facade.CountResults(counted, 0);
    EXPECT_TRUE(counted->Options().reportQueryStatus);
}

TEST(AddressSearchDatabaseInfoTest, MadeOnceAndReadsTheFeatureBytes) {
    AddressSearch facade;
    EXPECT_FALSE(facade.GetDatabaseInfo());

    facadetest::DatabaseLinkHolder link;
    facade.SetCoreLink(link.Handle());
    // No address database: nothing is made, and a search gets no information.
    EXPECT_FALSE(facade.GetDatabaseInfo());
    SearchBasePtr search = MakeSearch(Script(1));
    ASSERT_TRUE(facade.StartSearch(search, true));
    EXPECT_FALSE(search->GetDatabaseInfo());

    AddressAvailability bytes;
    bytes.bytes = {1, 2, 0, 4, 5, 6};
    link->database = quor::RefCntPtr<IAddressDatabase>(new facadetest::FeatureDatabase(bytes));
    SearchDatabaseInfoPtr info = facade.GetDatabaseInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(facade.GetDatabaseInfo().Get(), info.Get());
    EXPECT_EQ(info->GetFeatureByte0(), 1);
    EXPECT_EQ(info->GetFeatureByte1(), 2);
    // The street lookup follows the street files.
    EXPECT_EQ(info->GetFeatureByte2(), 5);
    EXPECT_EQ(info->GetFeatureByte3(), 4);
    EXPECT_EQ(info->GetFeatureByte5(), 6);

    // The database gone: the same information answers 0 for every byte.
    link->database = nullptr;
    EXPECT_EQ(facade.GetDatabaseInfo().Get(), info.Get());
    const uint8_t all[] = {info->GetFeatureByte0(), info->GetFeatureByte1(), info->GetFeatureByte2(),
                           info->GetFeatureByte3(), info->GetFeatureByte5()};
    for (uint8_t b : all) EXPECT_EQ(b, 0);
}

TEST(AddressSearchCategoryIdsTest, FixedIdsAlwaysAndTheTablesTypesWithIt) {
    AddressSearch facade;
    std::set<int32_t> ids;
    EXPECT_FALSE(facade.CollectPoiCategoryIds(ids));

    searchtest::LinkHolder link;
    facade.SetCoreLink(link.Handle());
    ASSERT_TRUE(facade.CollectPoiCategoryIds(ids));
    // No table is attached to this link, so only the fixed ids 1001 to 1091 are collected.
    EXPECT_EQ(ids.size(), 91u);
    EXPECT_EQ(*ids.begin(), 1001);
    EXPECT_EQ(*ids.rbegin(), 1091);

    link->open = false;
    // A fresh set, so that its being empty shows the refused call added nothing.
    std::set<int32_t> closed;
    EXPECT_FALSE(facade.CollectPoiCategoryIds(closed));
    EXPECT_TRUE(closed.empty());
}

TEST(AddressSearchRegistrationTest, TheCoresCreatorMakesTheFacade) {
    // Registration changes creators that other code reads too, so a copy is kept and put back
    // before the made object is checked.
    const CoreCreators kept = GetCoreCreators();
    RegisterAddressSearch();
    ASSERT_TRUE(GetCoreCreators().addressSearch);
    quor::RefCntPtr<IAddressSearch> made = GetCoreCreators().addressSearch();
    SetCoreCreators(kept);
    ASSERT_TRUE(made);
    EXPECT_NE(dynamic_cast<AddressSearch*>(made.Get()), nullptr);
}

}  // namespace
