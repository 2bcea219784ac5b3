/*
 * Pins what the target input and stored target dialogs do to the route plan, the search mode and
 * the selected result when they are entered, left for a neighbour or returned to. Most tests set
 * up a stack with Build, which ends by clearing the log, then enter one more state and compare the
 * logged commands in order. The parameter tables pair state types and dialog ids with those
 * commands. The overmap tests replace loading and searching with lambdas that record what they
 * were asked for.
 */
#include "app/shell/states/CTargetInputDialogState.h"

#include <gtest/gtest.h>

#include "app/shell/states/CStoredTargetDialogState.h"
#include "app/shell/states/PoiOvermapSearch.h"
#include "engine/routing/nearby/ISearchResult.h"
#include "tests/app/shell/states/StateClassesFixture.h"

namespace stateclassestest {
namespace {

class TargetDialogStatesTest : public StateClassesTest {
protected:
    void SetUp() override {
        StateClassesTest::SetUp();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without the
        // home target.
        ASSERT_TRUE(controller->SetHomeTarget(MakeFakeTarget(L"T:9=Home")));
    }
    // The states from the root up, each entered.
    void Build(const std::vector<std::pair<int32_t, int32_t>>& states) {
        for (const auto& [type, dialog] : states) Enter(type, dialog);
        // Drops what entering these states logged, so that later checks see only the effects of
        // the next step.
        log.clear();
    }
};

TEST_F(TargetDialogStatesTest, TheMapsTargetInputWithARouteRefusesEveryNeighbourButTwo) {
    fake->guidanceActive = true;
    Build({{3, 1}, {4, 226}});
    for (int32_t dialog : {20, 505, 226}) {
        // PushState returns true for a refused neighbour too. The refusal shows only once the
        // queue has run: the stack is unchanged and no state is left pending.
        ASSERT_TRUE(Stack().PushState(30, dialog));
        ASSERT_TRUE(RunQueue());
        EXPECT_EQ(Types(), (std::vector<int32_t>{8, 3, 4})) << dialog;
        EXPECT_FALSE(Stack().GetPendingState());
    }
    // An admitted neighbour comes last because it changes the stack that the loop above relies on.
    Enter(30, 509);
    EXPECT_EQ(Types(), (std::vector<int32_t>{8, 3, 4, 30}));
}

TEST_F(TargetDialogStatesTest, TheMapsTargetInputWithAPlanAsksToDeleteItFirst) {
    // Here there is a plan but no active guidance, and the push leads to a deletion request.
    UsePlan(2);
    Build({{3, 1}, {4, 226}});
    ASSERT_TRUE(Stack().PushState(30, 40));
    ASSERT_TRUE(RunQueue());
    // The deletion's follow-up (the user confirmed) is the switch to the refused neighbour.
    EXPECT_EQ(log, (std::vector<std::string>{"CDeleteRoutePlanCmd(0)", "direct switch 4,30,40,none,check"}));
    EXPECT_EQ(Types(), (std::vector<int32_t>{8, 3, 4}));
}

// One row: a type 1 state showing `dialog` stands on a state of belowType, then a state of
// nextType is entered above it. The commands are those logged by that last step, in order.
struct HandOverCase {
    int32_t belowType;
    int32_t dialog;
    int32_t nextType;
    std::vector<std::string> commands;
};

// The base fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface and not TestWithParam, which would bring in a second Test base.
class TargetHandOverTest : public TargetDialogStatesTest, public ::testing::WithParamInterface<HandOverCase> {};

TEST_P(TargetHandOverTest, PutsTheTargetIntoThePlanByTheDialogBelow) {
    const HandOverCase& c = GetParam();
    Build({{c.belowType, 1}, {1, c.dialog}});
    // The dialog id is the same in all rows; only the type of the next state varies.
    Enter(c.nextType, 600);
    EXPECT_EQ(Commands(), c.commands);
}

const std::string kUse = "CUseSelectedResultAsTargetCmd";
const std::string kLast = "CSelectLastTargetPlaceCmd";
// Over type 3, dialogs 219 and 230 insert with -3, while 224 takes the target but leaves the plan
// alone. Over type 6, 75 and 110 replace target 0, while 113 inserts with -1. The two rows with 30
// and 5 differ only in the next type: 6 inserts, 31 does not.
INSTANTIATE_TEST_SUITE_P(Dialogs, TargetHandOverTest,
                         ::testing::Values(HandOverCase{3, 219, 30, {kUse, "CInsertTargetIntoRouteCmd(-3)"}},
                                           HandOverCase{3, 230, 30, {kUse, "CInsertTargetIntoRouteCmd(-3)"}},
                                           HandOverCase{3, 224, 30, {kUse}},
                                           HandOverCase{3, 226, 6, {kUse, "CInsertTargetIntoRouteCmd(-1)"}},
                                           HandOverCase{6, 75, 30, {kUse, "CReplaceRouteTargetCmd(0)"}},
                                           HandOverCase{6, 110, 30, {kUse, "CReplaceRouteTargetCmd(0)"}},
                                           HandOverCase{6, 113, 30, {kUse, "CInsertTargetIntoRouteCmd(-1)"}},
                                           HandOverCase{30, 5, 6, {kUse, "CInsertTargetIntoRouteCmd(-1)"}},
                                           HandOverCase{30, 5, 31, {kUse}}));

TEST_F(TargetDialogStatesTest, TheMapScreensOwnDialogsLeaveThePlanAlone) {
    Build({{3, 1}, {1, 219}});
    // The same stack as the table's first row, but the next state has type 3 and not 30, so the
    // insertion is missing.
    Enter(3, 508);
    EXPECT_EQ(Commands(), std::vector<std::string>{kUse});
}

TEST_F(TargetDialogStatesTest, ShowSetsTheSearchScopeByTheDialog) {
    for (const auto& [dialog, scope] :
         std::vector<std::pair<int32_t, int>>{{109, 1}, {113, 1}, {229, 1}, {374, 1}, {42, 0}}) {
        // Each dialog is entered on a new stack, not above the one from the previous round.
        CDialogStateStack::ReleaseInstance();
        log.clear();
        Enter(1, dialog);
        EXPECT_EQ(Commands(), (std::vector<std::string>{"SetSearchDialogMode(" + std::to_string(scope) + ")", kLast}))
            << dialog;
    }
}

TEST_F(TargetDialogStatesTest, ComingBackRestoresTheSelectedResult) {
    struct Result final : ISearchResult {
        // Answers false even for the same object, so the pointer comparison at the end is what
        // proves the result came back.
        bool IsEqual(ISearchResult&) override { return false; }
        GeoResultPtr GetParent() override { return nullptr; }
        int GetKind() const override { return 13; }
        const wchar_t* GetName() override { return L"r"; }
        const wchar_t* GetInfoText() override { return L""; }
        ResultAttributes* GetAttributes() override { return nullptr; }
    };
    auto result = std::make_shared<Result>();
    // This lambda and the next refer to locals of the test body, so nothing may call them once it
    // ends; TearDown empties the slots before anything else.
    upper::searchManagerGetSelectedResult.Fill([&] { return quor::MakeIntfPtr<ISearchResult>(result.get(), result); });
    ISearchResult* restored = nullptr;
    upper::searchManagerSetSelectedResult.Fill([&](const quor::IntfPtr<ISearchResult>& r) { restored = r.Get(); });
    // The type 1 state is covered by a type 30 state, so GoBack uncovers it again; only then is
    // the setter expected to get the object.
    Build({{1, 5}, {30, 6}});
    Stack().GoBack();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(restored, result.get());
}

// One row: modeB is the stack's target input mode, `type` the state being left and nextType the
// state entered above it.
struct StoredCase {
    int32_t type;
    int32_t modeB;
    int32_t nextType;
    std::vector<std::string> commands;
};

class StoredTargetHandOverTest : public TargetDialogStatesTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredTargetHandOverTest, SetsTheSearchModeAndTakesTheStoredTarget) {
    const StoredCase& c = GetParam();
    // Set on the stack before the state is built, so the mode already holds when the state is
    // entered.
    Stack().SetTargetInputMode(c.modeB);
    Build({{c.type, 5}});
    Enter(c.nextType, 7);
    EXPECT_EQ(Commands(), c.commands);
}

const std::string kStored = "CSelectStoredTargetCmd";
// Type 0 selects search mode 1 and takes the stored target, but not when type 89 follows. Type 89
// goes by the input mode: 0 selects search mode 1, 1 selects 0, and 2 selects none. Type 5 takes
// the stored target without touching the search mode.
INSTANTIATE_TEST_SUITE_P(Types, StoredTargetHandOverTest,
                         ::testing::Values(StoredCase{0, 4, 30, {"CSelectSearchModeCmd(1)", kStored}},
                                           StoredCase{
                                               0, 4, 89, {"CSelectSearchModeCmd(1)", "SetSearchDialogMode(0)", kLast}},
                                           StoredCase{89, 0, 30, {"CSelectSearchModeCmd(1)"}},
                                           StoredCase{89, 1, 30, {"CSelectSearchModeCmd(0)"}},
                                           StoredCase{89, 2, 30, {}}, StoredCase{5, 0, 30, {kStored}}));

TEST_F(TargetDialogStatesTest, StoredTargetDialogsSetTheSearchModeOnEntryByDialog) {
    // Dialogs 993 and 994 differ only in the search mode they select, 1 against 0; 1111 logs no
    // command at all.
    for (const auto& [dialog, expected] : std::vector<std::pair<int32_t, std::vector<std::string>>>{
             {993, {"SetSearchDialogMode(0)", kLast, "CSelectSearchModeCmd(1)"}},
             {994, {"SetSearchDialogMode(0)", kLast, "CSelectSearchModeCmd(0)"}},
             {1111, {}}}) {
        CDialogStateStack::ReleaseInstance();
        log.clear();
        Enter(90, dialog);
        EXPECT_EQ(Commands(), expected) << dialog;
    }
}

// The search lambda notes its arguments in the fields below and answers with a chain made from
// `found`, so a test has to set `found` before it enters the dialog.
class PoiOvermapDialogTest : public TargetDialogStatesTest {
protected:
    void SetUp() override {
        TargetDialogStatesTest::SetUp();
        PoiOvermapSearch::SetForTesting(
            [] {
                std::vector<PoiOvermapEntryPtr> loaded;
                // Type 2 occurs twice, so a test can tell whether duplicates and loading order
                // survive the choice. The paths count up from \POI\0, as size() is read before the
                // entry is added.
                for (int32_t type : {1, 2, 3, 4, 2}) {
                    loaded.push_back(
                        std::make_shared<PoiOvermapEntry>(L"\\POI\\" + std::to_wstring(loaded.size()), 0u, type));
                }
                return loaded;
            },
            [this](const GeoResultPtr& parent, const MapSelection& selection) {
                ++searches;
                // The dash marks a search without a parent.
                searchParent = parent ? ResultChainText(parent) : L"-";
                needsArea = selection.needsArea;
                // Holds the last search only, while `searches` counts them all.
                types.clear();
                for (const auto& entry : selection.dataSets) types.push_back(entry->GetOvermapType());
                return MakeResultChain(found);
            });
        upper::searchManagerSetSelectedResult.Fill(
            [this](const quor::IntfPtr<ISearchResult>& result) { selectedKinds.push_back(result->GetKind()); });
    }
    void TearDown() override {
        // The search lambda captures this fixture, so it is taken out before the fixture goes.
        PoiOvermapSearch::SetForTesting(nullptr, nullptr);
        TargetDialogStatesTest::TearDown();
    }

    std::wstring found = L"13=Cafes";
    int searches = 0;
    std::wstring searchParent;
    // Starts as true so that a test expecting false cannot pass without a search.
    bool needsArea = true;
    std::vector<int32_t> types;
    std::vector<int> selectedKinds;
};

TEST_F(PoiOvermapDialogTest, Dialog532SearchesTheLoadedOvermapsOfTypesTwoAndThree) {
    Enter(1, 532);
    EXPECT_EQ(searches, 1);
    EXPECT_EQ(searchParent, L"-");
    EXPECT_FALSE(needsArea);
    // Of the loaded types 1, 2, 3, 4, 2 the first and fourth drop out; the rest keep their order,
    // both entries of type 2 included.
    EXPECT_EQ(types, (std::vector<int32_t>{2, 3, 2}));
    EXPECT_EQ(selectedKinds, std::vector<int>{13});
}

TEST_F(PoiOvermapDialogTest, OnlyCategoryAndPoiResultsAreSelected) {
    // Kind 5 is found but not passed on, unlike kinds 13 and 14 in the neighbouring tests.
    found = L"5=Somewhere";
    Enter(1, 532);
    EXPECT_EQ(searches, 1);
    EXPECT_TRUE(selectedKinds.empty());
}

TEST_F(PoiOvermapDialogTest, Dialog515SearchesWithinTheLastTargetsArea) {
    Enter(1, 515);
    EXPECT_EQ(searches, 0);
    // A street with no area above it in the chain is not enough: still no search.
    ASSERT_TRUE(controller->SetLastTarget(MakeFakeTarget(L"T:9=Street")));
    CDialogStateStack::ReleaseInstance();
    Enter(1, 515);
    EXPECT_EQ(searches, 0);

    // Now the chain has a town above the street. The search gets the chain cut off after the town,
    // 0=Germany/6=Town, as its parent.
    ASSERT_TRUE(controller->SetLastTarget(MakeFakeTarget(L"T:0=Germany/6=Town/9=Street")));
    CDialogStateStack::ReleaseInstance();
    found = L"14=Bakery";
    Enter(1, 515);
    EXPECT_EQ(searches, 1);
    EXPECT_EQ(searchParent, L"0=Germany/6=Town");
    EXPECT_TRUE(needsArea);
    EXPECT_EQ(selectedKinds, std::vector<int>{14});
}

}  // namespace
}  // namespace stateclassestest
