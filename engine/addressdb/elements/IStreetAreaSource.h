#pragma once
// What the street assembly asks the map about areas: besides the crossing reader's questions,
// an element's postal code and the areas the area index lists for an area.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/addressdb/streets/ICrossingAreaSource.h"

class IStreetAreaSource : public ICrossingAreaSource {
public:
    // False (out empty) when the element has no readable postal code.
    virtual bool GetElementPostalCode(int32_t element, std::wstring& out) = 0;
    // The areas related to the area (without the area itself); false when there are none.
    virtual bool GetRelatedAreas(int32_t area, std::vector<int32_t>& out) = 0;
};
