/*
 * Checks the link through which components reach the core without owning it. One link object
 * serves the interfaces of the different subsystems, hands out the server's services while the
 * core is open, and caches the address index and the GPS TMC receiver. It may outlive the facade,
 * and then it answers null. The tests obtain it through Link or directly from the core, and read
 * counters in the fakes to tell a cached answer from a new one.
 */
#include "navcore/core/RariDidCoreLink.h"

#include <gtest/gtest.h>

#include "engine/addressdb/index/IAddressIndex.h"
#include "engine/addressdb/view/IAddressView.h"
#include "engine/routing/location/IServerObject.h"
#include "engine/routing/service/RouterService.h"
#include "engine/tmc/device/GpsTmcReceiver.h"
#include "tests/navcore/core/CoreFixture.h"

namespace navcoretest {
namespace {

class RariDidCoreLinkTest : public CoreFixture {
protected:
    // Needs a core made beforehand. The handle is stored in link_, so the returned reference stays
    // valid even after the core is released.
    IRariDidServiceLink& Link() {
        link_ = core_->GetLinkHandle();
        auto* link = dynamic_cast<IRariDidServiceLink*>(link_.Get());
        EXPECT_NE(link, nullptr);
        return *link;
    }

    quor::IntfPtr<IRariDidCoreLink> link_;
};

TEST_F(RariDidCoreLinkTest, OneLinkAnswersTheCastOfEverySubsystem) {
    MakeCore();
    IRariDidCoreLink* link = core_->GetLinkHandle().Get();
    EXPECT_NE(dynamic_cast<MapCoreLink*>(link), nullptr);
    EXPECT_NE(dynamic_cast<ServerObjectCoreLink*>(link), nullptr);
    EXPECT_NE(dynamic_cast<TargetCoreLink*>(link), nullptr);
    EXPECT_NE(dynamic_cast<RoutePlanCoreLink*>(link), nullptr);
    EXPECT_NE(dynamic_cast<RoutingCoreLink*>(link), nullptr);
    EXPECT_NE(dynamic_cast<GpsCoreLink*>(link), nullptr);
    EXPECT_NE(dynamic_cast<IMapControlCore*>(link), nullptr);
    EXPECT_NE(dynamic_cast<TmcCoreLink*>(link), nullptr);
    EXPECT_NE(dynamic_cast<SpeechCoreLink*>(link), nullptr);
    EXPECT_NE(dynamic_cast<IViewDrawerCore*>(link), nullptr);
    // Besides the cast, the pointer has to lead back to this very core, seen through the speech
    // subsystem's own core type.
    EXPECT_EQ(dynamic_cast<SpeechCoreLink*>(link)->GetCore(), static_cast<SpeechCoreLink::Core*>(core_.Get()));
}

// The traffic manager's recalculation reaches the routing component, once the core is open.
TEST_F(RariDidCoreLinkTest, TheTrafficRecalculationGoesToTheRoutingComponentOfTheOpenCore) {
    MakeCore();
    auto& traffic = dynamic_cast<TmcCoreLink&>(*core_->GetLinkHandle().Get());
    // On the closed core the call is dropped without effect, and it is not made up for later:
    // after the opening only the second call is logged.
    traffic.RecalculateForTraffic(nullptr);
    EXPECT_TRUE(log_.From("RecalculateForTraffic").empty());
    ASSERT_TRUE(core_->Open());
    ASSERT_TRUE(core_->GetRouting(true));
    traffic.RecalculateForTraffic(nullptr);
    EXPECT_EQ(log_.From("RecalculateForTraffic"), std::vector<std::string>{"RecalculateForTraffic"});
}

TEST_F(RariDidCoreLinkTest, TheAddressIndexIsCachedUntilTheCachesAreReleased) {
    // The smart pointer in the fakes owns the database. The plain pointer is kept for reading its
    // counters and is valid as long as the fakes hold it.
    auto* database = new CountingAddressDatabase;
    fakes_.addressDatabase = quor::RefCntPtr<IAddressDatabase>(database);
    OpenCore();
    IRariDidServiceLink& link = Link();

    const quor::RefCntPtr<IAddressIndex> first = link.GetAddressIndex();
    ASSERT_TRUE(first);
    EXPECT_EQ(link.GetAddressIndex().Get(), first.Get());
    // Two lookups, one index made: the second was answered from the cache.
    EXPECT_EQ(database->indexesMade, 1);

    link.ReleaseAddressCaches();
    // The first index is still held at this point, so the new one cannot reuse its address and the
    // comparison of the pointers is reliable.
    const quor::RefCntPtr<IAddressIndex> second = link.GetAddressIndex();
    ASSERT_TRUE(second);
    EXPECT_NE(second.Get(), first.Get());
    EXPECT_EQ(database->indexesMade, 2);
    // A view the database cannot give stays uncached: each lookup asks again.
    EXPECT_FALSE(link.GetAddressView());
    EXPECT_FALSE(link.GetAddressView());
    EXPECT_EQ(database->viewsMade, 2);
}

TEST_F(RariDidCoreLinkTest, WithTheCoreClosedTheServerAndItsServicesAreNull) {
    // The database is supplied from the start, so the null answers below come from the closed core
    // and not from a missing database.
    fakes_.addressDatabase = quor::RefCntPtr<IAddressDatabase>(new CountingAddressDatabase);
    MakeCore();
    IRariDidServiceLink& link = Link();
    EXPECT_FALSE(link.IsCoreOpen());
    EXPECT_EQ(link.GetOnboardServer(), nullptr);
    EXPECT_FALSE(link.GetAddressDatabase());
    EXPECT_FALSE(link.GetRouterService());
    EXPECT_FALSE(link.GetServerObject());
    EXPECT_FALSE(link.GetAddressIndex());
    EXPECT_FALSE(link.GetMapDrawer());
    EXPECT_EQ(dynamic_cast<TargetCoreLink&>(link).GetRouter(), nullptr);

    // The same link is used on without fetching it again; it follows the state of the core at each
    // question.
    ASSERT_TRUE(core_->Open());
    EXPECT_TRUE(link.IsCoreOpen());
    EXPECT_NE(link.GetOnboardServer(), nullptr);
    EXPECT_TRUE(link.GetAddressIndex());
}

TEST_F(RariDidCoreLinkTest, TheGpsTmcReceiverIsMadeOnceOnRequest) {
    MakeCore();
    IRariDidServiceLink& link = Link();
    // With false the link only looks up, so nothing is made. The receiver needs no open core, as
    // this one stays closed throughout.
    EXPECT_FALSE(link.GetGpsTmcReceiver(false));
    const quor::RefCntPtr<GpsTmcReceiver> first = link.GetGpsTmcReceiver(true);
    ASSERT_TRUE(first);
    EXPECT_EQ(link.GetGpsTmcReceiver(true).Get(), first.Get());
    EXPECT_EQ(fakes_.gpsTmcReceiversMade, 1);
}

TEST_F(RariDidCoreLinkTest, OnTheCombinedReceiverDeviceTheReceiverExistsFromConstruction) {
    // Has to be set before MakeCore, because the receiver for this device type is made while the
    // core is constructed.
    fakes_.deviceType = 1;
    MakeCore();
    EXPECT_EQ(fakes_.gpsTmcReceiversMade, 1);
    EXPECT_TRUE(Link().GetGpsTmcReceiver(false));
}

TEST_F(RariDidCoreLinkTest, AComponentsLinkOutlivingTheFacadeAnswersNull) {
    OpenCore();
    IRariDidServiceLink& link = Link();
    ASSERT_EQ(link.GetCore(), core_.Get());
    ASSERT_NE(link.GetAppFunctionality(), nullptr);
    (void)link.GetGpsTmcReceiver(true);

    // Destroys the facade while link_ still holds the link. The checks before this line show that
    // the same getters had real answers until now.
    core_ = nullptr;
    EXPECT_EQ(link.GetCore(), nullptr);
    EXPECT_EQ(link.GetAppFunctionality(), nullptr);
    EXPECT_EQ(link.GetMapFunctionality(), nullptr);
    EXPECT_FALSE(link.IsCoreOpen());
    EXPECT_FALSE(link.GetGpsTmcReceiver(false));
    // Even a request to create is refused once the facade is gone, although a receiver had been
    // made through this link before.
    EXPECT_FALSE(link.GetGpsTmcReceiver(true));
    EXPECT_FALSE(dynamic_cast<RoutePlanCoreLink&>(link).CreateRouteManager());
}

}  // namespace
}  // namespace navcoretest
