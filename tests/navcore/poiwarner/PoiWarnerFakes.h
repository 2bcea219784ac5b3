#pragma once
// The POI warner's world in the tests: a small map of roads and POIs, the core's services,
// traffic messages, a drawing target and the search results, each recording what it is asked.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/mapdb/overlay/IElementIterator.h"
#include "engine/mapdb/overlay/IMapElementDetails.h"
#include "engine/routing/location/IServerObject.h"
#include "engine/tmc/ITMCManager.h"
#include "navcore/poiwarner/IPoiOverlayTarget.h"
#include "navcore/poiwarner/IPoiWarnerResults.h"
#include "navcore/poiwarner/IPoiWarnerServices.h"
#include "platform/threads/Sync.h"
#include "tests/support/MapControlStub.h"
#include "tests/support/StubMapElement.h"

namespace poiwarnertest {

// A road or POI with its points, attribute text and area entries.
class FakeElement final : public testsupport::StubMapElement, public IMapElementDetails {
public:
    FakeElement(int32_t id, uint16_t type, std::vector<GeoPoint> points, std::wstring text = {},
                std::vector<int32_t> areaTypes = {});
    GeoRect GetBounds() const override;
    int GetPointCount() const override { return static_cast<int>(points_.size()); }
    GeoPoint GetPoint(int i) const override { return points_.at(static_cast<size_t>(i)); }
    std::wstring GetAttributeText() const override { return text_; }
    std::vector<int32_t> GetAreaEntryTypes() const override { return areaTypes_; }

private:
    std::vector<GeoPoint> points_;
    std::wstring text_;
    std::vector<int32_t> areaTypes_;
};

struct MapQuery {
    GeoRect rect;
    int32_t first;
    int32_t last;
};

// The map's elements; a query answers those of the kinds whose box meets the rectangle.
struct FakeMap {
    std::map<int32_t, IMapElementPtr> elements;
    std::vector<MapQuery> queries;
    // While set, a query tells `entered` and waits for `release`.
    bool blockQueries = false;
    platform::Event entered{true, false};
    platform::Event release{true, false};

    void Add(FakeElement* element) { elements[element->GetId()] = IMapElementPtr(element); }
};

// A handle on the shared map, as the core hands out one per request.
std::unique_ptr<IServerObject> MapHandle(const std::shared_ptr<FakeMap>& map);

struct FakeTmcMessage {
    TmcMessagePtr message;
    uint16_t event;
};

class FakeTmc final : public ITMCManager {
public:
    void OnCalculationStart() override {}
    void OnRouteAvailable() override {}
    bool ConnectReceiver(const std::wstring&, bool, const std::wstring&) override { return false; }
    void DisconnectReceiver() override {}
    void OnLanguageChanged() override {}
    std::unique_ptr<TmcMessageIterator> FindMessages(const GeoRect& area, const std::vector<uint16_t>& events) override;

    void Add(int32_t id, uint16_t event, GeoRect area, std::wstring first, std::wstring second);

    std::vector<FakeTmcMessage> messages;
    std::vector<std::vector<uint16_t>> askedEvents;
};

// What the services answer; the tests change it between evaluations.
struct WarnerWorld {
    bool coreOpen = true;
    bool hasMap = true;
    bool routeActive = true;
    std::wstring iniPath = L"\\Prog\\RariDid.ini";
    Onboard::IOnboardServer* server = nullptr;
    std::shared_ptr<FakeMap> map = std::make_shared<FakeMap>();
    FakeTmc* tmc = nullptr;
    std::vector<int> sounds;
    // The POIs results were made for, in order.
    std::vector<int32_t> resultsMade;
};

std::unique_ptr<IPoiWarnerServices> MakeServices(std::shared_ptr<WarnerWorld> world);

struct OverlayCall {
    std::string operation;
    GeoPoint at;
    int32_t first;
    int32_t second;
};

class RecordingTarget final : public IPoiOverlayTarget {
public:
    void SetColour(uint32_t colour) override { calls.push_back({"colour", {}, static_cast<int32_t>(colour), 0}); }
    void SetSecondSetting(int32_t value) override { calls.push_back({"second", {}, value, 0}); }
    void DrawMarker(GeoPoint at, int32_t size, int32_t style) override { calls.push_back({"marker", at, size, style}); }

    std::vector<OverlayCall> calls;
};

// A map control that only exists: the overlay is drawn while the warner holds one.
class IdleMapControl final : public testsupport::MapControlStub {
public:
    void SetHighlightedElements(const std::vector<RouteBlockEntry>&) override {}
    void Redraw(bool) override {}
    IBitmapContextFPtr LockMapBitmap() override { return {}; }
    void UnlockMapBitmap() override {}
    GeoRect GetVisibleArea() override { return {}; }
    bool ShowAreaInScreenRect(const GeoRect&, const ScreenRect*) override { return false; }
    quor::IntfPtr<IRouteDrawingSurface> CreateDrawingSurface(int, int) override { return {}; }
    MapListeners& GetMapListeners() override { return listeners_; }

private:
    MapListeners listeners_;
};

// Category results by kind: types, or a range, per result made by MakeCategory.
class FakeResults final : public IPoiWarnerResults {
public:
    GeoResultPtr CreatePoiResult(const quor::IntfPtr<IRariDidCoreLink>&, IMapElement&, int32_t) override {
        return nullptr;
    }
    bool GetCategoryTypes(const GeoResultPtr& result, std::set<int32_t>& types, int32_t& first,
                          int32_t& last) override;

    GeoResultPtr MakeCategory(int kind, std::set<int32_t> types, int32_t first = -1, int32_t last = -1);

private:
    struct Category {
        std::set<int32_t> types;
        int32_t first;
        int32_t last;
    };
    std::map<const GeoResult*, Category> categories_;
};

}  // namespace poiwarnertest
