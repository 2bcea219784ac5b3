#pragma once
// The map as guidance reads it: the few element questions that the country rules, the
// analyser and the collectors ask. Guidance owns this seam so that its tests run on a small
// fake map; the real one sits over the map database's elements.
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/mapdb/database/SignpostEntry.h"
#include "engine/mapdb/fileset/JunctionViewEntry.h"
#include "foundation/geo/GeoPoint.h"
#include "foundation/geo/GeoRect.h"

// One name of an element with the code of its language.
struct GuidanceLanguageName {
    std::wstring name;
    uint16_t language = 0;

    bool operator==(const GuidanceLanguageName&) const = default;
};

class IGuidanceElement {
public:
    virtual ~IGuidanceElement() = default;
    virtual int32_t GetId() const = 0;
    virtual uint16_t GetElementType() = 0;
    virtual uint16_t GetCountryCode() = 0;
    virtual uint32_t GetAttributes() = 0;
    virtual GeoRect GetBoundingBox() = 0;
    // metres
    virtual double GetLength() = 0;
    // Street names and road numbers, ordered for the element's country.
    virtual std::vector<std::wstring> GetNames() = 0;
    // The street names of the element's stored name text, without road numbers.
    virtual std::vector<std::wstring> GetStreetNames() = 0;
    // Name identifiers of the kind (-1: every kind), in the map's order.
    virtual std::vector<int32_t> GetNameIds(int kind) = 0;
    // The element's display name.
    virtual std::wstring GetName() = 0;
    virtual std::vector<GuidanceLanguageName> GetLanguageNames() = 0;
    // Shape points in digitisation order.
    virtual std::vector<GeoPoint> GetShape() = 0;
    // Empties the list first; false when there are none.
    [[nodiscard]] virtual bool GetSignposts(std::list<SignpostEntry>& out) = 0;
};

using GuidanceElementPtr = std::shared_ptr<IGuidanceElement>;

class IGuidanceMap;
using GuidanceMapPtr = std::shared_ptr<IGuidanceMap>;

class IGuidanceMap {
public:
    virtual ~IGuidanceMap() = default;
    // A new handle on the same map.
    virtual GuidanceMapPtr Clone() = 0;
    // Null for 0, -1 and ids the map does not hold.
    virtual GuidanceElementPtr GetElement(int32_t elementId) = 0;
    // Empty when the name has no text.
    virtual std::wstring GetNameText(int32_t nameId) = 0;
    // Elements of a type in [firstType, lastType] within the rectangle, in the map's order.
    virtual std::vector<GuidanceElementPtr> FindElements(const GeoRect& rect, int firstType, int lastType) = 0;
    // False when the map has none for the element (or no junction views at all).
    [[nodiscard]] virtual bool GetJunctionViewEntries(int32_t elementId, std::vector<JunctionViewEntry>& out) = 0;
};
