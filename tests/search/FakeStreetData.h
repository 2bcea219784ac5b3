/*
 * Supplies map elements, street records, index entries and an address view whose answers a test
 * sets in advance. FakeElement and FakeStreetRecord return their public fields, while
 * FakeAddressView gives the same streets and crossings whatever entries it is asked about.
 * Selected lookups count their calls, so a test can tell a cached answer from a repeated question.
 * Absent data comes back as an empty list, an element id of -1 or a false found flag, depending on
 * the call.
 */
#pragma once
// Map objects, street records, address-index entries and an address view for the tests of
// the street, POI and address results and their resolvers, with counters on every lookup.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/addressdb/housenumbers/HouseNumber.h"
#include "engine/addressdb/results/IAddressEntry.h"
#include "engine/addressdb/streetquery/CrossingObject.h"
#include "engine/addressdb/streetquery/StreetPositionResult.h"
#include "engine/addressdb/view/IAddressView.h"
#include "foundation/pointers/RefCntPtr.h"
#include "search/address/StreetRecord.h"
#include "tests/support/StubMapElement.h"

namespace searchtest {

// A map element with areas per level, a shape, a class code, three name lists, a postal code.
class FakeElement final : public testsupport::StubMapElement {
public:
    explicit FakeElement(int32_t id, uint16_t type = 1001) : StubMapElement(id, type) {}
    int GetShapeClass() const override { return shapeClass; }
    int GetPointCount() const override { return static_cast<int>(shape.size()); }
    // The index is not checked, so it has to lie between 0 and GetPointCount() - 1.
    GeoPoint GetPoint(int i) const override { return shape[static_cast<size_t>(i)]; }
    // The pointer belongs to the name field and may dangle once a test assigns a new name;
    // GetPostalCode behaves alike.
    const wchar_t* GetName() override { return name.c_str(); }
    std::vector<int32_t> GetAreas(int level) override {
        ++areaLookups;
        const auto it = areas.find(level);
        return it == areas.end() ? std::vector<int32_t>() : it->second;
    }
    const wchar_t* GetPostalCode() override { return postalCode.c_str(); }
    bool GetDisplayNames(std::vector<std::wstring>& out) override { return List(displayNames, out); }
    bool GetRoadNumbers(std::vector<std::wstring>& out) override { return List(roadNumbers, out); }
    bool GetAllNames(std::vector<std::wstring>& out) override { return List(allNames, out); }
    bool GetPoints(std::vector<GeoPoint>& out) override {
        out = shape;
        // An element without a shape reports failure, and FakeRecordLink::QueryPois then passes
        // over it. A test that wants it found has to give it at least one point.
        return !shape.empty();
    }
    uint16_t GetCountryCode() override { return countryCode; }
    uint16_t GetStateNumber() override { return stateNumber; }

    int shapeClass = 1;
    uint16_t countryCode = 0;
    uint16_t stateNumber = 0;
    std::wstring name;
    std::wstring postalCode;
    std::vector<std::wstring> displayNames;
    std::vector<std::wstring> roadNumbers;
    std::vector<std::wstring> allNames;
    std::vector<GeoPoint> shape;
    std::map<int, std::vector<int32_t>> areas;
    int areaLookups = 0;

private:
    static bool List(const std::vector<std::wstring>& names, std::vector<std::wstring>& out) {
        // Copied even when empty, so a failing call still clears what the caller's list held.
        out = names;
        return !names.empty();
    }
};

inline StreetPositionResultPtr AddressAt(const std::wstring& name, GeoPoint at, int32_t element = 1) {
    return StreetPositionResultPtr(new StreetPositionResult(name, at, element, StreetPositionResult::kSide0));
}

inline CrossingObjectPtr CrossingNamed(const std::wstring& name, GeoPoint at, int32_t element = 1) {
    // The text handed to CrossingObject has a bar in front: the name Markt goes in as |Markt.
    return CrossingObjectPtr(new CrossingObject(1, element, L"|" + name, at));
}

class FakeStreetRecord final : public StreetRecord {
public:
    FakeStreetRecord(std::wstring n, std::vector<int32_t> elementIds, std::wstring postal = L"")
        : name(std::move(n)), info(std::move(postal)), ids(std::move(elementIds)) {}
    std::wstring GetName() override { return name; }
    std::wstring GetInfoText() override { return info; }
    int32_t GetElementId() override { return ids.empty() ? -1 : ids.front(); }
    std::vector<int32_t> GetElementIds() override { return ids; }
    std::vector<StreetPositionResultPtr> GetAddressRecords(const HouseNumber& number, uint32_t maxCount) override {
        ++addressLookups;
        // The limit is recorded but not applied, so the answer can be longer than maxCount. A test
        // checks the limit through lastMaxCount.
        lastMaxCount = maxCount;
        // The lookup goes by formatted text, so a test has to store addresses under exactly what
        // Format() gives for the number.
        const auto it = addresses.find(number.Format());
        return it == addresses.end() ? std::vector<StreetPositionResultPtr>() : it->second;
    }
    std::vector<CrossingObjectPtr> GetCrossings() override {
        ++crossingLookups;
        return crossings;
    }

    std::wstring name;
    std::wstring info;
    std::vector<int32_t> ids;
    // By the number's text; house number 0 formats as "0".
    std::map<std::wstring, std::vector<StreetPositionResultPtr>> addresses;
    std::vector<CrossingObjectPtr> crossings;
    int addressLookups = 0;
    int crossingLookups = 0;
    uint32_t lastMaxCount = 0;
};

// A name record of the address index with its two id words.
class FakeEntry final : public IAddressEntry {
public:
    // Both id words default to 0, so entries made from a name alone share the same id. Tests that
    // tell entries apart by id have to pass the words.
    explicit FakeEntry(std::wstring n, uint32_t first = 0, uint32_t second = 0) : name_(std::move(n)), id_{first, second} {}
    const std::wstring& Name() const override { return name_; }
    int32_t AttributeA() const override { return 0; }
    uint8_t AttributeB() const override { return 0; }
    uint8_t AttributeC() const override { return 0; }
    // Points at the entry's own eight words, which are zero until WithPositions fills them. The
    // pointer, like that of Id(), is good while the entry lives.
    const uint32_t* Highlight() const override { return highlight_; }
    const uint32_t* Id() const override { return id_; }
    // Position words seed, seed + 1, ... seed + 7.
    FakeEntry& WithPositions(uint32_t seed) {
        // A seed of 10 gives the words 10 to 17, so seeds at least 8 apart produce no common word.
        for (uint32_t i = 0; i < 8; ++i) highlight_[i] = seed + i;
        return *this;
    }

private:
    std::wstring name_;
    uint32_t id_[2];
    uint32_t highlight_[8] = {};
};

// Returns the interface pointer, which has no WithPositions here; a test that needs position words
// makes a FakeEntry itself.
inline AddressEntryPtr Entry(const std::wstring& name, uint32_t first = 0, uint32_t second = 0) {
    return AddressEntryPtr(new FakeEntry(name, first, second));
}

class FakeAddressView final : public IAddressView {
public:
    PlaceObjectPtr ResolvePlace(AddressEntryPtr) override { return nullptr; }
    bool GetStreetInPlace(AddressEntryPtr, AddressEntryPtr, std::vector<int32_t>& elements, bool& found) override {
        ++streetLookups;
        elements = streetElements;
        found = !streetElements.empty();
        // True says that the call worked; whether there is a street is told by found. An empty
        // streetElements thus stands for a successful search without a result, not for a failure.
        return true;
    }
    bool GetHouseNumberPositions(AddressEntryPtr, AddressEntryPtr, uint32_t, std::vector<StreetPositionResultPtr>&,
                                 bool& found) override {
        // Reports no house numbers and leaves the result list untouched. This call has no counter,
        // and neither has GetCrossings.
        found = false;
        return true;
    }
    bool GetCrossingsInPlace(AddressEntryPtr, AddressEntryPtr, AddressEntryPtr, std::vector<CrossingObject>& out,
                             bool& found) override {
        ++crossingLookups;
        out = crossings;
        found = !crossings.empty();
        return true;
    }
    bool GetCrossings(AddressEntryPtr, AddressEntryPtr, std::vector<CrossingObject>&, bool& found) override {
        found = false;
        return true;
    }

    std::vector<int32_t> streetElements;
    std::vector<CrossingObject> crossings;
    int streetLookups = 0;
    int crossingLookups = 0;
};

}  // namespace searchtest
