/*
 * Lets a test play the navigation core towards a drawer without a real route or map. Pictograms go
 * into an advice, advices into a list, and CoreLinkFixture raises that list through the fake
 * server's listeners, where a drawer connected by the link picks it up. What the drawer reports
 * back can be collected in a ValueRecorder. The fakes are steered by plain public fields, which a
 * test may change at any point between two events.
 */
#pragma once
// Fakes around the guidance view drawers: advices with a place on the route, a manoeuvre,
// pictograms and a junction picture record; advice lists over them; and the navigation
// core's link with an onboard server whose events the tests raise.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/mapdb/advice/IAdviceGenerator.h"
#include "engine/render/schematic/IViewDrawerCore.h"
#include "engine/routing/component/IAdvice.h"
#include "engine/routing/result/RouteResult.h"
#include "foundation/pointers/IntfPtr.h"
#include "foundation/pointers/RefCntPtr.h"
#include "tests/support/FakeAdviceList.h"
#include "tests/support/FakeRoute.h"
#include "tests/support/MapControlStub.h"
#include "tests/support/NullOnboardServer.h"

namespace guidanceviewtest {

// Place, manoeuvre, link flag, pictograms, lanes, sign and junction picture come from the public
// fields. The remaining getters give fixed empty or zero answers, apart from right-hand traffic,
// which is 1.
class FakeAdvice final : public IAdvice {
public:
    const wchar_t* GetFromStreet() const override { return L""; }
    const wchar_t* GetToStreet() const override { return L""; }
    int32_t GetLegDistance() const override { return 0; }
    uint32_t GetLegTime() const override { return 0; }
    int32_t GetManoeuvreCode() const override { return manoeuvre; }
    int32_t GetDistanceToGo() const override { return 0; }
    uint32_t GetTimeToGo() const override { return 0; }
    const wchar_t* GetDisplayText() const override { return L""; }
    const wchar_t* GetSpokenText() const override { return L""; }
    GeoPoint GetPosition(GeoPoint& out) const override { return out = GeoPoint{}; }
    const wchar_t* GetStreetName() const override { return L""; }
    const wchar_t* GetIntersectionName() const override { return L""; }
    void GetCursor(RouteIteratorPtr& out) const override { out = cursor; }
    int16_t GetFraction() const override { return 0; }
    uint8_t IsLinkedNext() const override { return linkedNext; }
    uint8_t IsRightHandTraffic() const override { return 1; }
    // Points into this advice, so the list is valid only while the advice lives. Having no
    // pictograms means an empty list, not null.
    const PictogramList* GetPictograms() const override { return &pictograms; }
    const LaneInfo* GetLaneInfo() const override { return &lanes; }
    int32_t GetLaneDistance() const override { return 0; }
    int32_t GetLaneTime() const override { return 0; }
    const SignpostBlock* GetSignpost() const override { return &sign; }
    const JunctionViewRecord* GetJunctionView() const override { return withJunctionView ? &junctionView : nullptr; }
    const wchar_t* GetToStreetName() const override { return L""; }
    const wchar_t* GetToRoadNumber() const override { return L""; }

    int32_t manoeuvre = 0;
    uint8_t linkedNext = 0;
    // Left null, the advice has no place on the route; MakeAdvice sets it.
    RouteIteratorPtr cursor;
    PictogramList pictograms;
    bool withJunctionView = true;
    JunctionViewRecord junctionView;
    LaneInfo lanes;
    SignpostBlock sign;
};

// A route of one element with the given link id, with a walk standing on it.
inline RouteIteratorPtr CursorAt(int32_t linkId) {
    // The vector starts with one default element, so CursorAt(7) stands on a single element with
    // link id 7.
    auto items = std::make_shared<std::vector<RouteElement>>(1);
    (*items)[0].linkId = linkId;
    return RouteIteratorPtr(new testsupport::FakeRouteIterator(items));
}

// Angles are in degrees, clockwise from straight up: MakePictogram(0, 90.0f, {-90.0f}) is a right
// turn with a branch to the left. The last argument is stored as the right-hand traffic flag.
inline std::shared_ptr<const Pictogram> MakePictogram(int32_t kind, float angle, std::vector<float> armsA = {},
                                                      std::vector<float> armsB = {}, uint8_t direction = 1) {
    auto p = std::make_shared<Pictogram>();
    p->kind = kind;
    p->angle = angle;
    p->armsA = std::move(armsA);
    p->armsB = std::move(armsB);
    p->rightHandTraffic = direction;
    return p;
}

// An advice at link `key` with manoeuvre `value` and the given pictograms.
inline std::shared_ptr<FakeAdvice> MakeAdvice(int32_t key, int32_t value, PictogramList pictograms = {},
                                              bool linkedNext = false) {
    // Each call makes a new object. Two calls with equal arguments give advices that agree in
    // content but not in address, which lets tests show that a drawer compares content.
    auto a = std::make_shared<FakeAdvice>();
    a->cursor = CursorAt(key);
    a->manoeuvre = value;
    a->pictograms = std::move(pictograms);
    a->linkedNext = linkedNext ? 1 : 0;
    return a;
}

using testsupport::FakeAdviceList;

// Takes the vector by value, so a test can pass a braced list of advices directly.
inline std::shared_ptr<IAdviceList> ListOf(std::vector<std::shared_ptr<IAdvice>> advices) {
    return std::make_shared<FakeAdviceList>(std::move(advices));
}

// Only the night mode matters to the drawers.
class NightMapControl final : public testsupport::MapControlStub {
public:
    void SetHighlightedElements(const std::vector<RouteBlockEntry>&) override {}
    void Redraw(bool) override {}
    // An empty pointer: this map has no bitmap to offer.
    IBitmapContextFPtr LockMapBitmap() override { return {}; }
    void UnlockMapBitmap() override {}
    GeoRect GetVisibleArea() override { return GeoRect{}; }
    bool ShowAreaInScreenRect(const GeoRect&, const ScreenRect*) override { return false; }
    quor::IntfPtr<IRouteDrawingSurface> CreateDrawingSurface(int, int) override { return {}; }
    MapListeners& GetMapListeners() override { return listeners; }
    bool IsNightMode() override { return night; }

    bool night = false;
    MapListeners listeners;
};

class FakeViewDrawerCore final : public IViewDrawerCore {
public:
    // Clearing open also withholds the server below. The map control has a switch of its own, so
    // either can be missing without the other.
    bool IsCoreOpen() const override { return open; }
    Onboard::IOnboardServer* GetOnboardServer() override { return open ? &server : nullptr; }
    IMapControl* GetMapControl() override { return withMapControl ? &map : nullptr; }
    std::wstring GetMapDataPath() override { return mapPath; }
    uint32_t GetDataSetFlags() override { return flags; }

    bool open = true;
    // Part of the core, so its listener lists live exactly as long as the core does.
    testsupport::NullOnboardServer server;
    bool withMapControl = true;
    NightMapControl map;
    std::wstring mapPath;
    uint32_t flags = kDataSetJunctionPictures;
};

// The link as the facade hands it to a component, and the fake behind it for the test.
struct CoreLinkFixture {
    quor::RefCntPtr<FakeViewDrawerCore> core{new FakeViewDrawerCore()};
    // Made from the same object as core and therefore declared after it. Changes made through core
    // are seen by whoever holds the link.
    quor::IntfPtr<IRariDidCoreLink> link = quor::MakeIntfPtr<IRariDidCoreLink>(core);

    void RaiseRoute(int status) {
        // The result lives on the stack and listeners get its address, so they must not keep the
        // pointer after the call.
        const RouteResult result(status);
        core->server.RouteResultListeners().Raise(&result, true);
    }
    void RaiseAdvices(std::vector<std::shared_ptr<IAdvice>> advices) {
        // The drawers' reactions are checked right after this call, so tests rely on the listeners
        // having run by the time it returns.
        core->server.AdviceListeners().Raise(ListOf(std::move(advices)));
    }
};

// Records the values the drawers' listeners receive.
struct ValueRecorder {
    // Keeps order and repeats, so the size of values is also the number of notifications.
    void OnValue(int value) { values.push_back(value); }
    // A test ends these connections with DisconnectAll while the recorder and the sender both
    // still exist.
    ConnectionList& GetConnectionList() { return connections; }
    std::vector<int> values;
    ConnectionList connections;
};

}  // namespace guidanceviewtest
