/*
 * Checks the small state records behind the route planning dialog, the destination entry button,
 * the target selection menu and the enlarge menu. One fixture serves them all under several
 * aliases: it holds a plan whose count and current index the tests set, starts without a GPS
 * position, and clears the overrides for traffic, view, night mode and routing afterwards. A test
 * changes these inputs, asks the formatter and compares fields or bytes. Several records are
 * filled beforehand with values that are not expected, so that a field the formatter skips shows
 * up.
 */
#include "app/formatters/status/CEnlargeMenuFormatter.h"
#include "app/formatters/status/CEnterDestinationButtonFormatter.h"
#include "app/formatters/status/CRoutePlanningDialogFormatter.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/formatters/status/CoreComponents.h"
#include "app/formatters/status/GpsPositionSource.h"
#include "app/shell/CFormatter.h"
#include "engine/routing/result/RouteResult.h"
#include "tests/app/shell/controller/FakeGpsPosition.h"
#include "tests/app/shell/controller/FakeTargets.h"
#include "tests/support/NullRouteManager.h"
#include "tests/support/SettingsDocuments.h"
#include "tests/support/formatters/FakeStatusTmc.h"
#include "tests/support/formatters/FormatterKit.h"

namespace {

// A plan that consists of two numbers. The fields are public so that a test can change them after
// the controller has received the object; a current index of -1 means that no target is current.
class CountedPlan : public testsupport::NullRouteManager {
public:
    int GetCount() override { return count; }
    int GetCurrentIndex() override { return current; }
    int count = 0;
    int current = -1;
};

using StatusTmc = testsupport::FakeStatusTmc;

// A fix on a road.
class MatchedPosition : public IGPSPosition {
public:
    int GetFixKind() const override { return kFix; }
    const GPSPositionData* GetData() override { return &data; }
    // This is what sets it apart from the fixes of MakeFix, which count as off the roads in the
    // target selection test.
    bool IsMatchedToRoad() const override { return true; }
    GPSPositionData data;
};

class RoutePlanningDialogTest : public testsupport::FormatterKitTest {
protected:
    void SetUp() override {
        FormatterKitTest::SetUp();
        WriteSettingsDocuments(device, L"\\Qelmo\\Settings", {});
        store->SetBasePath(L"\\Qelmo\\");
        ASSERT_EQ(store->Load(), SettingsStore::kLoadOk);
        plan = CountedPtr<CountedPlan>(new CountedPlan());
        // The controller and the fixture share one plan, so changes made through plan are seen at
        // the next GetData.
        controller->SetRouteManager(quor::MakeIntfPtr<IRouteManager>(plan));
        OverrideGpsPositionForTesting(quor::IntfPtr<IGPSPosition>());
    }
    void TearDown() override {
        // Clears all the overrides, also those a given test didn't set, because the tests share
        // this fixture and any one left over would leak into the next.
        OverrideGpsPositionForTesting(std::nullopt);
        OverrideTmcManagerForTesting(std::nullopt);
        OverrideFeatureByte5ForTesting(std::nullopt);
        OverrideMap3DViewForTesting(std::nullopt);
        OverrideNightModeForTesting(std::nullopt);
        OverrideRoutingFlagsForTesting(std::nullopt);
        FormatterKitTest::TearDown();
    }
    RoutePlanningDialogState Data() {
        RoutePlanningDialogState state;
        // The reserved fields must come back as 0, which a 9 left in place would disprove.
        state.reserved1 = state.reserved2 = 9;
        EXPECT_TRUE(formatter.GetData(state));
        return state;
    }
    CRoutePlanningDialogFormatter formatter;
    CountedPtr<CountedPlan> plan;
};

TEST_F(RoutePlanningDialogTest, PositionStateFollowsTheFixAndTheLastPosition) {
    RoutePlanningDialogState state = Data();
    EXPECT_EQ(state.positionState, 2);  // never a position
    EXPECT_EQ(state.hasPosition, 0);
    // The two calls feed different inputs: the controller remembers the last position, while the
    // override is the current one. Here a position was known but the present one has fix kind 0,
    // which gives state 1; with a real fix it becomes 0.
    controller->OnPositionUpdate(shelldevicetest::AsPosition(shelldevicetest::MakeFix(11.5f, 48.0f)));
    OverrideGpsPositionForTesting(shelldevicetest::AsPosition(shelldevicetest::MakeFix(11.5f, 48.0f, 0, 0)));
    state = Data();
    EXPECT_EQ(state.positionState, 1);
    EXPECT_EQ(state.hasPosition, 1);
    OverrideGpsPositionForTesting(shelldevicetest::AsPosition(shelldevicetest::MakeFix(11.5f, 48.0f)));
    EXPECT_EQ(Data().positionState, 0);
}

TEST_F(RoutePlanningDialogTest, TargetFlagsFollowThePlanAndTheStorages) {
    // The entries have to be in the fake storage before LoadNavigationData, which reads them into
    // the controller.
    app.core->storageFactory.StateOf(L"\\Qelmo\\Settings\\Recent.storage").entries = {L"T:9=A", L"T:9=B"};
    controller->LoadNavigationData();
    plan->count = 1;
    RoutePlanningDialogState state = Data();
    EXPECT_EQ(state.hasTargets, 1);
    EXPECT_EQ(state.multiTargetA, 0);
    EXPECT_EQ(state.multiTargetB, 0);
    EXPECT_EQ(state.hasHome, 0);
    EXPECT_EQ(state.hasFavorites, 0);
    EXPECT_EQ(state.hasRecent, 1);
    EXPECT_EQ(state.reserved1, 0);
    EXPECT_EQ(state.reserved2, 0);
    ASSERT_TRUE(controller->SetHomeTarget(MakeFakeTarget(L"T:9=Home")));
    // The first flag needs at least one target in the plan and the two multi-target flags more
    // than one: count 1 gives 1, 0, 0 and count 2 gives 1, 1, 1.
    plan->count = 2;
    state = Data();
    EXPECT_EQ(state.hasHome, 1);
    EXPECT_EQ(state.multiTargetA, 1);
    EXPECT_EQ(state.multiTargetB, 1);
    plan->count = 0;
    EXPECT_EQ(Data().hasTargets, 0);
}

TEST_F(RoutePlanningDialogTest, TrafficFlagNeedsMessages) {
    EXPECT_EQ(Data().hasTmcMessages, 0);  // no manager
    quor::RefCntPtr<StatusTmc> tmc(new StatusTmc());
    OverrideTmcManagerForTesting(quor::MakeIntfPtr<ITMCManager>(tmc));
    // Having a manager isn't enough: {2, 0} leaves the flag at 0, while {0, -1} sets it.
    tmc->status = TmcStatus{2, 0};
    EXPECT_EQ(Data().hasTmcMessages, 0);
    tmc->status = TmcStatus{0, -1};
    EXPECT_EQ(Data().hasTmcMessages, 1);
}

using EnterDestinationTest = RoutePlanningDialogTest;

TEST_F(EnterDestinationTest, ButtonBytesFollowPositionTrafficAndStorages) {
    quor::RefCntPtr<StatusTmc> tmc(new StatusTmc());
    OverrideTmcManagerForTesting(quor::MakeIntfPtr<ITMCManager>(tmc));
    app.core->storageFactory.StateOf(L"\\Qelmo\\Settings\\Recent.storage").entries = {L"T:9=A", L"T:9=B"};
    controller->LoadNavigationData();
    CEnterDestinationButtonFormatter formatter;
    EnterDestinationState state;
    // None of the ten bytes may stay 9, so the comparison of the whole array also proves that each
    // one was written.
    state.bytes.fill(9);
    EXPECT_TRUE(formatter.GetData(state));
    EXPECT_EQ(state.bytes, (std::array<uint8_t, 10>{0, 0, 1, 1, 1, 0, 0, 1, 1, 1}));
    tmc->status = TmcStatus{1, 0};
    // The traffic status and the position change together here, and bytes 2, 3, 8 and 9 drop to 0.
    // The next step changes only the fix kind, to 1, and brings 8 and 9 back, so a partial fix
    // doesn't count for them.
    OverrideGpsPositionForTesting(shelldevicetest::AsPosition(shelldevicetest::MakeFix(11.5f, 48.0f)));
    EXPECT_TRUE(formatter.GetData(state));
    EXPECT_EQ(state.bytes, (std::array<uint8_t, 10>{0, 0, 0, 0, 1, 0, 0, 1, 0, 0}));
    OverrideGpsPositionForTesting(shelldevicetest::AsPosition(shelldevicetest::MakeFix(11.5f, 48.0f, 0, 1)));
    EXPECT_TRUE(formatter.GetData(state));
    EXPECT_EQ(state.bytes[8], 1);
    EXPECT_EQ(state.bytes[9], 1);
}

TEST_F(EnterDestinationTest, FirstByteIsTheAddressDatabasesFeatureByte5) {
    CEnterDestinationButtonFormatter formatter;
    EnterDestinationState state;
    state.bytes.fill(9);
    EXPECT_TRUE(formatter.GetData(state));
    EXPECT_EQ(state.bytes[0], 0);  // no core, no address database
    // The override takes the place of the missing database. Byte 1 is checked too, to show that
    // the value reaches byte 0 alone.
    OverrideFeatureByte5ForTesting(1);
    EXPECT_TRUE(formatter.GetData(state));
    EXPECT_EQ(state.bytes[0], 1);
    EXPECT_EQ(state.bytes[1], 0);
    OverrideFeatureByte5ForTesting(0);
    EXPECT_TRUE(formatter.GetData(state));
    EXPECT_EQ(state.bytes[0], 0);
}

TEST_F(EnterDestinationTest, TargetSelectionMenuBytes) {
    quor::RefCntPtr<StatusTmc> tmc(new StatusTmc());
    OverrideTmcManagerForTesting(quor::MakeIntfPtr<ITMCManager>(tmc));
    app.core->storageFactory.StateOf(L"\\Qelmo\\Settings\\Recent.storage").entries = {L"T:9=A", L"T:9=B"};
    controller->LoadNavigationData();
    // The map kind drives byte 0: 1 here, and 0 after the change further down.
    app.core->mapKind = 1;
    CTargetSelectionMenuFormatter formatter;
    EnterDestinationState state;
    state.bytes.fill(9);
    EXPECT_TRUE(formatter.GetMenuState(state));
    // No home, no favourites, two recent destinations; no position ever known.
    EXPECT_EQ(state.bytes, (std::array<uint8_t, 10>{1, 0, 0, 1, 1, 0, 0, 1, 1, 1}));

    app.core->mapKind = 0;
    // The coordinates are set before the object is handed over, and the same object serves as the
    // last known and as the current position. On a road, bytes 8 and 9 are both 0; off the roads
    // only byte 8 returns to 1.
    quor::RefCntPtr<MatchedPosition> matched(new MatchedPosition());
    matched->data.longitude = 11.5f;
    matched->data.latitude = 48.0f;
    controller->OnPositionUpdate(quor::MakeIntfPtr<IGPSPosition>(matched));
    OverrideGpsPositionForTesting(quor::MakeIntfPtr<IGPSPosition>(matched));
    EXPECT_TRUE(formatter.GetMenuState(state));
    EXPECT_EQ(state.bytes[0], 0);
    EXPECT_EQ(state.bytes[8], 0);
    EXPECT_EQ(state.bytes[9], 0);
    // A position off the roads.
    OverrideGpsPositionForTesting(shelldevicetest::AsPosition(shelldevicetest::MakeFix(11.5f, 48.0f)));
    EXPECT_TRUE(formatter.GetMenuState(state));
    EXPECT_EQ(state.bytes[8], 1);
    EXPECT_EQ(state.bytes[9], 0);
}

using EnlargeMenuTest = RoutePlanningDialogTest;

TEST_F(EnlargeMenuTest, WithoutACoreThePlanViewByDayWithoutGuidance) {
    CEnlargeMenuFormatter formatter;
    EnlargeMenuState state;
    state.planView = state.nightMode = state.notBlocked = 7;
    state.guidance.fill(7);
    EXPECT_TRUE(formatter.GetData(state));
    EXPECT_EQ(state.planView, 1);
    EXPECT_EQ(state.nightMode, 0);
    EXPECT_EQ(state.notBlocked, 1);
    EXPECT_EQ(state.guidance, (std::array<uint8_t, 4>{1, 1, 1, 1}));
    EnterDestinationState other;
    // The formatter fills only its own kind of record and refuses the one of the destination menu.
    EXPECT_FALSE(formatter.GetData(other));
}

TEST_F(EnlargeMenuTest, ValuesFollowViewRoutingAndThePlan) {
    // The first seven fields are the inputs, the other four the expected record. planView is the
    // opposite of perspective and notBlocked the opposite of blocked.
    struct Case {
        bool perspective;
        bool night;
        bool blocked;
        bool guidance;
        int count;
        int current;
        bool route;
        int32_t planView;
        int32_t nightMode;
        int32_t notBlocked;
        std::array<uint8_t, 4> bytes;
    };
    // Without guidance all four bytes are 1. With it, bytes 0 and 1 are 0, byte 2 is 1 at the last
    // target and byte 3 is 1 without a current route. With three targets, index 2 is the last and
    // gives {0, 0, 1, 0}; index 1 gives all zeros.
    const Case cases[] = {
        {true, false, false, false, 3, 1, true, 0, 0, 1, {1, 1, 1, 1}},
        {false, true, true, false, 3, 1, true, 1, 1, 0, {1, 1, 1, 1}},
        // Guidance to the last of three targets, and to the second.
        {false, false, false, true, 3, 2, true, 1, 0, 1, {0, 0, 1, 0}},
        {false, false, false, true, 3, 1, true, 1, 0, 1, {0, 0, 0, 0}},
        // One target; no current route.
        {false, false, true, true, 1, 0, false, 1, 0, 0, {0, 0, 1, 1}},
        // Every target reached: no current target, so not "the last one".
        {false, false, false, true, 2, -1, false, 1, 0, 1, {0, 0, 0, 1}},
    };
    CEnlargeMenuFormatter formatter;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "count " << c.count << ", current " << c.current);
        OverrideMap3DViewForTesting(c.perspective);
        OverrideNightModeForTesting(c.night);
        OverrideRoutingFlagsForTesting(RoutingFlags{c.blocked, c.guidance});
        plan->count = c.count;
        plan->current = c.current;
        // An empty route is enough, since the expected bytes depend only on whether there is one.
        controller->SetCurrentRoute(c.route ? std::make_shared<RouteResult>() : nullptr);
        EnlargeMenuState state;
        state.guidance.fill(7);
        EXPECT_TRUE(formatter.GetData(state));
        EXPECT_EQ(state.planView, c.planView);
        EXPECT_EQ(state.nightMode, c.nightMode);
        EXPECT_EQ(state.notBlocked, c.notBlocked);
        EXPECT_EQ(state.guidance, c.bytes);
    }
}

TEST_F(EnlargeMenuTest, GuidanceWithoutAPlanCountsAsAtTheLastTarget) {
    // Takes away the plan made in SetUp. Byte 2 is then 1, unlike the case above with a plan of
    // two targets and no current one; byte 3 is 1 because no route was set.
    controller->SetRouteManager(nullptr);
    OverrideRoutingFlagsForTesting(RoutingFlags{false, true});
    CEnlargeMenuFormatter formatter;
    EnlargeMenuState state;
    EXPECT_TRUE(formatter.GetData(state));
    EXPECT_EQ(state.guidance, (std::array<uint8_t, 4>{0, 0, 1, 1}));
}

}  // namespace
