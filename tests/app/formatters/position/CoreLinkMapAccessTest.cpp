/*
 * Checks that a MapGPSPosition that is given only a core link finds its road, street texts and
 * target through that link. PositionCoreLink plays both the service link and the map core: it
 * hands out a RoadServer that knows a single element, and it records what its MakeTarget was asked
 * to build. The open and mapOpen switches let a test cut the path at the core or at the map. The
 * position takes its element from segmentId2 of the record that Make fills in.
 */
#include "app/formatters/position/MapGPSPosition.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/mapdb/timezone/TimeZoneInfoPtr.h"
#include "engine/render/mapcontrol/IMapControlCore.h"
#include "engine/routing/location/IServerObject.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/targets/ITarget.h"
#include "engine/routing/targets/Target.h"
#include "foundation/components/IRariDidServiceLink.h"
#include "tests/support/StubMapElement.h"

namespace {

constexpr int32_t kLinkRoad = 31;

class LinkRoad final : public testsupport::StubMapElement {
public:
    // The 5 comes back as the road class of the street info.
    LinkRoad() : StubMapElement(kLinkRoad, 5) {}
    bool GetDisplayNames(std::vector<std::wstring>& out) override {
        out = {L"HAUPTSTRASSE"};
        return true;
    }
    // The same area number as GetAreaId gives, so the road lies in one area, whose name is ALTONA.
    std::vector<int32_t> GetAreas(int) override { return {8}; }
    int32_t GetAreaId() override { return 8; }
    bool GetAreaNames(int, std::vector<std::wstring>& out) override {
        out = {L"ALTONA"};
        return true;
    }
};

class RoadServer final : public IServerObject {
public:
    std::unique_ptr<IServerObject> Clone() const override { return std::make_unique<RoadServer>(); }
    // Makes a new element on each call, so tests compare ids and not pointers. An unknown id gives
    // a null pointer.
    IMapElementPtr GetElement(int32_t id) override { return id == kLinkRoad ? IMapElementPtr(new LinkRoad) : nullptr; }
    IElementIteratorPtr GetElementsInRect(const GeoRect&, int32_t, int32_t) override { return nullptr; }
    GeoRect GetBounds() override { return {}; }
    bool GetShape(IMapElement&, std::vector<GeoPoint>&) override { return false; }
    bool GetPointList(IMapElement&, std::vector<GeoPoint>&) override { return false; }
};

// The core's link as far as a position object uses it: the open map and the target factory.
class PositionCoreLink final : public IRariDidServiceLink, public IMapControlCore {
public:
    bool IsCoreOpen() const override { return open; }
    void ReleaseAddressCaches() override {}
    std::unique_ptr<IServerObject> GetServerObject() override {
        // A null server is how a closed map shows itself to the caller, while the core may still
        // be open.
        return mapOpen ? std::make_unique<RoadServer>() : nullptr;
    }
    quor::RefCntPtr<IAddressDatabase> GetAddressDatabase() override { return nullptr; }
    Onboard::IOnboardServer* GetOnboardServer() override { return nullptr; }
    quor::RefCntPtr<RouterService> GetRouterService() override { return nullptr; }
    quor::IntfPtr<MapDrawer::IMapDrawer> GetMapDrawer() override { return nullptr; }
    IAudioPlayer* GetAudioPlayer() override { return nullptr; }
    quor::RefCntPtr<IAddressIndex> GetAddressIndex() override { return nullptr; }
    quor::RefCntPtr<IAddressView> GetAddressView() override { return nullptr; }
    IRariDidCore* GetCore() override { return nullptr; }
    IAppFunctionality* GetAppFunctionality() override { return nullptr; }
    MapFunctionality* GetMapFunctionality() override { return nullptr; }
    quor::RefCntPtr<GpsTmcReceiver> GetGpsTmcReceiver(bool) override { return nullptr; }
    quor::RefCntPtr<RdsTmcReceiver> GetRdsTmcReceiver(bool) override { return nullptr; }

    quor::RefCntPtr<TmcMessageService> GetTrafficService() override { return nullptr; }
    bool GetGpsPosition(PositionInfo&) override { return false; }
    IElementSearchMap* GetElementQuery() override { return nullptr; }
    ITargetPtr MakeTarget(const GeoResultPtr& result) override {
        // What the result says; keeping it would keep this link alive through its source.
        ++made;
        madeKind = result->GetKind();
        madeName = result->Name();
        const IMapElementPtr element = result->GetMapObject();
        // A result without a map object is recorded as -1, which no real road in this test uses.
        madeElement = element ? element->GetId() : -1;
        ITargetPtr target = Target::Create({});
        // The result goes to the target, which is handed to the caller; the link itself keeps only
        // the copied kind, name and id.
        if (target) target->SetSearchResult(result);
        return target;
    }
    bool GetElementBounds(int32_t, GeoRect&) override { return false; }
    std::shared_ptr<IResultObject> FindObjectOfElement(int32_t) override { return nullptr; }

    // Both start open, so a test needs to change only what it wants to fail.
    bool open = true;
    bool mapOpen = true;
    int made = 0;
    int madeKind = -1;
    std::wstring madeName;
    int32_t madeElement = -1;
};

class CoreLinkMapAccessTest : public ::testing::Test {
protected:
    // The segment and the match flag are both 1, so the record counts as matched to a road and the
    // element id alone decides what the link is asked for.
    quor::RefCntPtr<MapGPSPosition> Make(int32_t element) {
        PositionInfo record;
        record.segmentId = 1;
        record.segmentId2 = element;
        record.matchFlag = 1;
        return quor::RefCntPtr<MapGPSPosition>(
            new MapGPSPosition(quor::MakeIntfPtr<IRariDidCoreLink>(link), IGPSPosition::kFix, record, 0));
    }

    // Reference counted, because the positions built by Make share the link with the fixture,
    // which goes on reading its counters.
    quor::RefCntPtr<PositionCoreLink> link{new PositionCoreLink};
};

TEST_F(CoreLinkMapAccessTest, RoadStreetAndTargetThroughTheLink) {
    const auto position = Make(kLinkRoad);
    const PositionStreetInfo* street = position->GetStreetInfo();
    EXPECT_EQ(street->name, L"HAUPTSTRASSE");
    EXPECT_EQ(street->areaText, L"ALTONA");
    EXPECT_EQ(street->roadClass, 5);
    ITargetPtr target;
    position->GetTarget(target);
    ASSERT_TRUE(target);
    // The target was built by the link, from a street element that carries the name already found
    // for the street info.
    EXPECT_EQ(link->made, 1);
    EXPECT_EQ(link->madeKind, GeoResult::kStreetElement);
    EXPECT_EQ(link->madeName, L"HAUPTSTRASSE");
    EXPECT_EQ(link->madeElement, kLinkRoad);
    // Elements of other sources carry no time zone.
    TimeZoneInfoPtr zone;
    EXPECT_FALSE(position->GetTimeZone(zone));
}

TEST_F(CoreLinkMapAccessTest, ClosedCoreOrMapOrUnknownElementGiveNothing) {
    struct Case {
        bool core;
        bool map;
        int32_t element;
    };
    // Each case breaks one step of the path: a closed core, an open core without a map, and an
    // open map that does not know element 99.
    for (const Case& c : {Case{false, true, kLinkRoad}, Case{true, false, kLinkRoad}, Case{true, true, 99}}) {
        link->open = c.core;
        link->mapOpen = c.map;
        // The link is shared by the rounds, so the counter has to start from zero in each.
        link->made = 0;
        const auto position = Make(c.element);
        // -1 is the class of a street info that was never filled; the object itself is still
        // returned.
        EXPECT_EQ(position->GetStreetInfo()->roadClass, -1);
        ITargetPtr target;
        position->GetTarget(target);
        EXPECT_FALSE(target);
        // No target may even be requested when there is no element to build it from.
        EXPECT_EQ(link->made, 0);
    }
}

}  // namespace
