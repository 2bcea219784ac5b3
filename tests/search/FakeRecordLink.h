#pragma once
// A record link for the search tests: records and type codes by key, an open or closed
// core, the interface language, and a count of every lookup.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/mapdb/overlay/IMapElement.h"
#include "foundation/pointers/IntfPtr.h"
#include "foundation/pointers/RefCntPtr.h"
#include "search/address/AddressRecordLink.h"
#include "tests/support/StubMapElement.h"

namespace searchtest {

// A map element with one point.
class PointElement final : public testsupport::StubMapElement {
public:
    PointElement(int32_t id, GeoPoint point) : StubMapElement(id), point_(point) {}
    int GetPointCount() const override { return 1; }
    GeoPoint GetPoint(int) const override { return point_; }
    bool GetPoints(std::vector<GeoPoint>& out) override {
        out.assign(1, point_);
        return true;
    }

private:
    GeoPoint point_;
};

class FakeRecordLink final : public AddressRecordLink {
public:
    bool IsCoreOpen() const override { return open; }
    int32_t GetCurrentLanguage() override { return language; }

    CountryRecordPtr GetCountryRecord(int32_t code, int32_t lang) override {
        ++lookups;
        return Find(countries, std::make_pair(code, lang));
    }
    StateRecordPtr GetStateRecord(uint16_t code, int32_t lang) override {
        ++lookups;
        return Find(states, std::make_pair(static_cast<int32_t>(code), lang));
    }
    CityRecordPtr GetCityRecord(int32_t cityId) override {
        ++lookups;
        ++cityLookups;
        return Find(cities, cityId);
    }
    std::wstring GetAreaName(int32_t areaId) override {
        ++lookups;
        const auto it = areaNames.find(areaId);
        return it == areaNames.end() ? std::wstring() : it->second;
    }
    IMapElementPtr GetMapObject(int32_t elementId) override {
        ++lookups;
        const auto it = points.find(elementId);
        if (it == points.end()) return nullptr;
        return IMapElementPtr(new PointElement(elementId, it->second));
    }
    bool GetCountryTypeCodes(int32_t country, std::set<int32_t>& out) override {
        ++lookups;
        askedCountries.push_back(country);
        return Codes(countryCodes, country, out);
    }
    bool GetPlaceTypeCodes(int32_t placeId, std::set<int32_t>& out) override {
        ++lookups;
        return Codes(placeCodes, placeId, out);
    }
    bool GetCityTypeCodes(const CityRecord& city, std::set<int32_t>& out) override {
        ++lookups;
        return Codes(cityCodes, city.cityId, out);
    }

    bool open = true;
    int32_t language = 0;
    int lookups = 0;
    int cityLookups = 0;
    std::vector<int32_t> askedCountries;
    std::map<std::pair<int32_t, int32_t>, CountryRecordPtr> countries;
    std::map<std::pair<int32_t, int32_t>, StateRecordPtr> states;
    std::map<int32_t, CityRecordPtr> cities;
    std::map<int32_t, std::wstring> areaNames;
    std::map<int32_t, GeoPoint> points;
    std::map<int32_t, std::set<int32_t>> countryCodes;
    std::map<int32_t, std::set<int32_t>> placeCodes;
    std::map<int32_t, std::set<int32_t>> cityCodes;

private:
    template <class Map, class Key>
    static typename Map::mapped_type Find(const Map& map, const Key& key) {
        const auto it = map.find(key);
        return it == map.end() ? nullptr : it->second;
    }
    bool Codes(const std::map<int32_t, std::set<int32_t>>& map, int32_t key, std::set<int32_t>& out) const {
        if (!open) return false;
        const auto it = map.find(key);
        if (it != map.end()) out = it->second;
        return true;
    }
};

// The link object and a handle on it as the results and the table hold it.
struct LinkHolder {
    quor::RefCntPtr<FakeRecordLink> object{new FakeRecordLink};
    quor::IntfPtr<RariDidCoreLink> Handle() const { return quor::MakeIntfPtr<RariDidCoreLink>(object); }
    FakeRecordLink& operator*() const { return *object; }
    FakeRecordLink* operator->() const { return object.Get(); }
};

}  // namespace searchtest
