#pragma once
// The world of the POI search along the route in tests: a straight route eastwards along
// the equator, a map whose corridor query answers scripted hits per chunk, a route manager
// with one current target, a GPS manager with a settable position and hooks, and a core
// link that hands them out.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/routing/plan/IRouteManager.h"
#include "engine/routing/position/IGPSManager.h"
#include "engine/routing/position/PositionInfo.h"
#include "engine/routing/result/RouteResult.h"
#include "engine/routing/targets/ITarget.h"
#include "foundation/geo/GeoRect.h"
#include "foundation/pointers/IntfPtr.h"
#include "foundation/pointers/RefCntPtr.h"
#include "search/alongroute/AlongRouteCoreLink.h"
#include "search/alongroute/ICorridorMap.h"
#include "search/results/GeoPoiCategoryResult.h"
#include "tests/support/FakeRoute.h"
#include "tests/support/NullOnboardServer.h"
#include "tests/support/NullRouteManager.h"
#include "tests/support/NullTarget.h"
#include "tests/support/StubMapElement.h"

namespace alongroutetest {

// Degrees of longitude per metre on the equator.
constexpr double kDegreesPerMetre = 1.0 / 111319.49;

// Items of the given lengths one after another eastwards from longitude 0; item i has link
// id 100 + i.
inline std::vector<testsupport::FakeRouteItem> StraightItems(const std::vector<int32_t>& lengths) {
    std::vector<testsupport::FakeRouteItem> items;
    double at = 0.0;
    for (size_t i = 0; i < lengths.size(); ++i) {
        const double end = at + lengths[i] * kDegreesPerMetre;
        items.push_back({static_cast<int32_t>(100 + i), lengths[i],
                         {{static_cast<float>(at), 0.0f}, {static_cast<float>(end), 0.0f}}});
        at = end;
    }
    return items;
}

struct CorridorQuery {
    size_t polylineCount = 0;
    std::vector<GeoPoint> firstPolyline;
    int width = 0;
    IntKeyMap types;
};

// What the map knows; shared by every handle the link hands out.
struct MapData {
    std::map<int32_t, IMapElementPtr> elements;
    std::map<int32_t, int32_t> secondaryCodes;
    // Answers of the corridor queries in the order they are asked; later ones find nothing.
    std::vector<std::vector<CorridorHit>> hitsPerQuery;
    std::vector<CorridorQuery> queries;
    // Runs at each corridor query, before it answers.
    std::function<void()> onQuery;
    // Runs at each element lookup of a road.
    std::function<void()> onRoadLookup;

    void AddElement(int32_t id, uint16_t type) {
        elements[id] = IMapElementPtr(new testsupport::StubMapElement(id, type));
    }
};

class FakeCorridorMap final : public ICorridorMap {
public:
    explicit FakeCorridorMap(std::shared_ptr<MapData> data) : data_(std::move(data)) {}
    IMapElementPtr GetElement(int32_t id) override {
        const auto it = data_->elements.find(id);
        if (it == data_->elements.end()) return nullptr;
        if (it->second->GetTypeCode() >= 1000 && data_->onRoadLookup) data_->onRoadLookup();
        return it->second;
    }
    bool FindPoisInCorridor(const std::vector<std::vector<GeoPoint>>& polylines, int width, int sideMode,
                            const IntKeyMap& types, std::vector<CorridorHit>& out) override {
        if (sideMode != kBothSides) return false;
        if (data_->onQuery) data_->onQuery();
        const size_t index = data_->queries.size();
        data_->queries.push_back({polylines.size(), polylines.empty() ? std::vector<GeoPoint>() : polylines[0],
                                  width, types});
        if (index < data_->hitsPerQuery.size()) out = data_->hitsPerQuery[index];
        return true;
    }
    int32_t GetSecondaryPoiCode(IMapElement& element) override {
        const auto it = data_->secondaryCodes.find(element.GetId());
        return it == data_->secondaryCodes.end() ? 0 : it->second;
    }

private:
    std::shared_ptr<MapData> data_;
};

class FakeTarget final : public testsupport::NullTarget {
public:
    explicit FakeTarget(RouteResult route) : route_(std::move(route)) {}
    int GetRouteLength() const override { return route_.length; }
    int GetRouteTime() const override { return 0; }
    void ResetRoute() override { route_ = RouteResult(); }
    bool IsEqual(ITargetPtr) const override { return false; }
    void SetRouteResult(const RouteResult& result, bool) override { route_ = result; }
    RouteResult* GetRouteResult(RouteResult* out) const override {
        *out = route_;
        return out;
    }

private:
    RouteResult route_;
};

class FakeRouteManager final : public testsupport::NullRouteManager {
public:
    int GetCount() override { return target ? 2 : 0; }
    bool GetCurrentTarget(ITargetPtr* out) override {
        if (!target) return false;
        *out = quor::MakeIntfPtr<ITarget>(target);
        return true;
    }
    int GetCurrentIndex() override { return target ? 1 : -1; }

    quor::RefCntPtr<FakeTarget> target;
};

class FakeGps final : public IGPSManager {
public:
    quor::IntfPtr<IGPSPosition> GetPositionObject() override { return nullptr; }
    void GetCurrentPosition(PositionInfo& out) override {
        if (onRead) onRead();
        out = position;
    }
    PositionInfo position;
    std::function<void()> onRead;
};

class FakeAlongRouteLink final : public AlongRouteCoreLink {
public:
    bool IsCoreOpen() const override { return open; }
    int32_t GetCurrentLanguage() override { return -1; }
    CountryRecordPtr GetCountryRecord(int32_t, int32_t) override { return nullptr; }
    StateRecordPtr GetStateRecord(uint16_t, int32_t) override { return nullptr; }
    CityRecordPtr GetCityRecord(int32_t) override { return nullptr; }
    std::wstring GetAreaName(int32_t) override { return {}; }
    IMapElementPtr GetMapObject(int32_t) override { return nullptr; }
    bool GetCountryTypeCodes(int32_t, std::set<int32_t>&) override { return false; }
    bool GetPlaceTypeCodes(int32_t, std::set<int32_t>&) override { return false; }
    bool GetCityTypeCodes(const CityRecord&, std::set<int32_t>&) override { return false; }
    // The resolvers ask for the category table first: counts how often they ran.
    PoiCategoryTableImpl* GetPoiCategories() override {
        ++resolverRuns;
        return nullptr;
    }

    std::unique_ptr<ICorridorMap> GetCorridorMap() override {
        if (!withMap) return nullptr;
        if (corridorMap) return corridorMap();
        return std::make_unique<FakeCorridorMap>(map);
    }
    Onboard::IOnboardServer* GetOnboardServer() override { return withServer ? &server : nullptr; }
    IGPSManager* GetGPSManager() override { return withGps ? &gps : nullptr; }
    bool HasAddressDatabase() override { return addressDatabase; }
    PoiRecordPtr GetPoiRecord(int32_t elementId, int32_t secondId) override {
        if (everyPoi) return std::make_shared<const PoiRecord>(PoiRecord{elementId, secondId, 0, 0, L"POI", L""});
        if (withoutPoi.count(elementId) != 0 || map->elements.count(elementId) == 0) return nullptr;
        const IMapElementPtr& element = map->elements[elementId];
        return std::make_shared<const PoiRecord>(PoiRecord{elementId, secondId, element->GetTypeCode(), 0,
                                                           L"POI " + std::to_wstring(elementId), L""});
    }

    bool open = true;
    bool withMap = true;
    bool withServer = true;
    bool withGps = true;
    bool addressDatabase = true;
    std::set<int32_t> withoutPoi;
    // A real map instead of the scripted one, and a POI for every element.
    std::function<std::unique_ptr<ICorridorMap>()> corridorMap;
    bool everyPoi = false;
    int resolverRuns = 0;
    std::shared_ptr<MapData> map = std::make_shared<MapData>();
    testsupport::NullOnboardServer server;
    FakeGps gps;
};

// A category (kind 13) or subcategory result over the type codes; none: a category
// without types.
inline quor::IntfPtr<ISearchResult> MakeCategory(const std::wstring& name, std::set<int32_t> types,
                                                 int32_t number = 1, int kind = GeoPoiCategoryResult::kCategoryKind) {
    PoiCategoryRecord record;
    record.SetName(name);
    record.Types() = std::move(types);
    record.SetKey(CategoryKey{-1, number, 0});
    quor::RefCntPtr<GeoPoiCategoryResult> result(new GeoPoiCategoryResult(kind));
    result->SetCategory(record);
    result->SetName(name.c_str());
    return quor::MakeIntfPtr<ISearchResult>(result);
}

}  // namespace alongroutetest
