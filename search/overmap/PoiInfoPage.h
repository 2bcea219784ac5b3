#pragma once
// One POI information page: its title, its sound file and its blocks.
#include <string>

#include "foundation/lists/CGUIObjectList.h"
#include "search/overmap/Forward.h"
#include "search/overmap/PoiInfoBlock.h"

class PoiInfoPage {
public:
    PoiInfoPage() = default;
    virtual ~PoiInfoPage() = default;
    PoiInfoPage(const PoiInfoPage&) = delete;
    PoiInfoPage& operator=(const PoiInfoPage&) = delete;

    PoiInfoBlockList blocks;
    std::wstring soundFile;
    std::wstring title;
};
