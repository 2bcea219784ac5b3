#pragma once
// The list of the POI information dialog as the extended POI manager fills it: one entry
// per page, each with the overmap's header picture and title. Appending tells the list's
// observers.
#include <cstdint>

#include "foundation/strings/CGUIString.h"

struct PoiInfoListEntry {
    int32_t imageId = 0;
    CGUIString pageText;
    CGUIString headTitle;
};

class PoiInfoList {
public:
    virtual ~PoiInfoList() = default;
    virtual void Clear() = 0;
    virtual void Append(const PoiInfoListEntry& entry) = 0;
};
