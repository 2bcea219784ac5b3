/*
 * Queues the commands that follow a tapped search result and checks what becomes of selection,
 * target, route plan and boxes. The commit command looks up the result by the manager's selected
 * id, selects it and sets the id back to 0. For crossings and house numbers it goes on to searches
 * from the global SelectionSearchHooks, whose result count decides whether the first result is
 * taken, a list is opened or a message is shown. The fixture fills the hooks with recorders, so
 * the log in asked shows which searches were made and in what order.
 */
#include "app/formatters/input/CCommitSearchSelectionCmd.h"
#include "app/formatters/input/CInsertTargetIntoRouteCmd.h"
#include "app/formatters/input/SearchSelectionCommands.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/formatters/input/ResultKinds.h"
#include "app/formatters/input/SelectionSearchHooks.h"
#include "app/formatters/search/SearchListFormatters.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "engine/routing/targets/ITarget.h"
#include "tests/app/formatters/input/InputTestKit.h"
#include "tests/app/shell/controller/FakeTargets.h"

namespace {

using namespace input_kind;

// A list formatter that only says which one it is.
class NamedFormatter final : public CFormatter {
public:
    explicit NamedFormatter(std::string name) : name(std::move(name)) {}
    bool GetData(FormatterRecord&) override { return false; }
    std::string name;
};

// A null pointer or a formatter of another class gives "?", so a wrong formatter fails a
// comparison instead of crashing the test.
std::string FormatterName(CFormatter* formatter) {
    const auto* named = dynamic_cast<NamedFormatter*>(formatter);
    return named != nullptr ? named->name : "?";
}

class SelectionCommandTest : public inputtest::InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        // The hooks are global and taken by reference, so the assignments below take effect at
        // once for commands that run later.
        SelectionSearchHooks& hooks = SearchSelectionHooks();
        hooks.streetListFormatter = [] { return new NamedFormatter("streets"); };
        hooks.placeEntryListFormatter = [] { return new NamedFormatter("entries"); };
        hooks.choiceListCommit = [this](const GeoResultPtr& previous) {
            // Keeps the selection from before the tap, which the commit command passes on to the
            // callback of a choice list.
            commitPrevious.push_back(previous);
            return probe.Make("ChoiceCommit");
        };
        hooks.streetSearch = [this](const std::wstring& text, uint32_t pageSize) {
            asked.push_back("street " + Narrow(text) + " " + std::to_string(pageSize));
            return Search(streets);
        };
        hooks.citySearch = [this](const std::wstring& text, uint32_t pageSize) {
            asked.push_back("city " + Narrow(text) + " " + std::to_string(pageSize));
            return Search(places);
        };
        // This hook and the two below answer with the same entries but log different words, so
        // only the log tells which of them was used.
        hooks.houseNumberChoice = [this] {
            asked.push_back("entries");
            return Search(entries);
        };
        hooks.houseNumberPlaceChoice = [this] {
            asked.push_back("place entries");
            return Search(entries);
        };
        hooks.crossingPlaceChoice = [this](const std::wstring& name) {
            asked.push_back("crossings " + Narrow(name));
            return Search(entries);
        };
    }
    // A count of -1 stands for a search that could not be prepared. The first result matters when
    // the count is 1; tests with other counts may leave it null.
    struct Answer {
        int32_t count = 0;
        GeoResultPtr first;
    };
    SelectionSearch Search(const Answer& answer) {
        SelectionSearch search;
        search.request = SearchRequestPtr(new inputtest::TypedRequest(1, answer.count));
        // Count and result are captured by value, so a search already handed out keeps its answer
        // when the test changes the fields afterwards.
        search.countResults = [count = answer.count] { return count; };
        search.firstResult = [first = answer.first] { return first; };
        return search;
    }
    static std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }
    // Commits the result as if it had been tapped in a list.
    void Commit(const GeoResultPtr& result) {
        // The command finds the result by its id, so it must be registered and the id set before
        // the command runs.
        manager->SetSelectedResultId(Register(result));
        Queue(new CCommitSearchSelectionCmd());
        Pump();
    }
    // Inside a place the chain has a city above the street. Otherwise Springfield stands on the
    // street level and there is no city, so the commit has to search for the place first.
    static GeoResultPtr Crossing(bool inPlace, int32_t unique = 0) {
        GeoResultPtr crossing = inPlace ? searchtest::Chain({{kCountry, L"USA"},
                                                             {kCity, L"Springfield"},
                                                             {kStreet, L"Elm"},
                                                             {kCrossing, L"Main St"}})
                                        : searchtest::Chain({{kCountry, L"USA"}, {kStreet, L"Springfield"},
                                                             {kCrossing, L"Main St"}});
        crossing->GetAttributes()->SetInt(ResultAttributes::kCrossingKnown, unique);
        return crossing;
    }

    Answer streets, places, entries;
    std::vector<std::string> asked;
    std::vector<GeoResultPtr> commitPrevious;
};

TEST_F(SelectionCommandTest, InsertingTakesThePositionAroundTheCurrentTarget) {
    const std::shared_ptr<inputtest::RecordingPlan> plan = UsePlan();
    plan->currentIndex = 1;
    Queue(new CInsertTargetIntoRouteCmd(-2));
    Pump();
    EXPECT_TRUE(plan->positions.empty());  // no last target yet
    // Setting the last target must not reach the map by itself; the two counts are compared to
    // show this, and the later count starts from there.
    const size_t mapCalls = app.core->calls.size();
    ASSERT_TRUE(controller->SetLastTarget(MakeFakeTarget(L"T:9=Main Street")));
    const size_t before = app.core->calls.size();
    EXPECT_EQ(before, mapCalls);
    for (const int32_t position : {-2, -3, -1, 4}) {
        Queue(new CInsertTargetIntoRouteCmd(position));
        Pump();
    }
    // With the current index 1, -2 inserts behind it at 2 and -3 at its own place 1. The values -1
    // and 4 are passed on unchanged.
    EXPECT_EQ(plan->positions, (std::vector<int>{2, 1, -1, 4}));
    // Counts only the calls made after the target was set: one per insertion, four in all.
    EXPECT_EQ(std::count(app.core->calls.begin() + static_cast<long>(before), app.core->calls.end(), "SetMapRoutePlan"),
              4);
}

TEST_F(SelectionCommandTest, WithoutALastTargetTheMapIsNotTold) {
    const std::shared_ptr<inputtest::RecordingPlan> plan = UsePlan();
    const size_t before = app.core->calls.size();
    // Position -1 needs no current index, so the lack of a last target is the only reason why
    // nothing is inserted.
    Queue(new CInsertTargetIntoRouteCmd(-1));
    Pump();
    EXPECT_TRUE(plan->positions.empty());
    EXPECT_EQ(app.core->calls.size(), before);
}

TEST_F(SelectionCommandTest, TheSearchModeChoosesTheTargetListAndTheControllersFlag) {
    const struct {
        int32_t mode;
        int32_t kind;
        int32_t flag;
    } cases[] = {{0, 0, 1}, {1, 1, 0}, {2, 7, 5}, {-1, 7, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        manager->SetTargetListKind(7);
        controller->SetSearchMode(5);
        Queue(new CSelectSearchModeCmd(c.mode));
        Pump();
        EXPECT_EQ(manager->GetTargetListKind(), c.kind);
        EXPECT_EQ(controller->GetSearchMode(), c.flag);
    }
}

TEST_F(SelectionCommandTest, TheSelectedResultBecomesTheTarget) {
    Queue(new CSetSelectedResultIdCmd(42));
    // The target comes from the selected result and not from the id: 42 is set, but nothing is
    // selected, so no target is made.
    Queue(new CUseSelectedResultAsTargetCmd());
    Pump();
    EXPECT_EQ(manager->GetSelectedResultId(), 42);
    ITargetPtr last;
    // The call may succeed with a null target, so both the return value and the pointer are
    // tested.
    EXPECT_FALSE(controller->GetLastTarget(last) && last);  // nothing selected: nothing changes
    const GeoResultPtr street = searchtest::Chain({{kCountry, L"Germany"}, {kStreet, L"Main Street"}});
    Select(street);
    Queue(new CUseSelectedResultAsTargetCmd());
    Pump();
    ASSERT_TRUE(controller->GetLastTarget(last));
    // The target carries the very result object that was selected.
    EXPECT_EQ(last->GetSearchResult(false).Get(), street.Get());
}

TEST_F(SelectionCommandTest, ACountryAlwaysAndAStateOnlyOnAStateMapBecomeTheContext) {
    const GeoResultPtr state = searchtest::Chain({{kCountry, L"Germany"}, {kFederalState, L"Bavaria"}});
    // The round without states has to come first: the second one sets the context, which would
    // then still be there and hide the difference.
    for (const bool federal : {false, true}) {
        SCOPED_TRACE(federal);
        SetFederalStates(federal);
        Commit(state);
        GeoResultPtr context;
        EXPECT_EQ(controller->GetCountryFederalState(context), federal);
        EXPECT_EQ(Selected().Get(), state.Get());
        EXPECT_EQ(manager->GetSelectedResultId(), 0);
    }
    // A country on its own replaces the state that the last round left as context.
    Commit(searchtest::Chain({{kCountry, L"Austria"}}));
    GeoResultPtr context;
    ASSERT_TRUE(controller->GetCountryFederalState(context));
    EXPECT_EQ(context->Name(), L"Austria");
}

TEST_F(SelectionCommandTest, ACrossingInAPlaceResolvesByItsStreets) {
    const GeoResultPtr previous = searchtest::Chain({{kCountry, L"USA"}});
    Select(previous);
    const GeoResultPtr only = searchtest::Chain({{kCountry, L"USA"}, {kStreet, L"Only"}});
    // A single hit is taken without asking: it replaces the crossing as the selection and no list
    // opens.
    streets = {1, only};
    Commit(Crossing(true));
    EXPECT_EQ(asked, std::vector<std::string>{"street Main St 0"});
    EXPECT_EQ(Selected().Get(), only.Get());
    EXPECT_TRUE(lists.empty());

    // With two hits the user has to choose. The crossing stays selected meanwhile, and the earlier
    // selection goes to the list's callback.
    streets = {2, only};
    const GeoResultPtr crossing = Crossing(true);
    Commit(crossing);
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].titleTextId, 29);
    EXPECT_EQ(lists[0].text, L"Which street?");
    EXPECT_EQ(FormatterName(lists[0].formatter), "streets");
    EXPECT_TRUE(lists[0].request);
    EXPECT_NE(lists[0].callback, nullptr);
    ASSERT_EQ(commitPrevious.size(), 1u);
    EXPECT_EQ(commitPrevious[0].Get(), only.Get());  // what was selected before the tap
    EXPECT_EQ(Selected().Get(), crossing.Get());
    EXPECT_EQ(manager->GetSelectedResultId(), 0);

    // A crossing already known needs nothing more.
    asked.clear();
    Commit(Crossing(true, 1));
    EXPECT_TRUE(asked.empty());
}

TEST_F(SelectionCommandTest, AHouseNumberListsItsEntries) {
    const GeoResultPtr number = searchtest::Chain({{kCountry, L"USA"}, {kCity, L"Springfield"}, {kHouseNumber, L"12"}});
    // With three entries a list is opened and no first result is taken, so null is enough here.
    entries = {3, nullptr};
    Commit(number);
    EXPECT_EQ(asked, std::vector<std::string>{"entries"});
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].text, L"Which entry?");
    EXPECT_EQ(FormatterName(lists[0].formatter), "entries");
    EXPECT_TRUE(lists[0].flag);
}

TEST_F(SelectionCommandTest, APlaceSearchListsUpToSixPlacesAndOtherwiseSaysNothingWasFound) {
    services.dialogState = 12;
    // One to six places can be handled, more are treated like none: 0 and 7 both give the message,
    // 2 and 6 a list. A count of -1 gives neither, since the search was never made.
    const struct {
        int32_t count;
        size_t lists;
        size_t boxes;
    } cases[] = {{0, 0, 1}, {7, 0, 1}, {-1, 0, 0}, {2, 1, 0}, {6, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        // The requests point to the formatters that listFormatters owns, so they are dropped
        // before their formatters are destroyed.
        lists.clear();
        listFormatters.clear();
        boxes.clear();
        refreshRoots.clear();
        asked.clear();
        places = {c.count, nullptr};
        Commit(Crossing(false));
        EXPECT_EQ(lists.size(), c.lists);
        ASSERT_EQ(boxes.size(), c.boxes);
        if (c.boxes == 1) {
            // The message names the crossing first and then the street level, which holds the
            // place name in this chain.
            EXPECT_EQ(boxes[0].text, L"No Main St Springfield found");
            EXPECT_EQ(boxes[0].button, L"OK");
            // State 12 leads to the root object 1012, which is refreshed once the box has been
            // dealt with.
            EXPECT_EQ(refreshRoots, std::vector<int32_t>{kRootBase + 12});
            EXPECT_NE(boxes[0].followUp, nullptr);
        }
        if (c.lists == 1) {
            // The two spaces in the log enclose the empty search text, and 30 is the page size.
            // The list itself is filled by a second search, for the crossing's name.
            EXPECT_EQ(asked, (std::vector<std::string>{"city  30", "crossings Main St"}));
            EXPECT_EQ(FormatterName(lists[0].formatter), "streets");
        }
        EXPECT_EQ(manager->GetSelectedResultId(), 0);
    }
}

TEST_F(SelectionCommandTest, ADialogStateWithoutDialogLeavesTheBoxWithoutRefresh) {
    services.dialogState = 999;
    places = {0, nullptr};
    Commit(Crossing(false));
    // The message is still shown when the state has no dialog; only the refresh that would follow
    // it is left out.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].followUp, nullptr);
    EXPECT_TRUE(refreshRoots.empty());
}

TEST_F(SelectionCommandTest, AFoundPlaceGoesOnToTheEntries) {
    const GeoResultPtr town = searchtest::Chain({{kCountry, L"USA"}, {kCity, L"Shelbyville"}});
    places = {1, town};
    // Both searches answer with the same town, so the final selection cannot tell them apart. The
    // log shows that the street search ran after the place was found.
    streets = {1, town};
    Commit(Crossing(false));
    EXPECT_EQ(asked, (std::vector<std::string>{"city  30", "street Main St 0"}));
    EXPECT_EQ(Selected().Get(), town.Get());
}

TEST_F(SelectionCommandTest, UnknownIdsAndMissingHooksChangeNothing) {
    Select(nullptr);
    // No result is registered under this id, so the commit stops early: the selection stays empty
    // and, unlike after a real commit, the id is not set back to 0.
    manager->SetSelectedResultId(12345);
    Queue(new CCommitSearchSelectionCmd());
    Pump();
    EXPECT_FALSE(Selected());
    EXPECT_EQ(manager->GetSelectedResultId(), 12345);
    // Clears all hooks. A commit must cope with empty functions: it still selects the result and
    // resets the id, but opens neither list nor box.
    SearchSelectionHooks() = SelectionSearchHooks();
    Commit(Crossing(false));
    Commit(Crossing(true));
    EXPECT_TRUE(lists.empty());
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(manager->GetSelectedResultId(), 0);
}

TEST_F(SelectionCommandTest, TheStandingHooksMakeTheDestinationRequests) {
    // A copy of the standing hooks is called directly here; it is put in place for the commands
    // only at the end of the test.
    const SelectionSearchHooks standing = StandingSelectionSearchHooks();
    const SelectionSearch city = standing.citySearch(L"", CCommitSearchSelectionCmd::kPlacePageSize);
    ASSERT_TRUE(city);
    EXPECT_EQ(city.request->GetRequestKind(), 1);
    // Without a selection and a city search to make, nothing can be prepared.
    EXPECT_EQ(city.countResults(), -1);
    EXPECT_FALSE(city.firstResult());
    const SelectionSearch street = standing.streetSearch(L"Main St", 0);
    ASSERT_TRUE(street);
    EXPECT_EQ(street.request->GetRequestKind(), 7);
    EXPECT_EQ(standing.poiByNameSearch(L"", 2, 100)->GetRequestKind(), 9);
    // The hooks return a new object by raw pointer and the caller owns it, hence the unique_ptr.
    const std::unique_ptr<CFormatter> streets(standing.streetListFormatter());
    const std::unique_ptr<CFormatter> entries(standing.placeEntryListFormatter());
    EXPECT_NE(dynamic_cast<CStreetListFormatter*>(streets.get()), nullptr);
    EXPECT_NE(dynamic_cast<CPlaceEntryListFormatter*>(entries.get()), nullptr);
    // These two hooks are empty even in the standing set, so code that uses them has to test them
    // before calling.
    EXPECT_FALSE(standing.houseNumberChoice);
    EXPECT_FALSE(standing.choiceListCommit);

    // A place search that cannot be prepared shows nothing.
    SearchSelectionHooks() = standing;
    // The place search can be made but its count is -1, which is not the same as 0: the user is
    // not told that nothing was found.
    Commit(Crossing(false));
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(lists.empty());
}

}  // namespace
