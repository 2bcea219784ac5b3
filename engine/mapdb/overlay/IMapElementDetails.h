#pragma once
// What some map elements tell beyond IMapElement: a POI's attribute text (key-value entries
// separated by "~") and the type numbers of an element's area entries. Elements that carry
// neither do not implement it; readers then take an empty text and no entries.
#include <cstdint>
#include <string>
#include <vector>

class IMapElementDetails {
public:
    virtual ~IMapElementDetails() = default;
    virtual std::wstring GetAttributeText() const = 0;
    // In the element's own order.
    virtual std::vector<int32_t> GetAreaEntryTypes() const = 0;
};
