/*
 * Serves POI and name-index lookups from plain vectors and maps that tests fill directly. The
 * database hands out its own map unless another source is set, along with overmaps that each carry
 * a separate map. Index pointers and overmaps are borrowed, so what a test puts there must live as
 * long as the database is used.
 */
#pragma once
// Stand-ins for the address database and its maps in the name-index and POI search tests.
#include <map>
#include <string>
#include <vector>

#include "engine/mapdb/namematch/AddressDatabase.h"
#include "engine/mapdb/poisearch/PoiMapSource.h"
#include "engine/mapdb/poisearch/PoiOvermap.h"
#include "engine/mapdb/poisearch/PoiResultList.h"
#include "foundation/threads/ReadWriteLock.h"

namespace testsupport {

// Adds half a unit away from zero because the cast truncates: -0.0000016 degrees becomes -1.6,
// then -2.1, and is stored as -2.
inline int32_t Micro(double degrees) { return static_cast<int32_t>(degrees * 1000000.0 + (degrees < 0 ? -0.5 : 0.5)); }

class FakePoiMap : public PoiMapSource {
public:
    // A named point (letter 't') at lon/lat; returns its id.
    int32_t AddPoint(double lon, double lat, uint16_t code, const std::wstring& name) {
        PoiElement e;
        // The ID is the position plus 100, so the second point gets 101. Element() reverses this,
        // which holds only while elements are neither removed nor reordered.
        e.id = static_cast<int32_t>(elements.size()) + 100;
        e.type.letter = 't';
        e.type.typeCode = code;
        // The number of names so far serves as the next key, so two points with the same text
        // still get separate entries.
        e.type.nameRef = static_cast<int32_t>(names.size());
        names[e.type.nameRef] = name;
        // A point is a box whose opposite corners coincide.
        e.box = GeoRectMicro{Micro(lon), Micro(lat), Micro(lon), Micro(lat)};
        elements.push_back(e);
        return e.id;
    }
    // Takes only IDs that AddPoint returned. The reference points into a vector, so a later
    // AddPoint may invalidate it.
    PoiElement& Element(int32_t id) { return elements[static_cast<size_t>(id - 100)]; }

    void QueryElements(const GeoRectMicro& rect, const std::function<void(const PoiElement&)>& visit) override {
        ++queries;
        for (const PoiElement& e : elements) {
            // Touching counts as overlap: a point exactly on the edge of the rectangle is visited.
            if (e.box.x1 >= rect.x0 && e.box.x0 <= rect.x1 && e.box.y1 >= rect.y0 && e.box.y0 <= rect.y1) visit(e);
        }
    }
    bool GetNameWithAlternates(int32_t nameRef, std::wstring& out) override {
        const auto it = names.find(nameRef);
        if (it == names.end()) return false;
        out = it->second;
        return true;
    }
    AreaId GetElementAreaId(int32_t id, const ElementType&) override {
        const auto it = areaOf.find(id);
        return it == areaOf.end() ? kNoArea : it->second;
    }
    bool GetElementPostalCode(int32_t id, const ElementType&, std::wstring& out) override {
        const auto it = postalCodes.find(id);
        if (it == postalCodes.end()) return false;
        out = it->second;
        return true;
    }
    int GetRelatedAreas(AreaId id, std::vector<AreaId>& out) override {
        const auto it = related.find(id);
        if (it != related.end()) out = it->second;
        return static_cast<int>(out.size());
    }

    std::vector<PoiElement> elements;
    std::map<int32_t, std::wstring> names;
    std::map<int32_t, AreaId> areaOf;
    std::map<int32_t, std::wstring> postalCodes;
    std::map<AreaId, std::vector<AreaId>> related;
    int queries = 0;
};

// Its map numbers elements from 100 like the database's own, so the same ID can occur in both and
// means something only together with its map.
class FakeOvermap : public PoiOvermap {
public:
    explicit FakeOvermap(int n) : number(n) {}
    int GetNumber() const override { return number; }
    const PoiTypeIndex* GetTypeIndex() const override { return typeIndex; }
    PoiMapSource* GetMap() override { return &map; }

    int number;
    const PoiTypeIndex* typeIndex = nullptr;
    FakePoiMap map;
};

// The lock and the result list are single objects returned by reference, so results stay in the
// list between searches until something clears it.
class FakeAddressDatabase : public AddressDatabase {
public:
    ReadWriteLock& GetLock() override { return lock; }
    const FsrFile* GetPrimaryNameIndex() override { return primary; }
    const FsrFile* GetSecondNameIndex() override { return second; }
    PoiMapSource* GetPoiMap() override { return mapSource != nullptr ? mapSource : &map; }
    const std::vector<PoiOvermap*>& GetPoiOvermaps() override { return overmaps; }
    const PoiTypeIndex* GetPoiTypeIndex() override { return typeIndex; }
    const AreaPoiIndexTable* GetAreaPoiIndex() override { return areaIndex; }
    PoiResultList& GetPoiResults() override { return results; }

    ReadWriteLock lock;
    const FsrFile* primary = nullptr;
    const FsrFile* second = nullptr;
    FakePoiMap map;
    PoiMapSource* mapSource = nullptr;  // replaces map when set
    std::vector<PoiOvermap*> overmaps;
    const PoiTypeIndex* typeIndex = nullptr;
    const AreaPoiIndexTable* areaIndex = nullptr;
    PoiResultList results;
};

}  // namespace testsupport
