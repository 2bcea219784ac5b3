#pragma once
// The map as guidance reads it: the few element questions that the country rules, the
// analyser and the collectors ask. Guidance owns this seam so that its tests run on a small
// fake map; the real one sits over the map database's elements.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/geo/GeoRect.h"

class IGuidanceElement {
public:
    virtual ~IGuidanceElement() = default;
    virtual int32_t GetId() const = 0;
    virtual uint16_t GetElementType() = 0;
    virtual uint16_t GetCountryCode() = 0;
    virtual uint32_t GetAttributes() = 0;
    virtual GeoRect GetBoundingBox() = 0;
    // Street names and road numbers, ordered for the element's country.
    virtual std::vector<std::wstring> GetNames() = 0;
    // Name identifiers of the kind (-1: every kind), in the map's order.
    virtual std::vector<int32_t> GetNameIds(int kind) = 0;
    // The element's display name.
    virtual std::wstring GetName() = 0;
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
};
