/*
 * Drives the states around route planning through real stack transitions and compares the commands
 * they log, the map's suspend calls and the resulting plan. A test prepares the controller (home,
 * last target, plan or route catalogue), enters one state, usually clears the log, then moves on,
 * so that the log holds just the step under test. Loops over several cases release the stack first
 * and so start again from the root, while the controller and its targets carry over and have to be
 * set again where a case differs.
 */
#include "app/shell/states/CRoutePlanningDialogState.h"

#include <gtest/gtest.h>

#include "app/shell/states/CConfirmationDialogState.h"
#include "app/shell/states/CViewResetDialogState.h"
#include "engine/routing/plan/IRouteStorage.h"
#include "tests/app/shell/states/StateClassesFixture.h"
#include "tests/support/NullRouteManager.h"

namespace stateclassestest {
namespace {

// A catalogue of named routes; a route of null targets stands for a file without a list.
class DemoRouteStorage final : public IRouteStorage {
public:
    struct Entry {
        std::wstring name;
        std::vector<ITargetPtr> targets;
        // This flag, not an empty target list, makes LoadRoute return null.
        bool hasList = true;
        bool invalid = false;
    };
    std::vector<Entry> entries;
    int loads = 0;

    int GetCount() override { return static_cast<int>(entries.size()); }
    IRouteFileIteratorPtr CreateIterator(const std::wstring*, int) override { return nullptr; }
    IRouteManagerPtr LoadRoute(unsigned index, ITargetPtr* invalidTarget) override {
        ++loads;
        if (index >= entries.size() || !entries[index].hasList) return nullptr;
        // An invalid entry still returns its plan; the only sign of trouble is the target written
        // to the output, so a caller has to look at both.
        if (entries[index].invalid && invalidTarget != nullptr) *invalidTarget = MakeFakeTarget();
        auto plan = std::make_shared<shelltest::FakePlan>();
        plan->targets = entries[index].targets;
        // The shared pointer goes along with the raw one so that the plan outlives this function.
        return quor::MakeIntfPtr<IRouteManager>(plan.get(), plan);
    }
    bool SaveRoute(IRouteManagerPtr, const wchar_t*, bool) override { return false; }
    bool DeleteRoute(unsigned) override { return false; }
    bool RenameRoute(unsigned, const wchar_t*, bool) override { return false; }
    // The pointer leads into the entry's own string and holds only until the entries change.
    const wchar_t* GetName(unsigned index) override {
        return index < entries.size() ? entries[index].name.c_str() : nullptr;
    }
};

// A plan of a number of targets, changed or not.
class CountedPlan final : public testsupport::NullRouteManager {
public:
    int GetCount() override { return count; }
    bool IsModified() override { return modified; }
    int count = 0;
    bool modified = false;
};

ITargetPtr PlanTargetOfKind(int kind, const std::wstring& text) {
    ITargetPtr target = MakeFakeTarget(text);
    static_cast<void>(target->SetKind(kind, nullptr));
    return target;
}

class PlanDialogStatesTest : public StateClassesTest {
protected:
    // The demonstration route test expects this position back as x 8.5 and y 49.25.
    SettingsDocumentBodies Bodies() override { return {.userData = "<LastGpsPosition>8.5|49.25</LastGpsPosition>"}; }
    // Has to run before AddDemoRoute, which writes through the raw catalogue pointer; keep owns
    // the storage behind it. Each call starts an empty catalogue, so routes of an earlier case are
    // gone. Routes may be added after the load, as the tests do.
    void UseCatalogue() {
        auto storage = std::make_shared<DemoRouteStorage>();
        catalogue = storage.get();
        fake->routeStorage = quor::MakeIntfPtr<IRouteStorage>(storage.get(), storage);
        keep = storage;
        controller->LoadNavigationData();
    }
    void AddDemoRoute(const std::wstring& name, bool hasList = true, bool invalid = false) {
        // Kinds 1 and 2 are the placeholders, to be filled with the home target and the last GPS
        // position; the castle between them is an ordinary target that must come through
        // unchanged.
        catalogue->entries.push_back(
            {name,
             {PlanTargetOfKind(1, L"T:9=Placeholder"), MakeFakeTarget(L"T:9=Castle"), PlanTargetOfKind(2, L"T:9=Here")},
             hasList,
             invalid});
    }

    DemoRouteStorage* catalogue = nullptr;
    std::shared_ptr<DemoRouteStorage> keep;
};

TEST_F(PlanDialogStatesTest, ConfirmationStopsTheMapWhileItSwitchesAndGivesItTheScreen) {
    ASSERT_TRUE(manager->SetMapRect(0, 0, 100, 100));
    ASSERT_TRUE(controller->SetHomeTarget(MakeFakeTarget(L"T:9=Home")));
    ASSERT_TRUE(controller->SetLastTarget(MakeFakeTarget(L"T:9=Last")));
    Enter(64, 503);
    // Entering alone gives one false. The true that follows it in the loop therefore comes from
    // leaving for the next state.
    EXPECT_EQ(mapCore->suspends, std::vector<bool>{false});
    mapCore->suspends.clear();
    // Leaving for type 30 keeps the 100 by 100 map and the search results; leaving for the map,
    // type 3, clears the results once and widens the map to 480 by 272.
    for (const auto& [next, clears, full] : std::vector<std::tuple<int32_t, int, bool>>{{30, 0, false}, {3, 1, true}}) {
        CDialogStateStack::ReleaseInstance();
        static_cast<void>(manager->SetMapRect(0, 0, 100, 100));
        // Cleared after the release and the new rectangle, so calls made by the preparation do not
        // count.
        mapCore->suspends.clear();
        mapCore->searchResultClears = 0;
        Enter(64, 500);
        Enter(next, 7);
        EXPECT_EQ(mapCore->suspends, (std::vector<bool>{false, true})) << next;
        EXPECT_EQ(mapCore->searchResultClears, clears) << next;
        EXPECT_EQ(manager->GetMapRect().right, full ? 480 : 100) << next;
        EXPECT_EQ(manager->GetMapRect().bottom, full ? 272 : 100) << next;
        EXPECT_TRUE(Stack().HasRememberedTarget()) << next;
    }
}

TEST_F(PlanDialogStatesTest, ConfirmationTakesTheSelectedResultUnlessItsDialogKeepsTheTarget) {
    for (const auto& [dialog, taken] : std::vector<std::pair<int32_t, bool>>{{500, true}, {503, false}, {498, false}}) {
        CDialogStateStack::ReleaseInstance();
        log.clear();
        Enter(64, dialog);
        EXPECT_EQ(Commands(),
                  taken ? std::vector<std::string>{"CUseSelectedResultAsTargetCmd"} : std::vector<std::string>{})
            << dialog;
    }
}

TEST_F(PlanDialogStatesTest, TheRouteListsSourceFollowsTheDialog) {
    // The expected order matters too: the last target's place is selected before the list source
    // is set.
    for (const auto& [dialog, kind] : std::vector<std::pair<int32_t, int>>{{516, 2}, {533, 1}, {42, 0}}) {
        CDialogStateStack::ReleaseInstance();
        log.clear();
        Enter(10, dialog);
        EXPECT_EQ(Commands(), (std::vector<std::string>{"CSelectLastTargetPlaceCmd",
                                                        "SelectTargetListSource(" + std::to_string(kind) + ",)"}))
            << dialog;
    }
}

TEST_F(PlanDialogStatesTest, TheViewResetRestoresTheMapViewUnlessTheMapFollowsAndEntersInTwoPasses) {
    ASSERT_TRUE(controller->SetHomeTarget(MakeFakeTarget(L"T:9=Home")));
    ASSERT_TRUE(Stack().PushState(12, 1));
    CountedPtr<CDialogState> reset = Stack().GetPendingState();
    // Run until the first Enter pass: the state is not committed yet.
    bool sawPending = false;
    // The pass limit ends the loop even if the state is never committed; the check after it then
    // fails instead of the test hanging.
    for (int pass = 0; pass < 20 && Stack().GetPendingState(); ++pass) {
        Handler().Process();
        // The flag is up only between the two passes, so it is collected along the way; by the end
        // it is down again.
        sawPending = sawPending || static_cast<CViewResetDialogState*>(reset.Get())->IsEnterPending();
    }
    EXPECT_TRUE(sawPending);
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(Types(), (std::vector<int32_t>{8, 12}));
    EXPECT_FALSE(static_cast<CViewResetDialogState*>(reset.Get())->IsEnterPending());

    for (const auto& [next, restores] : std::vector<std::pair<int32_t, bool>>{{3, false}, {30, true}}) {
        CDialogStateStack::ReleaseInstance();
        Enter(12, 1);
        // Drops what entering type 12 logged, leaving only the commands of the way out.
        log.clear();
        Enter(next, 2);
        EXPECT_EQ(Commands(), restores ? std::vector<std::string>{"CApplyTmcChangesCmd"} : std::vector<std::string>{})
            << next;
    }
}

TEST_F(PlanDialogStatesTest, EnteringPlanningFromARouteListAsksToDeleteThePlanFirst) {
    Enter(10, 1);
    log.clear();
    ASSERT_TRUE(Stack().PushState(6, 2));
    // A single pass instead of the whole queue, to catch the moment when the question is out but
    // the planning is not entered.
    Handler().Process();
    // The transition waits: only the question is queued.
    EXPECT_EQ(Types(), (std::vector<int32_t>{8, 10}));
    ASSERT_TRUE(RunQueue());
    // The user confirms: the follow-up hands over and the planning is entered.
    EXPECT_EQ(Commands().front(), "CDeleteRoutePlanCmd(0)");
    EXPECT_EQ(Types(), (std::vector<int32_t>{8, 10, 6}));
}

TEST_F(PlanDialogStatesTest, GoingBackFromPlanningReturnsToTheRoot) {
    struct Case {
        int targets;
        bool modified;
        std::vector<std::string> commands;
    };
    // The root's start-up checks are behind.
    ASSERT_TRUE(At(0)->Enter());
    ASSERT_TRUE(RunQueue());
    // An empty plan is dropped without a command. With two targets the command's argument is 1 for
    // an unchanged plan and 0 for a modified one.
    for (const Case& c :
         {Case{0, false, {}}, Case{2, false, {"CDeleteRoutePlanCmd(1)"}}, Case{2, true, {"CDeleteRoutePlanCmd(0)"}}}) {
        CDialogStateStack::ReleaseInstance();
        auto plan = std::make_shared<CountedPlan>();
        plan->count = c.targets;
        plan->modified = c.modified;
        controller->SetRouteManager(quor::MakeIntfPtr<IRouteManager>(plan.get(), plan));
        Enter(30, 1);
        Enter(6, 2);
        log.clear();
        ASSERT_TRUE(Stack().GoBack());
        ASSERT_TRUE(RunQueue());
        // The stack was 8, 30, 6: going back skips type 30 as well.
        EXPECT_EQ(Types(), std::vector<int32_t>{8}) << c.targets;
        EXPECT_EQ(Commands(), c.commands) << c.targets;
    }
}

TEST_F(PlanDialogStatesTest, TheDemonstrationRouteFillsItsPlaceholders) {
    ASSERT_TRUE(controller->SetHomeTarget(MakeFakeTarget(L"T:9=Home")));
    UseCatalogue();
    AddDemoRoute(L"Other");
    // Second in the catalogue and in lower case, while the next test writes Demo-Tour: the route
    // is found by name, whatever its case or place.
    AddDemoRoute(L"demo-tour");
    std::shared_ptr<shelltest::FakePlan> plan = UsePlan(1);
    Enter(16, 1);
    Enter(6, 2);
    // The plan started with one target, so three means that the route replaced it and was not
    // appended.
    ASSERT_EQ(plan->targets.size(), 3u);
    EXPECT_EQ(ResultChainText(plan->targets[0]->GetSearchResult(false)), L"9=Home");
    EXPECT_EQ(TextOf(plan->targets[1]), L"T:9=Castle");
    GeoPoint here;
    ASSERT_TRUE(plan->targets[2]->GetPosition(&here));
    EXPECT_FLOAT_EQ(here.x, 8.5f);
    EXPECT_FLOAT_EQ(here.y, 49.25f);
}

TEST_F(PlanDialogStatesTest, ADemonstrationRouteThatCannotBeUsedLeavesThePlan) {
    struct Case {
        const char* name;
        std::wstring entry;
        bool hasList;
        bool invalid;
        bool home;
        std::vector<std::string> commands;
        size_t planTargets;
    };
    // What the demonstration entry (a target input) hands over to the planning.
    const std::vector<std::string> handOver = {"CUseSelectedResultAsTargetCmd", "CInsertTargetIntoRouteCmd(-1)"};
    // Works on a copy, so the shared hand-over commands stay the same for every case.
    auto with = [&handOver](std::vector<std::string> more) {
        std::vector<std::string> all = handOver;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    // A missing or damaged route passes without a message, and one without a list shows T558;
    // these three keep the plan's single target. Without a home the placeholder cannot be filled:
    // T557 appears and the plan ends up empty.
    for (const Case& c : {Case{"missing", L"Other", true, false, true, with({}), 1},
                          Case{"damaged", L"Demo-Tour", true, true, true, with({}), 1},
                          Case{"no list", L"Demo-Tour", false, false, true, with({"box T558|T357"}), 1},
                          Case{"no home", L"Demo-Tour", true, false, false, with({"box T557|T357"}), 0}}) {
        CDialogStateStack::ReleaseInstance();
        // The controller survives the stack's release, so the home has to be set or cleared for
        // each case.
        ASSERT_TRUE(controller->SetHomeTarget(c.home ? MakeFakeTarget(L"T:9=Home") : nullptr));
        UseCatalogue();
        AddDemoRoute(c.entry, c.hasList, c.invalid);
        std::shared_ptr<shelltest::FakePlan> plan = UsePlan(1);
        Enter(16, 1);
        log.clear();
        Enter(6, 2);
        EXPECT_EQ(Commands(), c.commands) << c.name;
        EXPECT_EQ(plan->targets.size(), c.planTargets) << c.name;
    }
}

}  // namespace
}  // namespace stateclassestest
