/*
 * Checks the facade's life cycle against recording fakes: which components a request creates, how
 * they are wired, what a map change calls, and the order in which closing releases them. Tests
 * start from MakeCore for a closed core or OpenCore for an open one, then compare two records, the
 * call log of the fakes and the captured trace texts. Both records keep growing during a test, so
 * a test either clears the log, remembers a count, or looks from a certain entry on.
 */
#include "navcore/core/RariDidCoreImpl.h"

#include <gtest/gtest.h>

#include "engine/routing/component/IMapControl.h"
#include "engine/routing/component/IRouting.h"
#include "engine/routing/plan/IRouteManager.h"
#include "engine/routing/plan/IRouteStorage.h"
#include "engine/routing/targets/IExtendedTargetStorage.h"
#include "engine/routing/targets/ITarget.h"
#include "engine/routing/targets/ITargetStorage.h"
#include "foundation/components/RariDidComponent.h"
#include "foundation/errors/ErrorInfo.h"
#include "navcore/core/CoreSingleton.h"
#include "tests/navcore/core/CoreFixture.h"

namespace navcoretest {
namespace {

using Calls = std::vector<std::string>;
using Texts = std::vector<std::wstring>;

// An alias of the fixture, so that these tests get a suite name of their own.
class RariDidCoreImplTest : public CoreFixture {};

TEST_F(RariDidCoreImplTest, RoutingOnAnOpenCoreMakesTheGpsAndTmcManagersFirstThenWiresThem) {
    OpenCore();
    trace_.Created();
    // Making and opening the core has already traced some creations. The count taken here lets the
    // comparison below skip them and see only what the routing request adds.
    const size_t before = trace_.Created().size();

    const quor::IntfPtr<IRouting> routing = core_->GetRouting(true);
    ASSERT_TRUE(routing);
    const Texts created = trace_.Created();
    // One request yields three creations, with routing last, because it is wired to the two
    // managers and they have to exist by then.
    EXPECT_EQ(Texts(created.begin() + static_cast<long>(before), created.end()),
              (Texts{L"Created GPSManager\n", L"Created TMCManager\n", L"Created Routing\n"}));
    EXPECT_EQ(fakes_.routing->routeCalculated.Count(), 1u);  // the TMC manager's
    // Asking with false creates nothing, so a match with the fake proves that the routing request
    // stored this very manager.
    EXPECT_EQ(core_->GetGPSManager(false).Get(), static_cast<IGPSManager*>(fakes_.gps));
    EXPECT_EQ(core_->GetTMCManager(false).Get(), static_cast<ITMCManager*>(fakes_.tmc));
}

TEST_F(RariDidCoreImplTest, ThePoiWarnerBringsTheMapControlAndItsDrawingEvents) {
    OpenCore();
    ASSERT_TRUE(core_->GetPOIWarner(true));
    ASSERT_NE(fakes_.mapControl, nullptr);
    // From returns the log from the first matching entry onward, not just the matches, so only the
    // front entry is compared.
    EXPECT_EQ(log_.From("SetMapControl").front(), "SetMapControl");
    EXPECT_EQ(fakes_.mapControl->mapListeners.Count(), 1u);
    // The map control was never requested by name here; the warner's creation stored it in the
    // core as a side effect.
    EXPECT_EQ(core_->GetMapControl(false).Get(), static_cast<IMapControl*>(fakes_.mapControl));
}

TEST_F(RariDidCoreImplTest, TheAddressSearchComesFromItsCreatorAndIsGivenTheLink) {
    OpenCore();
    ASSERT_TRUE(core_->GetAddressSearch(true));
    EXPECT_EQ(log_.From("SetCoreLink"), Calls{"SetCoreLink"});

    CoreCreators without = fakes_.Creators();
    without.addressSearch = nullptr;
    // The assignment replaces the first core with one whose creator table has no address search.
    // Such a core still opens, and the request then answers null even with create set.
    core_ = RariDidCoreImpl::Ptr(new RariDidCoreImpl(RariDidCoreImpl::kCacheKilobytes, L"", L"", L"", without));
    ASSERT_TRUE(core_->Open());
    EXPECT_FALSE(core_->GetAddressSearch(true));
}

TEST_F(RariDidCoreImplTest, HeldComponentsAreNullWhileClosedAndWithoutCreateBeforeTheirCreation) {
    MakeCore();
    // On a closed core the create flag does not help: the getters answer null, and the fakes
    // checked below show that no creator ran for the log facility or routing.
    EXPECT_FALSE(core_->GetLogFacility(true));
    EXPECT_FALSE(core_->GetRouting(true));
    EXPECT_FALSE(core_->GetSchematicViewDrawer());
    EXPECT_EQ(fakes_.logbook, nullptr);
    EXPECT_EQ(fakes_.routing, nullptr);

    ASSERT_TRUE(core_->Open());
    // Opening alone makes neither the log facility nor the map control. The request with true
    // makes and stores the facility, after which false finds it.
    EXPECT_FALSE(core_->GetLogFacility(false));
    EXPECT_FALSE(core_->GetMapControl(false));
    EXPECT_TRUE(core_->GetLogFacility(true));
    EXPECT_TRUE(core_->GetLogFacility(false));
}

TEST_F(RariDidCoreImplTest, PerRequestObjectsAreNewEachTimeAndNeedNoOpenCore) {
    MakeCore();
    // A route storage needs a path and is refused for null, whereas the target storage further
    // down accepts a null path.
    EXPECT_FALSE(core_->CreateRouteStorage(nullptr));
    const quor::IntfPtr<ITarget> first = core_->CreateTarget();
    const quor::IntfPtr<ITarget> second = core_->CreateTarget();
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    // Both targets are still held here, so different addresses do mean two objects.
    EXPECT_NE(first.Get(), second.Get());
    EXPECT_TRUE(core_->CreateTargetStorage(L"\\Card\\Favorites.storage", nullptr));
    EXPECT_TRUE(core_->CreateTargetStorage(nullptr, nullptr));
    EXPECT_TRUE(core_->CreateExtendedTargetStorage(L"\\Card\\Recent.storage", nullptr));
    EXPECT_TRUE(core_->CreateRouteStorage(L"\\Card\\Routes"));
    EXPECT_TRUE(core_->CreateRouteManager());
    const Texts created = trace_.Created();
    // The core's own construction has traced lines too, so only the last seven are compared: two
    // targets, two target storages, and one each of the extended storage, route storage and route
    // manager.
    EXPECT_EQ(Texts(created.end() - 7, created.end()),
              (Texts{L"Created Target\n", L"Created Target\n", L"Created TargetStorage\n", L"Created TargetStorage\n",
                     L"Created ExtendedTargetStorage\n", L"Created RouteStorage\n", L"Created RouteManager\n"}));
}

TEST_F(RariDidCoreImplTest, ConstructionAnnouncesItsPartsAndPlacesTheConfigurationInTheProgramFolder) {
    MakeCore();
    // The core's own text comes last, after the two parts it builds during construction. MakeCore
    // does not open the core, so these three are the complete list.
    EXPECT_EQ(trace_.Created(), (Texts{L"Created AppFunctionality\n", L"Created MapFunctionality\n",
                                       L"Created RariDidCoreImpl\n"}));
    EXPECT_EQ(core_->GetIniPath(), L"\\Program\\RariDid.ini");
    EXPECT_EQ(core_->GetGpsIniPath(), L"\\Program\\spgps.ini");
    EXPECT_EQ(core_->GetVersion(), L"6.0.78");
    EXPECT_EQ(core_->GetBuild(), L"build-166");
    EXPECT_EQ(core_->GetBuildDate(), L"20080826151420");
    EXPECT_TRUE(core_->GetAppFunctionality());
    EXPECT_NE(core_->GetMapFunctionality(), nullptr);
}

TEST_F(RariDidCoreImplTest, TheMapControlReadsItsLandmarkFileFromTheConfiguration) {
    // Written before the core is made, so the setting is in place whenever the facade reads its
    // configuration.
    root_.WriteFile(L"\\Program\\RariDid.ini", std::string("[Landmarks]\r\nFilename=\\Card\\Landmarks.ini\r\n"));
    OpenCore();
    ASSERT_TRUE(core_->GetMapControl(true));
    EXPECT_EQ(fakes_.mapControl->landmarkFile, L"\\Card\\Landmarks.ini");
}

TEST_F(RariDidCoreImplTest, TheAudioPlayerLastsUntilTheFirstClose) {
    OpenCore();
    EXPECT_TRUE(core_->GetAudioPlayer());
    EXPECT_TRUE(core_->Close());
    EXPECT_FALSE(core_->GetAudioPlayer());
    ASSERT_TRUE(core_->Open());
    // Reopening does not bring the player back, unlike the components that are created on request.
    EXPECT_FALSE(core_->GetAudioPlayer());
}

TEST_F(RariDidCoreImplTest, OpenTwiceFailsAndAFailedMapStillLeavesTheCoreOpen) {
    // The fakes now report a failed map opening. OpenCore still expects Open to answer true,
    // because the result of the map does not decide the result of the core.
    fakes_.openResult = false;
    OpenCore();
    EXPECT_TRUE(core_->IsOpen());
    // This failure comes from the core being open already, not from the map: after the Close
    // below, Open succeeds again.
    EXPECT_FALSE(core_->Open());
    EXPECT_EQ(trace_.Lines().back(), L"Opened RariDidCoreImpl\n");
    // The list also shows the order: the application part hears of the opening after the attempt
    // to open the map, even when that attempt failed.
    EXPECT_EQ(log_.From("OpenMap"), (Calls{"OpenMap(null)", "App.OnCoreOpened"}));

    EXPECT_TRUE(core_->Close());
    fakes_.openResult = true;
    ASSERT_TRUE(core_->Open());
    EXPECT_TRUE(core_->IsOpen());
}

TEST_F(RariDidCoreImplTest, CloseReleasesTheComponentsInItsOrderAndLeavesTheCoreClosed) {
    OpenCore();
    CreateAll();
    ASSERT_TRUE(core_->Close());
    EXPECT_FALSE(core_->IsOpen());
    // Closing a core that is already closed counts as success.
    EXPECT_TRUE(core_->Close());
    EXPECT_EQ(log_.From("TMC.Close").front(), "TMC.Close");
    // The order is fixed and is not the reverse of creation. The GPS and TMC managers and the map
    // control appear although CreateAll does not ask for them, since routing and the warner
    // brought them along. The server and the audio player go last, after the components.
    EXPECT_EQ(log_.From("~"), (Calls{"~AddressSearch", "~TMCManager", "~POIWarner", "~MapControl", "~GPSManager",
                                      "~LogFacility", "~Routing", "~SchematicViewDrawer", "~JunctionViewDrawer",
                                      "~Server", "~AudioPlayer"}));
}

TEST_F(RariDidCoreImplTest, AComponentThatCannotBeMadeLeavesNothingStoredAndNothingWired) {
    OpenCore();
    // The fakes named here fail to be made until the set is cleared.
    fakes_.failing = {"LogFacility", "Routing"};
    EXPECT_FALSE(core_->GetRouting(true));
    EXPECT_FALSE(core_->GetLogFacility(true));
    // Asking again without create shows that the failed attempt left no entry behind.
    EXPECT_FALSE(core_->GetRouting(false));
    EXPECT_FALSE(core_->GetLogFacility(false));
    // What routing needed first is there.
    EXPECT_TRUE(core_->GetGPSManager(false));
    EXPECT_TRUE(core_->GetTMCManager(false));
    // The GPS manager exists but has no listener, so neither failed component was connected to it.
    EXPECT_EQ(fakes_.gps->GetPositionListeners().Count(), 0u);

    fakes_.failing.clear();
    EXPECT_TRUE(core_->GetLogFacility(true));
    // A failure is not remembered: the next request makes the log facility and connects it, which
    // raises the count from 0 to 1.
    EXPECT_EQ(fakes_.gps->GetPositionListeners().Count(), 1u);
}

// One map change: the state of routing and the warner beforehand, and the exact calls expected
// while the map closes and after it has opened again.
struct MapClosingCase {
    const char* name;
    bool routeActive;
    bool warnerEnabled;
    Calls closing;
    Calls opened;
};

class RariDidCoreMapChangeTest : public CoreFixture, public ::testing::WithParamInterface<MapClosingCase> {};

TEST_P(RariDidCoreMapChangeTest, TheComponentsArePreparedInOrderAndRestartedAfterwards) {
    const MapClosingCase& c = GetParam();
    OpenCore();
    CreateAll();
    fakes_.routing->active = c.routeActive;
    fakes_.warner->enabled = c.warnerEnabled;
    // Opening and creating the components has filled the log; it is cleared so that the comparison
    // covers the map change alone.
    log_.calls.clear();

    // The closing step also saves whether warnings were on, and the opening step below restores
    // that state, so the two have to run as a pair on the same core.
    core_->OnMapClosing();
    EXPECT_EQ(log_.calls, c.closing);
    log_.calls.clear();
    core_->OnMapOpened();
    EXPECT_EQ(log_.calls, c.opened);
}

// The twelve closing calls that both cases share, in their required order. An active route puts
// CancelRoute(1) in front of them.
const Calls kRestOfClosing = {"SetMapChanging(1)", "ClearCurrentPosition", "CancelSearch(1)", "ReleaseMapData",
                              "ResetRoutePlan", "SetRouteManager(null)", "OnRouteChanged", "MapControl.OnMapClosing",
                              "EnableWarnings(0)", "Pause(1)", "ClearAdvice(1)", "Junction.Close"};

// The head is taken by value, so appending changes a private copy. One head entry with the twelve
// shared ones gives the thirteen calls of the active route case.
Calls With(Calls head, const Calls& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// Closing switches warnings off in both cases with EnableWarnings(0). Reopening passes on the
// saved state, so a warner that was enabled gets EnableWarnings(1) and a disabled one gets
// EnableWarnings(0) again. The name field becomes the suffix of the test name and may therefore
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, RariDidCoreMapChangeTest,
    ::testing::Values(
        MapClosingCase{"ActiveRoute", true, true, With({"CancelRoute(1)"}, kRestOfClosing),
                       {"SetMapChanging(0)", "EnableWarnings(1)", "OnMapReopened", "Pause(0)", "Junction.Open(0)"}},
        MapClosingCase{"NoRouteWarningsOff", false, false, kRestOfClosing,
                       {"SetMapChanging(0)", "EnableWarnings(0)", "OnMapReopened", "Pause(0)", "Junction.Open(0)"}}),
    [](const ::testing::TestParamInfo<MapClosingCase>& info) { return std::string(info.param.name); });

TEST_F(RariDidCoreImplTest, AMapChangeOnAClosedCoreCallsNothing) {
    MakeCore();
    core_->OnMapClosing();
    core_->OnMapOpened();
    EXPECT_TRUE(log_.calls.empty());
}

TEST_F(RariDidCoreImplTest, WithoutAWarnerTheSavedStateIsOff) {
    OpenCore();
    // No warner exists yet, so there is no state to read and off is saved. The warner made between
    // the two steps then receives that saved value.
    core_->OnMapClosing();
    ASSERT_TRUE(core_->GetPOIWarner(true));
    log_.calls.clear();
    core_->OnMapOpened();
    EXPECT_EQ(log_.From("EnableWarnings").front(), "EnableWarnings(0)");
}

TEST_F(RariDidCoreImplTest, ReportErrorTracesFromSeverityOneAndAnswersTrueOnlyForSeverityTwo) {
    MakeCore();
    const size_t before = trace_.Lines().size();
    EXPECT_FALSE(core_->ReportError(nullptr));
    // The third argument is the severity. With 0 nothing is traced and the answer is false, the
    // same as for a null error; 1 is traced but still answers false; 2 answers true.
    const ErrorInfo none(1, 5, 0, L"none", L"a.cpp", 1);
    EXPECT_FALSE(core_->ReportError(&none));
    EXPECT_EQ(trace_.Lines().size(), before);

    const ErrorInfo warning(1, 5, 1, L"warning", L"a.cpp", 2);
    EXPECT_FALSE(core_->ReportError(&warning));
    ASSERT_EQ(trace_.Lines().size(), before + 1);
    EXPECT_EQ(trace_.Lines().back(), L"***************\nBasicComp Error: %d %s\n%s(%d)\n***************\n");
    const ErrorInfo error(1, 5, 2, L"error", L"a.cpp", 3);
    EXPECT_TRUE(core_->ReportError(&error));
}

TEST_F(RariDidCoreImplTest, AComponentHandsItsErrorsToTheCoreOnlyWhileItIsOpen) {
    MakeCore();
    // The target is made while the core is closed and kept across the opening, so the same
    // component gives both answers below and only the state of the core differs.
    const quor::IntfPtr<ITarget> target = core_->CreateTarget();
    auto* component = dynamic_cast<RariDidComponent*>(target.Get());
    ASSERT_NE(component, nullptr);
    const ErrorInfo error(1, 7, 2, L"error", L"b.cpp", 4);
    EXPECT_FALSE(component->ReportError(&error));
    ASSERT_TRUE(core_->Open());
    EXPECT_TRUE(component->ReportError(&error));
    EXPECT_EQ(trace_.Lines().back(), L"***************\nBasicComp Error: %d %s\n%s(%d)\n***************\n");
}

TEST_F(RariDidCoreImplTest, TheSingletonIsNeverMadeAgainOnceReleased) {
    CoreSingleton<RariDidCoreImpl> singleton;
    int made = 0;
    // Counts how often the singleton really asks for a new core; the count has to be 1 at the end,
    // after four calls of Get.
    const auto make = [&] {
        ++made;
        return RariDidCoreImpl::Ptr(new RariDidCoreImpl(RariDidCoreImpl::kCacheKilobytes, L"", L"", L"",
                                                        fakes_.Creators()));
    };
    RariDidCoreImpl::Ptr held = singleton.Get(make);
    ASSERT_TRUE(held);
    EXPECT_TRUE(singleton.Has());
    EXPECT_EQ(singleton.Get(make).Get(), held.Get());

    singleton.Release();
    EXPECT_FALSE(singleton.Has());
    // Null although the core is still alive through the held pointer: a released singleton neither
    // finds the old object nor makes another.
    EXPECT_FALSE(singleton.Get(make));
    // Release gives up the singleton's own reference only. The core is destroyed when the held
    // pointer, the last one, is cleared below.
    EXPECT_NE(trace_.Lines().back(), L"Destroyed RariDidCoreImpl\n");
    held = nullptr;
    EXPECT_EQ(trace_.Lines().back(), L"Destroyed RariDidCoreImpl\n");
    EXPECT_FALSE(singleton.Get(make));
    EXPECT_EQ(made, 1);
}

}  // namespace
}  // namespace navcoretest
