#pragma once
// The map matcher's section: one-way handling and the GPS mode.
#include "engine/positioning/config/ConfigNumberParam.h"
#include "engine/positioning/config/ConfigRecord.h"

class MapMatcherRecord : public ConfigRecord {
public:
    explicit MapMatcherRecord(const std::wstring& sectionName);

    void Reset();
    void SetDefaults();
    void MergeFrom(const MapMatcherRecord& other);

    ConfigIntParam ignoreOneWay;  // read as a flag
    ConfigIntParam gpsMode;
};
