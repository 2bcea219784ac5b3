/*
 * Answers record lookups from maps that a test fills through public fields, and logs what was
 * asked. A test sets the fields, passes LinkHolder's Handle() to the code under test, then
 * compares counters and logs. A key that is not in a map gives null or an empty text. Setting open
 * to false changes IsCoreOpen and the three type code lookups, while the record maps go on
 * answering. The shared total in lookups leaves out the calls for core state, language, features,
 * view, bounds and category table.
 */
#pragma once
// A record link for the search tests: records and type codes by key, an open or closed
// core, the interface language, and a count of every lookup.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/mapdb/overlay/IElementIterator.h"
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
        // Replaces whatever the caller's vector held, so the result has exactly one point.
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
        // The pair must match exactly: a record stored under {49, 1} is not found for {49, 3}, and
        // there is no fallback to another language.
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
        // Logged before the search, so ids without an object show up in the log as well.
        askedMapObjects.push_back(elementId);
        // An entry in objects wins over one in points. An id found in points gets a new
        // PointElement on each call, so a test that compares element pointers has to use objects.
        const auto object = objects.find(elementId);
        if (object != objects.end()) return object->second;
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
        // The city's id alone picks the codes; its text plays no part.
        return Codes(cityCodes, city.cityId, out);
    }

    PlaceRecordPtr GetPlaceRecord(int32_t placeId) override {
        ++lookups;
        return Find(places, placeId);
    }
    PlaceRecordPtr GetPlaceRecordOfElement(int32_t elementId) override {
        ++lookups;
        return Find(placesOfElements, elementId);
    }
    StreetRecordPtr GetStreetElementRecord(int32_t elementId) override {
        ++lookups;
        return Find(elementRecords, elementId);
    }
    StreetRecordPtr FindStreetRecord(const std::vector<int32_t>& ids, const std::wstring& name,
                                     const std::wstring& cityText) override {
        ++lookups;
        // The first id goes into the log, or -1 for an empty list, but does not choose the record:
        // name and city text do. The last -1 means that no place was given.
        streetAsks.push_back({ids.empty() ? -1 : ids.front(), name, cityText, -1});
        return Find(streetsByCity, std::make_pair(name, cityText));
    }
    StreetRecordPtr FindStreetRecordInPlace(const std::vector<int32_t>& ids, const std::wstring& name,
                                            int32_t placeId) override {
        ++lookups;
        streetAsks.push_back({ids.empty() ? -1 : ids.front(), name, L"", placeId});
        // Here the first id alone is the key. Name and place id are logged without being compared,
        // so a wrong one shows in streetAsks and not in the result. An empty list looks up key -1.
        return Find(streetsInPlace, ids.empty() ? -1 : ids.front());
    }
    // Hands out walkResults in order without filtering them by the arguments, and stops early once
    // visit returns false. The return value is true in both cases. walkAsk keeps the last call's
    // arguments, with the country code in the place of the element id.
    bool WalkStreets(int32_t placeId, uint16_t country, const std::wstring& cityText, const std::wstring& name,
                     const std::function<bool(const StreetRecordPtr&)>& visit) override {
        ++lookups;
        ++streetWalks;
        walkAsk = {country, name, cityText, placeId};
        for (const StreetRecordPtr& record : walkResults) {
            if (!visit(record)) break;
        }
        return true;
    }
    AddressAvailability GetFeatureRecord() override { return features; }
    IAddressView* GetAddressView() override { return view; }
    std::wstring GetContactText(int32_t poiId) override {
        ++lookups;
        ++contactLookups;
        const auto it = contacts.find(poiId);
        return it == contacts.end() ? std::wstring() : it->second;
    }
    GeoRect GetMapBounds() override { return bounds; }
    IElementIteratorPtr QueryPois(const GeoRect& rect, int32_t firstType, int32_t endType) override {
        ++lookups;
        ++elementQueries;
        // Owned by the pointer returned below. With no match the caller gets an iterator that is
        // not valid from the start, not null.
        auto* found = new ElementList;
        for (const IMapElementPtr& element : elements) {
            const int32_t type = element->GetTypeCode();
            std::vector<GeoPoint> shape;
            // The type range is half-open: 7 and 8 select type 7 alone. An element whose GetPoints
            // returns false is skipped, which keeps shape[0] below from reading an empty vector.
            if (type < firstType || type >= endType || !element->GetPoints(shape)) continue;
            // By the shape's box.
            GeoRect box{shape[0].x, shape[0].y, shape[0].x, shape[0].y};
            // The box starts as the first point alone and grows over the rest, so a long road is
            // found even when none of its points lies inside rect.
            for (const GeoPoint& p : shape) box.Extend(p);
            if (box.Intersects(rect)) found->items.push_back(element);
        }
        return IElementIteratorPtr(found);
    }
    PoiCategoryTableImpl* GetPoiCategories() override {
        ++tableLookups;
        return table;
    }

    // What a street lookup was asked: first element id, name, city text, place id.
    struct StreetAsk {
        int32_t id;
        std::wstring name;
        std::wstring cityText;
        int32_t placeId;
        bool operator==(const StreetAsk&) const = default;
    };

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
    std::vector<int32_t> askedMapObjects;
    std::map<int32_t, IMapElementPtr> objects;
    std::map<int32_t, PlaceRecordPtr> places;
    std::map<int32_t, PlaceRecordPtr> placesOfElements;
    std::map<int32_t, StreetRecordPtr> elementRecords;
    std::map<int32_t, StreetRecordPtr> streetsInPlace;
    std::map<std::pair<std::wstring, std::wstring>, StreetRecordPtr> streetsByCity;
    std::vector<StreetAsk> streetAsks;
    std::vector<StreetRecordPtr> walkResults;
    int streetWalks = 0;
    StreetAsk walkAsk{};
    AddressAvailability features = StreetLookupOffered();
    // A raw pointer that the link neither creates nor deletes; it has to stay valid while lookups
    // may use it. The same goes for table.
    IAddressView* view = nullptr;
    std::map<int32_t, std::wstring> contacts;
    int contactLookups = 0;
    GeoRect bounds{-180.0f, -90.0f, 180.0f, 90.0f};
    std::vector<IMapElementPtr> elements;
    int elementQueries = 0;
    PoiCategoryTableImpl* table = nullptr;
    int tableLookups = 0;

private:
    class ElementList final : public IElementIterator {
    public:
        // The iterator stands on the first item before any call of Next, so a loop has to read
        // Current before it advances. With two items, Next gives true and then false.
        bool Next() override { return ++at < items.size(); }
        IMapElementPtr Current() const override { return at < items.size() ? items[at] : nullptr; }
        bool IsValid() const override { return at < items.size(); }
        std::vector<IMapElementPtr> items;
        size_t at = 0;
    };
    static AddressAvailability StreetLookupOffered() {
        AddressAvailability bytes;
        bytes.bytes[AddressAvailability::kGeoStreets] = 1;
        return bytes;
    }
    template <class Map, class Key>
    static typename Map::mapped_type Find(const Map& map, const Key& key) {
        const auto it = map.find(key);
        return it == map.end() ? nullptr : it->second;
    }
    bool Codes(const std::map<int32_t, std::set<int32_t>>& map, int32_t key, std::set<int32_t>& out) const {
        // A closed core fails and leaves out as it was. An open one succeeds even for an unknown
        // key, again without touching out. For a known key the set is replaced, not merged: {5}
        // becomes {7} if the map holds {7}.
        if (!open) return false;
        const auto it = map.find(key);
        if (it != map.end()) out = it->second;
        return true;
    }
};

// The link object and a handle on it as the results and the table hold it.
struct LinkHolder {
    quor::RefCntPtr<FakeRecordLink> object{new FakeRecordLink};
    // Gives the same object as an interface pointer, so fields changed through -> after the handle
    // was passed on still affect later lookups.
    quor::IntfPtr<IRariDidCoreLink> Handle() const { return quor::MakeIntfPtr<IRariDidCoreLink>(object); }
    FakeRecordLink& operator*() const { return *object; }
    FakeRecordLink* operator->() const { return object.Get(); }
};

}  // namespace searchtest
